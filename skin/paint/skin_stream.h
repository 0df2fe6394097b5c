#pragma once
// The stored form of the skin component's "SkinStream" value in a window's resource:
// a signed 32-bit little-endian byte count n, followed by n bytes of raw skin file when
// n > 0 (only the count when n is 0). The count is always written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace skin {

// Appends the stored form of `raw` to `out`. A skin larger than a signed 32-bit count can
// say is refused with std::length_error before anything is appended.
void WriteSkinStream(std::span<const std::uint8_t> raw, std::vector<std::uint8_t>& out);

// Reads one stored value from the front of `stored` into `raw` (emptied for a count of
// 0 or below). Returns the number of bytes the value takes, or nullopt, leaving `raw`
// unchanged, when the count is cut short or announces more bytes than `stored` holds.
std::optional<std::size_t> ReadSkinStream(std::span<const std::uint8_t> stored,
                                          std::vector<std::uint8_t>& raw);

} // namespace skin
