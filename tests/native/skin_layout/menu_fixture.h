#pragma once
// Boxy with menus: a MenuItem strip and a MenuBackground of solid colours whose few special
// pixels (magenta, the separator rows) show where each part of a composed item came from,
// and the menu colours set to distinct values.
#include <gtest/gtest.h>

#include <string>

#include "layout_fixture.h"

namespace skin::testing {

// MenuItem: five 10 x 12 frames; margins left 2, right 3; Trans=1.
constexpr int kItemFrameW = 10, kItemFrameH = 12;
constexpr Pixel kItemNormalRow = MakePixel(90, 1, 1); // frame 1: row 0 only, the rest magenta
constexpr Pixel kItemSelected = MakePixel(90, 1, 4);  // frame 4: solid but pixel (0, 0)
constexpr Pixel kSepHidden = MakePixel(90, 2, 0);     // frame 2, rows 0..3: never shown
constexpr Pixel kSepLeft = MakePixel(90, 2, 1);       // frame 2, rows 4..11, columns 0..1
constexpr Pixel kSepMiddle = MakePixel(90, 2, 2);     //   columns 2..6 (row 8 magenta)
constexpr Pixel kSepRight = MakePixel(90, 2, 3);      //   columns 7..9
constexpr Pixel kItemOther = MakePixel(90, 3, 0);     // frames 3 and 5

// MenuBackground: 20 x 20, a 3-pixel border around a centre; margins 3.
constexpr Pixel kPopupBorderPixel = MakePixel(70, 0, 1);
constexpr Pixel kPopupCentre = MakePixel(70, 0, 2);

// The colour table (as colour text r,g,b).
constexpr Pixel kMenuPixel = MakePixel(21, 22, 23);
constexpr Pixel kMenuTextPixel = MakePixel(24, 25, 26);
constexpr Pixel kHilightPixel = MakePixel(27, 28, 29);
constexpr Pixel kHilightTextPixel = MakePixel(30, 31, 32);
constexpr Pixel kShadowPixel = MakePixel(33, 34, 35);
constexpr Pixel kMenuBarTextPixel = MakePixel(36, 37, 38);
constexpr Pixel kButtonHilightPixel = MakePixel(39, 40, 41);

inline PixelBuffer MenuItemStrip() {
    PixelBuffer b(kItemFrameW * 5, kItemFrameH, kItemOther);
    // Frame 1: row 0 in colour, the rest transparent.
    b.FillRect({0, 0, 10, 12}, kMagentaPixel);
    b.FillRect({0, 0, 10, 1}, kItemNormalRow);
    // Frame 2: the separator.
    b.FillRect({10, 0, 20, 4}, kSepHidden);
    b.FillRect({10, 4, 12, 12}, kSepLeft);
    b.FillRect({12, 4, 17, 12}, kSepMiddle);
    b.FillRect({17, 4, 20, 12}, kSepRight);
    b.FillRect({10, 8, 20, 9}, kMagentaPixel);
    // Frame 4: selected.
    b.FillRect({30, 0, 40, 12}, kItemSelected);
    b.Set(30, 0, kMagentaPixel);
    return b;
}

inline PixelBuffer MenuBackgroundImage() {
    PixelBuffer b(20, 20, kPopupBorderPixel);
    b.FillRect({3, 3, 17, 17}, kPopupCentre);
    return b;
}

inline std::string Rgb(Pixel p) {
    return std::to_string(PixelRed(p)) + "," + std::to_string(PixelGreen(p)) + "," +
           std::to_string(PixelBlue(p));
}

// Boxy's definition with the menu sections and colours; `menuItem` and `menuBackground`
// leave the sections out when false.
inline std::string MenuIni(bool menuItem = true, bool menuBackground = true) {
    std::string ini = BoxyIni();
    const std::string colours = "[Colours]\n";
    ini.insert(ini.find(colours) + colours.size(),
               "Menu=" + Rgb(kMenuPixel) + "\nMenuText=" + Rgb(kMenuTextPixel) +
                   "\nHilight=" + Rgb(kHilightPixel) + "\nHilightText=" + Rgb(kHilightTextPixel) +
                   "\nButtonShadow=" + Rgb(kShadowPixel) + "\nMenuBarText=" +
                   Rgb(kMenuBarTextPixel) + "\nButtonHilight=" + Rgb(kButtonHilightPixel) + "\n");
    if (menuItem)
        ini += "[MenuItem]\nImage=menuitem.bmp\nLeftWidth=2\nRightWidth=3\nTopHeight=0\n"
               "BottomHeight=0\nTrans=1\nTile=0\n";
    if (menuBackground)
        ini += "[MenuBackground]\nImage=menuback.bmp\nLeftWidth=3\nRightWidth=3\nTopHeight=3\n"
               "BottomHeight=3\nTrans=0\nTile=0\n";
    return ini;
}

inline std::unique_ptr<TSkinDefinition> LoadMenuSkin(bool menuItem = true,
                                                     bool menuBackground = true) {
    return LoadBoxy(MenuIni(menuItem, menuBackground),
                    {{"menuitem.bmp", MenuItemStrip()}, {"menuback.bmp", MenuBackgroundImage()}});
}

// Compares two buffers and reports the first pixel that differs (top bytes ignored).
inline ::testing::AssertionResult SamePixels(const PixelBuffer& got, const PixelBuffer& exp) {
    if (got.Width() != exp.Width() || got.Height() != exp.Height())
        return ::testing::AssertionFailure() << "size differs";
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x)
            if (!SameRgb(got.At(x, y), exp.At(x, y)))
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << got.At(x, y)
                       << ", not " << exp.At(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace skin::testing
