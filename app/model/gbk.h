#pragma once
// Byte-level helpers for GBK (code page 936) texts. Entry texts are kept as the
// bytes of the list file; these helpers never convert them.
#include <string>
#include <string_view>

namespace qf {

// A GBK lead byte starts a two-byte character; the byte after it may be any
// value, a backslash (0x5C) included, and is never a separator on its own.
constexpr bool IsGbkLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

// Tray mirror caption of an entry: its last path element (after the last
// backslash or colon that is not the second byte of a double-byte character),
// or the whole text when that element is empty or is the whole text.
std::string MirrorCaption(std::string_view text);

// The first `maxBytes` bytes of a text, never ending on a lone lead byte.
std::string CutGbk(std::string_view text, size_t maxBytes);

} // namespace qf
