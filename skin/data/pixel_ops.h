#pragma once
// Pixel transforms of skin bitmaps and the copy operations that all skin drawing uses.
//
// Copies draw into a destination buffer, limited to the buffer and to an optional clip
// rectangle. Source pixels outside the source buffer are never read: the destination
// keeps its pixels there.
//
// Stretching follows GDI's StretchBlt in COLORONCOLOR mode as measured on the platform that
// runs the program's tests: nearest neighbour, each destination pixel taking one source
// pixel, no averaging. Along an axis with source extent s and destination extent d,
// destination pixel i (counted from the destination rectangle's edge, also when the
// rectangle is clipped) takes source pixel (counted from the source rectangle's edge):
//   d >= s (repeat):             ((2i + 1) s - 1) / 2d
//   d <  s, rows (drop):         (2i s + d) / 2d
//   d <  s, columns (drop):      (2(i + 1) s + d) / 2d - 1, and s - 2 when d is 1
// in integer division. Rows and columns are dropped differently, as GDI does.
#include <cstdint>
#include <optional>

#include "skin/data/colour.h"
#include "skin/data/pixel_buffer.h"

namespace skin {

// Replaces every exactly magenta pixel (255, 0, 255) with `colour`. A system colour is
// resolved to its current value first. The buffer's top bytes become 0 (a 24-bit bitmap).
void ReplaceMagenta(PixelBuffer& bitmap, Colour colour, const ISystemMetrics& system);

// Mirror left to right: new pixel x of each row is old pixel width - 1 - x.
void MirrorLeftRight(PixelBuffer& bitmap);
// Flip top to bottom: new row y is old row height - 1 - y.
void FlipTopBottom(PixelBuffer& bitmap);
// A quarter turn counter-clockwise: width and height swap, new (x, y) is old
// (old width - 1 - y, x).
PixelBuffer RotateLeft(const PixelBuffer& bitmap);
// A quarter turn clockwise: new (x, y) is old (y, old height - 1 - x).
PixelBuffer RotateRight(const PixelBuffer& bitmap);

// The source index (from the source edge) that destination index `i` takes when `s` pixels
// are stretched onto `d` (both positive, at most 2^28) along columns (x) or rows (y), by the rule
// above.
int StretchSourceIndex(std::int64_t i, std::int64_t s, std::int64_t d, bool columns);

// Copies `srcRect` of `src` unscaled to (dstX, dstY) of `dst`.
void CopyPixels(PixelBuffer& dst, int dstX, int dstY, const PixelBuffer& src, const Rect& srcRect,
                const std::optional<Rect>& clip = std::nullopt);

// Stretches `srcRect` of `src` onto `dstRect` of `dst` (nearest neighbour, as above).
// With a key, source pixels of the key's colour (compared without the top byte) are not
// copied. Empty or inverted rectangles, and extents above 2^28, copy nothing.
void StretchPixels(PixelBuffer& dst, const Rect& dstRect, const PixelBuffer& src,
                   const Rect& srcRect, const std::optional<Rect>& clip = std::nullopt,
                   std::optional<Pixel> key = std::nullopt);

// Copies `src` from its top-left corner into `target`, unscaled, except its pixels of the
// transparent colour (`transparent` is a plain colour number, magenta for skins). Only the
// part of the target that the source covers is drawn.
void TransparentCopy(PixelBuffer& dst, const Rect& target, const PixelBuffer& src,
                     Colour transparent = kMagenta, const std::optional<Rect>& clip = std::nullopt);

} // namespace skin
