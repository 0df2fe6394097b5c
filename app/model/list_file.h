#pragma once
// The list file format: one entry per line, CR LF written, LF or CR LF read, no
// check marks. The bytes are GBK, or UTF-8 when the file is UTF-8 (see
// DetectEncoding); entry texts keep the file's bytes unchanged, so a file is
// written back in its own encoding, byte-order mark included.
#include "app/model/text_encoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace qf {

struct ParsedListFile {
    std::vector<std::string> lines;
    TextEncoding encoding = TextEncoding::Gbk;
    bool truncated = false; // the file held more than the lines kept
};

// Splits a list file into entry texts. A UTF-8 byte-order mark is not part of the
// first entry. A CR that is not followed by LF is dropped; a final line end does
// not make an extra empty entry. At most `maxLines` lines are kept; `truncated`
// tells that more followed.
ParsedListFile ParseListFile(std::string_view bytes, size_t maxLines);

// The bytes of a list file: the byte-order mark for TextEncoding::Utf8WithBom (and for
// UTF-8 whose first text begins with U+FEFF), then each text followed by CR LF. Written and
// read again, the texts come back the same, but for one case no file can hold: a GBK list
// whose first text begins with the bytes EF BB BF reads back as UTF-8.
std::string FormatListFile(const std::vector<std::string>& texts,
                           TextEncoding encoding = TextEncoding::Gbk);

} // namespace qf
