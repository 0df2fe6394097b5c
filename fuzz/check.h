#pragma once
// The functional checks of the fuzz targets: a property that does not hold ends the run like
// a sanitizer finding, with a line that says which one.
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "skin/data/pixel_buffer.h"

namespace fuzz {

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline void Require(bool holds, const char* what) {
    if (!holds) Fail(what);
}

// The platform's banded form of a region (see skin/data/region.h): non-empty rectangles sorted
// by top, then left; a band is a run of rectangles with one top and bottom whose spans neither
// overlap nor touch; bands follow each other downwards without overlapping, and two bands that
// touch differ in their spans.
inline void RequireBanded(const std::vector<skin::Rect>& rects) {
    std::size_t bandStart = 0, previousBand = 0, previousBandEnd = 0;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const skin::Rect& r = rects[i];
        Require(!r.IsEmpty(), "region: no empty rectangles");
        if (i > bandStart && r.top == rects[bandStart].top) {
            Require(r.bottom == rects[bandStart].bottom, "region: one bottom per band");
            Require(r.left > rects[i - 1].right,
                    "region: spans of a band neither overlap nor touch");
            continue;
        }
        if (i > 0) {
            Require(r.top >= rects[bandStart].bottom, "region: bands do not overlap");
            previousBand = bandStart;
            previousBandEnd = i;
        }
        bandStart = i;
        // A band that touches the one above must differ from it.
        if (i == 0 || r.top != rects[previousBand].bottom) continue;
        std::size_t end = i;
        while (end < rects.size() && rects[end].top == r.top)
            ++end;
        bool same = end - i == previousBandEnd - previousBand;
        for (std::size_t k = 0; same && k < end - i; ++k)
            same = rects[i + k].left == rects[previousBand + k].left &&
                   rects[i + k].right == rects[previousBand + k].right;
        Require(!same, "region: touching bands differ");
    }
}

} // namespace fuzz
