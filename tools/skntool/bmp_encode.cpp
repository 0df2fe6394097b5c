#include "tools/skntool/bmp_encode.h"

namespace skntool {

std::vector<uint8_t> EncodeBmp(const skin::PixelBuffer& image, int bitsPerPixel) {
    const bool wide = bitsPerPixel == 32;
    const size_t bytesPerPixel = wide ? 4 : 3;
    const int width = image.Width();
    const int height = image.Height();
    // At most 16384 x 16384 pixels of 4 bytes: every size fits the 32-bit fields.
    const size_t rowSize = (static_cast<size_t>(width) * bytesPerPixel + 3) & ~size_t{3};
    const size_t dataSize = rowSize * static_cast<size_t>(height);
    std::vector<uint8_t> out;
    out.reserve(54 + dataSize);
    auto u16 = [&](uint32_t v) {
        out.push_back(static_cast<uint8_t>(v));
        out.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out.push_back('B');
    out.push_back('M');
    u32(static_cast<uint32_t>(54 + dataSize));
    u32(0);
    u32(54);
    u32(40);
    u32(static_cast<uint32_t>(width));
    u32(static_cast<uint32_t>(height)); // bottom-up rows
    u16(1);
    u16(wide ? 32 : 24);
    u32(0);
    u32(static_cast<uint32_t>(dataSize));
    u32(2835); // 72 dots per inch
    u32(2835);
    u32(0);
    u32(0);
    for (int y = height - 1; y >= 0; --y) {
        const skin::Pixel* row = image.Row(y);
        size_t written = 0;
        for (int x = 0; x < width; ++x, written += bytesPerPixel) {
            out.push_back(static_cast<uint8_t>(skin::PixelBlue(row[x])));
            out.push_back(static_cast<uint8_t>(skin::PixelGreen(row[x])));
            out.push_back(static_cast<uint8_t>(skin::PixelRed(row[x])));
            // The buffer's top byte is no alpha (see pixel_buffer.h): written as zero.
            if (wide) out.push_back(0);
        }
        for (; written < rowSize; ++written)
            out.push_back(0);
    }
    return out;
}

} // namespace skntool
