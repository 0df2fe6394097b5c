#pragma once
// Colour numbers of the skin engine and the arithmetic on them.
//
// A colour number is 32 bits: 0x00BBGGRR for a plain colour, or, with the top bit set,
// the system colour whose index is the low byte (skins write 0xFF0000nn).
#include <cstdint>

#include "skin/data/system_colours.h"

namespace skin {

using Colour = std::uint32_t;

constexpr Colour kWhite = 0xFFFFFFu;
constexpr Colour kBlack = 0x000000u;
constexpr Colour kMagenta = 0xFF00FFu;

constexpr Colour MakeColour(int r, int g, int b) {
    return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int ColourRed(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int ColourGreen(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int ColourBlue(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

constexpr bool IsSystemColour(Colour c) {
    return (c & 0x80000000u) != 0;
}
// The colour number of system colour `index` (kSysButtonFace -> 0xFF00000F).
constexpr Colour SystemColour(int index) {
    return 0xFF000000u | (static_cast<Colour>(index) & 0xFFu);
}

// A plain colour: a system colour number becomes the platform's current value of
// system colour (number AND 0xFF); a plain colour is returned as it is.
Colour ResolveColour(Colour c, const ISystemMetrics& system);

// Mixes c1 and c2 (system colours resolved first). Below 100, `weight` is the percentage
// of c1; from 100 up it is c1's share in thousandths (150 gives 15 % of c1, 85 % of c2).
// Each component is rounded half up and reduced to its low 8 bits.
Colour ColourMix(Colour c1, Colour c2, int weight, const ISystemMetrics& system);

// How saturated a colour is, 0..255: 255 x (max - min) / max of its components, rounded
// half to even, when some component is 160 or more; for darker colours the constant 200.
// The colour is taken as plain (its top byte is ignored).
int SaturationValue(Colour c);

} // namespace skin
