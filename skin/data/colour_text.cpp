#include "skin/data/colour_text.h"

#include "skin/data/quick_ini.h"

namespace skin {

std::uint32_t ParseColourText(std::string_view text, std::uint32_t def) {
    text = TrimIni(text);
    if (text.empty()) return def;

    std::uint32_t component[3] = {0, 0, 0};
    int stored = 0;
    size_t i = 0;
    while (i < text.size() && stored < 3) {
        if (text[i] < '0' || text[i] > '9') {
            ++i;
            continue;
        }
        std::int64_t value = 0;
        bool fits = true;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            if (fits) value = value * 10 + (text[i] - '0');
            if (value > 0x7FFFFFFF) fits = false;
        }
        bool atEnd = i == text.size();
        if (!fits) continue;
        if (atEnd) {
            // A run that ends the text completes a colour of three parts only.
            if (stored == 2) component[stored++] = static_cast<std::uint32_t>(value);
            break;
        }
        component[stored++] = static_cast<std::uint32_t>(value);
    }
    return (component[0] & 0xFF) | (component[1] & 0xFF) << 8 | (component[2] & 0xFF) << 16;
}

} // namespace skin
