#include "app/model/text_encoding.h"

namespace qf {

bool IsValidUtf8(std::string_view bytes, bool* multiByte) {
    bool sawMultiByte = false;
    size_t i = 0;
    while (i < bytes.size()) {
        auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
        unsigned char lead = byte(i);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        size_t length;
        unsigned char low = 0x80, high = 0xBF; // allowed range of the first trail byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) low = 0xA0;  // overlong
            if (lead == 0xED) high = 0x9F; // surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) low = 0x90;  // overlong
            if (lead == 0xF4) high = 0x8F; // above U+10FFFF
        } else {
            return false; // a trail byte, an overlong two-byte lead, or beyond F4
        }
        if (bytes.size() - i < length) return false;
        if (byte(i + 1) < low || byte(i + 1) > high) return false;
        for (size_t k = 2; k < length; ++k)
            if ((byte(i + k) & 0xC0) != 0x80) return false;
        sawMultiByte = true;
        i += length;
    }
    if (multiByte) *multiByte = sawMultiByte;
    return true;
}

TextEncoding DetectEncoding(std::string_view bytes) {
    if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) return TextEncoding::Utf8WithBom;
    bool multiByte = false;
    if (IsValidUtf8(bytes, &multiByte) && multiByte) return TextEncoding::Utf8;
    return TextEncoding::Gbk;
}

} // namespace qf
