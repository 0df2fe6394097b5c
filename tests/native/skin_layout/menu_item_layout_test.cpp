// Owner-drawn menu items: measuring (variants A and B, native items), where the glyph,
// caption and shortcut go left to right and right to left, and which MenuItem frame and
// colours each state uses.
#include <gtest/gtest.h>

#include "menu_fixture.h"
#include "skin/layout/menu_codes.h"
#include "skin/layout/menu_item_layout.h"

namespace skin {
namespace {

using namespace testing;

MenuItemFacts Facts(const wchar_t* caption, int width = 120, int height = 20) {
    MenuItemFacts f;
    f.caption = caption;
    f.width = width;
    f.height = height;
    return f;
}

TEST(MenuItemLayout, Measuring) {
    const auto skinned = LoadMenuSkin(); // MenuItem left margin 2
    const auto flat = LoadMenuSkin(false);
    const MenuItemSize own{50, 17};
    struct Case {
        const char* name;
        MenuItemSize got, expected;
    } cases[] = {
        {"A, images", MeasureFormItem(*skinned, own, true), {62, 17}},
        {"A, no images", MeasureFormItem(*skinned, own, false), {87, 17}},
        {"A, flat", MeasureFormItem(*flat, own, false), {85, 17}},
        {"B, images", MeasurePopupItem(*skinned, own, true), {64, 17}},
        {"B, no images", MeasurePopupItem(*skinned, own, false), {87, 17}},
        {"B, flat", MeasurePopupItem(*flat, own, true), {62, 17}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.expected) << c.name;

    // A skin not ready to draw from adds only the fixed widths.
    TSkinDefinition loading;
    loading.menuItem = std::make_unique<TDataSkinObject>("MenuItem");
    loading.menuItem->bitmap = MenuItemStrip();
    loading.menuItem->margins.left = 9;
    EXPECT_EQ(MeasurePopupItem(loading, own, true), (MenuItemSize{62, 17}));

    EXPECT_EQ(CaptionToMeasure(L""), L" ");
    EXPECT_EQ(CaptionToMeasure(L"&"), L"& ");
    EXPECT_EQ(CaptionToMeasure(L"保存"), L"保存");
}

TEST(MenuItemLayout, GlyphCaptionAndShortcutPlaces) {
    const auto def = LoadMenuSkin(); // left margin 2
    MenuItemFacts f = Facts(L"&Save", 120, 20);
    f.hasShortcut = true;
    f.captionWidth = 30;

    MenuItemPaint p = LayoutMenuItem(*def, f, ClassicMetrics());
    EXPECT_EQ(p.glyph, (Rect{3, 1, 19, 17}));
    EXPECT_EQ(p.text, (Rect{22, 0, 119, 20}));
    EXPECT_EQ(p.textFlags, kDtSingleLine | kDtExpandTabs | kDtVCenter);
    EXPECT_TRUE(p.drawShortcut);
    EXPECT_EQ(p.shortcut, (Rect{52, 0, 109, 20})); // ends 11 before the right edge
    EXPECT_EQ(p.shortcutFlags & kDtRight, kDtRight);

    // Mirrored: the glyph at the right, the caption right-aligned to its left, the shortcut
    // from left + 10 up to the caption.
    f.rightToLeft = true;
    p = LayoutMenuItem(*def, f, ClassicMetrics());
    EXPECT_EQ(p.glyph, (Rect{101, 1, 117, 17}));
    EXPECT_EQ(p.text, (Rect{1, 0, 98, 20}));
    EXPECT_EQ(p.textFlags & (kDtRight | kDtRtlReading), kDtRight | kDtRtlReading);
    EXPECT_EQ(p.shortcut, (Rect{10, 0, 68, 20}));
    EXPECT_EQ(p.shortcutFlags & kDtRight, 0u);

    // Glyph size: the image list's width, at least 16 when checked; no shortcut, none drawn.
    const auto flat = LoadMenuSkin(false);
    f = Facts(L"x");
    f.imageWidth = 20;
    EXPECT_EQ(LayoutMenuItem(*flat, f, ClassicMetrics()).glyph, (Rect{1, 1, 21, 21}));
    f.imageWidth = 12;
    EXPECT_EQ(LayoutMenuItem(*flat, f, ClassicMetrics()).glyph, (Rect{1, 1, 13, 13}));
    f.checked = true;
    p = LayoutMenuItem(*flat, f, ClassicMetrics());
    EXPECT_EQ(p.glyph, (Rect{1, 1, 17, 17}));
    EXPECT_EQ(p.text.left, 20);
    EXPECT_FALSE(p.drawShortcut);

    // A separator has no glyph: its etched line spans from where the glyph would start.
    p = LayoutMenuItem(*flat, Facts(L"-", 120, 8), ClassicMetrics());
    EXPECT_TRUE(p.glyph.IsEmpty());
    EXPECT_EQ(p.etch, (Rect{1, 4, 119, 6}));
}

TEST(MenuItemLayout, FrameAndBackdropPerState) {
    const auto skinned = LoadMenuSkin();
    const auto flat = LoadMenuSkin(false);
    struct Case {
        const char* name;
        const TSkinDefinition* def;
        const wchar_t* caption;
        bool selected;
        MenuItemBackdrop backdrop;
        Pixel fill;
        int frame;
        bool skinSeparator, etched;
    } cases[] = {
        {"normal", skinned.get(), L"a", false, MenuItemBackdrop::Popup, kMenuPixel, 1, false,
         false},
        {"selected", skinned.get(), L"a", true, MenuItemBackdrop::Popup, kMenuPixel, 4, false,
         false},
        {"separator", skinned.get(), L"-", false, MenuItemBackdrop::Popup, kMenuPixel, 0, true,
         false},
        {"flat", flat.get(), L"a", false, MenuItemBackdrop::Flat, kMenuPixel, 0, false, false},
        {"flat, selected", flat.get(), L"a", true, MenuItemBackdrop::Flat, kHilightPixel, 0, false,
         false},
        {"flat separator", flat.get(), L"-", false, MenuItemBackdrop::Flat, kMenuPixel, 0, false,
         true},
    };
    for (const Case& c : cases) {
        MenuItemFacts f = Facts(c.caption);
        f.selected = c.selected;
        const MenuItemPaint p = LayoutMenuItem(*c.def, f, ClassicMetrics());
        EXPECT_EQ(p.backdrop, c.backdrop) << c.name;
        EXPECT_EQ(PixelFromColour(p.fillColour), c.fill) << c.name;
        EXPECT_EQ(p.skinFrame, c.frame) << c.name;
        EXPECT_EQ(p.skinSeparator, c.skinSeparator) << c.name;
        EXPECT_EQ(p.etched, c.etched) << c.name;
    }
}

TEST(MenuItemLayout, CaptionColoursBoldAndGlyphs) {
    const auto def = LoadMenuSkin();
    const Colour systemShadow = ClassicMetrics().SysColour(kSysButtonShadow);
    MenuItemFacts f = Facts(L"a");
    EXPECT_EQ(PixelFromColour(LayoutMenuItem(*def, f, ClassicMetrics()).textColour),
              kMenuTextPixel);
    f.selected = true;
    EXPECT_EQ(PixelFromColour(LayoutMenuItem(*def, f, ClassicMetrics()).textColour),
              kHilightTextPixel);
    f.selected = false;
    f.enabled = false;
    EXPECT_EQ(PixelFromColour(LayoutMenuItem(*def, f, ClassicMetrics()).textColour), kShadowPixel);

    // ButtonShadow equal to MenuText: disabled items take the system's button shadow.
    std::string ini = MenuIni();
    ini.replace(ini.find("ButtonShadow=" + Rgb(kShadowPixel)), 13 + Rgb(kShadowPixel).size(),
                "ButtonShadow=" + Rgb(kMenuTextPixel));
    const auto same =
        LoadBoxy(ini, {{"menuitem.bmp", MenuItemStrip()}, {"menuback.bmp", MenuBackgroundImage()}});
    EXPECT_EQ(LayoutMenuItem(*same, f, ClassicMetrics()).textColour, systemShadow);

    f = Facts(L"a");
    f.isDefault = true;
    EXPECT_TRUE(LayoutMenuItem(*def, f, ClassicMetrics()).bold);

    // Checked without image: the system check mark (13 x 13) centred in the glyph square
    // and in the item's height.
    f = Facts(L"a", 120, 20);
    f.checked = true;
    MenuItemPaint p = LayoutMenuItem(*def, f, ClassicMetrics());
    EXPECT_TRUE(p.drawCheckMark);
    EXPECT_FALSE(p.checkedSquare);
    EXPECT_EQ(p.checkMark, (Rect{4, 3, 17, 16}));

    // An image: drawn, grayed when disabled, on the dithered square when checked. An image
    // list without the item's image is as no image.
    f.imageWidth = 16;
    f.hasImage = true;
    f.enabled = false;
    p = LayoutMenuItem(*def, f, ClassicMetrics());
    EXPECT_TRUE(p.drawImage);
    EXPECT_TRUE(p.grayedImage);
    EXPECT_TRUE(p.checkedSquare);
    EXPECT_FALSE(p.drawCheckMark);
    f.hasImage = false;
    p = LayoutMenuItem(*def, f, ClassicMetrics());
    EXPECT_FALSE(p.drawImage);
    EXPECT_TRUE(p.drawCheckMark);
}

} // namespace
} // namespace skin
