#pragma once
// Small skins for the definition tests: an ini text plus BMP images, put into a skin
// archive in memory and loaded with the classic system colours and metrics.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/data/skin_reader.h"

namespace skin::testing {

// A 24-bit bottom-up BMP file of the picture.
inline std::vector<std::uint8_t> Bmp(const PixelBuffer& picture) {
    const int w = picture.Width();
    const int h = picture.Height();
    const std::uint32_t row = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t data = row * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> out;
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    for (std::uint32_t v :
         {54 + data, 0u, 54u, 40u, static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h)})
        u32(v);
    u16(1);
    u16(24);
    for (std::uint32_t v : {0u, data, 0u, 0u, 0u, 0u})
        u32(v);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const Pixel p = picture.At(x, y);
            out.push_back(static_cast<std::uint8_t>(PixelBlue(p)));
            out.push_back(static_cast<std::uint8_t>(PixelGreen(p)));
            out.push_back(static_cast<std::uint8_t>(PixelRed(p)));
        }
        for (std::uint32_t pad = static_cast<std::uint32_t>(w) * 3; pad < row; ++pad)
            out.push_back(0);
    }
    return out;
}

// A picture in one colour.
inline PixelBuffer Solid(int w, int h, Pixel colour = MakePixel(10, 20, 30)) {
    return PixelBuffer(w, h, colour);
}

// A picture whose pixel (x, y) is MakePixel(x, y, seed): every pixel tells where it came
// from.
inline PixelBuffer Coords(int w, int h, int seed = 0) {
    PixelBuffer p(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p.Set(x, y, MakePixel(x, y, seed));
    return p;
}

class SkinFixture {
  public:
    explicit SkinFixture(std::string ini = {}) : ini_(std::move(ini)) {}

    SkinFixture& Ini(const std::string& text) {
        ini_ += text;
        return *this;
    }
    SkinFixture& Image(const std::string& name, const PixelBuffer& picture) {
        return Entry(name, Bmp(picture));
    }
    SkinFixture& Entry(const std::string& name, std::vector<std::uint8_t> bytes) {
        entries_.push_back({name, std::move(bytes)});
        return *this;
    }

    // The archive image (before compression) with the definition as "skin.ini".
    std::vector<std::uint8_t> ArchiveImage() const {
        std::vector<SkinArchiveEntry> all;
        all.push_back({"skin.ini", std::vector<std::uint8_t>(ini_.begin(), ini_.end())});
        all.insert(all.end(), entries_.begin(), entries_.end());
        std::vector<std::uint8_t> image;
        EXPECT_EQ(BuildSkinImage(20000, all, image), SkinWriteStatus::Ok);
        return image;
    }

    std::vector<std::uint8_t> SkinFile() const {
        std::vector<SkinArchiveEntry> all;
        all.push_back({"skin.ini", std::vector<std::uint8_t>(ini_.begin(), ini_.end())});
        all.insert(all.end(), entries_.begin(), entries_.end());
        std::vector<std::uint8_t> file;
        EXPECT_EQ(BuildSkinFile(20000, all, file), SkinWriteStatus::Ok);
        return file;
    }

    // Runs the definition loading into `def` (keeping what it held before).
    void LoadInto(TSkinDefinition& def, const ISystemMetrics& system = ClassicMetrics()) const {
        TSkinReader reader;
        ASSERT_TRUE(reader.ReadImage(ArchiveImage()));
        LoadSkinDefinition(def, reader, system);
    }

  private:
    std::string ini_;
    std::vector<SkinArchiveEntry> entries_;
};

} // namespace skin::testing
