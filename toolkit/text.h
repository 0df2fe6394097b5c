#pragma once
// Conversions between the bytes the program keeps (GBK, or UTF-8 for UTF-8 list
// files) and the wide texts the windows take. Code pages are named explicitly, so
// the interface reads the same on any Windows display language.
#include <string>
#include <string_view>

namespace tk {

constexpr unsigned kGbkCodePage = 936;

std::wstring FromCodePage(unsigned codePage, std::string_view bytes);

// Converts to `codePage`; `lossless` (when given) tells whether the text comes back
// unchanged from the bytes. A round trip, not WideCharToMultiByte's used-default
// flag: that flag misses best-fit substitutions (a character written as a similar
// one) and is not supported for UTF-8 at all.
std::string ToCodePage(unsigned codePage, std::wstring_view text, bool* lossless = nullptr);

inline std::wstring FromGbk(std::string_view gbk) {
    return FromCodePage(kGbkCodePage, gbk);
}
inline std::string ToGbk(std::wstring_view text, bool* lossless = nullptr) {
    return ToCodePage(kGbkCodePage, text, lossless);
}

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view utf8);

} // namespace tk
