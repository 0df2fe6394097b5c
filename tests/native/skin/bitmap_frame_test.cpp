// Frame strip drawing: every pixel of the strip tells its own position, so each drawn
// pixel shows which strip pixel it came from. The operations here stretch or tile along
// each axis independently, so the expected picture is a column map and a row map.
#include <gtest/gtest.h>

#include "skin/data/frame_draw.h"

namespace skin {
namespace {

constexpr Pixel kBackground = 0x00EEEEEE;

// Two 6 x 4 frames side by side (or one above the other).
PixelBuffer Strip(bool vertical = false) {
    PixelBuffer b(vertical ? 6 : 12, vertical ? 8 : 4);
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.Set(x, y, static_cast<Pixel>(0x010000 * (x + 1) + 0x000100 * (y + 1)));
    return b;
}

constexpr Margins kMargins{1, 1, 2, 1}; // left, top, right, bottom

// Expects `dst` to show strip(frameX + cols[i], frameY + rows[j]) at target pixel (i, j),
// the background elsewhere; a negative map entry means "not drawn" at that column or row.
void ExpectMapped(const PixelBuffer& dst, const Rect& target, const PixelBuffer& strip, int frameX,
                  int frameY, const std::vector<int>& cols, const std::vector<int>& rows) {
    ASSERT_EQ(static_cast<std::int64_t>(cols.size()), target.Width());
    ASSERT_EQ(static_cast<std::int64_t>(rows.size()), target.Height());
    for (int y = 0; y < dst.Height(); ++y)
        for (int x = 0; x < dst.Width(); ++x) {
            Pixel expected = kBackground;
            if (target.Contains(x, y)) {
                const int c = cols[static_cast<std::size_t>(x - target.left)];
                const int r = rows[static_cast<std::size_t>(y - target.top)];
                if (c >= 0 && r >= 0) expected = strip.At(frameX + c, frameY + r);
            }
            EXPECT_EQ(dst.At(x, y), expected) << "at " << x << "," << y;
        }
}

TEST(BitmapFrame, FrameRectCutsEqualFramesAndNeverDividesByZero) {
    EXPECT_EQ(FrameRect(12, 4, false, 2, 2), (Rect{6, 0, 12, 4}));
    EXPECT_EQ(FrameRect(13, 4, false, 2, 1), (Rect{0, 0, 6, 4})); // width / n, truncated
    EXPECT_EQ(FrameRect(6, 8, true, 2, 2), (Rect{0, 4, 6, 8}));
    EXPECT_EQ(FrameRect(12, 4, false, 0, 1), (Rect{0, 0, 12, 4})); // no count: one frame
    EXPECT_EQ(FrameRect(12, 4, false, 2, 5), (Rect{6, 0, 12, 4})); // frame limited to n
    EXPECT_EQ(FrameRect(12, 4, false, 2, 0), (Rect{0, 0, 6, 4}));
    EXPECT_TRUE(FrameRect(3, 4, false, 5, 1).IsEmpty());
}

TEST(BitmapFrame, NineSliceStretchesEdgesAndCentre) {
    struct Case {
        const char* name;
        Rect target;
        bool vertical;
        std::vector<int> cols, rows;
    } cases[] = {
        // Centre 3 x 2 stretched to 6 x 4; corners and edges keep their widths.
        {"stretch", {1, 1, 10, 7}, false, {0, 1, 1, 2, 2, 3, 3, 4, 5}, {0, 1, 1, 2, 2, 3}},
        {"vertical strip", {1, 1, 10, 7}, true, {0, 1, 1, 2, 2, 3, 3, 4, 5}, {0, 1, 1, 2, 2, 3}},
        // Narrower than left + right margin: the whole frame width is stretched (dropped).
        {"narrow", {0, 0, 2, 6}, false, {2, 5}, {0, 1, 1, 2, 2, 3}},
        // Lower than top + bottom margin: the whole frame height is stretched.
        {"low", {0, 2, 9, 3}, false, {0, 1, 1, 2, 2, 3, 3, 4, 5}, {0}},
        // Shrinking the centre: 3 columns onto 1, 2 rows onto 1.
        {"small", {0, 0, 4, 3}, false, {0, 2, 4, 5}, {0, 1, 3}},
    };
    const Rect bounds{0, 0, 11, 8};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelBuffer strip = Strip(c.vertical);
        PixelBuffer dst(bounds.right, bounds.bottom, kBackground);
        DrawNineSlice(dst, c.target, strip, c.vertical, false, false, 2, 2, kMargins);
        ExpectMapped(dst, c.target, strip, c.vertical ? 0 : 6, c.vertical ? 4 : 0, c.cols, c.rows);
    }
}

TEST(BitmapFrame, NineSliceTilesTheCentreAndLaterPiecesCoverTheOverrun) {
    const PixelBuffer strip = Strip();
    PixelBuffer dst(10, 8, kBackground);
    const Rect target{1, 0, 9, 7};
    DrawNineSlice(dst, target, strip, false, true, false, 2, 1, kMargins);
    // The 3 x 2 centre repeats from its top-left corner; the last tiles run over and the
    // right and bottom pieces cover them. The edges are still stretched.
    const std::vector<int> tiledCols{0, 1, 2, 3, 1, 2, 4, 5}, tiledRows{0, 1, 2, 1, 2, 1, 3};
    const std::vector<int> edgeCols{0, 1, 1, 2, 3, 3, 4, 5}, edgeRows{0, 1, 1, 1, 2, 2, 3};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) {
            Pixel expected = kBackground;
            if (target.Contains(x, y)) {
                const auto i = static_cast<std::size_t>(x - 1), j = static_cast<std::size_t>(y);
                const bool centreCol = i >= 1 && i < 6, centreRow = j >= 1 && j < 6;
                expected = strip.At(centreRow ? tiledCols[i] : edgeCols[i],
                                    centreCol ? tiledRows[j] : edgeRows[j]);
            }
            EXPECT_EQ(dst.At(x, y), expected) << x << "," << y;
        }
}

