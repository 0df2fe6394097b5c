#pragma once
// Decoding of the Windows BMP images stored in skin files into 32-bit pixel buffers.
//
// Accepted, as the platform's own image loader accepts them:
// - headers: BITMAPCOREHEADER (OS/2, 12 bytes), BITMAPINFOHEADER (40), the V2/V3 variants
//   (52, 56) and BITMAPV4HEADER / BITMAPV5HEADER (108, 124);
// - 1, 4 and 8 bits per pixel with a colour table, uncompressed, plus BI_RLE8 (8 bits)
//   and BI_RLE4 (4 bits), which are always bottom-up;
// - 16 bits (BI_RGB is 5-5-5; BI_BITFIELDS with masks such as 5-6-5), 24 bits, and
//   32 bits (BI_RGB, or BI_BITFIELDS with masks of at most 8 bits each);
// - bottom-up (positive height) and top-down (negative height) rows.
// Pixel values are kept exactly: a magenta pixel of the file is 0x00FF00FF in the buffer.
// The fourth byte of 32-bit images is not used (the buffer's top byte is 0).
//
// Every size, count and offset in the file is checked against the file's length before
// use; a file whose pixel data is shorter than its header announces is refused. Palette
// indices beyond the colour table give black, as do pixels an RLE stream skips. An RLE
// stream is read up to its end-of-bitmap code, the end of the file or the last row,
// whichever comes first; runs past the right edge are cut off.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "skin/data/pixel_buffer.h"

namespace skin {

enum class BmpError {
    None,
    NotBmp,            // no "BM" signature or shorter than the file and info headers
    UnsupportedHeader, // an info header size other than 12, 40, 52, 56, 108, 124
    BadDimensions,     // zero or negative width, zero height, planes other than 1
    TooLarge,          // wider or higher than PixelBuffer::kMaxDimension, or over the limit
    UnsupportedFormat, // bit count / compression pair not in the list above (JPEG, PNG, ...)
    BadColourTable,    // colour table missing or running past the pixel data
    BadMasks,          // BI_BITFIELDS masks empty, overlapping, split or over 8 bits
    BadOffset,         // the pixel data offset points into the headers or past the file
    Truncated,         // the file ends before the pixel data does
};

// A short English text for messages and tools ("truncated BMP file", ...).
const char* BmpErrorText(BmpError error);

struct BmpLimits {
    // The most pixels one image may have. The file size bounds uncompressed images
    // already; an RLE image of a few bytes can announce any size, so this bounds the
    // memory a decode may take (16 M pixels: 64 MiB).
    std::int64_t maxPixels = std::int64_t{16} * 1024 * 1024;
};

struct BmpDecodeResult {
    PixelBuffer image; // empty on failure
    BmpError error = BmpError::None;
    bool ok() const { return error == BmpError::None; }
};

// Decodes a whole BMP file (file header included). Never throws for bad input.
BmpDecodeResult DecodeBmp(std::span<const std::uint8_t> file, const BmpLimits& limits = {});

class BmpDecodeError : public std::runtime_error {
  public:
    explicit BmpDecodeError(BmpError error);
    BmpError error() const { return error_; }

  private:
    BmpError error_;
};

// As DecodeBmp, but a file that cannot be decoded throws BmpDecodeError: the image
// loader's failure that ends the loading of a skin definition.
PixelBuffer LoadBmp(std::span<const std::uint8_t> file, const BmpLimits& limits = {});

} // namespace skin
