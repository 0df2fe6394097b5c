#include "skin/data/bmp_decode.h"

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

// stb_image decodes the uncompressed pixel formats. It is third-party code compiled with
// its own conventions, so this project's warnings are switched off for it alone; only its
// BMP reader is built, with all functions static to this file.
#define STBI_ONLY_BMP
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_MAX_DIMENSIONS 16384
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#if __has_include(<stb_image.h>)
#include <stb_image.h>
#else
#include <stb/stb_image.h>
#endif
#pragma GCC diagnostic pop

namespace skin {

namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;

std::uint16_t U16(Bytes b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
std::uint32_t U32(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
           (static_cast<std::uint32_t>(b[at + 2]) << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// What the headers say, checked against the file.
struct Layout {
    int width = 0;
    int height = 0;             // rows, always positive
    std::int32_t rawHeight = 0; // as stored: negative for top-down rows
    int bpp = 0;
    std::uint32_t compression = kBiRgb;
    std::array<std::uint32_t, 3> masks{}; // red, green, blue for BI_BITFIELDS
    std::vector<Pixel> palette;           // 2^bpp entries for bpp <= 8, black past the table
    std::size_t dataOffset = 0;
};

// A mask of 1 to 8 contiguous bits inside the pixel.
bool GoodMask(std::uint32_t mask, int bpp) {
    if (mask == 0 || std::popcount(mask) > 8) return false;
    if (bpp == 16 && mask > 0xFFFF) return false;
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

BmpError ReadLayout(Bytes file, const BmpLimits& limits, Layout& out) {
    if (file.size() < kFileHeaderSize + 4 || file[0] != 'B' || file[1] != 'M')
        return BmpError::NotBmp;
    const std::uint32_t headerSize = U32(file, kFileHeaderSize);
    const bool core = headerSize == 12;
    if (!core && headerSize != 40 && headerSize != 52 && headerSize != 56 && headerSize != 108 &&
        headerSize != 124)
        return BmpError::UnsupportedHeader;
    if (file.size() < kFileHeaderSize + headerSize) return BmpError::Truncated;

    const std::size_t h = kFileHeaderSize;
    std::int64_t width, height;
    std::uint32_t planes, clrUsed = 0;
    if (core) {
        width = U16(file, h + 4);
        height = U16(file, h + 6);
        planes = U16(file, h + 8);
        out.bpp = U16(file, h + 10);
    } else {
        width = static_cast<std::int32_t>(U32(file, h + 4));
        height = static_cast<std::int32_t>(U32(file, h + 8));
        planes = U16(file, h + 12);
        out.bpp = U16(file, h + 14);
        out.compression = U32(file, h + 16);
        clrUsed = U32(file, h + 32);
    }
    if (planes != 1 || width <= 0 || height == 0) return BmpError::BadDimensions;
    const std::int64_t rows = height < 0 ? -height : height;
    if (width > PixelBuffer::kMaxDimension || rows > PixelBuffer::kMaxDimension ||
        width * rows > limits.maxPixels)
        return BmpError::TooLarge;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(rows);
    out.rawHeight = static_cast<std::int32_t>(height);

    const int bpp = out.bpp;
    switch (out.compression) {
    case kBiRgb:
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
            return BmpError::UnsupportedFormat;
        if (core && bpp == 16) return BmpError::UnsupportedFormat;
        break;
    case kBiRle8:
    case kBiRle4:
        // RLE images are bottom-up by definition.
        if (bpp != (out.compression == kBiRle8 ? 8 : 4) || height < 0)
            return BmpError::UnsupportedFormat;
        break;
    case kBiBitfields:
        if (bpp != 16 && bpp != 32) return BmpError::UnsupportedFormat;
        break;
    default:
        return BmpError::UnsupportedFormat;
    }

    // The colour masks of BI_BITFIELDS follow a 40-byte header; larger headers hold them.
    std::size_t tableStart = h + headerSize;
    if (out.compression == kBiBitfields) {
        const std::size_t at = h + kInfoHeaderSize;
        if (headerSize == kInfoHeaderSize) tableStart += 12;
        if (file.size() < at + 12) return BmpError::Truncated;
        for (std::size_t i = 0; i < 3; ++i)
            out.masks[i] = U32(file, at + 4 * i);
        for (std::uint32_t m : out.masks)
            if (!GoodMask(m, bpp)) return BmpError::BadMasks;
        if ((out.masks[0] & out.masks[1]) || (out.masks[1] & out.masks[2]) ||
            (out.masks[0] & out.masks[2]))
            return BmpError::BadMasks;
    }

    const std::uint32_t offset = U32(file, 10);
    if (offset < tableStart || offset > file.size()) return BmpError::BadOffset;
    out.dataOffset = offset;

    if (bpp <= 8) {
        const std::size_t entrySize = core ? 3 : 4;
        const std::size_t maxEntries = std::size_t{1} << bpp;
        // The core header has no count: its table fills the room before the pixels.
        std::size_t count =
            core ? std::min(maxEntries, (offset - tableStart) / entrySize)
                 : (clrUsed == 0 ? maxEntries : std::min<std::size_t>(clrUsed, maxEntries));
        if (count == 0 || tableStart + count * entrySize > offset) return BmpError::BadColourTable;
        out.palette.assign(maxEntries, 0);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t at = tableStart + i * entrySize;
            out.palette[i] = MakePixel(file[at + 2], file[at + 1], file[at]);
        }
    }

    if (out.compression == kBiRgb || out.compression == kBiBitfields) {
        const std::int64_t rowBytes = (width * bpp + 31) / 32 * 4;
        if (static_cast<std::int64_t>(file.size() - offset) < rowBytes * rows)
            return BmpError::Truncated;
    }
    return BmpError::None;
}

// Decodes an RLE8 or RLE4 stream into a zero-filled (black) bottom-up image.
void DecodeRle(Bytes file, const Layout& l, PixelBuffer& image) {
    const bool rle4 = l.compression == kBiRle4;
    std::size_t pos = l.dataOffset;
    const std::size_t end = file.size();
    std::int64_t x = 0, y = 0; // y counts rows from the bottom
    const auto put = [&](unsigned index) {
        if (x < l.width && y < l.height)
            image.RowUnchecked(static_cast<int>(l.height - 1 - y))[x] = l.palette[index];
        ++x;
    };
    while (pos + 2 <= end && y < l.height) {
        const unsigned count = file[pos], value = file[pos + 1];
        pos += 2;
        if (count > 0) {
            for (unsigned i = 0; i < count; ++i)
                put(rle4 ? ((i & 1) ? value & 0x0F : value >> 4) : value);
            continue;
        }
        if (value == 0) { // end of line
            x = 0;
            ++y;
        } else if (value == 1) { // end of bitmap
            break;
        } else if (value == 2) { // move right and up
            if (pos + 2 > end) break;
            x += file[pos];
            y += file[pos + 1];
            pos += 2;
        } else { // absolute run of `value` pixels, padded to an even number of bytes
            const std::size_t bytes = rle4 ? (value + 1) / 2 : value;
            if (pos + bytes > end) break;
            for (unsigned i = 0; i < value; ++i) {
                const unsigned byte = file[pos + (rle4 ? i / 2 : i)];
                put(rle4 ? ((i & 1) ? byte & 0x0F : byte >> 4) : byte);
            }
            pos += bytes + (bytes & 1);
        }
    }
}

// Writes the image as the plain form stb reads: a 40-byte header, the masks, a full colour
// table and the pixel rows. stb takes the table size from the data offset and cannot skip
// a gap before the pixels; the normal form gives it neither problem.
std::vector<std::uint8_t> Normalise(Bytes file, const Layout& l) {
    const std::size_t rowBytes = (static_cast<std::size_t>(l.width) * l.bpp + 31) / 32 * 4;
    const std::size_t pixelBytes = rowBytes * static_cast<std::size_t>(l.height);
    const std::size_t offset = kFileHeaderSize + kInfoHeaderSize +
                               (l.compression == kBiBitfields ? 12 : 0) + l.palette.size() * 4;
    std::vector<std::uint8_t> out;
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    Put32(out, static_cast<std::uint32_t>(offset + pixelBytes));
    Put32(out, 0);
    Put32(out, static_cast<std::uint32_t>(offset));
    Put32(out, kInfoHeaderSize);
    Put32(out, static_cast<std::uint32_t>(l.width));
    Put32(out, static_cast<std::uint32_t>(l.rawHeight));
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(l.bpp));
    Put32(out, l.compression);
    for (int i = 0; i < 5; ++i)
        Put32(out, 0);
    if (l.compression == kBiBitfields)
        for (std::uint32_t m : l.masks)
            Put32(out, m);
    for (Pixel p : l.palette)
        Put32(out, p); // B, G, R, 0 in memory order
    const auto* pixels = file.data() + l.dataOffset;
    out.insert(out.end(), pixels, pixels + pixelBytes);
    return out;
}

} // namespace

const char* BmpErrorText(BmpError error) {
    switch (error) {
    case BmpError::None:
        return "no error";
    case BmpError::NotBmp:
        return "not a BMP file";
    case BmpError::UnsupportedHeader:
        return "unsupported BMP header";
    case BmpError::BadDimensions:
        return "bad BMP dimensions";
    case BmpError::TooLarge:
        return "BMP image too large";
    case BmpError::UnsupportedFormat:
        return "unsupported BMP pixel format";
    case BmpError::BadColourTable:
        return "bad BMP colour table";
    case BmpError::BadMasks:
        return "bad BMP colour masks";
    case BmpError::BadOffset:
        return "bad BMP pixel data offset";
    case BmpError::Truncated:
        return "truncated BMP file";
    }
    return "unknown BMP error";
}

BmpDecodeResult DecodeBmp(Bytes file, const BmpLimits& limits) {
    BmpDecodeResult result;
    Layout layout;
    result.error = ReadLayout(file, limits, layout);
    if (!result.ok()) return result;

    PixelBuffer image(layout.width, layout.height);
    if (layout.compression == kBiRle8 || layout.compression == kBiRle4) {
        DecodeRle(file, layout, image);
        result.image = std::move(image);
        return result;
    }

    const std::vector<std::uint8_t> plain = Normalise(file, layout);
    if (plain.size() > static_cast<std::size_t>(INT_MAX)) {
        result.error = BmpError::TooLarge;
        return result;
    }
    int w = 0, h = 0, channels = 0;
    stbi_uc* rgb =
        stbi_load_from_memory(plain.data(), static_cast<int>(plain.size()), &w, &h, &channels, 3);
    if (rgb == nullptr || w != layout.width || h != layout.height) {
        // The checks above leave stb nothing to refuse; kept as a guard.
        stbi_image_free(rgb);
        result.error = BmpError::UnsupportedFormat;
        return result;
    }
    const stbi_uc* s = rgb;
    for (int y = 0; y < h; ++y) {
        Pixel* row = image.RowUnchecked(y);
        for (int x = 0; x < w; ++x, s += 3)
            row[x] = MakePixel(s[0], s[1], s[2]);
    }
    stbi_image_free(rgb);
    result.image = std::move(image);
    return result;
}

BmpDecodeError::BmpDecodeError(BmpError error)
    : std::runtime_error(BmpErrorText(error)), error_(error) {}

PixelBuffer LoadBmp(Bytes file, const BmpLimits& limits) {
    BmpDecodeResult r = DecodeBmp(file, limits);
    if (!r.ok()) throw BmpDecodeError(r.error);
    return std::move(r.image);
}

} // namespace skin
