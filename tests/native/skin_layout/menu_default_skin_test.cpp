// Smoke checks of the menu decisions with the program's default skin: the main window's bar,
// a drop-down's background and items.
#include <gtest/gtest.h>

#include <vector>

#include "layout_fixture.h"
#include "skin/layout/menu_compose.h"
#include "skin/layout/menu_keys.h"

namespace skin {
namespace {

using namespace testing;

class DefaultSkinMenus : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<std::uint8_t> bytes = DefaultSkinBytes();
        ASSERT_FALSE(bytes.empty()) << "the default skin is built with the native tree";
        ASSERT_TRUE(LoadSkin(def_, bytes, ClassicMetrics()));
    }

    // The main menu's seven items, measured at about 7 pixels a character.
    static std::vector<MenuBarItem> MainMenu() {
        std::vector<MenuBarItem> items;
        for (const wchar_t* caption :
             {L"  文件  ", L"编辑  ", L"设置  ", L"其他  ", L"系统操作  ", L"帮助  ", L"友情链接"})
            items.push_back({caption, static_cast<int>(std::wstring_view(caption).size()) * 7, true,
                             true, true});
        return items;
    }

    TSkinDefinition def_;
};

TEST_F(DefaultSkinMenus, MainWindowBar) {
    ASSERT_TRUE(HasMenuBarImage(def_));
    FrameLayoutInput in = Window(def_, 884, 672);
    const int rowHeight = in.metrics.menuBarHeight;
    const std::vector<MenuBarItem> items = MainMenu();
    EXPECT_EQ(MenuBarRows(def_, items, MenuBarWidth({0, 0, 884, 672}, in.metrics, false)), 1);

    const FrameLayout frame = LayoutFrame(def_, in);
    const MenuBarLayout bar =
        LayoutMenuBar(def_, frame.menuBar, rowHeight, items, ClassicMetrics());
    // The items follow each other from past the bar image's left margin.
    EXPECT_EQ(bar.items[0].rect.left, frame.menuBar.left + def_.menuBar->margins.left + 4);
    for (std::size_t i = 1; i < bar.items.size(); ++i)
        EXPECT_EQ(bar.items[i].rect.left, bar.items[i - 1].rect.right);
    EXPECT_EQ(MenuBarItemAt(bar, bar.items[4].rect.left + 3, frame.menuBar.top + 5), 4);
    // Captions without '&': Alt and F10 still open the first item, letters open nothing.
    EXPECT_EQ(DecideKeyMenu(&bar, 0, false, false), (KeyMenuDecision{KeyMenuAction::OpenItem, 0}));
    EXPECT_EQ(DecideKeyMenu(&bar, L'f', false, false).action, KeyMenuAction::PassOn);

    // A narrow window: the bar takes more rows and every item stays inside it.
    const int narrow = MenuBarWidth({0, 0, 260, 400}, in.metrics, false);
    const int rows = MenuBarRows(def_, items, narrow);
    EXPECT_GT(rows, 1);
    in.width = 260;
    in.height = 400;
    in.metrics = FitMenuBarRows(in.metrics, rows, rowHeight);
    const FrameLayout small = LayoutFrame(def_, in);
    const MenuBarLayout wrapped =
        LayoutMenuBar(def_, small.menuBar, rowHeight, items, ClassicMetrics());
    EXPECT_EQ(wrapped.rows, rows);
    for (const MenuBarItemLayout& item : wrapped.items) {
        EXPECT_LE(item.rect.right, small.menuBar.right);
        EXPECT_LT(item.rect.bottom, small.menuBar.bottom);
    }
}

TEST_F(DefaultSkinMenus, DropDownBackgroundAndItems) {
    ASSERT_TRUE(HasPopupBackground(def_));
    ASSERT_NE(MenuItemObject(def_), nullptr);
    PixelBuffer popup(160, 120);
    ASSERT_TRUE(ComposePopupBackground(popup, def_, ClassicMetrics()));
    // A green line around, the glyph gutter at the left, white behind the captions.
    EXPECT_EQ(popup.At(0, 60) & kRgbMask, MakePixel(138, 178, 96));
    EXPECT_EQ(popup.At(159, 60) & kRgbMask, MakePixel(138, 178, 96));
    EXPECT_EQ(popup.At(10, 60) & kRgbMask, MakePixel(240, 247, 232));
    EXPECT_EQ(popup.At(100, 60) & kRgbMask, MakePixel(255, 255, 255));

    // An item of the first row: its frame 1 is transparent, so it is the popup beneath.
    MenuItemFacts f;
    f.caption = L"保存";
    f.width = 154;
    f.height = 20;
    MenuItemPaint p = LayoutMenuItem(def_, f, ClassicMetrics());
    PixelBuffer item(154, 20);
    ComposeMenuItem(item, p, def_, ClassicMetrics(), &popup, kPopupBorder, kPopupBorder);
    EXPECT_EQ(item, popup.Copy({3, 3, 157, 23}));
    EXPECT_GE(p.text.left, 1 + def_.menuItem->margins.left + kMenuGlyphSize + kMenuGlyphGap);

    // Selected: the rounded box of frame 4 covers the white.
    f.selected = true;
    p = LayoutMenuItem(def_, f, ClassicMetrics());
    ComposeMenuItem(item, p, def_, ClassicMetrics(), &popup, kPopupBorder, kPopupBorder);
    EXPECT_NE(item.At(100, 10) & kRgbMask, MakePixel(255, 255, 255));

    // A separator: the line of frame 2 across the middle, white below it.
    f = MenuItemFacts{};
    f.caption = L"-";
    f.width = 154;
    f.height = kMenuSeparatorHeight;
    p = LayoutMenuItem(def_, f, ClassicMetrics());
    PixelBuffer sep(154, kMenuSeparatorHeight);
    ComposeMenuItem(sep, p, def_, ClassicMetrics(), &popup, kPopupBorder, 23);
    EXPECT_EQ(sep.At(100, 3) & kRgbMask, MakePixel(200, 220, 176));
    EXPECT_EQ(sep.At(100, 4) & kRgbMask, MakePixel(255, 255, 255));
}

} // namespace
} // namespace skin
