#pragma once
// Conversions between the GBK bytes the program keeps and the wide texts the
// windows take. Code page 936 is named explicitly, so the interface reads the
// same on any Windows display language.
#include <string>
#include <string_view>

namespace tk {

constexpr unsigned kGbkCodePage = 936;

std::wstring FromGbk(std::string_view gbk);

// Converts to GBK; `lossless` (when given) tells whether every character had
// a GBK form (otherwise the text holds replacement characters).
std::string ToGbk(std::wstring_view text, bool* lossless = nullptr);

std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view utf8);

} // namespace tk
