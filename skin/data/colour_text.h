#pragma once
// Colour values written as text in a skin definition ("255,128,0", "255 128 0").
#include <cstdint>
#include <string_view>

namespace skin {

// Reads up to three decimal components (red, green, blue) from `text`.
// Each digit run ended by a non-digit is the next component; a run at the
// very end counts only as the third component. Runs too large for a signed
// 32-bit integer are skipped, components not read are 0, and each component
// keeps its low 8 bits. An empty (or all-blank) text gives `def`.
std::uint32_t ParseColourText(std::string_view text, std::uint32_t def);

} // namespace skin
