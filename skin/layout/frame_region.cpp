#include "skin/layout/frame_region.h"

#include <algorithm>
#include <utility>

#include "skin/data/frame_draw.h"
#include "skin/data/region.h"

namespace skin {

namespace {

using Span = std::pair<int, int>;

// Adds the shape of one border piece at `place`: its opaque pixels when `shaped`, else the
// whole rectangle.
void AddPiece(std::vector<Rect>& out, const Rect& place, const TDataSkinObject& piece,
              bool vertical, bool shaped) {
    if (place.IsEmpty()) return;
    if (!shaped) {
        out.push_back(place);
        return;
    }
    const PixelBuffer built =
        BuildNineSlice(static_cast<int>(place.Width()), static_cast<int>(place.Height()),
                       piece.bitmap, piece.margins, vertical, piece.tile != 0, piece.frameCount, 1);
    const std::vector<Rect> shape = RegionFromBitmap(built, place.left, place.top);
    out.insert(out.end(), shape.begin(), shape.end());
}

} // namespace

std::vector<Rect> UniteRects(std::vector<Rect> rects) {
    std::erase_if(rects, [](const Rect& r) { return r.IsEmpty(); });
    if (rects.empty()) return {};
    std::vector<int> ys;
    ys.reserve(rects.size() * 2);
    for (const Rect& r : rects) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::sort(rects.begin(), rects.end(),
              [](const Rect& a, const Rect& b) { return a.top < b.top; });

    std::vector<Rect> out;
    std::vector<const Rect*> active;
    std::vector<Span> spans, bandSpans;
    std::size_t next = 0, bandStart = 0;
    for (std::size_t k = 0; k + 1 < ys.size(); ++k) {
        const int y0 = ys[k], y1 = ys[k + 1];
        while (next < rects.size() && rects[next].top <= y0)
            active.push_back(&rects[next++]);
        std::erase_if(active, [y0](const Rect* r) { return r->bottom <= y0; });

        spans.clear();
        for (const Rect* r : active)
            spans.emplace_back(r->left, r->right);
        std::sort(spans.begin(), spans.end());
        std::size_t merged = 0;
        for (const Span& s : spans) {
            if (merged > 0 && s.first <= spans[merged - 1].second)
                spans[merged - 1].second = std::max(spans[merged - 1].second, s.second);
            else
                spans[merged++] = s;
        }
        spans.resize(merged);

        if (!spans.empty() && spans == bandSpans) { // the band above goes on
            for (std::size_t i = bandStart; i < out.size(); ++i)
                out[i].bottom = y1;
            continue;
        }
        bandStart = out.size();
        for (const Span& s : spans)
            out.push_back(Rect{s.first, y0, s.second, y1});
        bandSpans = spans; // an empty band ends the one above
    }
    return out;
}

std::vector<Rect> MirrorRects(const std::vector<Rect>& rects, int width) {
    std::vector<Rect> mirrored;
    mirrored.reserve(rects.size());
    for (const Rect& r : rects)
        mirrored.push_back(Rect{width - r.right, r.top, width - r.left, r.bottom});
    return UniteRects(std::move(mirrored));
}

std::vector<Rect> FrameRegionRects(const TSkinDefinition& def, const FrameLayout& l, bool mirror) {
    const Rect whole{0, 0, l.width, l.height};
    if (whole.IsEmpty()) return {};
    const bool anyTrans =
        def.left.trans != 0 || def.right.trans != 0 || def.top.trans != 0 || def.bottom.trans != 0;
    if (!l.skinned || l.maximised || !anyTrans) return {whole};

    const BorderMetrics& b = l.metrics.border;
    std::vector<Rect> parts;
    parts.push_back(Rect{b.left, b.top, l.width - b.right, l.height - b.bottom});
    AddPiece(parts, l.leftPiece, def.left, false, def.left.trans == 1 && l.height > 1);
    AddPiece(parts, l.rightPiece, def.right, false, def.right.trans == 1 && l.height > 1);
    AddPiece(parts, l.topPiece, def.top, true, def.top.trans == 1 && b.top > 1);
    AddPiece(parts, l.bottomPiece, def.bottom, true, def.bottom.trans == 1 && b.bottom >= 2);
    // Pieces of a window smaller than its frame overlap and reach past its edges.
    for (Rect& r : parts)
        r = r.Intersect(whole);
    return mirror ? MirrorRects(parts, l.width) : UniteRects(std::move(parts));
}

} // namespace skin
