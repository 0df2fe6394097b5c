// Fuzzes skin loading from arbitrary bytes: the archive reader and the definition loading
// with every bitmap the definition names. The first byte chooses what the rest is:
//   0: a whole skin file (LZH stream), as the program reads it;
//   1: a decoded skin image (the archive without its compression);
//   2 and above: a definition text, packed with a few small images (valid and damaged)
//      so that the object readers, caption buttons and derived objects all run.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "skin/data/bmp_decode.h"
#include "skin/data/skin_definition.h"
#include "skin/data/skin_reader.h"

namespace {

std::vector<std::uint8_t> Bmp24(int w, int h, std::uint32_t seed) {
    const std::uint32_t row = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    const std::uint32_t data = row * static_cast<std::uint32_t>(h);
    std::vector<std::uint8_t> out = {'B', 'M'};
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    u32(54 + data);
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<std::uint32_t>(w));
    u32(static_cast<std::uint32_t>(h));
    u16(1);
    u16(24);
    for (int i = 0; i < 6; ++i)
        u32(i == 1 ? data : 0);
    for (std::uint32_t i = 0; i < data; ++i) {
        // Some magenta, some colour.
        const std::uint32_t v = (i * 2654435761u + seed) >> 24;
        out.push_back(v < 96 ? static_cast<std::uint8_t>((i % 3) == 1 ? 0 : 255)
                             : static_cast<std::uint8_t>(v));
    }
    return out;
}

const std::vector<skin::SkinArchiveEntry>& Images() {
    static const std::vector<skin::SkinArchiveEntry> images = [] {
        std::vector<skin::SkinArchiveEntry> all = {
            {"a.bmp", Bmp24(60, 20, 1)}, {"b.bmp", Bmp24(8, 42, 2)},  {"c.bmp", Bmp24(200, 21, 3)},
            {"d.bmp", Bmp24(1, 1, 4)},   {"e.bmp", Bmp24(13, 13, 5)},
        };
        std::vector<std::uint8_t> bad = Bmp24(30, 30, 6);
        bad.resize(bad.size() / 2); // truncated pixel data
        all.push_back({"bad.bmp", bad});
        return all;
    }();
    return images;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0];
    const std::span<const std::uint8_t> rest(data + 1, size - 1);
    skin::TSkinDefinition def;
    try {
        if (mode == 0) {
            skin::LoadSkin(def, rest, skin::ClassicMetrics());
        } else if (mode == 1) {
            skin::TSkinReader reader;
            if (reader.ReadImage(rest))
                skin::LoadSkinDefinition(def, reader, skin::ClassicMetrics());
        } else {
            std::vector<skin::SkinArchiveEntry> entries = {
                {"skin.ini", std::vector<std::uint8_t>(rest.begin(), rest.end())}};
            entries.insert(entries.end(), Images().begin(), Images().end());
            std::vector<std::uint8_t> image;
            if (skin::BuildSkinImage(20000, entries, image) != skin::SkinWriteStatus::Ok) return 0;
            skin::TSkinReader reader;
            if (!reader.ReadImage(image)) return 0;
            skin::LoadSkinDefinition(def, reader, skin::ClassicMetrics());
            // A second load on top of the first, as a skin change does.
            skin::LoadSkinDefinition(def, reader, skin::ClassicMetrics());
        }
    } catch (const skin::BmpDecodeError&) {
        // A damaged bitmap ends the load; that is the documented outcome.
    }
    return 0;
}
