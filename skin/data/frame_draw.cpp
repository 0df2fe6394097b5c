#include "skin/data/frame_draw.h"

#include <algorithm>
#include <cstdint>

#include "skin/data/pixel_ops.h"

namespace skin {

namespace {

using i64 = std::int64_t;

// Targets beyond this extent are refused, as StretchPixels refuses them.
constexpr i64 kMaxExtent = i64{1} << 28;

// A rectangle from 64-bit coordinates that are known to lie within int range.
Rect MakeRect(i64 left, i64 top, i64 right, i64 bottom) {
    return Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                static_cast<int>(bottom)};
}

// The target and everything needed to place pieces in it.
struct Placement {
    Rect target;
    Rect frame;         // in strip coordinates
    i64 w = 0, h = 0;   // target extent
    i64 fw = 0, fh = 0; // frame extent
    std::optional<Rect> clip;

    // A piece of the target (relative coordinates), limited to the clip.
    Rect Dst(i64 l, i64 t, i64 r, i64 b) const {
        l = std::clamp<i64>(l, 0, w);
        r = std::clamp<i64>(r, 0, w);
        t = std::clamp<i64>(t, 0, h);
        b = std::clamp<i64>(b, 0, h);
        return MakeRect(target.left + l, target.top + t, target.left + r, target.top + b);
    }
    // A part of the frame (relative coordinates) in strip coordinates. Parts may reach past
    // the frame (margins larger than the frame); StretchPixels reads only inside the strip.
    Rect Src(i64 l, i64 t, i64 r, i64 b) const {
        return MakeRect(frame.left + l, frame.top + t, frame.left + r, frame.top + b);
    }
};

// Sets up a placement; false when nothing is to be drawn.
bool Place(const Rect& target, const PixelBuffer& strip, bool vertical, int frameCount, int frame,
           const std::optional<Rect>& clip, Placement& p) {
    if (target.IsEmpty() || strip.IsEmpty()) return false;
    if (target.Width() > kMaxExtent || target.Height() > kMaxExtent) return false;
    p.target = target;
    p.frame = FrameRect(strip.Width(), strip.Height(), vertical, frameCount, frame);
    if (p.frame.IsEmpty()) return false;
    p.w = target.Width();
    p.h = target.Height();
    p.fw = p.frame.Width();
    p.fh = p.frame.Height();
    p.clip = clip ? std::optional<Rect>(clip->Intersect(target)) : std::optional<Rect>(target);
    return true;
}

// Draws src part `srcRect` stretched onto `dstRect`, but only inside `only` (the piece's
// own area, which later pieces do not cover) and the placement's clip.
void Piece(PixelBuffer& dst, const Placement& p, const Rect& dstRect, const PixelBuffer& strip,
           const Rect& srcRect, const Rect& only, std::optional<Pixel> key) {
    if (only.IsEmpty() || dstRect.IsEmpty() || srcRect.IsEmpty()) return;
    StretchPixels(dst, dstRect, strip, srcRect, p.clip->Intersect(only), key);
}

// Repeats `srcRect` unscaled from (originX, originY) to the right (and downwards, unless
// `stretchRows`: then each copy is stretched from the source height to `rowsExtent`), drawn
// only inside `area`. The source part must lie inside the strip.
void Tile(PixelBuffer& dst, const Placement& p, const Rect& area, i64 originX, i64 originY,
          const PixelBuffer& strip, const Rect& srcRect, bool stretchRows, i64 rowsExtent,
          std::optional<Pixel> key) {
    const i64 sw = srcRect.Width(), sh = srcRect.Height();
    if (sw <= 0 || sh <= 0) return;
    const Rect to = area.Intersect(*p.clip).Intersect(dst.Bounds());
    if (to.IsEmpty()) return;
    const Pixel keyRgb = key ? (*key & kRgbMask) : 0;
    for (int y = to.top; y < to.bottom; ++y) {
        const i64 dy = y - originY;
        const i64 sy = stretchRows ? StretchSourceIndex(dy, sh, rowsExtent, false) : dy % sh;
        const Pixel* s = strip.RowUnchecked(static_cast<int>(srcRect.top + sy)) + srcRect.left;
        Pixel* d = dst.RowUnchecked(y);
        i64 sx = (to.left - originX) % sw;
        if (!key) { // whole runs of the tile row
            for (int x = to.left; x < to.right;) {
                const int n = static_cast<int>(std::min<i64>(sw - sx, to.right - x));
                std::copy(s + sx, s + sx + n, d + x);
                x += n;
                sx = 0;
            }
            continue;
        }
        for (int x = to.left; x < to.right; ++x) {
            const Pixel v = s[sx];
            if ((v & kRgbMask) != keyRgb) d[x] = v;
            if (++sx == sw) sx = 0;
        }
    }
}

// A part of the frame that keeps its width and is stretched to the target's height: frame
// columns from `srcLeft` onto target columns [dstLeft, dstRight), drawn only inside `only`.
// Columns outside the target are cut off on both sides alike, which keeps the mapping.
void Column(PixelBuffer& dst, const Placement& p, i64 dstLeft, i64 dstRight, i64 srcLeft,
            const PixelBuffer& strip, const Rect& only, std::optional<Pixel> key) {
    if (dstLeft < 0) {
        srcLeft -= dstLeft;
        dstLeft = 0;
    }
    dstRight = std::min(dstRight, p.w);
    if (dstRight <= dstLeft) return;
    Piece(dst, p, p.Dst(dstLeft, 0, dstRight, p.h), strip,
          p.Src(srcLeft, 0, srcLeft + (dstRight - dstLeft), p.fh), only, key);
}

std::optional<Pixel> KeyOf(bool transparent) {
    return transparent ? std::optional<Pixel>(kMagentaPixel) : std::nullopt;
}

} // namespace

