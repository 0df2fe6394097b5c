#pragma once
// The settings file "set": four lines of GBK text, each ended by CR LF.
//   1  tray icon wanted, -1 or 0
//   2  list font size in points
//   3  list font name
//   4  list font colour, the 32-bit colour value as a signed decimal
// The reader keeps the file's long-standing reading rules exactly, so the
// files of earlier versions read the same.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

// Shown (caption "出错", one OK button) when the file cannot be read.
inline constexpr const wchar_t* kSettingsErrorText = L"设置文件数据有错，无法读取";

struct ListFontSettings {
    int size = 14;
    std::string name = "\xCB\xCE\xCC\xE5"; // 宋体, GBK
    std::uint32_t colour = 0xFF000008;     // the system window-text colour
    bool operator==(const ListFontSettings&) const = default;
};

struct StoredSettings {
    bool trayIconWanted = true;
    ListFontSettings font;
};

// What a read produced. The values that were read before an error stay
// read: line 1 is taken at once, the three font values only together.
struct SettingsReadResult {
    std::optional<bool> trayIconWanted;   // line 1 was a valid integer
    std::optional<ListFontSettings> font; // the whole file was read
    bool showError = false;               // the error message must be shown
};

// Reads the bytes of an existing settings file.
// - Line 1 is the whole line as a decimal integer: blanks before it are
//   allowed, nothing after it; any non-zero value means wanted.
// - Lines 2 and 4 are integers read as a text file's number reads do:
//   blanks and line ends before them are skipped (so an empty line is
//   passed over), a blank or line end ends the number, and the rest of
//   its line is ignored.
// - Line 3 is the whole line after line 2's, unchanged.
// A line ends at CR LF, LF or a lone CR. A file that ends early is no error:
// a missing number reads as 0 and a missing name as the empty text. A value
// that is not a decimal integer, or does not fit 32 bits, is an error.
SettingsReadResult ParseSettingsFile(std::string_view bytes);

// The bytes of the settings file. Line ends inside the font name are left
// out, so a name can never shift the lines after it.
std::string FormatSettingsFile(const StoredSettings& settings);

} // namespace qf
