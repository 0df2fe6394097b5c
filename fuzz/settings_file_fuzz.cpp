// The settings file "set": any bytes are read without harm; what was read, written and read
// again is the same; and settings made from the input's bytes come back as they were written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <fuzzer/FuzzedDataProvider.h>

#include "check.h"
#include "settings/settings_file.h"

namespace {

void RequireReadBack(const qf::StoredSettings& written, const char* what) {
    const qf::SettingsReadResult back = qf::ParseSettingsFile(qf::FormatSettingsFile(written));
    qf::ListFontSettings font = written.font;
    std::erase_if(font.name, [](char c) { return c == '\r' || c == '\n'; });
    fuzz::Require(!back.showError && back.trayIconWanted == written.trayIconWanted &&
                      back.font == font,
                  what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const qf::SettingsReadResult read = qf::ParseSettingsFile(bytes);
    fuzz::Require(read.showError != read.font.has_value(),
                  "settings: an error exactly when the font was not read");
    fuzz::Require(read.trayIconWanted || read.showError, "settings: line 1 read or an error");
    if (read.font)
        RequireReadBack({*read.trayIconWanted, *read.font}, "settings: read, written, read again");

    FuzzedDataProvider provider(data, size);
    qf::StoredSettings made;
    made.trayIconWanted = provider.ConsumeBool();
    made.font.size = provider.ConsumeIntegral<int>();
    made.font.colour = provider.ConsumeIntegral<std::uint32_t>();
    made.font.name = provider.ConsumeRemainingBytesAsString();
    RequireReadBack(made, "settings: written and read back");
    return 0;
}
