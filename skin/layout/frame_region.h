#pragma once
// The shape of a skinned window as a list of rectangles: the client part joined with every
// border piece, a piece whose Trans is 1 contributing only its pixels that are not magenta.
// The platform turns the list into a region (ExtCreateRegion) once per window size.
#include <vector>

#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/layout/frame_layout.h"

namespace skin {

// The window's shape in window coordinates, in the platform's banded form (see UniteRects).
// The whole window rectangle when no border piece is transparent, and for a frame that is
// not skinned or is maximised (its border pieces lie off screen). A piece counts its magenta
// pixels out only when its Trans is 1 and it is large enough to hold a shape: the Left and
// Right pieces in a window more than 1 pixel high, the Top piece above 1 pixel high, the
// Bottom piece at least 2. The pieces are shaped from their active frame.
//
// `mirror`: the result is mirrored left to right (x becomes width - x). The system mirrors
// the region of a window with WS_EX_LAYOUTRTL, as it mirrors what is blitted into the
// window's device context; a caller that paints such a window's frame unmirrored (its
// device context's layout reset) passes true, so that the shape matches the picture.
std::vector<Rect> FrameRegionRects(const TSkinDefinition& def, const FrameLayout& layout,
                                   bool mirror = false);

// The union of the rectangles in banded form: sorted by top, then left; each band (a run of
// rows with one top and bottom) holds spans that neither overlap nor touch; neighbouring
// bands that touch differ in their spans. Empty rectangles are dropped.
std::vector<Rect> UniteRects(std::vector<Rect> rects);

// The rectangles mirrored in a space `width` wide, in banded form again.
std::vector<Rect> MirrorRects(const std::vector<Rect>& rects, int width);

} // namespace skin
