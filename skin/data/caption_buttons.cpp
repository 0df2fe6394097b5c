#include "skin/data/caption_buttons.h"

#include "skin/data/skin_limits.h"

namespace skin {

namespace {

std::string UpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

void LoadMdiButtons(CaptionButtonList& buttons, const TQuickIni& ini, SkinBitmapLoader& bitmaps) {
    static constexpr const char* kNames[3] = {"MDIMINIMIZE", "MDIRESTORE", "MDICLOSE"};
    static constexpr int kActions[3] = {kMdiMinimiseAction, kMdiRestoreAction, kMdiCloseAction};
    const PixelBuffer image = bitmaps.Load(ini.ReadString("MDICONTROLS", "Image", ""));
    // Twelve frames side by side: four for each of the three buttons.
    const int a = image.Width() / 12;
    for (int i = 0; i < 3; ++i) {
        auto button = std::make_unique<TDataSkinSysButton>(kNames[i]);
        button->action = kActions[i];
        button->align = 100;
        button->visibility = 100;
        button->visibility1 = 100;
        button->frameCount = 4;
        if (a > 0) {
            button->bitmap = image.Copy(Rect{4 * a * i, 0, 4 * a * (i + 1), image.Height()});
            button->xcoord = (a + 4) * (3 - i);
        }
        buttons.push_back(std::move(button));
    }
}

} // namespace

bool IsCaptionButtonSection(const TQuickIni& ini, std::string_view name) {
    const std::string upper = UpperAscii(name);
    if (upper.rfind("BUTTON", 0) != 0) return false;
    if (upper == "BUTTON" || upper == "BUTTONS" || upper == "BUTTON.RADIO" ||
        upper == "BUTTON.CHECKBOX")
        return false;
    // A section with Action -1 is a placeholder unless it asks to be always visible.
    return !(ReadSkinNumber(ini, name, "Action", 0) == -1 &&
             ReadSkinNumber(ini, name, "Visibility", -1) != 0);
}

int DerivedCaptionButtonFrames(const PixelBuffer& image, int action) {
    int frames = 6;
    if (!image.IsEmpty()) {
        const double ratio = static_cast<double>(image.Width()) / image.Height();
        frames = ratio <= 3.8 ? 3 : 6;
        if (action < 0) frames = 6;
    }
    return frames;
}

void LoadCaptionButtons(CaptionButtonList& buttons, const TQuickIni& ini,
                        const std::vector<std::string>& sectionNames, SkinBitmapLoader& bitmaps) {
    buttons.clear();
    std::vector<const std::string*> kept;
    for (const std::string& name : sectionNames) {
        if (kept.size() == kMaxCaptionButtonSections) break;
        if (IsCaptionButtonSection(ini, name)) kept.push_back(&name);
    }
    buttons.reserve(kept.size() + 3);

    // The help button sits where the maximise button stands while the window is not
    // maximised; it takes the coordinates of the last such button before it.
    int rememberedX = 0;
    int rememberedY = 0;
    for (const std::string* section : kept) {
        const std::string& name = *section;
        auto button = std::make_unique<TDataSkinSysButton>(UpperAscii(name));
        button->action = ReadSkinNumber(ini, name, "Action", 0);
        button->align = ReadSkinNumber(ini, name, "Align", 0);
        button->xcoord = ReadSkinNumber(ini, name, "Xcoord", 0);
        button->ycoord = ReadSkinNumber(ini, name, "Ycoord", 0);
        button->visibility = ReadSkinNumber(ini, name, "Visibility", 0);
        button->visibility1 =
            ReadSkinNumber(ini, name, "Visibility1", button->action == -1 ? -1 : 0);
        if (button->action == 1 && button->visibility == 2) {
            rememberedX = button->xcoord;
            rememberedY = button->ycoord;
        }
        if (button->action == 4) {
            button->xcoord = rememberedX;
            button->ycoord = rememberedY;
        }
        button->combineOp = ReadSkinNumber(ini, name, "CombineOp", -1);
        const int frame = ReadSkinNumber(ini, name, "frame", 0);
        button->bitmap = bitmaps.Load(ini.ReadString(name, "ButtonImage", ""));
        if (frame == 0) {
            button->frameCount = DerivedCaptionButtonFrames(button->bitmap, button->action);
            // The icon buttons draw the window's icon, not an image of the skin.
            if (button->action == 3 || button->action == 11) button->bitmap = PixelBuffer();
        } else {
            button->frameCount = frame;
        }
        buttons.push_back(std::move(button));
    }
    LoadMdiButtons(buttons, ini, bitmaps);
}

} // namespace skin
