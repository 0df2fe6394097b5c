#include "app/model/gbk.h"

namespace qf {

std::string MirrorCaption(std::string_view text, TextEncoding encoding) {
    const bool gbk = encoding == TextEncoding::Gbk;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (gbk && IsGbkLeadByte(c) && i + 1 < text.size()) {
            ++i; // the trail byte is part of the character
            continue;
        }
        if (c == '\\' || c == ':') start = i + 1;
    }
    std::string_view name = text.substr(start);
    if (name.empty() || name.size() == text.size()) return std::string(text);
    return std::string(name);
}

std::string CutGbk(std::string_view text, size_t maxBytes) {
    size_t end = 0;
    while (end < text.size()) {
        size_t len = IsGbkLeadByte(static_cast<unsigned char>(text[end])) ? 2 : 1;
        if (end + len > maxBytes || end + len > text.size()) break;
        end += len;
    }
    return std::string(text.substr(0, end));
}

} // namespace qf
