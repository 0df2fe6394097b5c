#pragma once
// Loads the bitmaps a skin definition names from the skin archive.
#include <cstdint>
#include <string_view>
#include <vector>

#include "skin/data/bmp_decode.h"
#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_reader.h"

namespace skin {

class SkinBitmapLoader {
  public:
    // The most pixels one skin load may decode in all. One image is already bounded by
    // the BMP decoder, but a definition can name the same large image from thousands of
    // caption button sections; this keeps such a skin from taking unbounded memory.
    static constexpr std::int64_t kMaxTotalPixels = std::int64_t{32} * 1024 * 1024;

    explicit SkinBitmapLoader(const TSkinReader& reader,
                              std::int64_t maxTotalPixels = kMaxTotalPixels)
        : reader_(reader), maxTotalPixels_(maxTotalPixels) {}

    // The bitmap a definition value names: the file-name part of the value (after the
    // last "\" or ":") must end in exactly ".bmp" and name a non-empty entry of the
    // archive, else the result is empty. An entry that is not a valid BMP image, or one
    // that would exceed the pixel budget, throws BmpDecodeError and so ends the load.
    PixelBuffer Load(std::string_view value);

    std::int64_t PixelsDecoded() const { return pixels_; }

  private:
    const TSkinReader& reader_;
    std::vector<std::uint8_t> scratch_; // reused for every entry
    std::int64_t maxTotalPixels_;
    std::int64_t pixels_ = 0;
};

// The file-name part of a definition value, or empty when it does not name a .bmp image.
std::string_view BitmapFileName(std::string_view value);

} // namespace skin
