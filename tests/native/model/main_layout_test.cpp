#include "app/model/main_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace qf {
namespace {

using D = MainDesign;
constexpr LayoutMargins kDesignMargins{D::formWidth - D::panel4Left - D::panel4Width,
                                       D::formHeight - D::panel1Top - D::panel1Height};

// The resize rule as it reads: each change adds the difference to what was
// there. It is right for as long as nothing was clamped on the way.
MainLayout AddTheDifference(MainLayout l, LayoutMargins m, int width, int height) {
    l.panel1Height = height - m.bottom - l.panel1Top;
    l.listHeight = l.panel1Height - l.panel2Height - 2;
    int newLeft = width - l.panel1Left - m.right - 5;
    int d = newLeft - l.panel4Left;
    l.panel4Left = newLeft;
    l.panel1Width += d;
    l.listWidth += d;
    l.memoWidth += d;
    return l;
}

TEST(MainLayout, TheDesignWindowMovesPanel4From605To609) {
    EXPECT_EQ(kDesignMargins.right, 45);
    EXPECT_EQ(kDesignMargins.bottom, 92);
    MainLayout l = LayoutForSize(kDesignMargins, 691, 525);
    EXPECT_EQ(l, (MainLayout{32, 64, 573, 369, 55, 571, 312, 609, 458, 111}));
}

TEST(MainLayout, WhereNothingIsClampedItIsTheRuleThatAddsDifferences) {
    MainLayout design{
        D::panel1Left,      D::panel1Top,  D::panel1Width, D::panel1Height, D::panel2Height,
        D::panel1Width - 2, D::listHeight, D::panel4Left,  D::memoWidth,    111};
    MainLayout stepwise = design;
    const LayoutSize sizes[] = {{691, 525}, {891, 625}, {1200, 900},
                                {600, 400}, {354, 278}, {800, 600}};
    for (LayoutSize s : sizes) {
        stepwise = AddTheDifference(stepwise, kDesignMargins, s.width, s.height);
        EXPECT_EQ(LayoutForSize(kDesignMargins, s.width, s.height), stepwise)
            << s.width << " x " << s.height;
    }
}

// Down to nothing and back up: every step is the layout of its size alone.
// Narrowing takes the memo's width first, then the panel of 清除.
TEST(MainLayout, ASizeHasOneLayoutHoweverTheWindowGotThere) {
    struct Step {
        int width, height;
        int memoWidth, panel3Width, listHeight;
    };
    const std::vector<Step> down = {
        {800, 600, 567, 111, 387}, {400, 300, 167, 111, 87}, {234, 214, 1, 111, 1},
        {233, 213, 0, 111, 0},     {200, 150, 0, 78, 0},     {122, 100, 0, 0, 0},
        {40, 40, 0, 0, 0},         {0, 0, 0, 0, 0},
    };
    std::vector<Step> walk = down;
    walk.insert(walk.end(), down.rbegin() + 1, down.rend());
    for (const Step& s : walk) {
        MainLayout l = LayoutForSize(kDesignMargins, s.width, s.height);
        SCOPED_TRACE(testing::Message() << s.width << " x " << s.height);
        EXPECT_EQ(l.memoWidth, s.memoWidth);
        EXPECT_EQ(l.panel3Width, s.panel3Width);
        EXPECT_EQ(l.listHeight, s.listHeight);
        for (int v :
             {l.panel1Width, l.panel1Height, l.listWidth, l.listHeight, l.memoWidth, l.panel3Width})
            EXPECT_GE(v, 0);
        EXPECT_EQ(l.panel4Left, l.panel1Left + l.panel1Width + 4); // never over the list
    }
}

TEST(MainLayout, TheMinimumSizeKeepsTheMemoAndTheListUsable) {
    LayoutSize min = MinimumLayoutSize(kDesignMargins);
    EXPECT_EQ(min, (LayoutSize{353, 424}));
    MainLayout l = LayoutForSize(kDesignMargins, min.width, min.height);
    EXPECT_EQ(l.memoWidth, kMinMemoWidth);
    EXPECT_EQ(l.listHeight, kMinListHeight);
    EXPECT_EQ(l.panel3Width, 111);
    // Other margins (a scaled or reskinned window) move the minimum with them.
    EXPECT_EQ(MinimumLayoutSize({50, 100}), (LayoutSize{358, 432}));
}

} // namespace
} // namespace qf
