#include "skin/layout/bit_button_layout.h"

#include <algorithm>

namespace skin {
namespace {

// Lengths along one axis: where the glyph and the caption start, from the glyph side.
struct AxisPlace {
    int glyphStart;
    int textStart;
};

AxisPlace PlaceAlong(int length, int glyph, int text, int margin, int spacing) {
    if (glyph == 0 || text == 0) spacing = 0;
    if (margin == -1 && spacing == -1) {
        const int free = length - glyph - text;
        if (free < 0) {
            margin = free / 2;
            spacing = 0;
        } else {
            margin = free / 3;
            spacing = free / 3;
        }
    } else if (margin == -1) {
        const int free = length - glyph - spacing - text;
        margin = free / 2;
    } else if (spacing == -1) {
        const int free = length - margin - glyph - text;
        spacing = std::max(free / 2, 0);
    }
    return {margin, margin + glyph + spacing};
}

int Centred(int start, int length, int size) {
    return start + (length - size) / 2;
}

} // namespace

BitButtonParts BitButtonLayout(const Rect& client, const BitButtonMetrics& m) {
    const int glyphW = std::max(m.glyphWidth, 0), glyphH = std::max(m.glyphHeight, 0);
    const int textW = std::max(m.textWidth, 0), textH = std::max(m.textHeight, 0);
    const int width = static_cast<int>(client.Width());
    const int height = static_cast<int>(client.Height());
    const bool horizontal = m.side == GlyphSide::Left || m.side == GlyphSide::Right;
    // Without a glyph (or a caption) only the other one counts along the axis.
    const int glyphAlong = (glyphW == 0 || glyphH == 0) ? 0 : (horizontal ? glyphW : glyphH);
    const int textAlong = (textW == 0 || textH == 0) ? 0 : (horizontal ? textW : textH);
    const AxisPlace along =
        PlaceAlong(horizontal ? width : height, glyphAlong, textAlong, m.margin, m.spacing);

    BitButtonParts parts;
    if (horizontal) {
        const int glyphTop = Centred(client.top, height, glyphH);
        const int textTop = Centred(client.top, height, textH);
        if (m.side == GlyphSide::Left) {
            const int gx = client.left + along.glyphStart, tx = client.left + along.textStart;
            parts.glyph = {gx, glyphTop, gx + glyphW, glyphTop + glyphH};
            parts.text = {tx, textTop, tx + textW, textTop + textH};
        } else {
            const int gx = client.right - along.glyphStart, tx = client.right - along.textStart;
            parts.glyph = {gx - glyphW, glyphTop, gx, glyphTop + glyphH};
            parts.text = {tx - textW, textTop, tx, textTop + textH};
        }
    } else {
        const int glyphLeft = Centred(client.left, width, glyphW);
        const int textLeft = Centred(client.left, width, textW);
        if (m.side == GlyphSide::Top) {
            const int gy = client.top + along.glyphStart, ty = client.top + along.textStart;
            parts.glyph = {glyphLeft, gy, glyphLeft + glyphW, gy + glyphH};
            parts.text = {textLeft, ty, textLeft + textW, ty + textH};
        } else {
            const int gy = client.bottom - along.glyphStart, ty = client.bottom - along.textStart;
            parts.glyph = {glyphLeft, gy - glyphH, glyphLeft + glyphW, gy};
            parts.text = {textLeft, ty - textH, textLeft + textW, ty};
        }
    }
    return parts;
}

GlyphChoice BitButtonGlyph(const ButtonLook& look, int glyphCount) {
    glyphCount = std::max(glyphCount, 1);
    int wanted = 1;
    if (look.pressed && !look.disabled)
        wanted = 3;
    else if (look.disabled)
        wanted = 2;
    if (wanted <= glyphCount) return {wanted, false};
    return {1, look.disabled};
}

} // namespace skin
