// The window shape from transparent border pieces, and the banded union of rectangles.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "layout_fixture.h"
#include "skin/layout/frame_region.h"

namespace skin {
namespace {

using namespace testing;

// Which pixels of a w x h area a rectangle list covers.
std::vector<bool> Coverage(const std::vector<Rect>& rects, int w, int h) {
    std::vector<bool> cover(static_cast<std::size_t>(w * h), false);
    for (const Rect& r : rects)
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, h); ++y)
            for (int x = std::max(r.left, 0); x < std::min(r.right, w); ++x)
                cover[static_cast<std::size_t>(y * w + x)] = true;
    return cover;
}

// The platform's banded form: sorted, non-overlapping, non-touching spans within a band,
// bands that either do not touch or differ.
::testing::AssertionResult Banded(const std::vector<Rect>& rects) {
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        if (r.IsEmpty()) return ::testing::AssertionFailure() << "empty rect " << i;
        if (i == 0) continue;
        const Rect& p = rects[i - 1];
        if (p.top == r.top) {
            if (p.bottom != r.bottom) return ::testing::AssertionFailure() << "ragged band " << i;
            if (p.right >= r.left) return ::testing::AssertionFailure() << "touching spans " << i;
        } else if (p.top > r.top || p.bottom > r.top) {
            return ::testing::AssertionFailure() << "bands out of order " << i;
        }
    }
    // Touching neighbour bands must differ.
    std::size_t start = 0;
    std::vector<std::pair<int, int>> previous;
    int previousBottom = -1;
    while (start < rects.size()) {
        std::size_t end = start;
        std::vector<std::pair<int, int>> spans;
        while (end < rects.size() && rects[end].top == rects[start].top)
            spans.emplace_back(rects[end].left, rects[end].right), ++end;
        if (rects[start].top == previousBottom && spans == previous)
            return ::testing::AssertionFailure() << "bands not merged at " << rects[start].top;
        previous = spans;
        previousBottom = rects[start].bottom;
        start = end;
    }
    return ::testing::AssertionSuccess();
}

TEST(UniteRects, MergesOverlapsTouchesAndBands) {
    EXPECT_TRUE(UniteRects({}).empty());
    EXPECT_TRUE(UniteRects({{5, 5, 5, 9}, {3, 3, 1, 4}}).empty());
    // Overlapping and touching spans merge; equal neighbouring bands merge.
    EXPECT_EQ(UniteRects({{0, 0, 4, 2}, {4, 0, 6, 2}, {2, 2, 5, 3}, {0, 1, 6, 2}}),
              (std::vector<Rect>{{0, 0, 6, 2}, {2, 2, 5, 3}}));
    EXPECT_EQ(UniteRects({{0, 0, 2, 1}, {0, 1, 2, 3}, {5, 0, 7, 3}}),
              (std::vector<Rect>{{0, 0, 2, 3}, {5, 0, 7, 3}}));
    // A gap of rows keeps equal bands apart.
    EXPECT_EQ(UniteRects({{0, 0, 2, 1}, {0, 2, 2, 3}}),
              (std::vector<Rect>{{0, 0, 2, 1}, {0, 2, 2, 3}}));
}

TEST(UniteRects, AgreesWithPixelCoverageOnRandomSets) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-2, 24), count(0, 12);
    for (int round = 0; round < 300; ++round) {
        std::vector<Rect> rects;
        for (int n = count(rng); n > 0; --n)
            rects.push_back(Rect{coord(rng), coord(rng), coord(rng), coord(rng)});
        const std::vector<Rect> united = UniteRects(rects);
        ASSERT_TRUE(Banded(united)) << "round " << round;
        // Shifted by 2 so that the negative coordinates are counted too.
        std::vector<Rect> a = rects, b = united;
        for (Rect& r : a)
            r = r.Offset(2, 2);
        for (Rect& r : b)
            r = r.Offset(2, 2);
        ASSERT_EQ(Coverage(a, 28, 28), Coverage(b, 28, 28)) << "round " << round;
        const std::vector<Rect> mirrored = MirrorRects(united, 22);
        ASSERT_TRUE(Banded(mirrored));
        for (Rect& r : b)
            r = Rect{24 - r.right + 2, r.top, 24 - r.left + 2, r.bottom}; // 22 - x, shifted
        std::vector<Rect> m = mirrored;
        for (Rect& r : m)
            r = r.Offset(2, 2);
        ASSERT_EQ(Coverage(m, 28, 28), Coverage(b, 28, 28)) << "round " << round;
    }
}

