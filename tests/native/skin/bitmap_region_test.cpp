// The shape of a bitmap as banded rectangles.
#include <gtest/gtest.h>

#include "skin/data/region.h"

namespace skin {
namespace {

constexpr Pixel M = kMagentaPixel, X = 0x00102030;

PixelBuffer FromRows(const std::vector<std::vector<Pixel>>& rows) {
    PixelBuffer b(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            b.Set(x, y, rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]);
    return b;
}

TEST(BitmapRegion, WithoutKeyPixelsTheWholeBitmap) {
    EXPECT_EQ(RegionFromBitmap(PixelBuffer(5, 3, X), 10, 20),
              (std::vector<Rect>{{10, 20, 15, 23}}));
    EXPECT_TRUE(RegionFromBitmap(PixelBuffer(4, 2, M), 0, 0).empty());
    EXPECT_TRUE(RegionFromBitmap(PixelBuffer(), 0, 0).empty());
}

TEST(BitmapRegion, RowsWithEqualSpansMergeIntoBands) {
    const PixelBuffer b = FromRows({
        {M, X, X, M, X}, // band 1: two spans
        {M, X, X, M, X},
        {M, M, M, M, M}, // empty row: no rectangle, breaks the band
        {X, X, M, M, X},
        {M, X, X, M, X}, // different spans: a new band
        {M, X, X, M, X},
    });
    EXPECT_EQ(RegionFromBitmap(b, 1, -1), (std::vector<Rect>{
                                              {2, -1, 4, 1},
                                              {5, -1, 6, 1},
                                              {1, 2, 3, 3},
                                              {5, 2, 6, 3},
                                              {2, 3, 4, 5},
                                              {5, 3, 6, 5},
                                          }));
}

TEST(BitmapRegion, TolerancesWidenTheKeyUpwardsOnly) {
    const PixelBuffer b = FromRows({{
        MakePixel(255, 0, 255), // the key
        MakePixel(255, 1, 255), // green above the key, no tolerance: kept
        MakePixel(250, 0, 255), // red below the key: never key
        MakePixel(255, 3, 250), // blue below: never key
    }});
    EXPECT_EQ(RegionFromBitmap(b, 0, 0), (std::vector<Rect>{{1, 0, 4, 1}}));
    EXPECT_EQ(RegionFromBitmap(b, 0, 0, kMagenta, 0, 1, 0), (std::vector<Rect>{{2, 0, 4, 1}}));
    // A tolerance past 255 is capped; a dark key with tolerances takes a range.
    const PixelBuffer grey = FromRows({{MakePixel(10, 10, 10), MakePixel(20, 21, 20),
                                        MakePixel(30, 30, 30), MakePixel(255, 255, 255)}});
    EXPECT_EQ(RegionFromBitmap(grey, 0, 0, MakeColour(10, 10, 10), 10, 11, 10),
              (std::vector<Rect>{{2, 0, 4, 1}}));
    EXPECT_TRUE(RegionFromBitmap(grey, 0, 0, kBlack, 1000, 1000, 1000).empty());
    // A negative tolerance makes nothing a key pixel.
    EXPECT_EQ(RegionFromBitmap(b, 0, 0, kMagenta, -1, 0, 0), (std::vector<Rect>{{0, 0, 4, 1}}));
}

} // namespace
} // namespace skin
