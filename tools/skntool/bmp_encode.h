// BMP files that skntool writes: previews and the bitmaps of a loaded skin.
#pragma once

#include "skin/data/pixel_buffer.h"

#include <cstdint>
#include <vector>

namespace skntool {

// A BMP file of `image` with a 40-byte header, bottom-up rows and 72 dots per inch:
// 24 bits a pixel (B, G, R; rows padded to four bytes) or 32 (B, G, R and a zero byte).
std::vector<uint8_t> EncodeBmp(const skin::PixelBuffer& image, int bitsPerPixel);

} // namespace skntool
