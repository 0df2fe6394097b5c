// JPEG decoding: the about box picture, the colour spaces and coding modes, and the files
// that must be refused without harm.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "image/jpeg_image.h"
#include "jpeg_test_encoder.h"

namespace qf::image {
namespace {

using testing::EncodeJpeg;
using testing::JpegKind;
using testing::QuadrantJpeg;

std::vector<std::uint8_t> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Channels of 0xAARRGGBB within a tolerance: JPEG is lossy.
void ExpectNear(std::uint32_t pixel, std::uint32_t want, int tolerance, const char* where) {
    for (int shift : {0, 8, 16}) {
        int got = static_cast<int>((pixel >> shift) & 0xFF),
            expected = static_cast<int>((want >> shift) & 0xFF);
        EXPECT_NEAR(got, expected, tolerance)
            << where << ": pixel " << std::hex << pixel << " want " << want;
    }
    EXPECT_EQ(pixel >> 24, 0xFFu) << where << ": alpha";
}

TEST(JpegDecode, AboutPictureIsTheDrawnScene) {
    std::vector<std::uint8_t> file = ReadFile(QF_ABOUT_PICTURE);
    ASSERT_FALSE(file.empty()) << QF_ABOUT_PICTURE;
    JpegResult r = DecodeJpeg(file);
    ASSERT_TRUE(r.ok()) << r.message;
    const Picture& p = r.picture;
    ASSERT_EQ(p.width, 130);
    ASSERT_EQ(p.height, 114);
    ASSERT_EQ(p.pixels.size(), 130u * 114u);
    for (std::uint32_t px : p.pixels)
        ASSERT_EQ(px >> 24, 0xFFu);
    // The sun (pale yellow), the dusk sky at the top right, the deep water at the bottom.
    ExpectNear(p.At(91, 46), 0xFFECBE, 24, "sun");
    ExpectNear(p.At(125, 3), 0x3C4C8E, 24, "sky");
    auto blue = [](std::uint32_t px) {
        return static_cast<int>(px & 0xFF) - static_cast<int>((px >> 16) & 0xFF);
    };
    EXPECT_GT(blue(p.At(10, 110)), 40) << "water is blue";
}

struct ColourCase {
    const char* name;
    JpegKind kind;
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
};

class JpegColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(JpegColours, QuadrantsComeOutAsDrawn) {
    const ColourCase& c = GetParam();
    JpegResult r = DecodeJpeg(QuadrantJpeg(32, 24, c.kind));
    ASSERT_TRUE(r.ok()) << r.message;
    ASSERT_EQ(r.picture.width, 32);
    ASSERT_EQ(r.picture.height, 24);
    // Well inside each quadrant, away from the blur at the seams.
    ExpectNear(r.picture.At(4, 4), c.topLeft, 12, "top left");
    ExpectNear(r.picture.At(27, 4), c.topRight, 12, "top right");
    ExpectNear(r.picture.At(4, 19), c.bottomLeft, 12, "bottom left");
    ExpectNear(r.picture.At(27, 19), c.bottomRight, 12, "bottom right");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegColours,
    ::testing::Values(ColourCase{"rgb", JpegKind::Rgb, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
                      ColourCase{"progressive", JpegKind::Progressive, 0xFF0000, 0x00FF00, 0x0000FF,
                                 0xFFFFFF},
                      // Gray levels of red, green, blue and white, as the encoder wrote them.
                      ColourCase{"gray", JpegKind::Gray, 0x4C4C4C, 0x959595, 0x1C1C1C, 0xFFFFFF},
                      ColourCase{"cmyk", JpegKind::Cmyk, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(JpegDecode, OddSizesKeepEveryRow) {
    // 1 x 1 and a width that is no multiple of the 16-pixel blocks.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 3}}) {
        JpegResult r = DecodeJpeg(EncodeJpeg(w, h, JpegKind::Rgb, [](int, int y, std::uint8_t* s) {
            s[0] = 0, s[1] = 0, s[2] = y == 0 ? 0 : 255;
        }));
        ASSERT_TRUE(r.ok()) << r.message;
        EXPECT_EQ(r.picture.width, w);
        EXPECT_EQ(r.picture.height, h);
        ASSERT_EQ(r.picture.pixels.size(), static_cast<size_t>(w * h));
        ExpectNear(r.picture.At(w - 1, h - 1), h == 1 ? 0 : 0x0000FF, 40, "last pixel");
    }
}

// Puts a new width and height into the frame header (SOF0 or SOF2) of a file.
std::vector<std::uint8_t> WithSize(std::vector<std::uint8_t> file, unsigned width,
                                   unsigned height) {
    for (size_t i = 2; i + 9 < file.size(); ++i) {
        if (file[i] == 0xFF && (file[i + 1] == 0xC0 || file[i + 1] == 0xC2)) {
            file[i + 5] = static_cast<std::uint8_t>(height >> 8),
                     file[i + 6] = static_cast<std::uint8_t>(height);
            file[i + 7] = static_cast<std::uint8_t>(width >> 8),
                     file[i + 8] = static_cast<std::uint8_t>(width);
            return file;
        }
    }
    ADD_FAILURE() << "no frame header";
    return file;
}

// The file with `bytes` written from `at` bytes after the start of its first marker FF `marker`
// (at 1 is the marker's code, at 2 its segment length).
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> file, std::uint8_t marker, size_t at,
                                  std::initializer_list<std::uint8_t> bytes) {
    for (size_t i = 2; i + 1 < file.size(); ++i) {
        if (file[i] == 0xFF && file[i + 1] == marker && i + at + bytes.size() <= file.size()) {
            std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<long>(i + at));
            return file;
        }
    }
    ADD_FAILURE() << "no marker " << std::hex << int{marker};
    return file;
}

TEST(JpegDecode, RefusesWhatItCannotOrShouldNotDecode) {
    const std::vector<std::uint8_t> good = QuadrantJpeg(32, 24);
    const std::vector<std::uint8_t> garbage = {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0};
    const std::vector<std::uint8_t> truncated(good.begin(),
                                              good.begin() + static_cast<long>(good.size() / 2));
    const std::vector<std::uint8_t> headerOnly(good.begin(), good.begin() + 2);
    JpegLimits small;
    small.maxWidth = 16;
    JpegLimits fewScans;
    fewScans.maxScans = 2;
    struct Case {
        const char* name;
        std::vector<std::uint8_t> data;
        JpegLimits limits;
        JpegError error;
    } cases[] = {
        {"empty", {}, {}, JpegError::Empty},
        {"not a jpeg", garbage, {}, JpegError::Corrupt},
        {"only the start marker", headerOnly, {}, JpegError::Corrupt},
        {"truncated", truncated, {}, JpegError::Corrupt},
        // 60000 x 60000 would be 14 GB of pixels: refused from the header alone.
        {"huge by header", WithSize(good, 60000, 60000), {}, JpegError::TooLarge},
        {"wider than the limit", good, small, JpegError::TooLarge},
        {"zero height", WithSize(good, 32, 0), {}, JpegError::Corrupt},
        // Damaged markers: a lossless frame libjpeg does not decode, a quantisation table
        // segment longer than the file, Huffman code counts beyond any table.
        {"unsupported frame type", Patched(good, 0xC0, 1, {0xC3}), {}, JpegError::Corrupt},
        {"segment past the end", Patched(good, 0xDB, 2, {0xFF, 0xFF}), {}, JpegError::Corrupt},
        {"bogus Huffman table", Patched(good, 0xC4, 5, {0xFF, 0xFF}), {}, JpegError::Corrupt},
        {"more scans than allowed", QuadrantJpeg(32, 24, JpegKind::Progressive), fewScans,
         JpegError::TooLarge},
    };
    for (const Case& c : cases) {
        JpegResult r = DecodeJpeg(c.data, c.limits);
        EXPECT_EQ(r.error, c.error) << c.name << ": " << r.message;
        EXPECT_TRUE(r.picture.pixels.empty()) << c.name;
        EXPECT_EQ(r.picture.width, 0) << c.name;
        if (c.error != JpegError::Empty) {
            EXPECT_FALSE(r.message.empty()) << c.name;
        }
    }
}

// Every prefix and many single-byte changes of a progressive file: each either decodes to
// a whole picture or fails cleanly (the error paths jump out of libjpeg from every stage).
TEST(JpegDecode, DamagedFilesFailCleanly) {
    const std::vector<std::uint8_t> good = QuadrantJpeg(24, 16, JpegKind::Progressive);
    for (size_t n = 0; n < good.size(); ++n) {
        JpegResult r = DecodeJpeg(std::span(good.data(), n));
        ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes";
    }
    std::srand(7);
    for (int i = 0; i < 2000; ++i) {
        std::vector<std::uint8_t> bad = good;
        bad[static_cast<size_t>(std::rand()) % bad.size()] = static_cast<std::uint8_t>(std::rand());
        JpegResult r = DecodeJpeg(bad);
        if (r.ok()) {
            ASSERT_EQ(r.picture.pixels.size(),
                      static_cast<size_t>(r.picture.width) * r.picture.height);
        } else {
            ASSERT_TRUE(r.picture.pixels.empty());
        }
    }
}

} // namespace
} // namespace qf::image
