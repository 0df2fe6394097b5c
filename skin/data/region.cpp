#include "skin/data/region.h"

#include <algorithm>
#include <utility>

namespace skin {

namespace {

// The inclusive range of one component that counts as key.
struct KeyRange {
    int low;
    int high;
    bool Has(int v) const { return v >= low && v <= high; }
};

KeyRange RangeOf(int component, int tolerance) {
    // Tolerances come from callers' numbers; summed in 64 bits and capped at 255.
    const long long high = std::min<long long>(static_cast<long long>(component) + tolerance, 255);
    return KeyRange{component, static_cast<int>(high)};
}

} // namespace

std::vector<Rect> RegionFromBitmap(const PixelBuffer& bitmap, int xOffset, int yOffset, Colour key,
                                   int toleranceBlue, int toleranceGreen, int toleranceRed) {
    const KeyRange red = RangeOf(ColourRed(key), toleranceRed);
    const KeyRange green = RangeOf(ColourGreen(key), toleranceGreen);
    const KeyRange blue = RangeOf(ColourBlue(key), toleranceBlue);
    const auto isKey = [&](Pixel p) {
        return red.Has(PixelRed(p)) && green.Has(PixelGreen(p)) && blue.Has(PixelBlue(p));
    };

    std::vector<Rect> out;
    // The current band: its first row and its spans of non-key pixels.
    std::vector<std::pair<int, int>> band, row;
    int bandTop = 0;
    const auto flush = [&](int bandBottom) {
        for (const auto& [l, r] : band)
            out.push_back(Rect{l + xOffset, bandTop + yOffset, r + xOffset, bandBottom + yOffset});
    };
    for (int y = 0; y < bitmap.Height(); ++y) {
        row.clear();
        const Pixel* p = bitmap.RowUnchecked(y);
        for (int x = 0; x < bitmap.Width();) {
            if (isKey(p[x])) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < bitmap.Width() && !isKey(p[x]))
                ++x;
            row.emplace_back(start, x);
        }
        // Rows with the same spans as the band above extend it, as the platform's regions
        // merge such bands.
        if (y > 0 && row == band) continue;
        flush(y);
        std::swap(band, row);
        bandTop = y;
    }
    flush(bitmap.Height());
    return out;
}

} // namespace skin
