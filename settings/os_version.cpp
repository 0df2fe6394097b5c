#include "settings/os_version.h"

#include <iterator>
#include <string_view>

namespace qf {
namespace {

// "major.minor" read as a decimal number and written back in its shortest
// form: trailing zeros of the fraction go, and "4.0" becomes "4". Comparing
// these texts is comparing the numbers exactly, with no floating point.
std::string VersionNumber(unsigned major, unsigned minor) {
    std::string fraction = std::to_string(minor);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    std::string number = std::to_string(major);
    if (!fraction.empty()) number += "." + fraction;
    return number;
}

struct Row {
    std::string_view version;
    const char* suffix;
};

const char* Lookup(const Row* rows, size_t count, const std::string& version, const char* other) {
    for (size_t i = 0; i < count; ++i) {
        if (rows[i].version == version) return rows[i].suffix;
    }
    return other;
}

} // namespace

std::string OsVersionText(unsigned platformId, unsigned major, unsigned minor) {
    static constexpr Row kWindows9x[] = {{"4", "95"}, {"4.1", "98"}, {"4.9", "Me"}};
    static constexpr Row kWindowsNt[] = {{"3.51", "NT 3.51"}, {"4", "NT 4.0"}, {"5", "2000"},
                                         {"5.1", "XP"},       {"5.2", "2003"}, {"6", "Vista"},
                                         {"6.1", "7"}};
    const std::string version = VersionNumber(major, minor);
    switch (platformId) {
    case 0:
        return "win32";
    case 1:
        return std::string("win") + Lookup(kWindows9x, std::size(kWindows9x), version, "9x");
    case 2:
        return std::string("win") + Lookup(kWindowsNt, std::size(kWindowsNt), version, "");
    default:
        return "win??";
    }
}

} // namespace qf
