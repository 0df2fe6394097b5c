#include "jpeg_test_encoder.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace qf::image::testing {

std::vector<std::uint8_t> EncodeJpeg(int width, int height, JpegKind kind,
                                     const SampleFunction& samples, int quality) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err); // a failing encoder is a broken test: exit is fine
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    switch (kind) {
    case JpegKind::Gray:
        cinfo.input_components = 1;
        cinfo.in_color_space = JCS_GRAYSCALE;
        break;
    case JpegKind::Cmyk:
        cinfo.input_components = 4;
        cinfo.in_color_space = JCS_CMYK;
        break;
    default:
        cinfo.input_components = 3;
        cinfo.in_color_space = JCS_RGB;
    }
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (kind == JpegKind::Progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<std::uint8_t> row(static_cast<size_t>(width * cinfo.input_components));
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < width; ++x)
            samples(x, static_cast<int>(cinfo.next_scanline),
                    row.data() + x * cinfo.input_components);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

std::vector<std::uint8_t> QuadrantJpeg(int width, int height, JpegKind kind) {
    return EncodeJpeg(width, height, kind, [&](int x, int y, std::uint8_t* s) {
        static const std::uint8_t rgb[4][3] = {
            {255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        const std::uint8_t* c = rgb[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
        switch (kind) {
        case JpegKind::Gray:
            s[0] = static_cast<std::uint8_t>((c[0] * 77 + c[1] * 150 + c[2] * 29) >> 8);
            break;
        case JpegKind::Cmyk: // inverted: 255 is no ink; black stays 255 (no black ink)
            s[0] = c[0], s[1] = c[1], s[2] = c[2], s[3] = 255;
            break;
        default:
            s[0] = c[0], s[1] = c[1], s[2] = c[2];
        }
    });
}

} // namespace qf::image::testing