TEST(BitmapFrame, NineSliceTransparentAndClipped) {
    PixelBuffer strip = Strip();
    strip.Set(6 + 2, 2, kMagentaPixel); // frame 2, centre column 2, row 2
    strip.Set(6 + 0, 0, kMagentaPixel); // frame 2, top-left corner
    const Rect target{1, 1, 10, 7};
    PixelBuffer dst(11, 8, kBackground);
    DrawNineSlice(dst, target, strip, false, false, true, 2, 2, kMargins);
    std::vector<int> cols{0, 1, 1, 2, 2, 3, 3, 4, 5}, rows{0, 1, 1, 2, 2, 3};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 11; ++x) {
            Pixel expected = kBackground;
            if (target.Contains(x, y)) {
                const Pixel p = strip.At(6 + cols[static_cast<std::size_t>(x - 1)],
                                         rows[static_cast<std::size_t>(y - 1)]);
                if (p != kMagentaPixel) expected = p;
            }
            EXPECT_EQ(dst.At(x, y), expected) << x << "," << y;
        }

    // A clip limits drawing; inside it the picture is the same as without.
    PixelBuffer whole(11, 8, kBackground), clipped(11, 8, kBackground);
    DrawNineSlice(whole, target, strip, false, true, false, 2, 2, kMargins);
    const Rect clip{3, 2, 8, 20};
    DrawNineSlice(clipped, target, strip, false, true, false, 2, 2, kMargins, clip);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 11; ++x)
            EXPECT_EQ(clipped.At(x, y), clip.Contains(x, y) ? whole.At(x, y) : kBackground);
}

TEST(BitmapFrame, NothingIsDrawnForEmptyTargetsOrStrips) {
    const PixelBuffer strip = Strip();
    PixelBuffer dst(6, 6, kBackground);
    const PixelBuffer untouched = dst;
    DrawNineSlice(dst, Rect{4, 0, 2, 6}, strip, false, false, false, 2, 1, kMargins);
    DrawNineSlice(dst, Rect{0, 4, 6, 2}, strip, false, true, false, 2, 1, kMargins);
    DrawThreeSlice(dst, Rect{0, 0, 0, 6}, strip, false, false, 2, 1, kMargins);
    DrawFrameCentred(dst, Rect{3, 3, 3, 3}, strip, false, 2, 1);
    DrawFrameStretched(dst, Rect{0, 0, 6, 6}, PixelBuffer(), false, 0, 0);
    DrawFrameStretched(dst, Rect{0, 0, 6, 6}, strip, false, 20, 1); // frames 0 pixels wide
    EXPECT_EQ(dst, untouched);
}

