#include "skin/data/skin_definition.h"

#include <algorithm>
#include <utility>

#include "skin/data/colour_text.h"
#include "skin/data/pixel_ops.h"
#include "skin/data/skin_bitmap_loader.h"
#include "skin/data/skin_derived.h"
#include "skin/data/skin_limits.h"

namespace skin {

namespace {

constexpr const char* kColourKeys[kSkinColourCount] = {
    "WindowText",
    "TitleTextActive",
    "TitleTextNoActive",
    "ButtonFace",
    "ButtonText",
    "ButtonHilight",
    "Buttonlight",
    "ButtonShadow",
    "ButtonDkShadow",
    "",
    "",
    "HilightText",
    "Hilight",
    "Menubar",
    "MenuBarText",
    "MenuText",
    "Menu",
    "",
    "Scrollbar",
};

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// Reads the definition of one skin: the ini, the archive's bitmaps and the system's
// colours, used by every step of the loading.
class DefinitionLoader {
  public:
    DefinitionLoader(TSkinDefinition& def, const TQuickIni& ini, const TSkinReader& reader,
                     const ISystemMetrics& system)
        : def_(def), ini_(ini), bitmaps_(reader), system_(system) {}

    void Run();

  private:
    void ReadBorder(TDataSkinBorder& piece, const std::string& p);
    void ReadColours();
    void ReadButtons();
    void ReadTitle();
    void ReadMenuBar();
    void ReadProgress();
    // The keys every plain object reads, except Image and Frame.
    void ReadCommon(TDataSkinObject& object, const std::string& section);
    template <class T> std::unique_ptr<T> ReadPlain(const std::string& section, bool readFrame);
    std::unique_ptr<TDataSkinBorder> ReadBordered(const std::string& section,
                                                  const char* secondImageKey);
    std::unique_ptr<TDataSkinBoxLabel> ReadGroupBox();
    std::unique_ptr<TDataSkinObject> ReadTrack(const std::string& section, bool vertical);
    void FixFrameCounts();

    Colour ReadColourText(std::string_view section, std::string_view key, Colour def) const {
        return ParseColourText(ini_.ReadString(section, key, ""), def);
    }

