#pragma once
// What a skin may be and hold. Skins are files users download from strangers; these
// bounds sit far above any real skin, so that a crafted one is refused or clamped
// before it can make the program allocate, loop or overflow without bound.
#include <cstddef>
#include <cstdint>

#include "skin/data/quick_ini.h"

namespace skin {

// A skin file (the compressed archive) and the image it decodes to.
inline constexpr std::size_t kMaxSkinFileBytes = std::size_t{16} << 20;
inline constexpr std::size_t kMaxSkinImageBytes = std::size_t{64} << 20;
// The definition text (a real one is some ten kilobytes).
inline constexpr std::size_t kMaxDefinitionBytes = std::size_t{1} << 20;
// Caption buttons made from [BUTTON...] sections (a window shows a handful), and
// [Colour...] sections read; later ones are ignored.
inline constexpr std::size_t kMaxCaptionButtonSections = 64;
inline constexpr std::size_t kMaxSectionColours = 256;

// Every coordinate, margin, size and count a skin gives lies in this range, as a
// window's coordinates do. Sums of a few thousand such numbers still fit an int, so
// the layout's arithmetic cannot overflow whatever the skin says.
inline constexpr std::int32_t kSkinNumberLimit = 32767;

constexpr std::int32_t ClampSkinNumber(std::int32_t value) {
    return value < -kSkinNumberLimit  ? -kSkinNumberLimit
           : value > kSkinNumberLimit ? kSkinNumberLimit
                                      : value;
}

// ReadInteger for a geometric number or count of a skin: clamped to the range above.
// (Colours and other bit patterns are read with ReadInteger itself.)
inline std::int32_t ReadSkinNumber(const TQuickIni& ini, std::string_view section,
                                   std::string_view key, std::int32_t def) {
    return ClampSkinNumber(ini.ReadInteger(section, key, def));
}

} // namespace skin
