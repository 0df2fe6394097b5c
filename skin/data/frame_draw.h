#pragma once
// Drawing one frame of a skin bitmap's frame strip into a rectangle: nine-slice,
// three-slice, stretched three-part, stretched and centred.
//
// A frame strip holds n equal frames: side by side (frame k, counted from 1, at
// x = (k - 1) x (width / n), width / n wide) or, for a vertical strip, one above the other.
// A frame count below 1 counts as 1 (the whole bitmap is the frame), and the frame number
// is limited to 1..n, so no skin value ever divides by zero or reads outside the strip.
//
// Every operation draws into `dst` inside `target` (and inside `clip` when given); an
// empty or inverted target draws nothing. Stretching is nearest neighbour as described in
// pixel_ops.h. With the transparent flag, magenta pixels of the skin are not drawn.
//
// The pieces of a frame are drawn in a fixed order, later pieces covering earlier ones.
// Each piece is drawn only where no later piece covers it, which gives the same pixels as
// composing the pieces in a bitmap of the target's size and copying that bitmap, but
// draws every pixel once. A piece whose source part of the frame is empty (margins larger
// than the frame) is not drawn.
#include <optional>

#include "skin/data/pixel_buffer.h"

namespace skin {

// The border widths of a frame that are copied without scaling in one direction.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const Margins&, const Margins&) = default;
};

// The rectangle of frame `frame` (1-based) in a strip of the given size.
Rect FrameRect(int stripWidth, int stripHeight, bool vertical, int frameCount, int frame);

// Nine-slice drawing. Margins below 0 count as 0. When the target is narrower than
// left + right margin, both side margins count as 0; when it is lower than top + bottom
// margin, both vertical margins count as 0. Corners are copied unscaled, the left and right
// edges stretched vertically, the top and bottom edges horizontally. The centre is
// stretched, or with `tile` repeated unscaled from its top-left corner.
void DrawNineSlice(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip, bool vertical,
                   bool tile, bool transparent, int frameCount, int frame, const Margins& margins,
                   const std::optional<Rect>& clip = std::nullopt);

// The nine-slice picture as a new bitmap of `width` x `height` (the window frame turns it
// into a region). Pixels that no piece covers are magenta, so they count as transparent.
PixelBuffer BuildNineSlice(int width, int height, const PixelBuffer& strip, const Margins& margins,
                           bool vertical, bool tile, int frameCount, int frame);

// Three-slice drawing: the left part (left margin wide) stretched to the target's height,
// then the middle part of the frame (frame width - left - right margin wide) repeated side
// by side, each copy stretched to the target's height, from x = left margin while
// x < target width - right margin, then the right part at target width - right margin.
// Top and bottom margins are not used.
void DrawThreeSlice(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip, bool vertical,
                    bool transparent, int frameCount, int frame, const Margins& margins,
                    const std::optional<Rect>& clip = std::nullopt);

// When the frame is wider than the target, the whole frame stretched into the target; else
// the left part, the middle stretched to target width - left - right margin, and the right
// part, each stretched to the target's height. Drawn opaquely; top and bottom margins are
// not used.
void DrawStretchedThreePart(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip,
                            bool vertical, int frameCount, int frame, const Margins& margins,
                            const std::optional<Rect>& clip = std::nullopt);

// Frame `frame` of a horizontal strip stretched to the whole target.
void DrawFrameStretched(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip,
                        bool transparent, int frameCount, int frame,
                        const std::optional<Rect>& clip = std::nullopt);

// Frame `frame` of a horizontal strip unscaled, centred in the target: at
// left + (target width - frame width) / 2, top + (target height - frame height) / 2
// (truncated towards zero). Only the part inside the target is drawn.
void DrawFrameCentred(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip,
                      bool transparent, int frameCount, int frame,
                      const std::optional<Rect>& clip = std::nullopt);

} // namespace skin
