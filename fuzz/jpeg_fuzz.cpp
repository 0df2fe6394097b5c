// Decodes arbitrary bytes as the about box picture would be.
#include "image/jpeg_image.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qf::image::JpegLimits limits;
    limits.maxPixels = std::uint64_t{4} << 20; // keeps each run small
    auto result = qf::image::DecodeJpeg({data, size}, limits);
    (void)result;
    return 0;
}
