#pragma once
// What the skin targets share: the images a definition text is packed with, and the checks
// of an archive that was read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "check.h"
#include "skin/data/bmp_decode.h"
#include "skin/data/skin_definition.h"
#include "skin/data/skin_reader.h"

namespace fuzz {

// A 24-bit bottom-up BMP file with some magenta among pseudo-random colours.
inline std::vector<std::uint8_t> Bmp24(int w, int h, std::uint32_t seed) {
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
        const std::uint32_t v = (i * 2654435761u + seed) >> 24;
        out.push_back(v < 96 ? static_cast<std::uint8_t>((i % 3) == 1 ? 0 : 255)
                             : static_cast<std::uint8_t>(v));
    }
    return out;
}

// The images a definition text is packed with: strips of several shapes, a single pixel,
// and a bitmap whose pixel data is cut off (its load ends the definition loading).
inline const std::vector<skin::SkinArchiveEntry>& TargetImages() {
    static const std::vector<skin::SkinArchiveEntry> images = [] {
        std::vector<skin::SkinArchiveEntry> all = {
            {"a.bmp", Bmp24(60, 20, 1)}, {"b.bmp", Bmp24(8, 42, 2)},  {"c.bmp", Bmp24(200, 21, 3)},
            {"d.bmp", Bmp24(1, 1, 4)},   {"e.bmp", Bmp24(13, 13, 5)},
        };
        std::vector<std::uint8_t> bad = Bmp24(30, 30, 6);
        bad.resize(bad.size() / 2);
        all.push_back({"bad.bmp", bad});
        return all;
    }();
    return images;
}

// A skin image holding `definition` as its ini entry and the target images.
inline std::vector<std::uint8_t> PackDefinition(std::span<const std::uint8_t> definition) {
    std::vector<skin::SkinArchiveEntry> entries = {
        {"skin.ini", std::vector<std::uint8_t>(definition.begin(), definition.end())}};
    entries.insert(entries.end(), TargetImages().begin(), TargetImages().end());
    std::vector<std::uint8_t> image;
    Require(skin::BuildSkinImage(20000, entries, image) == skin::SkinWriteStatus::Ok,
            "a definition text with the target images packs");
    return image;
}

inline std::span<const std::uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

class CountedMessages : public skin::ISkinMessages {
  public:
    void OlderSkin(std::string_view) override { ++count; }
    int count = 0;
};

// What a read archive promises: a refused one holds nothing; the entry found by a name is
// the first of that name; and it can be written again: the same entries packed into a new
// image read back with the same names and bytes (an entry that lies outside the data comes
// back empty).
inline void CheckReadArchive(const skin::TSkinReader& reader, bool read,
                             const CountedMessages& messages) {
    Require(messages.count <= 1, "archive: at most one older-skin message");
    if (!read) {
        Require(reader.EntryCount() == 0, "archive: a refused archive has no entries");
        return;
    }
    Require(reader.EntryCount() <= static_cast<std::size_t>(skin::TSkinReader::kMaxEntries),
            "archive: at most kMaxEntries entries");

    std::vector<std::uint8_t> scratch;
    std::vector<skin::SkinArchiveEntry> entries;
    entries.reserve(reader.EntryCount());
    for (std::size_t i = 0; i < reader.EntryCount(); ++i) {
        const std::string& name = reader.Names()[i];
        reader.ExtractByName(name, scratch);
        const auto first = reader.Entry(*reader.FindEntry(name));
        Require(first ? std::ranges::equal(scratch, *first) : scratch.empty(),
                "archive: a name extracts its first entry");
        const auto own = reader.Entry(i);
        entries.push_back({name, own ? std::vector<std::uint8_t>(own->begin(), own->end())
                                     : std::vector<std::uint8_t>{}});
    }

    std::vector<std::uint8_t> image;
    Require(skin::BuildSkinImage(reader.Version(), entries, image) == skin::SkinWriteStatus::Ok,
            "archive: the entries read can be packed again");
    skin::TSkinReader again;
    Require(again.ReadImage(image), "archive: a packed image reads");
    Require(again.Version() == reader.Version(), "archive: the version comes back");
    Require(again.Names() == reader.Names(), "archive: the names come back");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto back = again.Entry(i);
        Require(back && std::ranges::equal(*back, entries[i].data),
                "archive: every entry comes back byte for byte");
    }
}

// The definition loading of the program: a bitmap that is not a valid BMP ends it, which is
// its documented outcome. Returns whether the load completed.
inline bool LoadDefinition(skin::TSkinDefinition& def, const skin::TSkinReader& reader) {
    try {
        skin::LoadSkinDefinition(def, reader, skin::ClassicMetrics());
    } catch (const skin::BmpDecodeError&) {
        Require(def.notReady, "definition: a load ended by a bitmap is not ready");
        return false;
    }
    Require(!def.notReady, "definition: a completed load is ready");
    return true;
}

} // namespace fuzz
