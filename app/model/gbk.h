#pragma once
// Byte-level helpers for entry texts, kept as the bytes of the list file (GBK,
// code page 936, or UTF-8); these helpers never convert them.
#include "app/model/text_encoding.h"

#include <string>
#include <string_view>

namespace qf {

// A GBK lead byte starts a two-byte character; the byte after it may be any
// value, a backslash (0x5C) included, and is never a separator on its own.
constexpr bool IsGbkLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// Tray mirror caption of an entry: its last path element (after the last
// backslash or colon that is not the second byte of a double-byte character),
// or the whole text when that element is empty or is the whole text. In UTF-8
// no byte of a multi-byte character is below 0x80, so every backslash counts.
std::string MirrorCaption(std::string_view text, TextEncoding encoding = TextEncoding::Gbk);

// The first `maxBytes` bytes of a text, never ending on a lone lead byte.
std::string CutGbk(std::string_view text, size_t maxBytes);

} // namespace qf