    TSkinDefinition& def_;
    const TQuickIni& ini_;
    SkinBitmapLoader bitmaps_;
    const ISystemMetrics& system_;
    std::vector<std::string> sections_;
};

void DefinitionLoader::ReadBorder(TDataSkinBorder& piece, const std::string& p) {
    const std::string section = "Personality";
    piece.bitmap = bitmaps_.Load(ini_.ReadString(section, p, ""));
    const int first = ReadSkinNumber(ini_, section, p + "TopHeight", 0);
    const int last = ReadSkinNumber(ini_, section, p + "BotHeight", 0);
    // Left and Right are cut top to bottom, Top and Bottom left to right.
    if (p == "Left" || p == "Right")
        piece.margins = Margins{0, first, 0, last};
    else
        piece.margins = Margins{first, 0, last, 0};
    piece.frameCount = ReadSkinNumber(ini_, section, p + "Frame", 1);
    // Every user of a border piece divides its size by the frame count; a piece
    // without a usable count is taken as one frame.
    if (piece.frameCount < 1) piece.frameCount = 1;
    piece.tile = std::min(ReadSkinNumber(ini_, section, p + "Stretch", 1), 1);
    piece.trans = ReadSkinNumber(ini_, section, p + "Trans", 1);
}

void DefinitionLoader::ReadColours() {
    auto read = [this](int index, Colour fallback) {
        const char* key = kColourKeys[index];
        def_.colourDefined[static_cast<size_t>(index)] = ini_.HasValue("Colours", key) ? 1 : 0;
        def_.colours[static_cast<size_t>(index)] = ReadColourText("Colours", key, fallback);
    };
    def_.colours.fill(0);
    def_.colourDefined.fill(0);
    // The order matters only for Menubar, which defaults to the ButtonFace just read.
    read(kColWindowText, SystemColour(kSysWindowText));
    read(kColButtonFace, SystemColour(kSysButtonFace));
    read(kColScrollbar, SystemColour(kSysScrollbar));
    read(kColHilightText, SystemColour(kSysHighlightText));
    read(kColHilight, SystemColour(kSysHighlight));
    read(kColMenubar, def_.colours[kColButtonFace]);
    read(kColMenu, SystemColour(kSysMenu));
    read(kColMenuText, SystemColour(kSysMenuText));
    read(kColButtonText, SystemColour(kSysButtonText));
    read(kColButtonHilight, SystemColour(kSysButtonHighlight));
    read(kColButtonlight, SystemColour(kSysButtonHighlight));
    read(kColButtonShadow, SystemColour(kSysButtonShadow));
    read(kColButtonDkShadow, SystemColour(kSys3dDarkShadow));
    read(kColMenuBarText, SystemColour(kSysMenuText));
    read(kColTitleTextActive, SystemColour(kSysCaptionText));
    read(kColTitleTextNoActive, SystemColour(kSysInactiveCaptionText));

    def_.sectionColours.clear();
    for (const std::string& name : sections_) {
        if (def_.sectionColours.size() == kMaxSectionColours) break;
        const std::string upper = UpperAscii(name);
        if (upper.rfind("COLOUR", 0) == 0 && upper != "COLOURS")
            def_.sectionColours.push_back(
                ReadColourText(name, "color", SystemColour(kSysWindowText)));
    }

    for (int i = 0; i < kCustomColourCount; ++i)
        def_.customColours[static_cast<size_t>(i)] =
            ReadColourText("Customcolors", "Color" + std::to_string(i), kWhite);
}

void DefinitionLoader::ReadButtons() {
    const std::string section = "Buttons";
    TDataSkinButton& b = def_.buttons;
    b.margins = Margins{ReadSkinNumber(ini_, section, "LeftWidth", 0),
                        ReadSkinNumber(ini_, section, "TopHeight", 0),
                        ReadSkinNumber(ini_, section, "RightWidth", 0),
                        ReadSkinNumber(ini_, section, "BottomHeight", 0)};
    b.trans = ReadSkinNumber(ini_, section, "Trans", 0);
    b.bitmap = bitmaps_.Load(ini_.ReadString(section, "Bitmap", ""));
    b.tile = ReadSkinNumber(ini_, section, "Tile", 0);
    if (b.tile > 1) b.tile = 0;
    b.checkBitmap = bitmaps_.Load(ini_.ReadString(section, "CheckButton", ""));
    b.radioBitmap = bitmaps_.Load(ini_.ReadString(section, "RadioButton", ""));
    b.normalColour = ini_.ReadInteger(section, "NormalColour", -1);
    b.mouseOverColour = ini_.ReadInteger(section, "MouseOverColour", -1);
    b.pressedColour = ini_.ReadInteger(section, "PressedColour", -1);
    b.radioFrameCount = ReadSkinNumber(ini_, section, "RadioButtonFrame", 0);
    b.checkFrameCount = ReadSkinNumber(ini_, section, "CheckButtonFrame", 0);
    b.normalColour2Given = ini_.HasValue(section, "NormalColour2") ? 1 : 0;
    b.mouseOverColour2Given = ini_.HasValue(section, "MouseOverColour2") ? 1 : 0;
    b.pressedColour2Given = ini_.HasValue(section, "PressedColour2") ? 1 : 0;
    const Colour text = def_.colours[kColButtonText];
    b.normalColour2 = ReadColourText(section, "NormalColour2", text);
    b.mouseOverColour2 = ReadColourText(section, "MouseOverColour2", text);
    b.pressedColour2 = ReadColourText(section, "PressedColour2", text);
}

void DefinitionLoader::ReadTitle() {
    const std::string section = "Personality";
    TDataSkinTitle& t = def_.title;
    t.bitmap = bitmaps_.Load(ini_.ReadString(section, "TextBack", ""));
    t.margins = Margins{ReadSkinNumber(ini_, section, "TextShift", 0),
                        ReadSkinNumber(ini_, section, "TextShiftVert", 0),
                        ReadSkinNumber(ini_, section, "TextRightClip", 0), 0};
    t.textAlignment = ReadSkinNumber(ini_, section, "TextAlignment", 0);
    t.textBackground = ReadSkinNumber(ini_, section, "Textbackground", 0);
    t.fontHeight = ReadSkinNumber(ini_, "Fonts", "FontHeight", 14);
    t.textBackLeft = ReadSkinNumber(ini_, section, "TXTBackleft", 0);
    t.textBackRight = ReadSkinNumber(ini_, section, "TXTBackRight", 0);
    // A text colour counts only when all three parts are given; a skin without one
    // must not inherit the previous skin's colour.
    auto colour = [&](const char* prefix) {
        const std::string p = prefix;
        const int r = ReadSkinNumber(ini_, section, p + "R", -1);
        const int g = ReadSkinNumber(ini_, section, p + "G", -1);
        const int b = ReadSkinNumber(ini_, section, p + "B", -1);
        if (r < 0 || g < 0 || b < 0) return TDataSkinTitle::kNoTextColour;
        return MakeColour(r, g, b);
    };
    t.activeTextColour = colour("ActiveText");
    t.inactiveTextColour = colour("InActiveText");
}

void DefinitionLoader::ReadMenuBar() {
    const std::string section = "Personality";
    def_.menuBar.reset();
    const std::string image = ini_.ReadString(section, "menuBar", "");
    if (image.empty()) return;
    auto bar = std::make_unique<TDataSkinObject>("Personality");
    bar->bitmap = bitmaps_.Load(image);
    bar->tile = std::min(ReadSkinNumber(ini_, section, "TileMenu", 1), 1);
    bar->margins = Margins{ReadSkinNumber(ini_, section, "TileLeftMenu", 1), 0,
                           ReadSkinNumber(ini_, section, "TileRightMenu", 1), 0};
    def_.menuBar = std::move(bar);
}

void DefinitionLoader::ReadCommon(TDataSkinObject& object, const std::string& section) {
    object.style = ReadSkinNumber(ini_, section, "Style", 0);
    object.margins = Margins{ReadSkinNumber(ini_, section, "LeftWidth", 0),
                             ReadSkinNumber(ini_, section, "TopHeight", 0),
                             ReadSkinNumber(ini_, section, "RightWidth", 0),
                             ReadSkinNumber(ini_, section, "BottomHeight", 0)};
    object.trans = ReadSkinNumber(ini_, section, "Trans", 0);
    object.tile = ReadSkinNumber(ini_, section, "Tile", 0);
    if (object.tile > 1) object.tile = 0;
    object.normalColour = ini_.ReadInteger(section, "NormalColour", -1);
    object.mouseOverColour = ini_.ReadInteger(section, "MouseOverColour", -1);
    object.pressedColour = ini_.ReadInteger(section, "PressedColour", -1);
    const Colour text = def_.colours[kColButtonText];
    object.normalColour2 = ReadColourText(section, "NormalColour2", text);
    object.mouseOverColour2 = ReadColourText(section, "MouseOverColour2", text);
    object.pressedColour2 = ReadColourText(section, "PressedColour2", text);
}

template <class T>
std::unique_ptr<T> DefinitionLoader::ReadPlain(const std::string& section, bool readFrame) {
    const std::string image = ini_.ReadString(section, "Image", "");
    if (image.empty()) return nullptr;
    auto object = std::make_unique<T>(section);
    object->bitmap = bitmaps_.Load(image);
    ReadCommon(*object, section);
    if (readFrame) object->frameCount = ReadSkinNumber(ini_, section, "Frame", 0);
    return object;
}

std::unique_ptr<TDataSkinBorder> DefinitionLoader::ReadBordered(const std::string& section,
                                                                const char* secondImageKey) {
    auto object = ReadPlain<TDataSkinBorder>(section, false);
    if (object) object->bitmap2 = bitmaps_.Load(ini_.ReadString(section, secondImageKey, ""));
    return object;
}

std::unique_ptr<TDataSkinBoxLabel> DefinitionLoader::ReadGroupBox() {
    const std::string section = "GroupBox";
    auto box = ReadPlain<TDataSkinBoxLabel>(section, false);
    if (box) {
        box->backgroundAlignment = ReadSkinNumber(ini_, section, "BackgroundAlignment", 0);
        box->backgroundLeftShift = ReadSkinNumber(ini_, section, "BackgroundLeftShift", 0);
        box->backgroundRightShift = ReadSkinNumber(ini_, section, "BackgroundRightShift", 0);
    }
    return box;
}

void DefinitionLoader::ReadProgress() {
    const std::string section = "Progress";
    def_.progress.reset();
    const std::string image = ini_.ReadString(section, "Bitmap", "");
    if (image.empty()) return;
    auto progress = std::make_unique<TDataSkinBorder>(section);
    progress->bitmap = bitmaps_.Load(image);
    progress->style = ReadSkinNumber(ini_, section, "Style", 0);
    progress->margins = Margins{ReadSkinNumber(ini_, section, "LeftWidth", 0),
                                ReadSkinNumber(ini_, section, "TopHeight", 0),
                                ReadSkinNumber(ini_, section, "RightWidth", 0),
                                ReadSkinNumber(ini_, section, "BottomHeight", 0)};
    progress->trans = ReadSkinNumber(ini_, section, "Trans", 0);
    progress->tile = std::min(ReadSkinNumber(ini_, section, "Tile", 0), 1);
    def_.progress = std::move(progress);
}

std::unique_ptr<TDataSkinObject> DefinitionLoader::ReadTrack(const std::string& section,
                                                             bool vertical) {
    auto object = ReadPlain<TDataSkinObject>(section, true);
    // A skin without a usable channel image gets the built-in one, so that track bars
    // always have something to draw.
    if (object && !object->bitmap.IsEmpty()) return object;
    auto builtin = std::make_unique<TDataSkinObject>(section);
    builtin->bitmap = BuiltinTrackBitmap(vertical);
    builtin->margins = Margins{3, 3, 3, 3};
    builtin->tile = 0;
    builtin->frameCount = 1;
    return builtin;
}

void DefinitionLoader::FixFrameCounts() {
    auto set = [](const auto& object, int frames) {
        if (object) object->frameCount = frames;
    };
    def_.title.frameCount = 2;
    def_.buttons.frameCount = 5;
    set(def_.menuBar, 2);
    if (def_.progress) def_.progress->frameCount = def_.progress->style != 0 ? 1 : 2;
    set(def_.groupBoxEdge, 2);
    set(def_.groupBox, 1);
    set(def_.tabs, 5);
    set(def_.statusBarEdges, 3);
    set(def_.tabPane, 1);
    set(def_.toolBars, 5);
    set(def_.comboButton, 4);
    set(def_.sunkEdge, 4);
    set(def_.extraImages, 5);
    if (def_.headerbar && def_.headerbar->frameCount == 0) def_.headerbar->frameCount = 5;
    set(def_.menuItem, 5);
    set(def_.menuBackground, 1);
    set(def_.scrollbar, 23);
    set(def_.horzScroll, 4);
    set(def_.vertScroll, 4);
    set(def_.horzScrollThumb, ReadSkinNumber(ini_, "HorzScrollThumb", "FrameCount", 3));
    set(def_.vertScrollThumb, ReadSkinNumber(ini_, "VertScrollThumb", "FrameCount", 3));
    for (auto* thumb : {&def_.thumbHorz, &def_.thumbVert, &def_.thumbLeft, &def_.thumbRight,
                        &def_.thumbUp, &def_.thumbDown})
        set(*thumb, 5);
    set(def_.upDownHorz, 8);
    set(def_.upDownVert, 8);

    // Check box and radio strips: 13-pixel frames in small images, else 16-pixel ones.
    auto derive = [](const PixelBuffer& strip) {
        const int cell = strip.Height() < 16 ? 13 : 16;
        return std::max(strip.Width() / cell, 4);
    };
    TDataSkinButton& b = def_.buttons;
    if (b.radioFrameCount == 0) b.radioFrameCount = derive(b.radioBitmap);
    if (b.checkFrameCount == 0) b.checkFrameCount = derive(b.checkBitmap);
}

void DefinitionLoader::Run() {
    def_.notReady = true;
    sections_ = ini_.ReadSectionNames();
    def_.skinName = ini_.ReadString("TitlebarSkin", "SkinName", "");

    ReadBorder(def_.left, "Left");
    ReadBorder(def_.right, "Right");
    ReadBorder(def_.top, "Top");
    ReadBorder(def_.bottom, "Bottom");

    ReadColours();
    LoadCaptionButtons(def_.captionButtons, ini_, sections_, bitmaps_);
    ReadButtons();
    ReadTitle();

    // Each slot is emptied first, so a load that fails half-way never leaves an
    // object of the previous skin next to those of the new one.
    ReadProgress();
    def_.progressChunk.reset();
    def_.progressChunk = ReadPlain<TDataSkinObject>("Progress.Chunk", true);
    ReadMenuBar();
    def_.groupBoxEdge.reset();
    def_.groupBoxEdge = ReadPlain<TDataSkinObject>("GroupBoxEdge", true);
    def_.groupBox.reset();
    def_.groupBox = ReadGroupBox();
    def_.tabs.reset();
    def_.tabs = ReadBordered("Tabs", "Border");
    def_.statusBarEdges.reset();
    def_.statusBarEdges = ReadPlain<TDataSkinObject>("StatusBarEdges", true);
    def_.tabPane.reset();
    def_.tabPane = ReadPlain<TDataSkinObject>("Tab.Pane", true);
    if (def_.tabPane) {
        // The pane's edges are drawn between the tabs and the page: at most 4 pixels.
        Margins& m = def_.tabPane->margins;
        m = Margins{std::min(m.left, 4), std::min(m.top, 4), std::min(m.right, 4),
                    std::min(m.bottom, 4)};
    }
    def_.toolBars.reset();
    def_.toolBars = ReadPlain<TDataSkinObject>("ToolBars", true);
    def_.comboButton.reset();
    def_.comboButton = ReadBordered("ComboButton", "****");
    def_.sunkEdge.reset();
    def_.sunkEdge = ReadPlain<TDataSkinObject>("SunkEdge", true);

    if (def_.comboButton && !def_.comboButton->bitmap.IsEmpty()) {
        def_.comboButton->bitmap2 = def_.comboButton->bitmap;
        MirrorLeftRight(def_.comboButton->bitmap2);
    }

    struct Slot {
        std::unique_ptr<TDataSkinObject>* slot;
        const char* section;
    };
    const Slot plain[] = {
        {&def_.extraImages, "ExtraImages"},
        {&def_.headerbar, "Headerbar"},
        {&def_.menuItem, "MenuItem"},
        {&def_.menuBackground, "MenuBackground"},
        {&def_.scrollbar, "Scrollbar"},
        {&def_.horzScroll, "HorzScroll"},
        {&def_.vertScroll, "VertScroll"},
        {&def_.horzScrollThumb, "HorzScrollThumb"},
        {&def_.vertScrollThumb, "VertScrollThumb"},
        {&def_.thumbHorz, "Trackbar.ThumbHorz"},
        {&def_.thumbVert, "Trackbar.ThumbVert"},
        {&def_.thumbLeft, "Trackbar.ThumbLeft"},
        {&def_.thumbRight, "Trackbar.ThumbRight"},
        {&def_.thumbUp, "Trackbar.ThumbUp"},
        {&def_.thumbDown, "Trackbar.ThumbDown"},
    };
    for (const Slot& s : plain) {
        s.slot->reset();
        *s.slot = ReadPlain<TDataSkinObject>(s.section, true);
    }
    def_.upDownHorz.reset();
    def_.upDownHorz = ReadBordered("UpDown.Horz", "GlyphImage");
    def_.upDownVert.reset();
    def_.upDownVert = ReadBordered("UpDown.Vert", "GlyphImage");
    def_.track.reset();
    def_.track = ReadTrack("Track", false);
    def_.trackVert.reset();
    def_.trackVert = ReadTrack("TRACKVERT", true);

    FixFrameCounts();

    BuildComboButton(def_, system_);
    BuildComboArrow(def_, system_);
    BuildToolbarBackground(def_, system_);

    def_.colours[kColFrame] = FrameColour(def_);
    def_.backgroundBrushColour = def_.colours[kColButtonFace];

    sections_.clear();
    def_.notReady = false;
}

} // namespace

const char* SkinColourKey(int index) {
    return index >= 0 && index < kSkinColourCount ? kColourKeys[index] : "";
}

TSkinDefinition::TSkinDefinition() {
    // The border pieces start as the component creates them: one frame each.
    for (TDataSkinBorder* piece : {&left, &right, &top, &bottom})
        piece->frameCount = 1;
    title.frameCount = 2;
    buttons.frameCount = 5;
}

std::vector<const TDataSkinObject*> TSkinDefinition::Objects() const {
    std::vector<const TDataSkinObject*> all = {&left, &right, &top, &bottom, &title, &buttons};
    const TDataSkinObject* optional[] = {
        menuBar.get(),    progress.get(),    progressChunk.get(),   groupBoxEdge.get(),
        groupBox.get(),   tabs.get(),        statusBarEdges.get(),  tabPane.get(),
        toolBars.get(),   comboButton.get(), sunkEdge.get(),        extraImages.get(),
        headerbar.get(),  menuItem.get(),    menuBackground.get(),  scrollbar.get(),
        horzScroll.get(), vertScroll.get(),  horzScrollThumb.get(), vertScrollThumb.get(),
        thumbHorz.get(),  thumbVert.get(),   thumbLeft.get(),       thumbRight.get(),
        thumbUp.get(),    thumbDown.get(),   upDownHorz.get(),      upDownVert.get(),
        track.get(),      trackVert.get(),   comboxArrow.get(),     toolbar.get(),
    };
    for (const TDataSkinObject* object : optional)
        if (object) all.push_back(object);
    return all;
}

void LoadSkinDefinition(TSkinDefinition& def, const TQuickIni& ini, const TSkinReader& reader,
                        const ISystemMetrics& system) {
    DefinitionLoader(def, ini, reader, system).Run();
}

bool LoadSkinDefinition(TSkinDefinition& def, const TSkinReader& reader,
                        const ISystemMetrics& system) {
    std::vector<std::uint8_t> entry;
    std::string entryName;
    reader.ExtractFirstContaining(".ini", entry, entryName);
    if (entry.size() > kMaxDefinitionBytes) return false;
    TQuickIni ini;
    ini.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(entry.data()), entry.size()));
    LoadSkinDefinition(def, ini, reader, system);
    return true;
}

bool LoadSkin(TSkinDefinition& def, std::span<const std::uint8_t> raw, const ISystemMetrics& system,
              ISkinMessages* messages, SkinReadStatus* readStatus) {
    def.notReady = true;
    TSkinReader reader;
    const bool read = reader.ReadSkin(raw, messages);
    if (readStatus) *readStatus = reader.Status();
    if (!read) return false;
    if (!LoadSkinDefinition(def, reader, system)) {
        if (readStatus) *readStatus = SkinReadStatus::TooLarge;
        return false;
    }
    return true;
}

} // namespace skin
