// The folder list file, GBK or UTF-8 (with or without a byte-order mark): what is read is
// written back in its own encoding, and a list written by the program reads back with the same
// entries and writes again byte for byte.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/list_file.h"
#include "check.h"

namespace {

// The program's own limit: its entries and one more to tell that a file holds too many.
constexpr std::size_t kLineLimit = 3001;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using fuzz::Require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qf::ParsedListFile file = qf::ParseListFile(bytes, kLineLimit);

    // A lower limit keeps the first lines and tells that more followed.
    const qf::ParsedListFile cut = qf::ParseListFile(bytes, 2);
    Require(cut.encoding == file.encoding, "list: the limit does not change the encoding");
    const std::size_t kept = std::min<std::size_t>(file.lines.size(), 2);
    Require(std::equal(cut.lines.begin(), cut.lines.end(), file.lines.begin(),
                       file.lines.begin() + static_cast<std::ptrdiff_t>(kept)) &&
                cut.lines.size() == kept,
            "list: a limit keeps the first lines");
    Require(cut.truncated == (file.lines.size() > 2 || file.truncated),
            "list: truncated when more lines followed");

    // A GBK list whose first entry begins with the bytes EF BB BF (a hand-made file: "\r"
    // and then those bytes) reads back as UTF-8 after a byte-order mark, as Notepad reads
    // it. GBK has no mark to keep such an entry whole, so the round trip is not asked of it.
    if (file.encoding == qf::TextEncoding::Gbk && !file.lines.empty() &&
        std::string_view(file.lines.front()).starts_with(qf::kUtf8Bom))
        return 0;
    const std::string written = qf::FormatListFile(file.lines, file.encoding);
    const qf::ParsedListFile again = qf::ParseListFile(written, kLineLimit);
    Require(again.lines == file.lines, "list: written and read again, the same entries");
    Require(qf::FormatListFile(again.lines, again.encoding) == written,
            "list: a list the program wrote is written again byte for byte");
    return 0;
}
