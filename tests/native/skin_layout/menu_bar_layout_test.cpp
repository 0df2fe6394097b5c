// The drawn menu bar's items: where they lie left to right and right to left, how they wrap
// into rows, how the rows reach the frame, which item a point is in.
#include <gtest/gtest.h>

#include <vector>

#include "menu_fixture.h"
#include "skin/layout/menu_bar_layout.h"

namespace skin {
namespace {

using namespace testing;

MenuBarItem Item(int width, bool visible = true, bool enabled = true, bool sub = true) {
    return MenuBarItem{L"x", width, visible, enabled, sub};
}

std::vector<Rect> Rects(const MenuBarLayout& l) {
    std::vector<Rect> r;
    for (const MenuBarItemLayout& i : l.items)
        r.push_back(i.rect);
    return r;
}

// A skin whose menu bar image has the given margins (TileLeftMenu, TileRightMenu).
std::unique_ptr<TSkinDefinition> BarSkin(int left, int right) {
    std::string ini = BoxyIni();
    ini.replace(ini.find("TileLeftMenu=0"), 14, "TileLeftMenu=" + std::to_string(left));
    ini.replace(ini.find("TileRightMenu=0"), 15, "TileRightMenu=" + std::to_string(right));
    return LoadBoxy(ini);
}

TEST(MenuBarLayout, StartOffsets) {
    const TSkinDefinition plain; // no menu bar image
    const auto boxy = BarSkin(7, 9);
    struct Case {
        const TSkinDefinition* def;
        int barWidth;
        bool rtl;
        int offset;
    } cases[] = {
        {&plain, 150, false, 6},     {&plain, 150, true, 6},      {boxy.get(), 150, false, 11},
        {boxy.get(), 150, true, 17}, {boxy.get(), 10, false, 12}, // narrower than 11
        {boxy.get(), 16, true, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuBarStartOffset(*c.def, c.barWidth, c.rtl), c.offset)
            << c.barWidth << (c.rtl ? " rtl" : "");
}

TEST(MenuBarLayout, ItemsLeftToRightAndRightToLeft) {
    const TSkinDefinition plain;
    const Rect bar{3, 20, 153, 39}; // 150 wide, one row of 19
    // 30 wide, no caption, hidden, 20 wide.
    const std::vector<MenuBarItem> items = {Item(30), Item(0), Item(40, false), Item(20)};

    const MenuBarLayout ltr = LayoutMenuBar(plain, bar, 19, items, ClassicMetrics());
    EXPECT_EQ(ltr.rows, 1);
    EXPECT_EQ(Rects(ltr), (std::vector<Rect>{{9, 20, 49, 38},
                                             {49, 20, 49, 38}, // empty: no caption
                                             {},
                                             {49, 20, 79, 38}}));

    MenuBarOptions rtl;
    rtl.rightToLeft = true;
    const MenuBarLayout r = LayoutMenuBar(plain, bar, 19, items, ClassicMetrics(), rtl);
    EXPECT_EQ(Rects(r),
              (std::vector<Rect>{{107, 20, 147, 38}, {107, 20, 107, 38}, {}, {77, 20, 107, 38}}));

    // With a bar image the items start past its margin: left + 4, or right + 8 from the right.
    const auto boxy = BarSkin(7, 9);
    EXPECT_EQ(LayoutMenuBar(*boxy, bar, 19, items, ClassicMetrics()).items[0].rect,
              (Rect{14, 20, 54, 38}));
    EXPECT_EQ(LayoutMenuBar(*boxy, bar, 19, items, ClassicMetrics(), rtl).items[0].rect,
              (Rect{96, 20, 136, 38}));
}

TEST(MenuBarLayout, NarrowBarsWrapIntoRows) {
    const TSkinDefinition plain;
    const std::vector<MenuBarItem> three = {Item(30), Item(30), Item(30)}; // 40 wide each
    struct Case {
        const char* name;
        std::vector<MenuBarItem> items;
        int barWidth;
        MenuBarOptions options;
        std::vector<Rect> rects; // bar at (0, 0), rows of 10
        int rows;
    } cases[] = {
        {"fits", three, 126, {}, {{6, 0, 46, 9}, {46, 0, 86, 9}, {86, 0, 126, 9}}, 1},
        {"wraps", three, 125, {}, {{6, 0, 46, 9}, {46, 0, 86, 9}, {6, 10, 46, 19}}, 2},
        {"one row",
         three,
         100,
         {false, false, -1},
         {{6, 0, 46, 9}, {46, 0, 86, 9}, {86, 0, 126, 9}},
         1},
        {"rtl wraps",
         three,
         100,
         {true, true, -1},
         {{54, 0, 94, 9}, {14, 0, 54, 9}, {54, 10, 94, 19}},
         2},
        {"too wide alone",
         {Item(200), Item(20), Item(200)},
         100,
         {},
         {{6, 0, 216, 9}, {6, 10, 36, 19}, {6, 20, 216, 29}},
         3},
        {"MDI buttons",
         three,
         300,
         {false, true, 80},
         {{6, 0, 46, 9}, {6, 10, 46, 19}, {6, 20, 46, 29}},
         3},
        {"rtl MDI buttons",
         three,
         300,
         {true, true, 130},
         {{85, 0, 125, 9}, {45, 0, 85, 9}, {5, 0, 45, 9}},
         1},
        // Hidden items and items without caption never start a row.
        {"hidden",
         {Item(30), Item(30), Item(90, false), Item(0), Item(10)},
         110,
         {},
         {{6, 0, 46, 9}, {46, 0, 86, 9}, {}, {86, 0, 86, 9}, {86, 0, 106, 9}},
         1},
    };
    for (const Case& c : cases) {
        const Rect bar{0, 0, c.barWidth, 10 * c.rows};
        const MenuBarLayout l = LayoutMenuBar(plain, bar, 10, c.items, ClassicMetrics(), c.options);
        EXPECT_EQ(l.rows, c.rows) << c.name;
        EXPECT_EQ(MenuBarRows(plain, c.items, c.barWidth, c.options), c.rows) << c.name;
        EXPECT_EQ(Rects(l), c.rects) << c.name;
    }
}

TEST(MenuBarLayout, RowsFeedTheFrame) {
    const auto def = LoadMenuSkin();
    const std::vector<MenuBarItem> items(5, Item(30)); // 40 wide each
    FrameLayoutInput in = Window(*def, 160, 100);
    const int rowHeight = in.metrics.menuBarHeight; // SM_CYMENU
    ASSERT_EQ(rowHeight, 19);

    const int width = MenuBarWidth(Rect{0, 0, 160, 100}, in.metrics, false);
    EXPECT_EQ(width, 153); // inside Boxy's borders, 3 and 4
    const int rows = MenuBarRows(*def, items, width);
    EXPECT_EQ(rows, 2); // 4 + 4 x 40 > 153
    in.metrics = FitMenuBarRows(in.metrics, rows, rowHeight);
    EXPECT_EQ(in.metrics.menuBarHeight, 38);

    const FrameLayout frame = LayoutFrame(*def, in);
    EXPECT_EQ(frame.menuBar, (Rect{3, 20, 156, 58}));
    EXPECT_EQ(frame.client.top, 58);
    const MenuBarLayout bar =
        LayoutMenuBar(*def, frame.menuBar, rowHeight, items, ClassicMetrics());
    EXPECT_EQ(bar.items[3].rect, (Rect{7, 39, 47, 57}));
    EXPECT_EQ(bar.items[4].rect, (Rect{47, 39, 87, 57}));

    // A window without drawn menu bar keeps its metrics.
    FrameMetrics none = in.metrics;
    none.hasMenuBar = false;
    EXPECT_EQ(FitMenuBarRows(none, 3, 19), none);
}

TEST(MenuBarLayout, ItemUnderAPoint) {
    const TSkinDefinition plain;
    const std::vector<MenuBarItem> items = {Item(30), Item(0), Item(40, false), Item(20)};
    const MenuBarLayout l = LayoutMenuBar(plain, Rect{3, 20, 153, 39}, 19, items, ClassicMetrics());
    struct Case {
        int x, y, item;
    } cases[] = {
        {9, 20, 0},  {48, 37, 0},  {49, 20, 3},  // right edges exclusive
        {8, 25, -1}, {79, 25, -1}, {50, 38, -1}, // before, after, the bar's last row
        {3, 10, -1}, {0, 0, -1},                 // outside the bar
    };
    for (const Case& c : cases)
        EXPECT_EQ(MenuBarItemAt(l, c.x, c.y), c.item) << c.x << "," << c.y;
}

TEST(MenuBarLayout, CaptionColoursAndTheHotFrame) {
    const auto def = LoadMenuSkin();
    const std::vector<MenuBarItem> items = {Item(30), Item(30, true, false)};
    const MenuBarLayout l = LayoutMenuBar(*def, Rect{0, 0, 200, 19}, 19, items, ClassicMetrics());
    EXPECT_EQ(PixelFromColour(l.items[0].textColour), kMenuBarTextPixel);
    EXPECT_EQ(l.items[1].textColour, ClassicMetrics().SysColour(kSysButtonShadow));
    EXPECT_EQ(PixelFromColour(MenuBarFrameColour(*def, ClassicMetrics())), kButtonHilightPixel);

    EXPECT_FALSE(MenuBarItemFramed(ButtonState::Normal));
    EXPECT_TRUE(MenuBarItemFramed(ButtonState::Hot));
    EXPECT_TRUE(MenuBarItemFramed(ButtonState::Pressed));
}

TEST(MenuBarLayout, MdiButtonsInTheBar) {
    // Boxy with an MDI close button (align 100) on an MDI frame whose child is maximised.
    std::string ini = BoxyIni();
    ini += "[Button.MdiClose]\nAction=9\nAlign=100\nXcoord=20\nYcoord=0\nVisibility=100\n"
           "Frame=4\nButtonImage=close.bmp\n";
    const auto def = LoadBoxy(ini);
    FrameLayoutInput in = Window(*def, 160, 100);
    in.facts.windowKind = WindowKind::MdiFrame;
    in.mdiChildMaximised = true;
    const FrameLayout frame = LayoutFrame(*def, in);
    // x = bar right (156) - 20: 133 in the bar that starts at 3.
    EXPECT_EQ(MdiButtonsLeft(frame), 133);
    in.mdiChildMaximised = false;
    EXPECT_EQ(MdiButtonsLeft(LayoutFrame(*def, in)), -1);
}

} // namespace
} // namespace skin
