#include "skin/data/skin_objects.h"

#include <string_view>
#include <utility>

namespace skin {

TDataSkinObject::TDataSkinObject(std::string objectName) : name(std::move(objectName)) {}

int TDataSkinObject::FrameWidth() const {
    return frameCount > 0 ? bitmap.Width() / frameCount : 0;
}

PixelBuffer BuiltinTrackBitmap(bool vertical) {
    // One character per pixel, rows from the top, in the 16-colour palette's digits.
    static constexpr std::string_view kTrack[] = {
        "88777777777777ff",
        "88ffffffffffffff",
        "78ffffffffffffff",
        "88ffffffffffffff",
    };
    static constexpr std::string_view kTrackVert[] = {
        "8878", "8888", "7fff", "7fff", "7fff", "7fff", "7fff", "7fff",
        "7fff", "7fff", "7fff", "7fff", "7fff", "7fff", "ffff", "ffff",
    };
    auto pixel = [](char digit) {
        switch (digit) {
        case '8':
            return MakePixel(0xC0, 0xC0, 0xC0);
        case '7':
            return MakePixel(0x80, 0x80, 0x80);
        default:
            return MakePixel(0xFF, 0xFF, 0xFF);
        }
    };
    const std::string_view* rows = vertical ? kTrackVert : kTrack;
    const int height = vertical ? 16 : 4;
    const int width = static_cast<int>(rows[0].size());
    PixelBuffer bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bitmap.Set(x, y, pixel(rows[y][static_cast<size_t>(x)]));
    return bitmap;
}

} // namespace skin
