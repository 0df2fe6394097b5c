// The BMP decoder, and what the skin drawing does with every image it accepts: the frame
// operations, stretching, the region builder and the transforms, with parameters taken from
// the input's last bytes. A decoded image has the size its header gives and, for the plain
// 24- and 32-bit forms, exactly the file's pixels; stretching follows its documented rule
// pixel by pixel; a region holds exactly the pixels that are not of the key colour.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "check.h"
#include "skin/data/bmp_decode.h"
#include "skin/data/frame_draw.h"
#include "skin/data/pixel_ops.h"
#include "skin/data/region.h"

namespace {

using namespace skin;
using fuzz::Require;

std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | std::uint32_t{b[at + 1]} << 8;
}
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

// The size the headers give, and for uncompressed 24- and 32-bit rows every pixel as stored.
void CheckAgainstFile(std::span<const std::uint8_t> file, const PixelBuffer& image) {
    const bool core = U32(file, 14) == 12;
    // Core headers hold unsigned 16-bit sizes, the others signed 32-bit ones.
    const std::int64_t width =
        core ? std::int64_t{U16(file, 18)} : std::int64_t{static_cast<std::int32_t>(U32(file, 18))};
    const std::int64_t height =
        core ? std::int64_t{U16(file, 20)} : std::int64_t{static_cast<std::int32_t>(U32(file, 22))};
    const std::int64_t rows = height < 0 ? -height : height;
    Require(image.Width() == width && image.Height() == rows, "bmp: the size of the header");

    const std::uint32_t bpp = U16(file, core ? 24 : 28);
    const std::uint32_t compression = core ? 0 : U32(file, 30);
    if (compression != 0 || (bpp != 24 && bpp != 32)) return;
    const std::size_t offset = U32(file, 10);
    const std::size_t rowBytes = static_cast<std::size_t>((width * bpp + 31) / 32 * 4);
    for (int y = 0; y < image.Height(); ++y) {
        const std::size_t stored = static_cast<std::size_t>(height < 0 ? y : rows - 1 - y);
        const std::uint8_t* row = file.data() + offset + stored * rowBytes;
        for (int x = 0; x < image.Width(); ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * (bpp / 8);
            Require(image.At(x, y) == MakePixel(p[2], p[1], p[0]), "bmp: the file's pixels");
        }
    }
}

// StretchPixels against its rule (pixel_ops.h), computed pixel by pixel: every visible target
// pixel takes the source pixel its index maps to, unless that lies outside the source or has
// the key's colour, where the target keeps its own.
void CheckStretch(const PixelBuffer& src, const Rect& dstRect, const Rect& srcRect,
                  const std::optional<Rect>& clip, std::optional<Pixel> key) {
    PixelBuffer got(40, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            got.Set(x, y, MakePixel(x, y, 0x5A));
    PixelBuffer want = got;
    StretchPixels(got, dstRect, src, srcRect, clip, key);
    if (!dstRect.IsEmpty() && !srcRect.IsEmpty()) {
        Rect to = dstRect.Intersect(want.Bounds());
        if (clip) to = to.Intersect(*clip);
        for (int y = to.top; y < to.bottom; ++y) {
            const std::int64_t sy =
                srcRect.top +
                std::int64_t{StretchSourceIndex(y - std::int64_t{dstRect.top}, srcRect.Height(),
                                                dstRect.Height(), false)};
            for (int x = to.left; x < to.right; ++x) {
                const std::int64_t sx =
                    srcRect.left +
                    std::int64_t{StretchSourceIndex(x - std::int64_t{dstRect.left}, srcRect.Width(),
                                                    dstRect.Width(), true)};
                if (sx < 0 || sy < 0 || sx >= src.Width() || sy >= src.Height()) continue;
                const Pixel p = src.At(static_cast<int>(sx), static_cast<int>(sy));
                if (!key || !SameRgb(p, *key)) want.Set(x, y, p);
            }
        }
    }
    Require(got == want, "stretch: every pixel by the rule");
}

// A region holds the pixels whose colour is not within the key's tolerances, and no others.
void CheckRegion(const PixelBuffer& image, int dx, int dy, Colour key, int tb, int tg, int tr) {
    const std::vector<Rect> rects = RegionFromBitmap(image, dx, dy, key, tb, tg, tr);
    fuzz::RequireBanded(rects);
    PixelBuffer covered(image.Width(), image.Height());
    for (const Rect& r : rects) {
        const Rect at = r.Offset(-dx, -dy);
        Require(at.Intersect(image.Bounds()) == at, "region: inside the bitmap");
        covered.FillRect(at, 1);
    }
    auto within = [](int c, int k, int t) { return t >= 0 && c >= k && c <= std::min(k + t, 255); };
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            const Pixel p = image.At(x, y);
            const bool isKey = within(PixelBlue(p), ColourBlue(key), tb) &&
                               within(PixelGreen(p), ColourGreen(key), tg) &&
                               within(PixelRed(p), ColourRed(key), tr);
            Require((covered.At(x, y) == 1) != isKey, "region: exactly the pixels not of the key");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A million pixels keeps each run within the fuzzer's memory limit; the default limit
    // is larger but checked the same way.
    BmpLimits limits;
    limits.maxPixels = std::int64_t{1} << 20;
    const std::span<const std::uint8_t> input(data, size);
    BmpDecodeResult r = DecodeBmp(input, limits);
    if (!r.ok()) {
        Require(r.image.IsEmpty(), "bmp: a refused file gives no image");
        return 0;
    }
    const PixelBuffer& image = r.image;
    Require(!image.IsEmpty() && image.Width() <= PixelBuffer::kMaxDimension,
            "bmp: an accepted image has pixels");
    CheckAgainstFile(input, image);

    // Drawing parameters from the input's last bytes (signed, so margins and rectangles
    // may be negative or inverted).
    std::int8_t p[20] = {};
    for (std::size_t i = 0; i < 20 && i < size; ++i)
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

    const Rect from{p[12] % 24, p[13] % 24, p[12] % 24 + p[14] % 48, p[13] % 24 + p[15] % 48};
    const std::optional<Rect> stretchClip =
        p[16] & 1 ? std::optional<Rect>(Rect{p[17] % 8, p[18] % 8, 36, 30}) : std::nullopt;
    CheckStretch(image, target, from, stretchClip, std::nullopt);
    CheckStretch(image, target, from, stretchClip, image.At(0, 0));

    if (image.Width() <= 256 && image.Height() <= 256) {
        PixelBuffer built =
            BuildNineSlice(p[6] & 0x3F, p[7] & 0x3F, image, margins, vertical, tile, frames, frame);
        fuzz::RequireBanded(RegionFromBitmap(built, p[0], p[1]));
        if (image.Width() <= 64 && image.Height() <= 64) {
            CheckRegion(image, p[0], p[1], kMagenta, 0, 0, 0);
            CheckRegion(image, 0, 0, ColourFromPixel(image.At(0, 0)), p[2], p[3], p[4]);
        }
        PixelBuffer turned = RotateLeft(image);
        Require(RotateRight(turned) == image, "transforms: a left and a right turn cancel");
        PixelBuffer mirrored = image;
        MirrorLeftRight(mirrored);
        FlipTopBottom(mirrored);
        FlipTopBottom(mirrored);
        MirrorLeftRight(mirrored);
        Require(mirrored == image, "transforms: mirrored and flipped twice is the image");
    }
    return 0;
}
