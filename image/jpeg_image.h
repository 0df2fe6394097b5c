#pragma once
// JPEG decoding over libjpeg into 32-bit pixels.
//
// Pixels come out as a top-down 32-bit DIB wants them: rows from the top, each pixel the
// bytes B, G, R, A in memory, i.e. 0xAARRGGBB on a little-endian machine, alpha 255.
// Grayscale, YCbCr, RGB, CMYK and YCCK pictures, baseline and progressive, are accepted.
//
// Every failure is returned, never raised: libjpeg's fatal errors are caught (it would
// otherwise end the process), and so are its warnings about damaged data, so a truncated
// or corrupt file is an error rather than a half-grey picture. Sizes are checked before
// any pixel memory is taken.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace qf::image {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width * height, row after row

    std::uint32_t At(int x, int y) const {
        return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                      static_cast<std::size_t>(x)];
    }
};

struct JpegLimits {
    int maxWidth = 8192;
    int maxHeight = 8192;
    std::uint64_t maxPixels = std::uint64_t{32} << 20; // 128 MiB of output
    std::size_t maxInputBytes = std::size_t{64} << 20;
    // Progressive files may repeat scans without end; each costs a pass over the picture.
    int maxScans = 256;
    // Working memory of libjpeg itself (coefficient buffers of progressive files).
    long maxDecoderMemory = 256L << 20;
};

enum class JpegError {
    None,
    Empty,       // no bytes at all
    TooLarge,    // width, height, pixel count, input or scan count beyond the limits
    Corrupt,     // not a JPEG, damaged or truncated data (libjpeg's message in `message`)
    Unsupported, // a colour space without a way to RGB
};

struct JpegResult {
    Picture picture; // empty unless ok()
    JpegError error = JpegError::None;
    std::string message; // libjpeg's or our own words, for logs and tests
    bool ok() const { return error == JpegError::None; }
};

JpegResult DecodeJpeg(std::span<const std::uint8_t> data, const JpegLimits& limits = {});

} // namespace qf::image
