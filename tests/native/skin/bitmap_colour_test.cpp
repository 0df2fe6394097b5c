// Colour arithmetic, gradient tables with their cache, and gradient fills.
#include <gtest/gtest.h>

#include "skin/data/colour.h"
#include "skin/data/gradient.h"

namespace skin {
namespace {

TEST(BitmapColour, MixRoundsAndScalesByWeight) {
    const auto& sys = ClassicMetrics();
    struct Case {
        Colour c1, c2;
        int weight;
        Colour expected;
    } cases[] = {
        {kWhite, kBlack, 50, MakeColour(128, 128, 128)}, // 127.5 rounds up
        {kWhite, kBlack, 150, MakeColour(38, 38, 38)},   // thousandths: 38.25 rounds down
        {MakeColour(200, 100, 0), MakeColour(0, 100, 200), 0, MakeColour(0, 100, 200)},
        {MakeColour(200, 100, 0), MakeColour(0, 100, 200), 99, MakeColour(198, 100, 2)},
        {MakeColour(200, 100, 0), MakeColour(0, 100, 200), 1000, MakeColour(200, 100, 0)},
        // Weights outside the scale leave 0..255; the result keeps the low 8 bits.
        {kWhite, kBlack, 200, MakeColour(51, 51, 51)},
        {kWhite, kBlack, 2000, MakeColour(254, 254, 254)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        EXPECT_EQ(ColourMix(c.c1, c.c2, c.weight, sys), c.expected);
    }
}

TEST(BitmapColour, SystemColoursAreResolvedBeforeUse) {
    ClassicSystemMetrics sys;
    sys.SetSysColour(kSysButtonFace, MakeColour(10, 20, 30));
    EXPECT_EQ(ResolveColour(SystemColour(kSysButtonFace), sys), MakeColour(10, 20, 30));
    EXPECT_EQ(ResolveColour(MakeColour(1, 2, 3), sys), MakeColour(1, 2, 3));
    // Only the low byte names the system colour.
    EXPECT_EQ(ResolveColour(0x80001F0Fu, sys), MakeColour(10, 20, 30));
    EXPECT_EQ(ColourMix(SystemColour(kSysButtonFace), kBlack, 50, sys), MakeColour(5, 10, 15));
    EXPECT_EQ(ResolveColour(SystemColour(200), sys), kBlack);
}

TEST(BitmapColour, SaturationValue) {
    struct Case {
        Colour c;
        int expected;
    } cases[] = {
        {MakeColour(32, 32, 32), 200}, // all components below 160
        {MakeColour(159, 0, 0), 200},
        {MakeColour(255, 0, 0), 255},
        {MakeColour(192, 192, 192), 0},
        {MakeColour(160, 80, 80), 128}, // 127.5: half to the even neighbour, up
        {MakeColour(170, 167, 167), 4}, // 4.5: down
        {MakeColour(170, 169, 169), 2}, // 1.5: up
        {MakeColour(255, 128, 0), 255},
        {MakeColour(200, 150, 175), 64},               // 63.75
        {MakeColour(180, 100, 60) | 0xFF000000u, 170}, // top byte ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.c);
        EXPECT_EQ(SaturationValue(c.c), c.expected);
    }
}

TEST(BitmapGradient, TableRunsExactlyFromFirstToLastColour) {
    const Colour from = MakeColour(0, 255, 100), to = MakeColour(255, 0, 100);
    for (int n : {2, 3, 7, 10, 256, 1000}) {
        SCOPED_TRACE(n);
        const auto t = MakeGradientTable(n, from, to);
        ASSERT_EQ(t.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(t.front(), from);
        EXPECT_EQ(t.back(), to); // the falling green ends exactly at 0
        for (std::size_t i = 1; i < t.size(); ++i) {
            EXPECT_GE(ColourRed(t[i]), ColourRed(t[i - 1]));
            EXPECT_LE(ColourGreen(t[i]), ColourGreen(t[i - 1]));
            EXPECT_EQ(ColourBlue(t[i]), 100);
        }
    }
}

TEST(BitmapGradient, TableEntriesRoundFromTheMiddle) {
    // d = 3: rising by 10 gives (1 + 10 i) / 3; falling by 10, floor((1 - 10 i) / 3).
    EXPECT_EQ(MakeGradientTable(4, MakeColour(0, 10, 0), MakeColour(10, 0, 0)),
              (std::vector<Colour>{MakeColour(0, 10, 0), MakeColour(3, 7, 0), MakeColour(7, 3, 0),
                                   MakeColour(10, 0, 0)}));
    // One line: the midpoint, truncated towards zero either way.
    EXPECT_EQ(MakeGradientTable(1, MakeColour(0, 11, 200), MakeColour(11, 0, 200)),
              (std::vector<Colour>{MakeColour(5, 6, 200)}));
    EXPECT_TRUE(MakeGradientTable(0, kWhite, kBlack).empty());
}

TEST(BitmapGradient, CacheReusesTablesUntilTheirSlotComesRoundAgain) {
    GradientCache cache;
    const auto* first = &cache.Table(10, kWhite, kBlack);
    EXPECT_EQ(&cache.Table(10, kWhite, kBlack), first);
    EXPECT_NE(&cache.Table(11, kWhite, kBlack), first);
    EXPECT_NE(&cache.Table(10, kBlack, kWhite), first);
    // Thirteen more fill the sixteen slots; the next one takes the first slot over.
    for (int n = 100; n < 113; ++n)
        cache.Table(n, kWhite, kBlack);
    EXPECT_EQ(&cache.Table(10, kWhite, kBlack), first);
    cache.Table(200, kWhite, kBlack);
    const auto& again = cache.Table(10, kWhite, kBlack); // built anew in the next slot
    EXPECT_NE(&again, first);
    EXPECT_EQ(again, MakeGradientTable(10, kWhite, kBlack));
}

TEST(BitmapGradient, FillDrawsOnlyVisibleLinesOfTheWholeGradient) {
    GradientCache cache;
    const auto& sys = ClassicMetrics();
    const Colour from = MakeColour(0, 0, 0), to = MakeColour(90, 0, 0);
    const auto table = MakeGradientTable(10, from, to);

    // Vertical: rows. The rectangle starts above the buffer and the clip cuts the bottom.
    PixelBuffer v(4, 8, 0xABCDEF);
    GradientFill(v, Rect{1, -3, 3, 7}, from, true, to, sys, Rect{0, 0, 4, 5}, cache);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) {
            const bool drawn = x >= 1 && x < 3 && y < 5;
            EXPECT_EQ(v.At(x, y),
                      drawn ? PixelFromColour(table[static_cast<std::size_t>(y + 3)]) : 0xABCDEFu)
                << x << "," << y;
        }

    // Horizontal: columns, with system colours resolved.
    PixelBuffer h(10, 2);
    GradientFill(h, Rect{0, 0, 10, 1}, SystemColour(kSysWindowText), false,
                 SystemColour(kSysButtonHighlight), sys, std::nullopt, cache);
    const auto grey = MakeGradientTable(10, kBlack, kWhite);
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(h.At(x, 0), PixelFromColour(grey[static_cast<std::size_t>(x)]));
        EXPECT_EQ(h.At(x, 1), 0u);
    }

    // Nothing for an inverted or zero extent.
    PixelBuffer e(3, 3, 7);
    GradientFill(e, Rect{0, 2, 3, 1}, kWhite, true, kBlack, sys, std::nullopt, cache);
    GradientFill(e, Rect{2, 0, 2, 3}, kWhite, false, kBlack, sys, std::nullopt, cache);
    EXPECT_EQ(e, PixelBuffer(3, 3, 7));
}

} // namespace
} // namespace skin
