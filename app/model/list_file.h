#pragma once
// The list file format: one entry per line, GBK bytes unchanged, CR LF written,
// LF or CR LF read, no check marks, no byte-order mark.
#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct ParsedListFile {
    std::vector<std::string> lines;
    bool truncated = false; // the file held more than the lines kept
};

// Splits a list file into entry texts. A CR that is not followed by LF is
// dropped; a final line end does not make an extra empty entry. At most
// `maxLines` lines are kept; `truncated` tells that more followed.
ParsedListFile ParseListFile(std::string_view bytes, size_t maxLines);

// The bytes of a list file: each text followed by CR LF.
std::string FormatListFile(const std::vector<std::string>& texts);

} // namespace qf