// Boxy with rounded-off upper corners: the Left piece's top-left pixels (0, 0), (1, 0),
// (0, 1) are magenta, the Right piece's mirror pixels too; 2 unscaled rows on top.
std::unique_ptr<TSkinDefinition> CornerSkin(const std::string& leftTrans = "1",
                                            bool rightCorner = true) {
    std::string ini = BoxyIni();
    ini.replace(ini.find("LeftTopHeight=0"), 15, "LeftTopHeight=2");
    ini.replace(ini.find("RightTopHeight=0"), 16, "RightTopHeight=2");
    ini.replace(ini.find("LeftTrans=0"), 11, "LeftTrans=" + leftTrans);
    ini.replace(ini.find("RightTrans=0"), 12, "RightTrans=1");
    PixelBuffer left = Strip(kBoxyLeft, 8, {kLeftA, kLeftI});
    left.Set(0, 0, kMagentaPixel);
    left.Set(1, 0, kMagentaPixel);
    left.Set(0, 1, kMagentaPixel);
    PixelBuffer right = Strip(kBoxyRight, 8, {kRightA, kRightI});
    if (rightCorner) {
        right.Set(3, 0, kMagentaPixel);
        right.Set(2, 0, kMagentaPixel);
        right.Set(3, 1, kMagentaPixel);
    }
    return LoadBoxy(ini, {{"left.bmp", left}, {"right.bmp", right}});
}

TEST(FrameRegion, TransparentCornersAreCutOut) {
    const auto def = CornerSkin();
    const FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100));
    EXPECT_EQ(FrameRegionRects(*def, l), (std::vector<Rect>{
                                             {2, 0, 158, 1},
                                             {1, 1, 159, 2},
                                             {0, 2, 160, 100},
                                         }));
    // Mirrored for a right-to-left layout; here only the left corner is cut.
    const auto leftOnly = CornerSkin("1", false);
    const FrameLayout l2 = LayoutFrame(*leftOnly, Window(*leftOnly, 160, 100));
    EXPECT_EQ(FrameRegionRects(*leftOnly, l2), (std::vector<Rect>{
                                                   {2, 0, 160, 1},
                                                   {1, 1, 160, 2},
                                                   {0, 2, 160, 100},
                                               }));
    EXPECT_EQ(FrameRegionRects(*leftOnly, l2, true), (std::vector<Rect>{
                                                         {0, 0, 158, 1},
                                                         {0, 1, 159, 2},
                                                         {0, 2, 160, 100},
                                                     }));
}

TEST(FrameRegion, WholeWindowWhenNothingIsCut) {
    const Rect whole{0, 0, 160, 100};
    // Boxy has no transparent piece.
    const auto plain = LoadBoxy();
    EXPECT_EQ(FrameRegionRects(*plain, LayoutFrame(*plain, Window(*plain, 160, 100))),
              std::vector<Rect>{whole});
    // Trans 2 is transparent for drawing but keeps the piece's full rectangle.
    const auto two = CornerSkin("2", false);
    EXPECT_EQ(FrameRegionRects(*two, LayoutFrame(*two, Window(*two, 160, 100))),
              std::vector<Rect>{whole});
    // A maximised window, and a frame the system paints, keep the plain rectangle.
    const auto def = CornerSkin();
    EXPECT_EQ(FrameRegionRects(*def, LayoutFrame(*def, Window(*def, 160, 100,
                                                              Facts(kOverlappedStyle, 0, "TForm1",
                                                                    kSwShowMaximized)))),
              std::vector<Rect>{whole});
    EXPECT_EQ(FrameRegionRects(*def, LayoutFrame(*def, Window(*def, 160, 100, Facts(kWsBorder)))),
              std::vector<Rect>{whole});
    EXPECT_TRUE(FrameRegionRects(*def, LayoutFrame(*def, Window(*def, 0, 0))).empty());
    // A window one pixel high keeps its side pieces whole.
    EXPECT_EQ(FrameRegionRects(*def, LayoutFrame(*def, Window(*def, 160, 1))),
              (std::vector<Rect>{{0, 0, 160, 1}}));
}

TEST(FrameRegion, ThinTopAndBottomPiecesStayWhole) {
    // A magenta Bottom piece one pixel high is not cut; two pixels high it is.
    for (int height : {1, 2}) {
        std::string ini = BoxyIni();
        ini.replace(ini.find("BottomTrans=0"), 13, "BottomTrans=1");
        const auto def = LoadBoxy(ini, {{"bottom.bmp", PixelBuffer(8, 2 * height, kMagentaPixel)}});
        const FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100));
        const std::vector<Rect> rects = FrameRegionRects(*def, l);
        const bool bottomCovered = Coverage(rects, 160, 100)[99 * 160 + 80];
        EXPECT_EQ(bottomCovered, height == 1) << height;
    }
}

} // namespace
} // namespace skin
