// A whole skin file (.skn) as the program opens it: the LZH layer, the archive directory and
// its entries, the archive written again, and the definition loading with every bitmap the
// definition names. A .skn put into the seed folder is a seed as it is.
#include <cstddef>
#include <cstdint>
#include <span>

#include "skin_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    skin::TSkinReader reader;
    fuzz::CountedMessages messages;
    const bool read = reader.ReadSkin(std::span(data, size), &messages);
    fuzz::CheckReadArchive(reader, read, messages);
    if (!read) return 0;
    skin::TSkinDefinition def;
    fuzz::LoadDefinition(def, reader);
    return 0;
}
