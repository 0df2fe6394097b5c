#pragma once
// TQuickIni: the reader of a skin's ini-style definition text.
// Lines are trimmed, empty lines and ";" comments dropped; sections and keys
// are found ignoring ASCII letter case, values keep their case. Only the first
// section of a repeated name and the first line of a repeated key count.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace skin {

class TQuickIni {
  public:
    // Replaces the content with the definition text `bytes` (from the stream's
    // current position to its end). A NUL byte ends the text.
    void LoadFromBytes(std::string_view bytes);

    // Position in the line list of the header of the first section named
    // `name` (letter case ignored), or -1.
    int SectionIndex(std::string_view name) const;

    // The trimmed value of the first line of `section` whose key is `key`;
    // `def` when the section or key is missing or the value is empty.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view def) const;

    // The value read as a 32-bit integer: decimal with an optional sign, or
    // hexadecimal after "$" or "0x" (up to 8 digits, taken as a bit pattern).
    // Anything else gives `def`.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t def) const;

    // True when the key exists in the section with a non-empty value.
    bool HasValue(std::string_view section, std::string_view key) const;

    // Section names in file order, brackets removed, repeats included.
    std::vector<std::string> ReadSectionNames() const;

    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    struct Section {
        std::string header; // the trimmed header line, brackets included
        int line;           // its position in lines_
    };

    // Where the value of `key` in `section` starts: its line and the position of
    // the character after "=" (npos for a line without one).
    struct ValueAt {
        int line;
        std::size_t afterEquals;
    };

    std::vector<std::string> lines_;
    std::vector<Section> sections_;
    // Lower-case header text to the first section of that name.
    std::unordered_map<std::string, int> firstSection_;
    // Lower-case "[section]" + "\n" + lower-case key to the first line of that key in the
    // first section of that name. Made once when the text is loaded, so that every read
    // is one lookup: the loader reads hundreds of keys, once for every repeated section
    // header too, and a scan per read made a skin of repeated headers take minutes.
    std::unordered_map<std::string, ValueAt> values_;
};

// Integer text rule of the definition reader, usable on its own.
// Returns false (leaving `out` unchanged) when the text is not a valid number.
bool ParseIniInteger(std::string_view text, std::int32_t& out);

// Trims leading and trailing spaces and control characters (bytes up to 0x20).
std::string_view TrimIni(std::string_view text);

} // namespace skin
