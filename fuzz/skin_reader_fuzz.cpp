// Opens arbitrary bytes as a skin archive and reads every entry. The first
// byte chooses the layer: odd reads the rest as a skin file (through the LZH
// decoder), even as an already decoded skin image, so the directory parser
// is reached directly too.
#include "skin/data/skin_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

namespace {

class Messages : public skin::ISkinMessages {
  public:
    void OlderSkin(std::string_view) override { ++count; }
    int count = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    skin::TSkinReader reader;
    Messages messages;
    const bool read =
        (data[0] & 1) ? reader.ReadSkin(rest, &messages) : reader.ReadImage(rest, &messages);
    if (messages.count > 1) std::abort();
    if (!read) {
        if (reader.EntryCount() != 0) std::abort();
        return 0;
    }
    if (reader.EntryCount() > static_cast<size_t>(skin::TSkinReader::kMaxEntries)) std::abort();

    std::vector<uint8_t> scratch;
    for (size_t i = 0; i < reader.EntryCount(); ++i) {
        const std::string& name = reader.Names()[i];
        reader.ExtractByName(name, scratch);
        // The first entry of that name is the one extracted, when it fits.
        const auto first = reader.Entry(*reader.FindEntry(name));
        const size_t expected = first ? first->size() : 0;
        if (scratch.size() != expected) std::abort();
        if (first && !std::equal(scratch.begin(), scratch.end(), first->begin())) std::abort();
    }
    std::string found;
    reader.ExtractFirstContaining(".ini", scratch, found);
    return 0;
}
