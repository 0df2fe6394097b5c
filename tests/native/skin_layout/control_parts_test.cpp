// The parts of the skinned common controls: frames per state, and where the parts go,
// degenerate sizes and ranges included.
#include <gtest/gtest.h>

#include <climits>

#include "skin/layout/control_parts.h"

namespace skin {
namespace {

bool Same(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(ControlParts, TabFramesInOrderOfPrecedence) {
    EXPECT_EQ(TabFrame({}), 1);
    EXPECT_EQ(TabFrame({.selected = true}), 2);
    EXPECT_EQ(TabFrame({.selected = true, .hot = true, .focused = true, .disabled = true}), 3);
    EXPECT_EQ(TabFrame({.hot = true}), 4);
    EXPECT_EQ(TabFrame({.selected = true, .hot = true}), 2);
    EXPECT_EQ(TabFrame({.focused = true}), 5);
    EXPECT_EQ(TabFrame({.hot = true, .focused = true}), 4);
}

TEST(ControlParts, ASelectedTabStandsOutButStaysInsideTheControl) {
    const Rect control{0, 0, 100, 30};
    EXPECT_TRUE(Same(TabDrawRect({10, 4, 50, 24}, false, control), Rect{10, 4, 50, 24}));
    EXPECT_TRUE(Same(TabDrawRect({10, 4, 50, 24}, true, control), Rect{8, 2, 52, 24}));
    EXPECT_TRUE(Same(TabDrawRect({0, 0, 40, 20}, true, control), Rect{0, 0, 42, 20}));
    EXPECT_TRUE(TabDrawRect({120, 0, 140, 20}, true, control).IsEmpty());
    EXPECT_TRUE(TabDrawRect({10, 4, 50, 24}, true, Rect{}).IsEmpty());
}

TEST(ControlParts, ThumbFramesAndShapes) {
    EXPECT_EQ(TrackThumbFrame({}), 1);
    EXPECT_EQ(TrackThumbFrame({.pressed = true, .hot = true}), 2);
    EXPECT_EQ(TrackThumbFrame({.pressed = true, .disabled = true}), 3);
    EXPECT_EQ(TrackThumbFrame({.hot = true, .focused = true}), 4);
    EXPECT_EQ(TrackThumbFrame({.focused = true}), 5);
    EXPECT_EQ(TrackThumbShape(false, false, false), ThumbShape::Down);
    EXPECT_EQ(TrackThumbShape(false, true, false), ThumbShape::Up);
    EXPECT_EQ(TrackThumbShape(false, false, true), ThumbShape::Horz);
    EXPECT_EQ(TrackThumbShape(true, false, false), ThumbShape::Right);
    EXPECT_EQ(TrackThumbShape(true, true, false), ThumbShape::Left);
    EXPECT_EQ(TrackThumbShape(true, true, true), ThumbShape::Vert);
}

TEST(ControlParts, TheChannelIsWidenedToTheSkinsThicknessAndKeptInside) {
    const Rect control{0, 0, 200, 30};
    EXPECT_TRUE(Same(TrackChannelRect({8, 13, 192, 17}, false, 8, control), Rect{8, 11, 192, 19}));
    EXPECT_TRUE(Same(TrackChannelRect({8, 10, 192, 20}, false, 8, control), Rect{8, 10, 192, 20}));
    EXPECT_TRUE(Same(TrackChannelRect({13, 8, 17, 100}, true, 8, Rect{0, 0, 30, 120}),
                     Rect{11, 8, 19, 100}));
    // A zero-width track, a reversed one, one outside, and an empty control.
    EXPECT_TRUE(TrackChannelRect({8, 13, 8, 17}, false, 8, control).IsEmpty());
    EXPECT_TRUE(Same(TrackChannelRect({192, 17, 8, 13}, false, 4, control), Rect{8, 13, 192, 17}));
    EXPECT_TRUE(TrackChannelRect({300, 13, 400, 17}, false, 8, control).IsEmpty());
    EXPECT_TRUE(TrackChannelRect({8, 13, 192, 17}, false, 8, Rect{}).IsEmpty());
    EXPECT_TRUE(Same(TrackChannelRect({8, 13, 192, 17}, false, -5, control), Rect{8, 13, 192, 17}));
}

TEST(ControlParts, UpDownHalvesAndFrames) {
    const UpDownHalves v = UpDownLayout({0, 0, 16, 23}, false);
    EXPECT_TRUE(Same(v.first, Rect{0, 0, 16, 11}));
    EXPECT_TRUE(Same(v.second, Rect{0, 11, 16, 23}));
    const UpDownHalves h = UpDownLayout({0, 0, 30, 16}, true);
    EXPECT_TRUE(Same(h.first, Rect{0, 0, 15, 16}));
    EXPECT_TRUE(Same(h.second, Rect{15, 0, 30, 16}));
    const UpDownHalves none = UpDownLayout({5, 5, 5, 20}, false);
    EXPECT_TRUE(none.first.IsEmpty());
    EXPECT_TRUE(none.second.IsEmpty());
    const UpDownHalves one = UpDownLayout({0, 0, 16, 1}, false);
    EXPECT_TRUE(one.first.IsEmpty());
    EXPECT_EQ(one.second.Height(), 1);

    EXPECT_EQ(UpDownFrame(0, {}), 1);
    EXPECT_EQ(UpDownFrame(0, {.hot = true}), 2);
    EXPECT_EQ(UpDownFrame(0, {.pressed = true, .hot = true}), 3);
    EXPECT_EQ(UpDownFrame(0, {.pressed = true, .disabled = true}), 4);
    EXPECT_EQ(UpDownFrame(1, {}), 5);
    EXPECT_EQ(UpDownFrame(1, {.hot = true}), 6);
    EXPECT_EQ(UpDownFrame(1, {.pressed = true}), 7);
    EXPECT_EQ(UpDownFrame(1, {.disabled = true}), 8);
}

TEST(ControlParts, HeaderAndStatusBarFrames) {
    EXPECT_EQ(HeaderFrame({}), 1);
    EXPECT_EQ(HeaderFrame({.pressed = true, .hot = true}), 2);
    EXPECT_EQ(HeaderFrame({.hot = true, .sorted = true}), 3);
    EXPECT_EQ(HeaderFrame({.pressed = true, .disabled = true}), 4);
    EXPECT_EQ(HeaderFrame({.sorted = true}), 5);
    EXPECT_EQ(StatusPanelFrame(0, 3), kStatusPanelFrame);
    EXPECT_EQ(StatusPanelFrame(1, 3), kStatusPanelFrame);
    EXPECT_EQ(StatusPanelFrame(2, 3), kStatusLastPanelFrame);
    EXPECT_EQ(StatusPanelFrame(0, 1), kStatusLastPanelFrame);
    EXPECT_EQ(StatusPanelFrame(0, 0), kStatusLastPanelFrame);
}

TEST(ControlParts, TheProgressFillGrowsWithThePosition) {
    const Rect inside = ProgressInside({0, 0, 108, 20}, Margins{4, 4, 4, 4});
    EXPECT_TRUE(Same(inside, Rect{4, 4, 104, 16}));
    EXPECT_TRUE(ProgressFill(inside, 0, 100, 0, false).IsEmpty());
    EXPECT_TRUE(Same(ProgressFill(inside, 0, 100, 25, false), Rect{4, 4, 29, 16}));
    EXPECT_TRUE(Same(ProgressFill(inside, 0, 100, 50, false), Rect{4, 4, 54, 16}));
    EXPECT_TRUE(Same(ProgressFill(inside, 0, 100, 100, false), inside));
    EXPECT_TRUE(Same(ProgressFill(inside, 0, 100, 500, false), inside));
    EXPECT_TRUE(Same(ProgressFill(inside, 0, 100, 50, true), Rect{4, 10, 104, 16}));
    EXPECT_TRUE(Same(ProgressFill(inside, -50, 50, 0, false), Rect{4, 4, 54, 16}));
    EXPECT_EQ(ProgressFrame(false), 1);
    EXPECT_EQ(ProgressFrame(true), 2);
}

TEST(ControlParts, DegenerateProgressBarsFillNothing) {
    const Rect inside{4, 4, 104, 16};
    EXPECT_TRUE(ProgressFill(inside, 10, 10, 10, false).IsEmpty()); // empty range
    EXPECT_TRUE(ProgressFill(inside, 10, 0, 5, false).IsEmpty());   // reversed range
    EXPECT_TRUE(ProgressFill(inside, 0, 100, -5, false).IsEmpty());
    EXPECT_TRUE(ProgressFill(Rect{}, 0, 100, 50, false).IsEmpty());
    EXPECT_TRUE(ProgressFill(inside, 0, 1000, 1, false).IsEmpty());            // less than a pixel
    EXPECT_TRUE(ProgressInside({0, 0, 6, 20}, Margins{4, 4, 4, 4}).IsEmpty()); // margins meet
    EXPECT_TRUE(ProgressInside({0, 0, 0, 0}, Margins{}).IsEmpty());
    // The widest range keeps its arithmetic in bounds.
    const Rect half = ProgressFill(inside, INT_MIN, INT_MAX, 0, false);
    EXPECT_GE(half.Width(), 49);
    EXPECT_LE(half.Width(), 50);
    EXPECT_TRUE(Same(ProgressFill(inside, INT_MIN, INT_MAX, INT_MAX, false), inside));
}

TEST(ControlParts, TheDropDownButtonSitsAtTheRight) {
    EXPECT_TRUE(Same(DropDownButtonRect({0, 0, 120, 21}, 17, 2), Rect{101, 2, 118, 19}));
    EXPECT_TRUE(Same(DropDownButtonRect({0, 0, 10, 21}, 17, 2), Rect{0, 2, 8, 19}));
    EXPECT_TRUE(DropDownButtonRect({0, 0, 0, 21}, 17, 2).IsEmpty());
    EXPECT_TRUE(DropDownButtonRect({0, 0, 120, 3}, 17, 2).IsEmpty());
    EXPECT_TRUE(DropDownButtonRect({0, 0, 120, 21}, 0, 2).IsEmpty());
    EXPECT_EQ(ArrowButtonFrame({}), 1);
    EXPECT_EQ(ArrowButtonFrame({.pressed = true}), 2);
    EXPECT_EQ(ArrowButtonFrame({.disabled = true}), 3);
    EXPECT_EQ(ArrowButtonFrame({.hot = true}), 4);
}

TEST(ControlParts, AMenuButtonKeepsItsDropDownPartAtTheRight) {
    const MenuButtonParts parts = MenuButtonLayout({0, 0, 100, 25}, 16, 2);
    EXPECT_TRUE(Same(parts.dropDown, Rect{82, 2, 98, 23}));
    EXPECT_TRUE(Same(parts.divider, Rect{81, 2, 82, 23}));
    EXPECT_TRUE(Same(parts.caption, Rect{2, 2, 81, 23}));
    // Too narrow for a caption: the part takes the inside.
    const MenuButtonParts narrow = MenuButtonLayout({0, 0, 18, 25}, 16, 2);
    EXPECT_TRUE(Same(narrow.dropDown, Rect{2, 2, 16, 23}));
    EXPECT_TRUE(narrow.caption.IsEmpty());
    EXPECT_TRUE(narrow.divider.IsEmpty());
    // No inside at all, and no part.
    EXPECT_TRUE(MenuButtonLayout({0, 0, 4, 25}, 16, 2).dropDown.IsEmpty());
    EXPECT_TRUE(MenuButtonLayout({0, 0, 0, 0}, 16, 0).caption.IsEmpty());
    EXPECT_TRUE(Same(MenuButtonLayout({0, 0, 50, 20}, 0, 2).caption, Rect{2, 2, 48, 18}));
}

} // namespace
} // namespace skin
