#pragma once
// Where a picture button (a bit button) puts its glyph and its caption, and which glyph of
// its strip it shows. Portable: the painter measures the text and the glyph and asks here.
#include <cstdint>

#include "skin/data/pixel_buffer.h"
#include "skin/layout/control_frames.h"

namespace skin {

// The side of the caption the glyph stands on.
enum class GlyphSide : std::uint8_t { Left, Right, Top, Bottom };

struct BitButtonMetrics {
    int glyphWidth = 0, glyphHeight = 0; // 0 x 0: no glyph
    int textWidth = 0, textHeight = 0;   // 0 x 0: no caption
    GlyphSide side = GlyphSide::Left;
    // Pixels from the button's edge on the glyph side to the glyph; -1 centres the block of
    // glyph, spacing and caption.
    int margin = -1;
    // Pixels between glyph and caption; -1 spreads the free space (see BitButtonLayout).
    int spacing = 4;
};

struct BitButtonParts {
    Rect glyph;
    Rect text;
};

// The glyph and caption rectangles inside `client` (the button's face, already inset).
// Along the glyph side's axis: with no caption or no glyph the spacing is 0; margin -1 and
// a given spacing centre the block; margin -1 and spacing -1 split the free space in three
// (margin, spacing and the rest); a given margin and spacing -1 give the spacing half of
// what is left after the margin. Free space below 0 (a block larger than the button) keeps
// the block centred with no spacing. Across that axis, glyph and caption are each centred.
BitButtonParts BitButtonLayout(const Rect& client, const BitButtonMetrics& metrics);

// Which glyph of a strip of `glyphCount` glyphs a button in `look` shows (counted from 1):
// 3 pressed, 2 disabled, else 1. A glyph the strip does not have is shown as the first;
// `greyed` then says the first must be drawn greyed (a disabled button with one glyph).
struct GlyphChoice {
    int index = 1;
    bool greyed = false;
};
GlyphChoice BitButtonGlyph(const ButtonLook& look, int glyphCount);

} // namespace skin
