#include "app/model/list_file.h"

namespace qf {

ParsedListFile ParseListFile(std::string_view bytes, size_t maxLines) {
    ParsedListFile result;
    result.encoding = DetectEncoding(bytes);
    if (result.encoding == TextEncoding::Utf8WithBom) bytes.remove_prefix(kUtf8Bom.size());
    size_t pos = 0;
    while (pos < bytes.size()) {
        if (result.lines.size() == maxLines) {
            result.truncated = true;
            break;
        }
        size_t end = bytes.find('\n', pos);
        if (end == std::string_view::npos) end = bytes.size();
        std::string line;
        line.reserve(end - pos);
        for (size_t i = pos; i < end; ++i)
            if (bytes[i] != '\r') line.push_back(bytes[i]);
        result.lines.push_back(std::move(line));
        pos = end + 1;
    }
    return result;
}

std::string FormatListFile(const std::vector<std::string>& texts, TextEncoding encoding) {
    // A first entry that begins with U+FEFF (a file "\r" + EF BB BF + ..., its CR dropped)
    // would read back as a byte-order mark and lose it: the mark keeps it.
    bool bom = encoding == TextEncoding::Utf8WithBom ||
               (encoding == TextEncoding::Utf8 && !texts.empty() &&
                std::string_view(texts.front()).starts_with(kUtf8Bom));
    size_t size = bom ? kUtf8Bom.size() : 0;
    for (const auto& t : texts)
        size += t.size() + 2;
    std::string out;
    out.reserve(size);
    if (bom) out += kUtf8Bom;
    for (const auto& t : texts) {
        out += t;
        out += "\r\n";
    }
    return out;
}

} // namespace qf
