// Composed menus, pixel by pixel: the popup's background and border, one item on it (flat,
// MenuItem frames, separators, the checked glyph square), and a menu bar item's repaint.
#include <gtest/gtest.h>

#include <vector>

#include "menu_fixture.h"
#include "skin/layout/frame_compose.h"
#include "skin/layout/menu_compose.h"

namespace skin {
namespace {

using namespace testing;

constexpr Pixel kSentinel = MakePixel(1, 254, 1);

// The 50 x 40 popup of the tests: its border and centre.
PixelBuffer ExpectedPopup() {
    PixelBuffer exp(50, 40, kPopupBorderPixel);
    exp.FillRect({3, 3, 47, 37}, kPopupCentre);
    return exp;
}

PixelBuffer Popup(const TSkinDefinition& def) {
    PixelBuffer popup(50, 40, kSentinel);
    EXPECT_TRUE(ComposePopupBackground(popup, def, ClassicMetrics()));
    return popup;
}

PixelBuffer ComposeItem(const TSkinDefinition& def, const MenuItemFacts& f,
                        const PixelBuffer* popup, int bgX, int bgY,
                        const ISystemMetrics& system = ClassicMetrics()) {
    const MenuItemPaint p = LayoutMenuItem(def, f, system);
    PixelBuffer item(f.width, f.height, kSentinel);
    ComposeMenuItem(item, p, def, system, popup, bgX, bgY);
    return item;
}

MenuItemFacts Item(const wchar_t* caption, int width, int height) {
    MenuItemFacts f;
    f.caption = caption;
    f.width = width;
    f.height = height;
    return f;
}

TEST(MenuCompose, PopupBackgroundAndBorder) {
    EXPECT_TRUE(SamePixels(Popup(*LoadMenuSkin()), ExpectedPopup()));
    EXPECT_EQ(PopupItemsClip(50, 40), (Rect{3, 3, 47, 37}));
    EXPECT_EQ(PopupItemsClip(4, 4), (Rect{3, 3, 3, 3}));

    // Without a MenuBackground image, or from a skin not ready, the system's border stays.
    PixelBuffer untouched(50, 40, kSentinel);
    EXPECT_FALSE(ComposePopupBackground(untouched, *LoadMenuSkin(true, false), ClassicMetrics()));
    TSkinDefinition loading;
    loading.menuBackground = std::make_unique<TDataSkinObject>("MenuBackground");
    loading.menuBackground->bitmap = MenuBackgroundImage();
    EXPECT_FALSE(ComposePopupBackground(untouched, loading, ClassicMetrics()));
    EXPECT_EQ(untouched, PixelBuffer(50, 40, kSentinel));
}

TEST(MenuCompose, ItemsCutFromThePopupBackground) {
    const auto def = LoadMenuSkin();
    const PixelBuffer popup = Popup(*def);
    // An item 46 x 12 at (0, 5) of the menu lies at (3, 8) of the popup window: its last two
    // columns reach the popup's right border.
    PixelBuffer under(46, 12, kPopupCentre);
    under.FillRect({44, 0, 46, 12}, kPopupBorderPixel);

    // Normal: frame 1 shows only its first row over the background.
    PixelBuffer exp = under;
    exp.FillRect({0, 0, 46, 1}, kItemNormalRow);
    EXPECT_TRUE(SamePixels(ComposeItem(*def, Item(L"a", 46, 12), &popup, 3, 8), exp));

    // Selected: frame 4, whose magenta corner lets the background show.
    MenuItemFacts selected = Item(L"a", 46, 12);
    selected.selected = true;
    exp = PixelBuffer(46, 12, kItemSelected);
    exp.Set(0, 0, kPopupCentre);
    EXPECT_TRUE(SamePixels(ComposeItem(*def, selected, &popup, 3, 8), exp));

    // A popup without background bitmap: the Menu colour under the frame.
    exp = PixelBuffer(46, 12, kMenuPixel);
    exp.FillRect({0, 0, 46, 1}, kItemNormalRow);
    EXPECT_TRUE(SamePixels(ComposeItem(*def, Item(L"a", 46, 12), nullptr, 0, 0), exp));
}

TEST(MenuCompose, Separators) {
    const auto def = LoadMenuSkin();
    const PixelBuffer popup = Popup(*def);

    // Frame 2's bottom 8 rows: margin parts at the sides, the middle stretched, its magenta
    // row transparent.
    PixelBuffer exp(30, 8, kSepMiddle);
    exp.FillRect({0, 0, 2, 8}, kSepLeft);
    exp.FillRect({27, 0, 30, 8}, kSepRight);
    exp.FillRect({0, 4, 30, 5}, kPopupCentre);
    EXPECT_TRUE(SamePixels(ComposeItem(*def, Item(L"-", 30, 8), &popup, 3, 23), exp));

    // An item taller than the strip shows the whole frame at its bottom.
    const PixelBuffer tall = ComposeItem(*def, Item(L"-", 30, 16), &popup, 3, 13);
    EXPECT_EQ(tall.At(10, 3) & kRgbMask, kPopupCentre);
    EXPECT_EQ(tall.At(10, 4) & kRgbMask, kSepHidden);
    EXPECT_EQ(tall.At(10, 12) & kRgbMask, kPopupCentre);
    EXPECT_EQ(tall.At(1, 15) & kRgbMask, kSepLeft);

    // Without MenuItem object: the Menu colour and the etched line.
    const Pixel shadow = PixelFromColour(ClassicMetrics().SysColour(kSysButtonShadow));
    const Pixel light = PixelFromColour(ClassicMetrics().SysColour(kSysButtonHighlight));
    const auto flat = LoadMenuSkin(false);
    exp = PixelBuffer(30, 8, kMenuPixel);
    exp.FillRect({1, 4, 29, 5}, shadow);
    exp.FillRect({1, 5, 29, 6}, light);
    EXPECT_TRUE(SamePixels(ComposeItem(*flat, Item(L"-", 30, 8), &popup, 3, 23), exp));
}

TEST(MenuCompose, FlatItemsAndTheCheckedSquare) {
    const auto flat = LoadMenuSkin(false);
    MenuItemFacts f = Item(L"a", 40, 20);
    EXPECT_EQ(ComposeItem(*flat, f, nullptr, 0, 0), PixelBuffer(40, 20, kMenuPixel));
    f.selected = true;
    EXPECT_TRUE(
        SamePixels(ComposeItem(*flat, f, nullptr, 0, 0), PixelBuffer(40, 20, kHilightPixel)));

    // Checked with an image: the dithered glyph square (1, 1, 17, 17) in a sunken inner edge.
    ClassicSystemMetrics system;
    system.SetSysColour(kSys3dLight, 0x405060);
    f = Item(L"a", 40, 20);
    f.checked = true;
    f.imageWidth = 16;
    f.hasImage = true;
    const PixelBuffer got = ComposeItem(*flat, f, nullptr, 0, 0, system);
    const Pixel hi = PixelFromColour(system.SysColour(kSysButtonHighlight));
    const Pixel face = PixelFromColour(system.SysColour(kSysButtonFace));
    const Pixel dark = PixelFromColour(system.SysColour(kSys3dDarkShadow));
    const Pixel lightEdge = PixelFromColour(0x405060);
    PixelBuffer exp(40, 20, kMenuPixel);
    for (int y = 1; y < 17; ++y)
        for (int x = 1; x < 17; ++x)
            exp.Set(x, y, ((x + y) & 1) == 0 ? hi : face);
    exp.FillRect({0, 0, 17, 1}, dark);
    exp.FillRect({0, 0, 1, 17}, dark);
    exp.FillRect({0, 17, 18, 18}, lightEdge);
    exp.FillRect({17, 0, 18, 18}, lightEdge);
    EXPECT_TRUE(SamePixels(got, exp));
}

TEST(MenuCompose, MenuBarItemRepaint) {
    const auto def = LoadMenuSkin();
    const FrameLayout frame = LayoutFrame(*def, Window(*def, 160, 100));
    const std::vector<MenuBarItem> items = {{L"&File", 30, true, true, true},
                                            {L"&Edit", 20, true, true, true}};
    const MenuBarLayout bar = LayoutMenuBar(*def, frame.menuBar, 19, items, ClassicMetrics());
    ASSERT_EQ(bar.items[0].rect, (Rect{7, 20, 47, 38}));
    const PixelBuffer kept = Coords(153, 19, 5); // the bar's background

    PixelBuffer exp(160, 100, kSentinel);
    for (int y = 20; y < 38; ++y)
        for (int x = 7; x < 47; ++x)
            exp.Set(x, y, kept.At(x - 3, y - 20));
    PixelBuffer got(160, 100, kSentinel);
    ComposeMenuBarItem(got, 0, 0, kept, bar, 0, ButtonState::Normal, *def, ClassicMetrics());
    EXPECT_TRUE(SamePixels(got, exp));

    // Hot and pressed: a ButtonHilight frame on the item's edges.
    PixelBuffer framed = exp;
    framed.FillRect({7, 20, 47, 21}, kButtonHilightPixel);
    framed.FillRect({7, 37, 47, 38}, kButtonHilightPixel);
    framed.FillRect({7, 20, 8, 38}, kButtonHilightPixel);
    framed.FillRect({46, 20, 47, 38}, kButtonHilightPixel);
    for (ButtonState state : {ButtonState::Hot, ButtonState::Pressed}) {
        got.Fill(kSentinel);
        ComposeMenuBarItem(got, 0, 0, kept, bar, 0, state, *def, ClassicMetrics());
        EXPECT_TRUE(SamePixels(got, framed));
    }

    // Into a buffer of the item's size whose origin is the item's corner.
    PixelBuffer small(40, 18, kSentinel);
    ComposeMenuBarItem(small, 7, 20, kept, bar, 0, ButtonState::Hot, *def, ClassicMetrics());
    EXPECT_TRUE(SamePixels(small, framed.Copy({7, 20, 47, 38})));

    // The frame alone over a freshly composed frame: the bar background is what it frames.
    PixelBuffer whole(160, 100, kSentinel);
    ComposeFrame(whole, *def, frame, ClassicMetrics());
    ComposeMenuBarItemFrame(whole, 0, 0, bar, 1, ButtonState::Pressed, *def, ClassicMetrics());
    EXPECT_EQ(whole.At(47, 20) & kRgbMask, kButtonHilightPixel);
    EXPECT_EQ(whole.At(48, 21) & kRgbMask, kMenuA);
    EXPECT_EQ(whole.At(76, 37) & kRgbMask, kButtonHilightPixel);

    // Indices out of range and items without place draw nothing.
    got.Fill(kSentinel);
    ComposeMenuBarItem(got, 0, 0, kept, bar, 2, ButtonState::Hot, *def, ClassicMetrics());
    ComposeMenuBarItem(got, 0, 0, kept, bar, -1, ButtonState::Hot, *def, ClassicMetrics());
    EXPECT_EQ(got, PixelBuffer(160, 100, kSentinel));
}

} // namespace
} // namespace skin
