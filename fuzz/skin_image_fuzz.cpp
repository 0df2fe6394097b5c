// A decoded skin image (a skin file without its LZH layer), so that mutations reach the
// directory, the definition text and the bitmaps directly: the archive directory and its
// entries, the archive written again, and the definition loading.
#include <cstddef>
#include <cstdint>
#include <span>

#include "skin_archive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    skin::TSkinReader reader;
    fuzz::CountedMessages messages;
    const bool read = reader.ReadImage(std::span(data, size), &messages);
    fuzz::CheckReadArchive(reader, read, messages);
    if (!read) return 0;
    skin::TSkinDefinition def;
    fuzz::LoadDefinition(def, reader);
    return 0;
}
