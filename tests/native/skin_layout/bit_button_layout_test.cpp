// Where a picture button puts its glyph and caption, and which glyph it shows.
#include <gtest/gtest.h>

#include "skin/layout/bit_button_layout.h"

namespace skin {
namespace {

TEST(BitButtonLayout, GlyphAndCaptionAlongEachSide) {
    // A 100 x 40 face, a 16 x 16 glyph and a 30 x 12 caption, margin -1 and spacing 4: the
    // block (50 wide, or 32 high) is centred, the glyph on the named side.
    const Rect face{0, 0, 100, 40};
    BitButtonMetrics m{16, 16, 30, 12, GlyphSide::Left, -1, 4};
    struct Case {
        GlyphSide side;
        Rect glyph, text;
    };
    const Case cases[] = {
        {GlyphSide::Left, {25, 12, 41, 28}, {45, 14, 75, 26}},
        {GlyphSide::Right, {59, 12, 75, 28}, {25, 14, 55, 26}},
        {GlyphSide::Top, {42, 4, 58, 20}, {35, 24, 65, 36}},
        {GlyphSide::Bottom, {42, 20, 58, 36}, {35, 4, 65, 16}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        m.side = c.side;
        const BitButtonParts parts = BitButtonLayout(face, m);
        EXPECT_EQ(parts.glyph, c.glyph);
        EXPECT_EQ(parts.text, c.text);
    }
}

TEST(BitButtonLayout, MarginAndSpacingShareTheFreeSpace) {
    const Rect face{10, 0, 110, 40};
    // Both -1: a third of the 54 free pixels each.
    BitButtonParts parts = BitButtonLayout(face, {16, 16, 30, 12, GlyphSide::Left, -1, -1});
    EXPECT_EQ(parts.glyph.left, 10 + 18);
    EXPECT_EQ(parts.text.left, 10 + 18 + 16 + 18);
    // A margin given, spacing -1: half of what the margin leaves (100 - 5 - 46 = 49).
    parts = BitButtonLayout(face, {16, 16, 30, 12, GlyphSide::Left, 5, -1});
    EXPECT_EQ(parts.glyph.left, 15);
    EXPECT_EQ(parts.text.left, 15 + 16 + 24);
    // Both given: exactly there.
    parts = BitButtonLayout(face, {16, 16, 30, 12, GlyphSide::Left, 3, 2});
    EXPECT_EQ(parts.glyph.left, 13);
    EXPECT_EQ(parts.text.left, 13 + 16 + 2);
}

TEST(BitButtonLayout, AGlyphAloneIsCentredWithoutSpacing) {
    // The main window's picture buttons: a 16 x 32 icon on a 21 x 45 face, no caption.
    const Rect face{2, 2, 23, 47};
    BitButtonParts parts = BitButtonLayout(face, {16, 32, 0, 0, GlyphSide::Left, -1, 4});
    EXPECT_EQ(parts.glyph, (Rect{4, 8, 20, 40}));
    EXPECT_TRUE(parts.text.IsEmpty());
    // A caption alone is centred just the same.
    parts = BitButtonLayout(face, {0, 0, 11, 9, GlyphSide::Left, -1, 4});
    EXPECT_EQ(parts.text, (Rect{7, 20, 18, 29}));
}

TEST(BitButtonLayout, ABlockLargerThanTheButtonStaysCentred) {
    // 16 + 60 = 76 in a face 40 wide, both -1: no negative spacing, the overflow split.
    const BitButtonParts parts =
        BitButtonLayout(Rect{0, 0, 40, 20}, {16, 16, 60, 12, GlyphSide::Left, -1, -1});
    EXPECT_EQ(parts.glyph.left, -18);
    EXPECT_EQ(parts.text.left, parts.glyph.right);
    EXPECT_EQ(parts.text.right, 58);
}

TEST(BitButtonGlyphs, StateChoosesTheGlyphTheStripHas) {
    const ButtonLook normal, hot{false, true, false, false, false},
        pressed{true, true, false, false, false}, disabled{false, false, false, false, true};
    struct Case {
        ButtonLook look;
        int count;
        GlyphChoice choice;
    };
    const Case cases[] = {
        {normal, 4, {1, false}},   {hot, 4, {1, false}},     {pressed, 4, {3, false}},
        {disabled, 4, {2, false}}, {pressed, 2, {1, false}}, {disabled, 2, {2, false}},
        {disabled, 1, {1, true}},  {disabled, 0, {1, true}}, {pressed, 1, {1, false}},
    };
    for (const Case& c : cases) {
        const GlyphChoice got = BitButtonGlyph(c.look, c.count);
        EXPECT_EQ(got.index, c.choice.index) << c.count;
        EXPECT_EQ(got.greyed, c.choice.greyed) << c.count;
    }
}

} // namespace
} // namespace skin
