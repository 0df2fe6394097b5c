#pragma once
// The shape of a bitmap as a list of rectangles: every pixel that is not of the key
// colour. The Windows layer turns the list into a region (ExtCreateRegion) once per size.
#include <vector>

#include "skin/data/colour.h"
#include "skin/data/pixel_buffer.h"

namespace skin {

// A pixel is a key pixel when each of its components lies between the key colour's
// component and that component plus its tolerance (capped at 255). Tolerances below 0
// make no pixel a key pixel.
//
// The result is in the platform's banded form: rectangles sorted by top, then left; every
// band (rectangles of one top and bottom) is a run of rows with the same spans of non-key
// pixels, spans do not touch within a band, and neighbouring bands differ. Rectangles
// are offset by (xOffset, yOffset). `key` is a plain colour number (0x00BBGGRR).
std::vector<Rect> RegionFromBitmap(const PixelBuffer& bitmap, int xOffset, int yOffset,
                                   Colour key = kMagenta, int toleranceBlue = 0,
                                   int toleranceGreen = 0, int toleranceRed = 0);

} // namespace skin
