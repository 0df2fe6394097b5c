// Fuzzes the BMP decoder, and draws every image it accepts with the frame operations and
// the region builder, with parameters taken from the input's first bytes after the image.
#include <cstddef>
#include <cstdint>
#include <span>

#include "skin/data/bmp_decode.h"
#include "skin/data/frame_draw.h"
#include "skin/data/pixel_ops.h"
#include "skin/data/region.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace skin;
    // A million pixels keeps each run within the fuzzer's memory limit; the default limit
    // is larger but checked the same way.
    BmpLimits limits;
    limits.maxPixels = std::int64_t{1} << 20;
    const std::span<const std::uint8_t> input(data, size);
    BmpDecodeResult r = DecodeBmp(input, limits);
    if (!r.ok()) {
        if (!r.image.IsEmpty()) __builtin_trap();
        return 0;
    }
    const PixelBuffer& image = r.image;
    if (image.IsEmpty() || image.Width() > PixelBuffer::kMaxDimension) __builtin_trap();

    // Drawing parameters from the input's last bytes (signed, so margins and rectangles
    // may be negative or inverted).
    std::int8_t p[12] = {};
    for (std::size_t i = 0; i < 12 && i < size; ++i)
        p[i] = static_cast<std::int8_t>(data[size - 1 - i]);
    const Margins margins{p[0], p[1], p[2], p[3]};
    const Rect target{p[4], p[5], p[4] + p[6], p[5] + p[7]};
    const int frames = p[8] % 8, frame = p[9] % 8;
    const bool vertical = p[10] & 1, tile = p[10] & 2, transparent = p[10] & 4;

    PixelBuffer dst(48, 48, 0x123456);
    const Rect clip{p[11] % 16, 0, 40, 40};
    DrawNineSlice(dst, target, image, vertical, tile, transparent, frames, frame, margins, clip);
    DrawThreeSlice(dst, target, image, vertical, transparent, frames, frame, margins);
    DrawStretchedThreePart(dst, target, image, vertical, frames, frame, margins, clip);
    DrawFrameStretched(dst, target, image, transparent, frames, frame);
    DrawFrameCentred(dst, target, image, transparent, frames, frame, clip);
    TransparentCopy(dst, target, image);
    if (image.Width() <= 256 && image.Height() <= 256) {
        PixelBuffer built =
            BuildNineSlice(p[6] & 0x3F, p[7] & 0x3F, image, margins, vertical, tile, frames, frame);
        (void)RegionFromBitmap(built, p[0], p[1]);
        (void)RegionFromBitmap(image, 0, 0, kMagenta, p[2], p[3], p[4]);
        PixelBuffer turned = RotateLeft(image);
        MirrorLeftRight(turned);
        FlipTopBottom(turned);
    }
    return 0;
}