Rect FrameRect(int stripWidth, int stripHeight, bool vertical, int frameCount, int frame) {
    const int n = std::max(frameCount, 1);
    const int k = std::clamp(frame, 1, n);
    stripWidth = std::max(stripWidth, 0);
    stripHeight = std::max(stripHeight, 0);
    if (vertical) {
        const int fh = stripHeight / n;
        return Rect{0, (k - 1) * fh, stripWidth, k * fh};
    }
    const int fw = stripWidth / n;
    return Rect{(k - 1) * fw, 0, k * fw, stripHeight};
}

void DrawNineSlice(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip, bool vertical,
                   bool tile, bool transparent, int frameCount, int frame, const Margins& margins,
                   const std::optional<Rect>& clip) {
    Placement p;
    if (!Place(target, strip, vertical, frameCount, frame, clip, p)) return;
    i64 l = std::max(margins.left, 0), t = std::max(margins.top, 0);
    i64 r = std::max(margins.right, 0), b = std::max(margins.bottom, 0);
    if (p.w < l + r) l = r = 0;
    if (p.h < t + b) t = b = 0;
    const i64 w = p.w, h = p.h, fw = p.fw, fh = p.fh;
    const auto key = KeyOf(transparent);

    // With the margins limited as above the pieces do not overlap, so drawing each in its
    // own rectangle gives the composed picture; only the tiles of the centre run over.
    const auto piece = [&](i64 dl, i64 dt, i64 dr, i64 db, i64 sl, i64 st, i64 sr, i64 sb) {
        const Rect d = p.Dst(dl, dt, dr, db);
        Piece(dst, p, d, strip, p.Src(sl, st, sr, sb), d, key);
    };
    if (l * t > 0) piece(0, 0, l, t, 0, 0, l, t);
    if (l * b > 0) piece(0, h - b, l, h, 0, fh - b, l, fh);
    if (r * t > 0) piece(w - r, 0, w, t, fw - r, 0, fw, t);
    if (l > 0) piece(0, t, l, h - b, 0, t, l, fh - b);
    if (t > 0) piece(l, 0, w - r, t, l, 0, fw - r, t);
    if (tile) {
        Tile(dst, p, p.Dst(l, t, w - r, h - b), target.left + l, target.top + t, strip,
             p.Src(l, t, fw - r, fh - b), false, 0, key);
    } else {
        piece(l, t, w - r, h - b, l, t, fw - r, fh - b);
    }
    if (r * b > 0) piece(w - r, h - b, w, h, fw - r, fh - b, fw, fh);
    if (r > 0) piece(w - r, t, w, h - b, fw - r, t, fw, fh - b);
    if (b > 0) piece(l, h - b, w - r, h, l, fh - b, fw - r, fh);
}

