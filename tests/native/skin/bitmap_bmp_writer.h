#pragma once
// A small BMP writer for decoder tests: builds files of any header kind and pixel format
// in memory, including deliberately inconsistent ones.
#include <array>
#include <cstdint>
#include <vector>

namespace skin::testing {

struct BmpFile {
    std::uint32_t headerSize = 40; // 12 (OS/2 core), 40, 52, 56, 108, 124
    std::int32_t width = 0;
    std::int32_t height = 0; // negative: top-down rows
    std::uint16_t planes = 1;
    std::uint16_t bpp = 24;
    std::uint32_t compression = 0;
    std::uint32_t clrUsed = 0;
    std::vector<std::uint32_t> palette;   // 0x00RRGGBB; written as 3 bytes for the core header
    std::array<std::uint32_t, 3> masks{}; // written when compression is BI_BITFIELDS
    std::size_t gap = 0;                  // bytes between the colour table and the pixels
    std::vector<std::uint8_t> pixels;     // the pixel data exactly as stored
};

inline void Put(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

inline std::vector<std::uint8_t> WriteBmp(const BmpFile& s) {
    const bool core = s.headerSize == 12;
    const bool bitfields = s.compression == 3;
    std::vector<std::uint8_t> info;
    if (core) {
        Put(info, 12, 4);
        Put(info, static_cast<std::uint32_t>(s.width), 2);
        Put(info, static_cast<std::uint32_t>(s.height), 2);
        Put(info, s.planes, 2);
        Put(info, s.bpp, 2);
    } else {
        Put(info, s.headerSize, 4);
        Put(info, static_cast<std::uint32_t>(s.width), 4);
        Put(info, static_cast<std::uint32_t>(s.height), 4);
        Put(info, s.planes, 2);
        Put(info, s.bpp, 2);
        Put(info, s.compression, 4);
        Put(info, static_cast<std::uint32_t>(s.pixels.size()), 4);
        Put(info, 2835, 4);
        Put(info, 2835, 4);
        Put(info, s.clrUsed, 4);
        Put(info, 0, 4);
        // Larger headers carry the masks (and an alpha mask) in themselves.
        if (s.headerSize >= 52)
            for (std::uint32_t m : s.masks)
                Put(info, m, 4);
        if (s.headerSize >= 56) Put(info, 0, 4);
        while (info.size() < s.headerSize)
            info.push_back(0);
        if (s.headerSize == 40 && bitfields)
            for (std::uint32_t m : s.masks)
                Put(info, m, 4);
    }
    for (std::uint32_t c : s.palette) {
        Put(info, c & 0xFFFFFF, 3); // B, G, R
        if (!core) info.push_back(0);
    }
    info.insert(info.end(), s.gap, 0xCC);

    std::vector<std::uint8_t> out{'B', 'M'};
    const std::size_t offset = 14 + info.size();
    Put(out, static_cast<std::uint32_t>(offset + s.pixels.size()), 4);
    Put(out, 0, 4);
    Put(out, static_cast<std::uint32_t>(offset), 4);
    out.insert(out.end(), info.begin(), info.end());
    out.insert(out.end(), s.pixels.begin(), s.pixels.end());
    return out;
}

// Packs rows given top-down (palette indices for bpp <= 8, 16-bit words for 16 bpp,
// 0x00RRGGBB or raw 32-bit words otherwise) into stored rows: bottom-up unless `topDown`,
// each padded to 4 bytes.
inline std::vector<std::uint8_t> PackRows(const std::vector<std::vector<std::uint32_t>>& rows,
                                          int bpp, bool topDown) {
    std::vector<std::uint8_t> out;
    const std::size_t n = rows.size();
    for (std::size_t k = 0; k < n; ++k) {
        const auto& row = rows[topDown ? k : n - 1 - k];
        std::vector<std::uint8_t> bytes;
        if (bpp <= 8) {
            const std::size_t bits = row.size() * static_cast<std::size_t>(bpp);
            bytes.assign((bits + 7) / 8, 0);
            for (std::size_t i = 0; i < row.size(); ++i) {
                const std::size_t bit = i * static_cast<std::size_t>(bpp);
                bytes[bit / 8] |= static_cast<std::uint8_t>(row[i] << (8 - bpp - bit % 8));
            }
        } else {
            for (std::uint32_t v : row)
                Put(bytes, v, bpp / 8);
        }
        while (bytes.size() % 4)
            bytes.push_back(0);
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

} // namespace skin::testing
