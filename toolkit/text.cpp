#include "toolkit/text.h"

#include <windows.h>

namespace tk {

std::wstring FromCodePage(unsigned codePage, std::string_view s) {
    if (s.empty()) return {};
    int n = MultiByteToWideChar(codePage, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
    std::wstring out(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, s.data(), static_cast<int>(s.size()), out.data(), n);
    return out;
}

std::string ToCodePage(unsigned codePage, std::wstring_view s, bool* lossless) {
    std::string out;
    if (!s.empty()) {
        // WC_NO_BEST_FIT_CHARS: a character without a form becomes the default
        // character, never a look-alike. UTF-8 takes no flags.
        DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
        int n = WideCharToMultiByte(codePage, flags, s.data(), static_cast<int>(s.size()), nullptr,
                                    0, nullptr, nullptr);
        out.assign(static_cast<size_t>(n), '\0');
        WideCharToMultiByte(codePage, flags, s.data(), static_cast<int>(s.size()), out.data(), n,
                            nullptr, nullptr);
    }
    if (lossless) *lossless = FromCodePage(codePage, out) == s;
    return out;
}

std::string ToUtf8(std::wstring_view text) {
    return ToCodePage(CP_UTF8, text);
}
std::wstring FromUtf8(std::string_view utf8) {
    return FromCodePage(CP_UTF8, utf8);
}

} // namespace tk