PixelBuffer BuildNineSlice(int width, int height, const PixelBuffer& strip, const Margins& margins,
                           bool vertical, bool tile, int frameCount, int frame) {
    if (width <= 0 || height <= 0) return PixelBuffer();
    PixelBuffer out(width, height, kMagentaPixel);
    DrawNineSlice(out, out.Bounds(), strip, vertical, tile, false, frameCount, frame, margins);
    return out;
}

void DrawThreeSlice(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip, bool vertical,
                    bool transparent, int frameCount, int frame, const Margins& margins,
                    const std::optional<Rect>& clip) {
    Placement p;
    if (!Place(target, strip, vertical, frameCount, frame, clip, p)) return;
    const i64 l = std::max(margins.left, 0), r = std::max(margins.right, 0);
    const i64 w = p.w, h = p.h, fw = p.fw, fh = p.fh;
    const auto key = KeyOf(transparent);
    // Drawn in the order left, middle copies, right; each only where later parts do not
    // reach: the right part owns [w - r, w), the middle [l, w - r), the left the rest.
    Column(dst, p, 0, l, 0, strip, p.Dst(0, 0, std::min(l, w - r), h), key);
    if (fw - l - r > 0)
        Tile(dst, p, p.Dst(l, 0, w - r, h), target.left + l, target.top, strip,
             p.Src(l, 0, fw - r, fh), true, h, key);
    Column(dst, p, w - r, w, fw - r, strip, p.Dst(w - r, 0, w, h), key);
}

void DrawStretchedThreePart(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip,
                            bool vertical, int frameCount, int frame, const Margins& margins,
                            const std::optional<Rect>& clip) {
    Placement p;
    if (!Place(target, strip, vertical, frameCount, frame, clip, p)) return;
    const i64 w = p.w, h = p.h, fw = p.fw, fh = p.fh;
    if (fw > w) {
        Piece(dst, p, target, strip, p.frame, target, std::nullopt);
        return;
    }
    const i64 l = std::max(margins.left, 0), r = std::max(margins.right, 0);
    Column(dst, p, 0, l, 0, strip, p.Dst(0, 0, std::min(l, w - r), h), std::nullopt);
    if (w - l - r > 0)
        Piece(dst, p, p.Dst(l, 0, w - r, h), strip, p.Src(l, 0, fw - r, fh), p.Dst(l, 0, w - r, h),
              std::nullopt);
    Column(dst, p, w - r, w, fw - r, strip, p.Dst(w - r, 0, w, h), std::nullopt);
}

void DrawFrameStretched(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip,
                        bool transparent, int frameCount, int frame,
                        const std::optional<Rect>& clip) {
    Placement p;
    if (!Place(target, strip, false, frameCount, frame, clip, p)) return;
    Piece(dst, p, target, strip, p.frame, target, KeyOf(transparent));
}

void DrawFrameCentred(PixelBuffer& dst, const Rect& target, const PixelBuffer& strip,
                      bool transparent, int frameCount, int frame,
                      const std::optional<Rect>& clip) {
    Placement p;
    if (!Place(target, strip, false, frameCount, frame, clip, p)) return;
    const i64 x = target.left + (p.w - p.fw) / 2;
    const i64 y = target.top + (p.h - p.fh) / 2;
    const Rect at = MakeRect(x, y, x + p.fw, y + p.fh);
    Piece(dst, p, at, strip, p.frame, target, KeyOf(transparent));
}

} // namespace skin
