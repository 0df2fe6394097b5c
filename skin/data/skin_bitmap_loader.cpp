#include "skin/data/skin_bitmap_loader.h"

#include <algorithm>

namespace skin {

std::string_view BitmapFileName(std::string_view value) {
    const size_t separator = value.find_last_of("\\:");
    std::string_view file =
        separator == std::string_view::npos ? value : value.substr(separator + 1);
    const size_t dot = file.rfind('.');
    // Exactly ".bmp": the entry names are lower case, and ".BMP" is not looked up.
    if (file.empty() || dot == std::string_view::npos || file.substr(dot) != ".bmp") return {};
    return file;
}

PixelBuffer SkinBitmapLoader::Load(std::string_view value) {
    const std::string_view file = BitmapFileName(value);
    if (file.empty()) return {};
    reader_.ExtractByName(file, scratch_);
    if (scratch_.empty()) return {};
    BmpLimits limits;
    limits.maxPixels = std::min(limits.maxPixels, maxTotalPixels_ - pixels_);
    if (limits.maxPixels <= 0) throw BmpDecodeError(BmpError::TooLarge);
    PixelBuffer bitmap = LoadBmp(scratch_, limits);
    pixels_ += std::int64_t{bitmap.Width()} * bitmap.Height();
    return bitmap;
}

} // namespace skin
