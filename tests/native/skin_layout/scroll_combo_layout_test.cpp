// Where the parts of a skinned scroll bar and a skinned combo box go, and which frames of the
// skin's strips they show.
#include <gtest/gtest.h>

#include <climits>

#include "skin/layout/control_layout.h"

namespace skin {
namespace {

TEST(ScrollBarLayout, ArrowsTrackAndThumbOfAVerticalBar) {
    // A 17 x 200 bar, arrows of 17: a 166-pixel track. 0..99 with a page of 10.
    const Rect bar{100, 20, 117, 220};
    const ScrollRange range{0, 99, 10};
    ScrollBarParts parts = ScrollBarLayout(bar, true, 17, range, 0, 8);
    EXPECT_EQ(parts.startArrow, (Rect{100, 20, 117, 37}));
    EXPECT_EQ(parts.endArrow, (Rect{100, 203, 117, 220}));
    EXPECT_EQ(parts.track, (Rect{100, 37, 117, 203}));
    EXPECT_EQ(parts.trackLength, 166);
    // The thumb is the page's share of the track: 166 x 10 / 100.
    EXPECT_EQ(parts.thumbLength, 16);
    EXPECT_EQ(parts.thumb, (Rect{100, 37, 117, 53}));
    // At the last position (max - page + 1) it touches the end arrow.
    parts = ScrollBarLayout(bar, true, 17, range, 90, 8);
    EXPECT_EQ(parts.thumb.bottom, parts.endArrow.top);
    // Beyond the range it stays inside the track.
    parts = ScrollBarLayout(bar, true, 17, range, 500, 8);
    EXPECT_EQ(parts.thumb.bottom, parts.endArrow.top);
    parts = ScrollBarLayout(bar, true, 17, range, -5, 8);
    EXPECT_EQ(parts.thumb.top, parts.track.top);
}

TEST(ScrollBarLayout, TheThumbAndTheDragAgree) {
    const Rect bar{0, 0, 17, 300};
    const ScrollRange range{0, 57, 13};
    for (int position = 0; position <= 45; ++position) {
        const ScrollBarParts parts = ScrollBarLayout(bar, true, 17, range, position, 8);
        ASSERT_TRUE(parts.HasThumb());
        // Dragging the thumb to where it stands gives the position back (never one before).
        const auto back =
            ThumbDragPosition(range, parts.thumbOffset, parts.trackLength, parts.thumbLength);
        ASSERT_TRUE(back.has_value());
        EXPECT_LE(*back, position);
        EXPECT_GE(*back, position - 1);
    }
}

TEST(ScrollBarLayout, AHorizontalBarRunsAlongX) {
    const Rect bar{0, 100, 300, 117};
    const ScrollBarParts parts = ScrollBarLayout(bar, false, 17, ScrollRange{0, 10, 0}, 5, 8);
    EXPECT_EQ(parts.startArrow, (Rect{0, 100, 17, 117}));
    EXPECT_EQ(parts.endArrow, (Rect{283, 100, 300, 117}));
    // Without a page the thumb is an arrow long, halfway along for the middle position.
    EXPECT_EQ(parts.thumbLength, 17);
    EXPECT_EQ(parts.thumb.left, 17 + (266 - 17) * 5 / 10);
    EXPECT_EQ(parts.thumb.top, 100);
    EXPECT_EQ(parts.thumb.bottom, 117);
}

TEST(ScrollBarLayout, ShortAndZeroLengthBarsHaveNoTrackAndNoThumb) {
    // Shorter than two arrows: each arrow half the bar.
    ScrollBarParts parts =
        ScrollBarLayout(Rect{0, 0, 17, 20}, true, 17, ScrollRange{0, 99, 10}, 3, 8);
    EXPECT_EQ(parts.startArrow, (Rect{0, 0, 17, 10}));
    EXPECT_EQ(parts.endArrow, (Rect{0, 10, 17, 20}));
    EXPECT_EQ(parts.trackLength, 0);
    EXPECT_FALSE(parts.HasThumb());
    // Exactly two arrows: a zero-length track.
    parts = ScrollBarLayout(Rect{0, 0, 17, 34}, true, 17, ScrollRange{0, 99, 10}, 3, 8);
    EXPECT_EQ(parts.trackLength, 0);
    EXPECT_TRUE(parts.track.IsEmpty());
    EXPECT_FALSE(parts.HasThumb());
    EXPECT_EQ(ScrollBarHit(parts, 5, 17), ScrollBarPart::EndArrow);
    // A track exactly as long as the least thumb: no room to move, no thumb.
    parts = ScrollBarLayout(Rect{0, 0, 17, 42}, true, 17, ScrollRange{0, 99, 10}, 3, 8);
    EXPECT_EQ(parts.trackLength, 8);
    EXPECT_FALSE(parts.HasThumb());
    // Nothing at all: empty parts, never a division by zero.
    parts = ScrollBarLayout(Rect{0, 0, 0, 0}, true, 17, ScrollRange{0, 99, 10}, 3, 8);
    EXPECT_TRUE(parts.startArrow.IsEmpty());
    EXPECT_TRUE(parts.endArrow.IsEmpty());
    EXPECT_FALSE(parts.HasThumb());
    EXPECT_EQ(ScrollBarHit(parts, 0, 0), ScrollBarPart::None);
    // An inverted rectangle is taken as empty.
    parts = ScrollBarLayout(Rect{0, 50, 17, 10}, true, 17, ScrollRange{0, 99, 10}, 3, 8);
    EXPECT_EQ(parts.trackLength, 0);
    EXPECT_FALSE(parts.HasThumb());
}

TEST(ScrollBarLayout, NoThumbWhenTheRangeIsEmptyOrThePageCoversIt) {
    const Rect bar{0, 0, 17, 200};
    EXPECT_FALSE(ScrollBarLayout(bar, true, 17, ScrollRange{0, 0, 0}, 0, 8).HasThumb());
    EXPECT_FALSE(ScrollBarLayout(bar, true, 17, ScrollRange{5, 2, 0}, 0, 8).HasThumb());
    EXPECT_FALSE(ScrollBarLayout(bar, true, 17, ScrollRange{0, 9, 11}, 0, 8).HasThumb());
    EXPECT_FALSE(ScrollBarLayout(bar, true, 17, ScrollRange{0, 9, -1}, 0, 8).HasThumb());
    // A tiny page still gives the least thumb.
    const ScrollBarParts parts =
        ScrollBarLayout(bar, true, 17, ScrollRange{0, 100000, 1}, 50000, 8);
    EXPECT_EQ(parts.thumbLength, 8);
    // Extreme ranges do not overflow.
    const ScrollBarParts far =
        ScrollBarLayout(bar, true, 17, ScrollRange{INT_MIN, INT_MAX, 0}, INT_MAX, 8);
    ASSERT_TRUE(far.HasThumb());
    EXPECT_EQ(far.thumb.bottom, far.endArrow.top);
}

TEST(ScrollBarLayout, HitTestFindsEachPart) {
    const ScrollBarParts parts =
        ScrollBarLayout(Rect{0, 0, 17, 200}, true, 17, ScrollRange{0, 99, 10}, 45, 8);
    ASSERT_TRUE(parts.HasThumb());
    EXPECT_EQ(ScrollBarHit(parts, 8, 2), ScrollBarPart::StartArrow);
    EXPECT_EQ(ScrollBarHit(parts, 8, 198), ScrollBarPart::EndArrow);
    EXPECT_EQ(ScrollBarHit(parts, 8, parts.thumb.top + 1), ScrollBarPart::Thumb);
    EXPECT_EQ(ScrollBarHit(parts, 8, parts.thumb.top - 1), ScrollBarPart::TrackBefore);
    EXPECT_EQ(ScrollBarHit(parts, 8, parts.thumb.bottom), ScrollBarPart::TrackAfter);
    EXPECT_EQ(ScrollBarHit(parts, 30, 100), ScrollBarPart::None);
}

TEST(ScrollBarFrames, ArrowsGrippersTrackAndThumbPerState) {
    const PartLook normal{}, hot{true, false, false}, pressed{false, true, false},
        disabled{false, false, true};
    EXPECT_EQ(ScrollArrowFrame(false, false, normal), 1);
    EXPECT_EQ(ScrollArrowFrame(false, true, normal), 5);
    EXPECT_EQ(ScrollArrowFrame(true, false, normal), 9);
    EXPECT_EQ(ScrollArrowFrame(true, true, normal), 13);
    EXPECT_EQ(ScrollArrowFrame(true, false, hot), 10);
    EXPECT_EQ(ScrollArrowFrame(true, true, pressed), 15);
    EXPECT_EQ(ScrollArrowFrame(true, true, disabled), 16);
    EXPECT_EQ(ScrollGripperFrame(true, normal), 20);
    EXPECT_EQ(ScrollGripperFrame(true, hot), 21);
    EXPECT_EQ(ScrollGripperFrame(true, pressed), 22);
    EXPECT_EQ(ScrollGripperFrame(false, normal), 17);
    EXPECT_EQ(ScrollTrackFrame(normal), 1);
    EXPECT_EQ(ScrollTrackFrame(disabled), 3);
    EXPECT_EQ(ScrollThumbFrame(normal), 1);
    EXPECT_EQ(ScrollThumbFrame(hot), 3);
    EXPECT_EQ(ScrollThumbFrame(pressed), 2);
}

TEST(ComboLayout, ButtonAtTheRightOrTheLeft) {
    const Rect control{0, 0, 120, 22};
    ComboParts parts = ComboBoxLayout(control, 17, false, 2);
    EXPECT_EQ(parts.button, (Rect{101, 2, 118, 20}));
    EXPECT_EQ(parts.text, (Rect{2, 2, 101, 20}));
    parts = ComboBoxLayout(control, 17, true, 2);
    EXPECT_EQ(parts.button, (Rect{2, 2, 19, 20}));
    EXPECT_EQ(parts.text, (Rect{19, 2, 118, 20}));
}

TEST(ComboLayout, ANarrowComboNeverGetsNegativeParts) {
    ComboParts parts = ComboBoxLayout(Rect{0, 0, 10, 22}, 17, false, 2);
    EXPECT_EQ(parts.button, (Rect{2, 2, 8, 20}));
    EXPECT_TRUE(parts.text.IsEmpty());
    EXPECT_GE(parts.text.right, parts.text.left);
    parts = ComboBoxLayout(Rect{0, 0, 3, 3}, 17, false, 2);
    EXPECT_GE(parts.button.right, parts.button.left);
    EXPECT_GE(parts.button.bottom, parts.button.top);
    EXPECT_TRUE(parts.text.IsEmpty());
}

TEST(ComboLayout, MirroredStripsCountFramesFromTheRight) {
    EXPECT_EQ(MirroredFrame(1, 4), 4);
    EXPECT_EQ(MirroredFrame(2, 4), 3);
    EXPECT_EQ(MirroredFrame(4, 4), 1);
    EXPECT_EQ(MirroredFrame(9, 4), 1);
    EXPECT_EQ(MirroredFrame(0, 4), 4);
    EXPECT_EQ(MirroredFrame(3, 0), 1);
}

} // namespace
} // namespace skin
