#include "skin/paint/skin_stream.h"

#include <limits>
#include <stdexcept>

namespace skin {

void WriteSkinStream(std::span<const std::uint8_t> raw, std::vector<std::uint8_t>& out) {
    if (raw.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw std::length_error("skin too large for the stored skin stream");
    const auto count = static_cast<std::uint32_t>(raw.size());
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<std::uint8_t>(count >> shift));
    out.insert(out.end(), raw.begin(), raw.end());
}

std::optional<std::size_t> ReadSkinStream(std::span<const std::uint8_t> stored,
                                          std::vector<std::uint8_t>& raw) {
    constexpr std::size_t kCountSize = 4;
    if (stored.size() < kCountSize) return std::nullopt;
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kCountSize; ++i)
        bits |= static_cast<std::uint32_t>(stored[i]) << (8 * i);
    const auto count = static_cast<std::int32_t>(bits);
    if (count <= 0) {
        raw.clear();
        return kCountSize;
    }
    // The count comes from a resource: never trust it beyond the bytes that are there.
    if (static_cast<std::size_t>(count) > stored.size() - kCountSize) return std::nullopt;
    raw.assign(stored.begin() + kCountSize, stored.begin() + kCountSize + count);
    return kCountSize + static_cast<std::size_t>(count);
}

} // namespace skin
