// A skin's definition text, packed with the target's images, through the definition loading.
// A skin change loads over the previous skin: the result must be the same as loading the skin
// alone, so nothing of the previous skin shows through (the derived ComboxArrow, kept across
// loads by design, aside).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "skin_archive.h"

namespace {

using namespace skin;

// A previous skin that sets every key of every section to a value other than its default.
const std::vector<std::uint8_t>& PreviousSkin() {
    static const std::vector<std::uint8_t> image = [] {
        std::string ini = "[TitlebarSkin]\nSkinName=Previous\n[Personality]\n";
        for (const char* piece : {"Left", "Right", "Top", "Bottom"}) {
            const std::string p = piece;
            ini += p + "=b.bmp\n" + p + "TopHeight=3\n" + p + "BotHeight=4\n" + p + "Frame=2\n" +
                   p + "Stretch=0\n" + p + "Trans=1\n";
        }
        ini += "TextBack=a.bmp\nTextShift=7\nTextShiftVert=3\nTextRightClip=9\nTextAlignment=1\n"
               "Textbackground=1\nTXTBackleft=2\nTXTBackRight=3\nActiveTextR=1\nActiveTextG=2\n"
               "ActiveTextB=3\nInActiveTextR=4\nInActiveTextG=5\nInActiveTextB=6\n"
               "menuBar=a.bmp\nTileMenu=0\nTileLeftMenu=3\nTileRightMenu=4\n"
               "[Fonts]\nFontHeight=17\n[Colours]\n";
        for (int i = 0; i < kSkinColourCount; ++i)
            if (*SkinColourKey(i))
                ini += std::string(SkinColourKey(i)) + "=9,8," + std::to_string(i) + "\n";
        ini += "[Colour1]\ncolor=7,7,7\n[Customcolors]\n";
        for (int i = 0; i < kCustomColourCount; ++i)
            ini += "Color" + std::to_string(i) + "=1,2," + std::to_string(i) + "\n";
        const std::string common = "Style=1\nLeftWidth=1\nTopHeight=2\nRightWidth=3\n"
                                   "BottomHeight=4\nTrans=1\nTile=1\nNormalColour=5\n"
                                   "MouseOverColour=6\nPressedColour=7\nNormalColour2=1,2,3\n"
                                   "MouseOverColour2=4,5,6\nPressedColour2=7,8,9\nFrame=2\n";
        ini += "[Buttons]\nBitmap=a.bmp\nCheckButton=c.bmp\nRadioButton=e.bmp\n"
               "RadioButtonFrame=3\nCheckButtonFrame=2\n" +
               common + "[Progress]\nBitmap=a.bmp\n" + common;
        for (const char* section : {"Progress.Chunk",
                                    "GroupBoxEdge",
                                    "GroupBox",
                                    "Tabs",
                                    "StatusBarEdges",
                                    "Tab.Pane",
                                    "ToolBars",
                                    "ComboButton",
                                    "SunkEdge",
                                    "ExtraImages",
                                    "Headerbar",
                                    "MenuItem",
                                    "MenuBackground",
                                    "Scrollbar",
                                    "HorzScroll",
                                    "VertScroll",
                                    "HorzScrollThumb",
                                    "VertScrollThumb",
                                    "Trackbar.ThumbHorz",
                                    "Trackbar.ThumbVert",
                                    "Trackbar.ThumbLeft",
                                    "Trackbar.ThumbRight",
                                    "Trackbar.ThumbUp",
                                    "Trackbar.ThumbDown",
                                    "UpDown.Horz",
                                    "UpDown.Vert",
                                    "Track",
                                    "TRACKVERT"})
            ini += std::string("[") + section + "]\nImage=e.bmp\n" + common +
                   "Border=a.bmp\nGlyphImage=a.bmp\nFrameCount=2\nBackgroundAlignment=1\n"
                   "BackgroundLeftShift=2\nBackgroundRightShift=3\n";
        ini += "[MDICONTROLS]\nImage=c.bmp\n";
        for (int action : {0, 1, 2, 4, 3})
            ini += "[Button" + std::to_string(action) + "]\nAction=" + std::to_string(action) +
                   "\nAlign=1\nXcoord=20\nYcoord=3\nVisibility=2\nVisibility1=1\nCombineOp=1\n"
                   "frame=2\nButtonImage=a.bmp\n";
        return fuzz::PackDefinition(fuzz::Bytes(ini));
    }();
    return image;
}

// Reports the first difference (for the finding's log) and ends the run.
void Differ(const std::string& object, const char* field) {
    std::fprintf(stderr, "loaded over another skin, %s differs in %s\n", object.c_str(), field);
    fuzz::Fail("definition: a skin loaded over another is the skin loaded alone");
}

void Compare(const TDataSkinObject& a, const TDataSkinObject& b) {
    const std::string& n = a.name;
    if (std::strcmp(a.ClassName(), b.ClassName()) != 0 || a.name != b.name) Differ(n, "kind");
    if (a.margins != b.margins) Differ(n, "margins");
    if (!(a.bitmap == b.bitmap)) Differ(n, "bitmap");
    if (a.trans != b.trans || a.tile != b.tile || a.style != b.style) Differ(n, "trans/tile/style");
    if (a.frameCount != b.frameCount) Differ(n, "frameCount");
    if (a.normalColour != b.normalColour || a.mouseOverColour != b.mouseOverColour ||
        a.pressedColour != b.pressedColour || a.normalColour2 != b.normalColour2 ||
        a.mouseOverColour2 != b.mouseOverColour2 || a.pressedColour2 != b.pressedColour2)
        Differ(n, "colours");
    if (auto* x = dynamic_cast<const TDataSkinBorder*>(&a)) {
        if (!(x->bitmap2 == dynamic_cast<const TDataSkinBorder&>(b).bitmap2)) Differ(n, "bitmap2");
    } else if (auto* t = dynamic_cast<const TDataSkinTitle*>(&a)) {
        const auto& u = dynamic_cast<const TDataSkinTitle&>(b);
        if (t->textAlignment != u.textAlignment || t->textBackground != u.textBackground ||
            t->fontHeight != u.fontHeight || t->textBackLeft != u.textBackLeft ||
            t->textBackRight != u.textBackRight || t->activeTextColour != u.activeTextColour ||
            t->inactiveTextColour != u.inactiveTextColour)
            Differ(n, "title settings");
    } else if (auto* k = dynamic_cast<const TDataSkinButton*>(&a)) {
        const auto& u = dynamic_cast<const TDataSkinButton&>(b);
        if (!(k->checkBitmap == u.checkBitmap) || !(k->radioBitmap == u.radioBitmap) ||
            k->radioFrameCount != u.radioFrameCount || k->checkFrameCount != u.checkFrameCount ||
            k->normalColour2Given != u.normalColour2Given ||
            k->mouseOverColour2Given != u.mouseOverColour2Given ||
            k->pressedColour2Given != u.pressedColour2Given)
            Differ(n, "button settings");
    } else if (auto* s = dynamic_cast<const TDataSkinSysButton*>(&a)) {
        const auto& u = dynamic_cast<const TDataSkinSysButton&>(b);
        if (s->action != u.action || s->align != u.align || s->xcoord != u.xcoord ||
            s->ycoord != u.ycoord || s->combineOp != u.combineOp || s->visibility != u.visibility ||
            s->visibility1 != u.visibility1)
            Differ(n, "caption button settings");
    } else if (auto* g = dynamic_cast<const TDataSkinBoxLabel*>(&a)) {
        const auto& u = dynamic_cast<const TDataSkinBoxLabel&>(b);
        if (g->backgroundLeftShift != u.backgroundLeftShift ||
            g->backgroundRightShift != u.backgroundRightShift ||
            g->backgroundAlignment != u.backgroundAlignment)
            Differ(n, "group box settings");
    }
}

// Every object but the kept ComboxArrow, in the definition's fixed order.
std::vector<const TDataSkinObject*> Compared(const TSkinDefinition& def) {
    std::vector<const TDataSkinObject*> all = def.Objects();
    std::erase(all, def.comboxArrow.get());
    for (const auto& button : def.captionButtons)
        all.push_back(button.get());
    return all;
}

void Compare(const TSkinDefinition& alone, const TSkinDefinition& over) {
    if (alone.skinName != over.skinName) Differ("the skin", "skinName");
    if (alone.colours != over.colours || alone.colourDefined != over.colourDefined ||
        alone.sectionColours != over.sectionColours || alone.customColours != over.customColours ||
        alone.backgroundBrushColour != over.backgroundBrushColour)
        Differ("the skin", "colours");
    const std::vector<const TDataSkinObject*> a = Compared(alone), b = Compared(over);
    if (a.size() != b.size()) Differ("the skin", "its objects");
    for (std::size_t i = 0; i < a.size(); ++i)
        Compare(*a[i], *b[i]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSkinReader reader;
    fuzz::Require(reader.ReadImage(fuzz::PackDefinition(std::span(data, size))),
                  "a packed definition reads");
    TSkinDefinition alone;
    const bool loaded = fuzz::LoadDefinition(alone, reader);

    TSkinReader previous;
    fuzz::Require(previous.ReadImage(PreviousSkin()), "the previous skin reads");
    TSkinDefinition over;
    fuzz::Require(fuzz::LoadDefinition(over, previous), "the previous skin loads");
    fuzz::Require(fuzz::LoadDefinition(over, reader) == loaded,
                  "definition: a load over another skin fails where the load alone fails");
    if (loaded) Compare(alone, over);
    return 0;
}
