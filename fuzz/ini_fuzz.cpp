// Fuzzes the skin definition reader: arbitrary text, then every lookup the loader makes
// on it (sections, strings, integers, colour texts).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "skin/data/colour_text.h"
#include "skin/data/quick_ini.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    skin::TQuickIni ini;
    ini.LoadFromBytes(text);
    for (const std::string& section : ini.ReadSectionNames()) {
        (void)ini.SectionIndex(section);
        // Keys taken from the lines themselves, so that lookups find something.
        for (const std::string& line : ini.Lines()) {
            const std::string key = line.substr(0, line.find('='));
            (void)ini.ReadInteger(section, key, -1);
            (void)skin::ParseColourText(ini.ReadString(section, key, ""), 0xFF000008u);
            if (ini.Lines().size() > 64) break; // keep each input quick
        }
    }
    std::int32_t value = 0;
    (void)skin::ParseIniInteger(text, value);
    (void)skin::ParseColourText(text, 0);
    return 0;
}
