#include "skin/data/colour.h"

#include <algorithm>
#include <cstdint>

namespace skin {

Colour ResolveColour(Colour c, const ISystemMetrics& system) {
    return IsSystemColour(c) ? system.SysColour(static_cast<int>(c & 0xFF)) & 0xFFFFFFu : c;
}

Colour ColourMix(Colour c1, Colour c2, int weight, const ISystemMetrics& system) {
    c1 = ResolveColour(c1, system);
    c2 = ResolveColour(c2, system);
    // 64 bits: a skin may pass any weight, and the product must not overflow.
    const std::int64_t scale = weight < 100 ? 100 : 1000;
    const std::int64_t w = weight;
    const auto mix = [&](int a, int b) {
        const std::int64_t v = (a * w + b * (scale - w) + scale / 2) / scale;
        return static_cast<int>(v & 0xFF);
    };
    return MakeColour(mix(ColourRed(c1), ColourRed(c2)), mix(ColourGreen(c1), ColourGreen(c2)),
                      mix(ColourBlue(c1), ColourBlue(c2)));
}

int SaturationValue(Colour c) {
    const int r = ColourRed(c), g = ColourGreen(c), b = ColourBlue(c);
    const int hi = std::max({r, g, b});
    const int lo = std::min({r, g, b});
    if (hi < 160) return 200;
    // Round half to even, in integers.
    const int num = 255 * (hi - lo);
    int q = num / hi;
    const int twiceRest = 2 * (num % hi);
    if (twiceRest > hi || (twiceRest == hi && (q & 1) != 0)) ++q;
    return q;
}

} // namespace skin
