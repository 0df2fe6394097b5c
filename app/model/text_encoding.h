#pragma once
// How a list file's bytes stand for text. GBK is the program's own format;
// UTF-8 comes from editors that save it by default (Notepad since Windows 10).
#include <string_view>

namespace qf {

enum class TextEncoding {
    Gbk,         // code page 936, no byte-order mark
    Utf8,        // UTF-8 without a byte-order mark
    Utf8WithBom, // UTF-8 after EF BB BF
};

inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Decides a file's encoding as Notepad does: a UTF-8 byte-order mark, or bytes that
// are valid UTF-8 throughout and hold at least one multi-byte sequence, are UTF-8;
// everything else is GBK. GBK validity cannot decide, since most UTF-8 Chinese is
// also valid GBK; GBK text that happens to be valid UTF-8 is misjudged, which is why
// a file is always written back in the encoding it was read in.
TextEncoding DetectEncoding(std::string_view bytes);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
// `multiByte` (when given) tells whether a sequence of two or more bytes occurs.
bool IsValidUtf8(std::string_view bytes, bool* multiByte = nullptr);

// The Windows code page of the encoding's texts.
constexpr unsigned CodePageOf(TextEncoding encoding) {
    return encoding == TextEncoding::Gbk ? 936u : 65001u;
}

constexpr bool IsUtf8(TextEncoding encoding) {
    return encoding != TextEncoding::Gbk;
}

} // namespace qf
