#include "skin/data/pixel_ops.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

namespace skin {

void ReplaceMagenta(PixelBuffer& bitmap, Colour colour, const ISystemMetrics& system) {
    const Pixel replacement = PixelFromColour(ResolveColour(colour, system));
    for (int y = 0; y < bitmap.Height(); ++y) {
        Pixel* row = bitmap.RowUnchecked(y);
        for (int x = 0; x < bitmap.Width(); ++x) {
            const Pixel p = row[x] & kRgbMask; // a 24-bit bitmap keeps no fourth byte
            row[x] = p == kMagentaPixel ? replacement : p;
        }
    }
}

void MirrorLeftRight(PixelBuffer& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        std::reverse(bitmap.RowUnchecked(y), bitmap.RowUnchecked(y) + bitmap.Width());
}

void FlipTopBottom(PixelBuffer& bitmap) {
    for (int top = 0, bottom = bitmap.Height() - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(bitmap.RowUnchecked(top), bitmap.RowUnchecked(top) + bitmap.Width(),
                         bitmap.RowUnchecked(bottom));
}

PixelBuffer RotateLeft(const PixelBuffer& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    PixelBuffer out(h, w);
    for (int y = 0; y < w; ++y) {
        Pixel* row = out.RowUnchecked(y);
        for (int x = 0; x < h; ++x)
            row[x] = bitmap.RowUnchecked(x)[w - 1 - y];
    }
    return out;
}

PixelBuffer RotateRight(const PixelBuffer& bitmap) {
    const int w = bitmap.Width(), h = bitmap.Height();
    PixelBuffer out(h, w);
    for (int y = 0; y < w; ++y) {
        Pixel* row = out.RowUnchecked(y);
        for (int x = 0; x < h; ++x)
            row[x] = bitmap.RowUnchecked(h - 1 - x)[y];
    }
    return out;
}

int StretchSourceIndex(std::int64_t i, std::int64_t s, std::int64_t d, bool columns) {
    if (d >= s) return static_cast<int>(((2 * i + 1) * s - 1) / (2 * d));
    if (!columns) return static_cast<int>((2 * i * s + d) / (2 * d));
    if (d == 1) return static_cast<int>(std::max<std::int64_t>(s - 2, 0));
    return static_cast<int>((2 * (i + 1) * s + d) / (2 * d) - 1);
}

namespace {

// The part of `dstRect` that is drawn: inside the buffer and the clip.
Rect VisiblePart(const PixelBuffer& dst, const Rect& dstRect, const std::optional<Rect>& clip) {
    Rect r = dstRect.Intersect(dst.Bounds());
    if (clip) r = r.Intersect(*clip);
    return r;
}

} // namespace

void CopyPixels(PixelBuffer& dst, int dstX, int dstY, const PixelBuffer& src, const Rect& srcRect,
                const std::optional<Rect>& clip) {
    const Rect from = srcRect.Intersect(src.Bounds());
    if (from.IsEmpty()) return;
    // Where the source part lands, then what of it is visible.
    const std::int64_t left = std::int64_t{dstX} + (from.left - srcRect.left);
    const std::int64_t top = std::int64_t{dstY} + (from.top - srcRect.top);
    const auto clamp = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    const Rect landed{clamp(left), clamp(top), clamp(left + from.Width()),
                      clamp(top + from.Height())};
    const Rect to = VisiblePart(dst, landed, clip);
    if (to.IsEmpty()) return;
    const int sx = static_cast<int>(from.left + (to.left - left));
    const int sy = static_cast<int>(from.top + (to.top - top));
    for (int y = to.top; y < to.bottom; ++y) {
        const Pixel* s = src.RowUnchecked(sy + (y - to.top)) + sx;
        std::copy(s, s + (to.right - to.left), dst.RowUnchecked(y) + to.left);
    }
}

void StretchPixels(PixelBuffer& dst, const Rect& dstRect, const PixelBuffer& src,
                   const Rect& srcRect, const std::optional<Rect>& clip, std::optional<Pixel> key) {
    if (dstRect.IsEmpty() || srcRect.IsEmpty()) return;
    // Far beyond any window or bitmap; refused so that the index arithmetic cannot overflow.
    constexpr std::int64_t kMaxExtent = std::int64_t{1} << 28;
    if (dstRect.Width() > kMaxExtent || dstRect.Height() > kMaxExtent ||
        srcRect.Width() > kMaxExtent || srcRect.Height() > kMaxExtent)
        return;
    const Rect to = VisiblePart(dst, dstRect, clip);
    if (to.IsEmpty()) return;
    const std::int64_t sw = srcRect.Width(), sh = srcRect.Height();
    const std::int64_t dw = dstRect.Width(), dh = dstRect.Height();

    // Source column of every visible destination column; -1 where it lies outside `src`.
    std::vector<int> columns(static_cast<std::size_t>(to.right - to.left));
    for (int x = to.left; x < to.right; ++x) {
        const std::int64_t sx =
            srcRect.left +
            std::int64_t{StretchSourceIndex(x - std::int64_t{dstRect.left}, sw, dw, true)};
        columns[static_cast<std::size_t>(x - to.left)] =
            sx >= 0 && sx < src.Width() ? static_cast<int>(sx) : -1;
    }
    // Columns whose source lies outside keep the destination's own pixels, row by row.
    const bool allInside = std::find(columns.begin(), columns.end(), -1) == columns.end();
    // Unscaled columns (edges stretched only vertically, corners) map one to one, so
    // whole row parts are copied.
    const bool identity = sw == dw && allInside;
    const Pixel keyRgb = key ? (*key & kRgbMask) : 0;
    std::int64_t lastSy = -1;
    for (int y = to.top; y < to.bottom; ++y) {
        const std::int64_t sy =
            srcRect.top +
            std::int64_t{StretchSourceIndex(y - std::int64_t{dstRect.top}, sh, dh, false)};
        if (sy < 0 || sy >= src.Height()) {
            lastSy = -1;
            continue;
        }
        Pixel* d = dst.RowUnchecked(y) + to.left;
        // An enlarged picture repeats rows: without a key, and with every column drawn
        // from the source, the row above is the same.
        if (!key && allInside && sy == lastSy) {
            const Pixel* above = dst.RowUnchecked(y - 1) + to.left;
            std::copy(above, above + columns.size(), d);
            continue;
        }
        lastSy = sy;
        const Pixel* s = src.RowUnchecked(static_cast<int>(sy));
        if (identity && !key) {
            std::copy(s + columns.front(), s + columns.front() + columns.size(), d);
            continue;
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const int sx = columns[i];
            if (sx < 0) continue;
            const Pixel p = s[sx];
            if (key && (p & kRgbMask) == keyRgb) continue;
            d[i] = p;
        }
    }
}

void TransparentCopy(PixelBuffer& dst, const Rect& target, const PixelBuffer& src,
                     Colour transparent, const std::optional<Rect>& clip) {
    if (target.IsEmpty()) return;
    // The source from its top-left corner, as far as both the target and the source reach.
    const Rect covered{target.left, target.top,
                       static_cast<int>(std::min<std::int64_t>(
                           target.right, std::int64_t{target.left} + src.Width())),
                       static_cast<int>(std::min<std::int64_t>(
                           target.bottom, std::int64_t{target.top} + src.Height()))};
    const Rect to = VisiblePart(dst, covered, clip);
    if (to.IsEmpty()) return;
    const Pixel key = PixelFromColour(transparent & 0xFFFFFFu);
    for (int y = to.top; y < to.bottom; ++y) {
        const Pixel* s = src.RowUnchecked(y - target.top) + (to.left - target.left);
        Pixel* d = dst.RowUnchecked(y) + to.left;
        for (int i = 0; i < to.right - to.left; ++i)
            if ((s[i] & kRgbMask) != key) d[i] = s[i];
    }
}

} // namespace skin
