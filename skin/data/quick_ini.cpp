#include "skin/data/quick_ini.h"

#include <limits>

namespace skin {

namespace {

bool IsTrimmed(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerCopy(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = LowerAscii(c);
    return out;
}

bool IsHeader(std::string_view line) {
    return line.size() >= 2 && line.front() == '[' && line.back() == ']';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::string_view TrimIni(std::string_view text) {
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && IsTrimmed(text[begin]))
        ++begin;
    while (end > begin && IsTrimmed(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

bool ParseIniInteger(std::string_view text, std::int32_t& out) {
    if (text.empty()) return false;
    if (text.front() == '$') {
        std::string_view digits = text.substr(1);
        if (digits.empty() || digits.size() > 8) return false;
        std::uint32_t value = 0;
        for (char c : digits) {
            int d = HexDigit(c);
            if (d < 0) return false;
            value = value * 16 + static_cast<std::uint32_t>(d);
        }
        out = static_cast<std::int32_t>(value);
        return true;
    }
    bool negative = false;
    size_t pos = 0;
    if (text[0] == '+' || text[0] == '-') {
        negative = text[0] == '-';
        pos = 1;
    }
    if (pos == text.size()) return false;
    // Accumulate the magnitude in 64 bits and stop as soon as it cannot fit,
    // so arbitrarily long digit runs never overflow.
    const std::int64_t limit =
        negative ? -static_cast<std::int64_t>(std::numeric_limits<std::int32_t>::min())
                 : std::numeric_limits<std::int32_t>::max();
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        char c = text[pos];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
        if (value > limit) return false;
    }
    out = static_cast<std::int32_t>(negative ? -value : value);
    return true;
}

void TQuickIni::LoadFromBytes(std::string_view bytes) {
    lines_.clear();
    sections_.clear();
    firstSection_.clear();
    values_.clear();
    if (size_t nul = bytes.find('\0'); nul != std::string_view::npos) bytes = bytes.substr(0, nul);

    // The lower-case header of the section being read, while it is the first of its name.
    std::string current;
    bool inFirst = false;
    auto keep = [&](std::string_view raw) {
        std::string_view line = TrimIni(raw);
        if (line.empty() || line.front() == ';') return;
        int position = static_cast<int>(lines_.size());
        lines_.emplace_back(line);
        if (IsHeader(line)) {
            sections_.push_back({std::string(line), position});
            current = LowerCopy(line);
            inFirst = firstSection_.emplace(current, position).second;
            return;
        }
        if (!inFirst) return; // before any header, or in a repeated section
        size_t eq = line.find('=');
        std::string_view key =
            eq == std::string_view::npos ? std::string_view{} : TrimIni(line.substr(0, eq));
        values_.emplace(current + '\n' + LowerCopy(key),
                        ValueAt{position, eq == std::string_view::npos ? eq : eq + 1});
    };

    size_t start = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            keep(bytes.substr(start, i - start));
            // CR LF is one break; LF CR and CR CR are two.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    keep(bytes.substr(start));
}

int TQuickIni::SectionIndex(std::string_view name) const {
    std::string header;
    header.reserve(name.size() + 2);
    header += '[';
    header += LowerCopy(name);
    header += ']';
    auto it = firstSection_.find(header);
    return it == firstSection_.end() ? -1 : it->second;
}

std::string TQuickIni::ReadString(std::string_view section, std::string_view key,
                                  std::string_view def) const {
    std::string wanted;
    wanted.reserve(section.size() + key.size() + 3);
    wanted += '[';
    wanted += LowerCopy(section);
    wanted += "]\n";
    wanted += LowerCopy(key);
    auto it = values_.find(wanted);
    if (it == values_.end() || it->second.afterEquals == std::string::npos) return std::string(def);
    std::string_view value = TrimIni(std::string_view(lines_[static_cast<size_t>(it->second.line)])
                                         .substr(it->second.afterEquals));
    return value.empty() ? std::string(def) : std::string(value);
}

std::int32_t TQuickIni::ReadInteger(std::string_view section, std::string_view key,
                                    std::int32_t def) const {
    std::string text = ReadString(section, key, "");
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");
    std::int32_t value = def;
    return ParseIniInteger(text, value) ? value : def;
}

bool TQuickIni::HasValue(std::string_view section, std::string_view key) const {
    return !ReadString(section, key, "").empty();
}

std::vector<std::string> TQuickIni::ReadSectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& s : sections_)
        names.emplace_back(TrimIni(std::string_view(s.header).substr(1, s.header.size() - 2)));
    return names;
}

} // namespace skin
