// BMP decoding: every stored format a skin may use, and files that must be refused.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "bitmap_bmp_writer.h"
#include "skin/data/bmp_decode.h"

namespace skin {
namespace {

using testing::BmpFile;
using testing::PackRows;
using testing::WriteBmp;
using Grid = std::vector<std::vector<std::uint32_t>>;

constexpr Pixel M = kMagentaPixel;
constexpr Pixel R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, W = 0xFFFFFF, K = 0;
constexpr Pixel T = 0x123456, S = 0xC0C0C0;

std::vector<Pixel> PixelsOf(const PixelBuffer& image) {
    std::vector<Pixel> out;
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
            out.push_back(image.At(x, y));
    return out;
}

BmpFile Paletted(int bpp, const Grid& indices, std::vector<std::uint32_t> palette,
                 bool topDown = false) {
    BmpFile s;
    s.bpp = static_cast<std::uint16_t>(bpp);
    s.width = static_cast<std::int32_t>(indices[0].size());
    s.height = static_cast<std::int32_t>(indices.size()) * (topDown ? -1 : 1);
    s.clrUsed = static_cast<std::uint32_t>(palette.size());
    s.palette = std::move(palette);
    s.pixels = PackRows(indices, bpp, topDown);
    return s;
}

BmpFile Direct(int bpp, const Grid& values, bool topDown = false) {
    BmpFile s;
    s.bpp = static_cast<std::uint16_t>(bpp);
    s.width = static_cast<std::int32_t>(values[0].size());
    s.height = static_cast<std::int32_t>(values.size()) * (topDown ? -1 : 1);
    s.pixels = PackRows(values, bpp, topDown);
    return s;
}

struct FormatCase {
    std::string name;
    BmpFile file;
    int width;
    std::vector<Pixel> expected; // top-down
};

std::vector<FormatCase> FormatCases() {
    std::vector<FormatCase> cases;
    // 1 bit, 9 wide: a row spans two bytes.
    cases.push_back(
        {"1bpp",
         Paletted(1, {{0, 1, 0, 1, 1, 0, 0, 1, 0}, {1, 1, 1, 0, 0, 0, 1, 0, 1}}, {M, T}),
         9,
         {M, T, M, T, T, M, M, T, M, T, T, T, M, M, M, T, M, T}});
    cases.push_back({"4bpp odd width",
                     Paletted(4, {{0, 1, 2}, {3, 15, 0}}, {R, M, B, G}),
                     3,
                     {R, M, B, G, K, R}}); // index 15 lies past the table: black
    {
        BmpFile s = Paletted(8, {{2, 0, 1}, {1, 2, 0}}, {W, M, T});
        cases.push_back({"8bpp short table", s, 3, {T, W, M, M, T, W}});
    }
    cases.push_back(
        {"8bpp top-down", Paletted(8, {{0, 1}, {1, 1}}, {S, M}, true), 2, {S, M, M, M}});
    {
        BmpFile s = Paletted(8, {{0, 1}, {1, 0}}, {S, M});
        s.gap = 7; // pixel data after a gap, found by the offset
        cases.push_back({"8bpp gap", s, 2, {S, M, M, S}});
    }
    // 16 bits: 5-5-5 by default; 5 bits expand as (v << 3) | (v >> 2), 16 -> 132.
    cases.push_back({"16bpp 555", Direct(16, {{0x7C1F, 0x03E0, 0x4210}}), 1 * 3, {M, G, 0x848484}});
    {
        BmpFile s = Direct(16, {{0xF81F, 0x07E0}, {0x8410, 0x001F}});
        s.compression = 3;
        s.masks = {0xF800, 0x07E0, 0x001F};
        cases.push_back({"16bpp 565 bitfields", s, 2, {M, G, 0x848284, B}});
        s.headerSize = 108; // the masks inside a V4 header
        cases.push_back({"16bpp 565 V4", s, 2, {M, G, 0x848284, B}});
    }
    cases.push_back({"24bpp bottom-up", Direct(24, {{M, R, G}, {B, W, T}}), 3, {M, R, G, B, W, T}});
    cases.push_back(
        {"24bpp top-down", Direct(24, {{M, R, G}, {B, W, T}}, true), 3, {M, R, G, B, W, T}});
    {
        BmpFile s = Direct(24, {{M, T}});
        s.clrUsed = 2; // an optional colour table before 24-bit pixels is skipped
        s.palette = {W, W};
        cases.push_back({"24bpp with table", s, 2, {M, T}});
    }
    // 32 bits: the fourth byte is not alpha and does not reach the buffer.
    cases.push_back({"32bpp rgb",
                     Direct(32, {{0xFFFF00FF, 0x80123456}, {0x00000000, 0x01FFFFFF}}),
                     2,
                     {M, T, K, W}});
    {
        BmpFile s = Direct(32, {{0x00FF00FFu << 8, 0x00123456u << 8}}, true);
        s.compression = 3;
        s.masks = {0xFF000000, 0x00FF0000, 0x0000FF00};
        s.headerSize = 124;
        cases.push_back({"32bpp bitfields V5", s, 2, {M, T}});
    }
    for (std::uint32_t size : {52u, 56u}) {
        BmpFile s = Direct(24, {{M, T}});
        s.headerSize = size;
        cases.push_back({"24bpp header " + std::to_string(size), s, 2, {M, T}});
    }
    {
        BmpFile s = Paletted(8, {{0, 1, 2}}, {T, M, S});
        s.headerSize = 12; // OS/2: 3-byte table entries, as many as fit before the pixels
        cases.push_back({"core 8bpp", s, 3, {T, M, S}});
        BmpFile d = Direct(24, {{M, T}, {R, B}});
        d.headerSize = 12;
        cases.push_back({"core 24bpp", d, 2, {M, T, R, B}});
    }
    return cases;
}

TEST(BitmapDecode, DecodesEveryStoredFormatExactly) {
    for (const auto& c : FormatCases()) {
        SCOPED_TRACE(c.name);
        const auto file = WriteBmp(c.file);
        const BmpDecodeResult r = DecodeBmp(file);
        ASSERT_TRUE(r.ok()) << BmpErrorText(r.error);
        EXPECT_EQ(r.image.Width(), c.width);
        EXPECT_EQ(PixelsOf(r.image), c.expected);
    }
}

TEST(BitmapDecode, EveryTruncationIsRefused) {
    for (const auto& c : FormatCases()) {
        SCOPED_TRACE(c.name);
        const auto file = WriteBmp(c.file);
        for (std::size_t n = 0; n < file.size(); ++n) {
            const BmpDecodeResult r = DecodeBmp(std::span<const std::uint8_t>(file.data(), n));
            ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes";
            EXPECT_TRUE(r.image.IsEmpty());
        }
    }
}

// A valid 2 x 2 24-bit file to corrupt: offsets 18 width, 22 height, 26 planes, 28 bpp,
// 30 compression, 46 colours used, 10 pixel data offset.
std::vector<std::uint8_t> Valid24() {
    return WriteBmp(Direct(24, {{M, T}, {R, B}}));
}

void Poke(std::vector<std::uint8_t>& f, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        f[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

TEST(BitmapDecode, RefusesCorruptHeaders) {
    struct Case {
        const char* name;
        std::size_t at;
        std::uint32_t value;
        int bytes;
        BmpError expected;
    };
    const Case cases[] = {
        {"signature", 0, 'X', 1, BmpError::NotBmp},
        {"header size 64", 14, 64, 4, BmpError::UnsupportedHeader},
        {"header size huge", 14, 0xFFFFFFF0, 4, BmpError::UnsupportedHeader},
        {"width 0", 18, 0, 4, BmpError::BadDimensions},
        {"width negative", 18, 0xFFFFFFFF, 4, BmpError::BadDimensions},
        {"height 0", 22, 0, 4, BmpError::BadDimensions},
        {"planes 2", 26, 2, 2, BmpError::BadDimensions},
        {"width too large", 18, 16385, 4, BmpError::TooLarge},
        {"height most negative", 22, 0x80000000, 4, BmpError::TooLarge},
        {"bpp 2", 28, 2, 2, BmpError::UnsupportedFormat},
        {"bpp 0 (jpeg)", 28, 0, 2, BmpError::UnsupportedFormat},
        {"compression png", 30, 5, 4, BmpError::UnsupportedFormat},
        {"rle8 with 24 bits", 30, 1, 4, BmpError::UnsupportedFormat},
        {"bitfields with 24 bits", 30, 3, 4, BmpError::UnsupportedFormat},
        {"offset inside header", 10, 40, 4, BmpError::BadOffset},
        {"offset past the end", 10, 0xFFFFFFFF, 4, BmpError::BadOffset},
        {"offset one late", 10, 55, 4, BmpError::Truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = Valid24();
        Poke(file, c.at, c.value, c.bytes);
        EXPECT_EQ(DecodeBmp(file).error, c.expected);
    }
}

TEST(BitmapDecode, RefusesBadTablesAndMasks) {
    struct Case {
        const char* name;
        BmpFile file;
        BmpError expected;
    };
    std::vector<Case> cases;
    {
        BmpFile s = Paletted(8, {{0, 1}}, {});
        s.headerSize = 12; // no room at all for a table
        cases.push_back({"core table missing", s, BmpError::BadColourTable});
        BmpFile t = Paletted(8, {{0, 1}}, {S, M});
        t.clrUsed = 3; // announces more entries than lie before the pixels
        cases.push_back({"table past offset", t, BmpError::BadColourTable});
        t.clrUsed = 0; // no count means a full table of 256 entries
        cases.push_back({"full table missing", t, BmpError::BadColourTable});
    }
    const std::array<std::uint32_t, 3> bad[] = {
        {0xF800, 0xF800, 0x001F},  // overlapping
        {0xF800, 0x07E0, 0},       // empty
        {0xFF80, 0x007E, 0x0001},  // 9 bits
        {0xA800, 0x07E0, 0x001F},  // not contiguous
        {0xF8000, 0x07E0, 0x001F}, // outside 16 bits
    };
    for (const auto& m : bad) {
        BmpFile s = Direct(16, {{0x1234, 0x5678}});
        s.compression = 3;
        s.masks = m;
        cases.push_back({"masks", s, BmpError::BadMasks});
    }
    {
        BmpFile s = Paletted(8, {{0, 1}}, {S, M}, true);
        s.compression = 1; // RLE rows are bottom-up only
        cases.push_back({"top-down rle", s, BmpError::UnsupportedFormat});
        BmpFile c = Direct(16, {{0x1234}});
        c.headerSize = 12;
        cases.push_back({"core 16bpp", c, BmpError::UnsupportedFormat});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeBmp(WriteBmp(c.file)).error, c.expected);
    }
}

TEST(BitmapDecode, LimitsThePixelCount) {
    const auto file = Valid24();
    EXPECT_EQ(DecodeBmp(file, BmpLimits{3}).error, BmpError::TooLarge);
    EXPECT_TRUE(DecodeBmp(file, BmpLimits{4}).ok());
    // An RLE image of a few bytes may announce any size; the limit still applies.
    BmpFile s = Paletted(8, {{0}}, {S});
    s.compression = 1;
    s.width = 16384;
    s.height = 16384;
    s.pixels = {0, 1};
    EXPECT_EQ(DecodeBmp(WriteBmp(s)).error, BmpError::TooLarge);
}

BmpFile Rle(int bpp, int width, int height, std::vector<std::uint8_t> stream,
            std::vector<std::uint32_t> palette) {
    BmpFile s;
    s.bpp = static_cast<std::uint16_t>(bpp);
    s.compression = bpp == 8 ? 1 : 2;
    s.width = width;
    s.height = height;
    s.clrUsed = static_cast<std::uint32_t>(palette.size());
    s.palette = std::move(palette);
    s.pixels = std::move(stream);
    return s;
}

TEST(BitmapDecode, DecodesRle8WithRunsAbsoluteDeltaAndSkippedPixels) {
    const auto s = Rle(8, 5, 3,
                       {
                           0, 3, 2, 3, 2, 0, // absolute: 2 3 2, padded to an even length
                           2, 1,             // run: 1 1
                           0, 0,             // end of line
                           0, 2, 3, 1,       // delta: right 3, up 1 (skips row 1)
                           1, 3,             // run: 3
                           0, 1,             // end of bitmap
                           9, 9,             // never read
                       },
                       {T, M, R, B});
    const BmpDecodeResult r = DecodeBmp(WriteBmp(s));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(PixelsOf(r.image), (std::vector<Pixel>{K, K, K, B, K, K, K, K, K, K, R, B, R, M, M}));
}

TEST(BitmapDecode, DecodesRle4AndCutsRunsAtTheRightEdge) {
    const auto s = Rle(4, 5, 2,
                       {
                           4, 0x12,          // 1 2 1 2
                           0, 3, 0x31, 0x20, // absolute 3 1 2: only the 3 fits
                           0, 0,             // end of line
                           9, 0x33,          // a run of 9 on a 5-pixel row
                           // the file ends without an end-of-bitmap code
                       },
                       {T, M, R, B});
    const BmpDecodeResult r = DecodeBmp(WriteBmp(s));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(PixelsOf(r.image), (std::vector<Pixel>{B, B, B, B, B, M, R, M, R, B}));
}

TEST(BitmapDecode, LoadBmpThrowsTheDecodeError) {
    auto file = Valid24();
    EXPECT_EQ(LoadBmp(file).Width(), 2);
    file[0] = 'X';
    try {
        LoadBmp(file);
        FAIL() << "no exception";
    } catch (const BmpDecodeError& e) {
        EXPECT_EQ(e.error(), BmpError::NotBmp);
    }
}

} // namespace
} // namespace skin
