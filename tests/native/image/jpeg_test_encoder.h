#pragma once
// Writes small JPEG files with libjpeg for the decoder tests.
#include <cstdint>
#include <functional>
#include <vector>

namespace qf::image::testing {

enum class JpegKind { Rgb, Gray, Cmyk, Progressive };

// One sample per component and pixel: 3 for Rgb and Progressive (R, G, B), 1 for Gray,
// 4 for Cmyk (stored inverted, as Adobe files are).
using SampleFunction = std::function<void(int x, int y, std::uint8_t* samples)>;

std::vector<std::uint8_t> EncodeJpeg(int width, int height, JpegKind kind,
                                     const SampleFunction& samples, int quality = 95);

// Quadrants red, green, blue and white: a picture whose colours are easy to check.
std::vector<std::uint8_t> QuadrantJpeg(int width, int height, JpegKind kind = JpegKind::Rgb);

} // namespace qf::image::testing
