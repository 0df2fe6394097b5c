#include "toolkit/text.h"

#include <windows.h>

namespace tk {
namespace {

std::wstring ToWide(unsigned codePage, std::string_view s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

std::string FromWide(unsigned codePage, std::wstring_view s, BOOL* usedDefault) {
    if (s.empty()) return {};
    int n = WideCharToMultiByte(codePage, 0, s.data(), static_cast<int>(s.size()), nullptr, 0,
                                nullptr, usedDefault);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, s.data(), static_cast<int>(s.size()), out.data(), n, nullptr,
                        usedDefault);
    return out;
}

} // namespace

std::wstring FromGbk(std::string_view gbk) { return ToWide(kGbkCodePage, gbk); }

std::string ToGbk(std::wstring_view text, bool* lossless) {
    BOOL usedDefault = FALSE;
    std::string out = FromWide(kGbkCodePage, text, &usedDefault);
    if (lossless) *lossless = !usedDefault;
    return out;
}

std::string ToUtf8(std::wstring_view text) { return FromWide(CP_UTF8, text, nullptr); }
std::wstring FromUtf8(std::string_view utf8) { return ToWide(CP_UTF8, utf8); }

} // namespace tk
