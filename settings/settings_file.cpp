#include "settings/settings_file.h"

#include <limits>

namespace qf {
namespace {

// A read position in the file, with the reads the format is made of.
class Reader {
  public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    // The rest of the current line; moves past its line end.
    std::string_view Line() {
        size_t start = pos_;
        while (pos_ < bytes_.size() && !IsLineEnd(bytes_[pos_]))
            ++pos_;
        std::string_view line = bytes_.substr(start, pos_ - start);
        SkipLineEnd();
        return line;
    }

    // The next blank-separated word, skipping blanks and line ends before
    // it; empty at the end of the file.
    std::string_view Word() {
        while (pos_ < bytes_.size() && IsBlank(bytes_[pos_]))
            ++pos_;
        size_t start = pos_;
        while (pos_ < bytes_.size() && !IsBlank(bytes_[pos_]))
            ++pos_;
        return bytes_.substr(start, pos_ - start);
    }

    void SkipRestOfLine() { Line(); }

  private:
    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
    // Spaces, tabs, line ends and the other control bytes.
    static bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 0x20; }

    // CR LF, LF or a lone CR.
    void SkipLineEnd() {
        if (pos_ < bytes_.size() && bytes_[pos_] == '\r') {
            ++pos_;
            if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
        } else if (pos_ < bytes_.size() && bytes_[pos_] == '\n') {
            ++pos_;
        }
    }

    std::string_view bytes_;
    size_t pos_ = 0;
};

// A whole text as a signed decimal that fits 32 bits.
std::optional<int> ToInt32(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > 1LL + std::numeric_limits<int>::max()) return std::nullopt;
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Line 1: blanks before the number are allowed, nothing after it.
std::optional<int> WholeLineInt(std::string_view line) {
    size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos) return std::nullopt;
    return ToInt32(line.substr(start));
}

// Lines 2 and 4: a missing number (end of file) reads as 0.
std::optional<int> NumberThenNextLine(Reader& reader) {
    std::string_view word = reader.Word();
    reader.SkipRestOfLine();
    if (word.empty()) return 0;
    return ToInt32(word);
}

} // namespace

SettingsReadResult ParseSettingsFile(std::string_view bytes) {
    SettingsReadResult result;
    Reader reader(bytes);
    std::optional<int> tray = WholeLineInt(reader.Line());
    if (!tray) {
        result.showError = true;
        return result;
    }
    result.trayIconWanted = *tray != 0;

    std::optional<int> size = NumberThenNextLine(reader);
    if (!size) {
        result.showError = true;
        return result;
    }
    std::string_view name = reader.Line();
    std::optional<int> colour = NumberThenNextLine(reader);
    if (!colour) {
        result.showError = true;
        return result;
    }
    result.font = ListFontSettings{*size, std::string(name), static_cast<std::uint32_t>(*colour)};
    return result;
}

std::string FormatSettingsFile(const StoredSettings& settings) {
    std::string name;
    for (char c : settings.font.name) {
        if (c != '\r' && c != '\n') name.push_back(c);
    }
    std::string bytes;
    bytes += settings.trayIconWanted ? "-1" : "0";
    bytes += "\r\n";
    bytes += std::to_string(settings.font.size) + "\r\n";
    bytes += name + "\r\n";
    bytes += std::to_string(static_cast<std::int32_t>(settings.font.colour)) + "\r\n";
    return bytes;
}

} // namespace qf