TEST(BitmapFrame, BuildNineSliceLeavesUncoveredPixelsMagenta) {
    const PixelBuffer strip = Strip();
    // Margins wider than the frame: the centre has no source, so nothing covers it.
    const PixelBuffer built = BuildNineSlice(10, 4, strip, Margins{4, 0, 4, 0}, false, false, 2, 1);
    ASSERT_EQ(built.Width(), 10);
    const std::vector<int> cols{0, 1, 2, 3, -1, -1, 2, 3, 4, 5};
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 4; ++y)
            EXPECT_EQ(built.At(x, y), cols[static_cast<std::size_t>(x)] < 0
                                          ? kMagentaPixel
                                          : strip.At(cols[static_cast<std::size_t>(x)], y));
    EXPECT_TRUE(BuildNineSlice(0, 4, strip, kMargins, false, false, 2, 1).IsEmpty());
}

TEST(BitmapFrame, ThreeSliceRepeatsTheMiddle) {
    struct Case {
        const char* name;
        Rect target;
        std::vector<int> cols, rows;
    } cases[] = {
        {"two whole copies", {0, 1, 9, 7}, {0, 1, 2, 3, 1, 2, 3, 4, 5}, {0, 0, 1, 2, 2, 3}},
        {"right part covers the overrun", {1, 0, 9, 4}, {0, 1, 2, 3, 1, 2, 4, 5}, {0, 1, 2, 3}},
        {"narrower than the margins", {0, 0, 2, 2}, {4, 5}, {0, 2}},
    };
    const PixelBuffer strip = Strip();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PixelBuffer dst(10, 8, kBackground);
        DrawThreeSlice(dst, c.target, strip, false, false, 2, 2, kMargins);
        ExpectMapped(dst, c.target, strip, 6, 0, c.cols, c.rows);
    }
}

TEST(BitmapFrame, StretchedThreePartStretchesTheMiddleOrTheWholeFrame) {
    const PixelBuffer strip = Strip();
    PixelBuffer wide(12, 4, kBackground);
    DrawStretchedThreePart(wide, Rect{1, 0, 11, 4}, strip, false, 2, 1, kMargins);
    ExpectMapped(wide, Rect{1, 0, 11, 4}, strip, 0, 0, {0, 1, 1, 2, 2, 2, 3, 3, 4, 5},
                 {0, 1, 2, 3});
    PixelBuffer narrow(4, 4, kBackground);
    DrawStretchedThreePart(narrow, Rect{0, 0, 4, 4}, strip, false, 2, 1, kMargins);
    ExpectMapped(narrow, Rect{0, 0, 4, 4}, strip, 0, 0, {1, 2, 4, 5}, {0, 1, 2, 3});
}

TEST(BitmapFrame, FrameStretchedAndCentred) {
    PixelBuffer strip = Strip();
    strip.Set(6 + 1, 1, kMagentaPixel);
    PixelBuffer s(8, 3, kBackground);
    DrawFrameStretched(s, Rect{0, 0, 3, 2}, strip, true, 2, 2);
    // 6 columns onto 3 (1, 3, 5), 4 rows onto 2 (0, 2); the magenta pixel is not hit.
    ExpectMapped(s, Rect{0, 0, 3, 2}, strip, 6, 0, {1, 3, 5}, {0, 2});

    PixelBuffer c(11, 9, kBackground);
    DrawFrameCentred(c, Rect{1, 1, 10, 8}, strip, true, 2, 2); // frame at (2, 2)
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 11; ++x) {
            Pixel expected = kBackground;
            if (x >= 2 && x < 8 && y >= 2 && y < 6 && !(x == 3 && y == 3))
                expected = strip.At(6 + x - 2, y - 2);
            EXPECT_EQ(c.At(x, y), expected) << x << "," << y;
        }

    // A frame larger than the target is cut to the target: offset (4 - 6) / 2 = -1.
    PixelBuffer small(6, 4, kBackground);
    DrawFrameCentred(small, Rect{1, 1, 5, 3}, strip, false, 2, 1);
    ExpectMapped(small, Rect{1, 1, 5, 3}, strip, 0, 0, {1, 2, 3, 4}, {1, 2});

    // Without a frame count the whole strip is the frame.
    PixelBuffer all(12, 4, kBackground);
    DrawFrameStretched(all, all.Bounds(), strip, false, 0, 1);
    EXPECT_EQ(all, strip);
}

} // namespace
} // namespace skin
