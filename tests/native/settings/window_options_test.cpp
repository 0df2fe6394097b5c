#include "settings/os_version.h"
#include "settings/startup_scaling.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(StartupScaling, ScalesTheDesignWindowToTheScreen) {
    const WindowSize design{691, 525};
    struct Case {
        int screenWidth, screenHeight;
        std::optional<WindowSize> size;
    } cases[] = {
        {800, 600, std::nullopt},          {640, 480, std::nullopt},
        {799, 1200, std::nullopt}, // narrower than designed: never scaled
        {1024, 768, WindowSize{884, 672}}, {800, 768, WindowSize{691, 672}},
        {1024, 480, WindowSize{884, 420}}, // wider but lower: shrinks in height
        {801, 600, WindowSize{691, 525}},  // 801 * 691 / 800 truncates to 691
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScaleToScreen(design, c.screenWidth, c.screenHeight), c.size)
            << c.screenWidth << "x" << c.screenHeight;
    }
    // Products beyond 32 bits do not overflow.
    EXPECT_EQ(ScaleToScreen({1000000, 1000000}, 8000, 6000), (WindowSize{10000000, 10000000}));
}

TEST(OsVersionText, EveryRowOfTheTable) {
    struct Case {
        unsigned platform, major, minor;
        const char* text;
    } cases[] = {
        {0, 3, 10, "win32"},      {0, 0, 0, "win32"},        {1, 4, 0, "win95"},
        {1, 4, 10, "win98"},      {1, 4, 1, "win98"},        {1, 4, 90, "winMe"},
        {1, 4, 9, "winMe"},       {1, 4, 91, "win9x"},       {1, 5, 0, "win9x"},
        {2, 3, 51, "winNT 3.51"}, {2, 3, 510, "winNT 3.51"}, {2, 3, 5, "win"},
        {2, 4, 0, "winNT 4.0"},   {2, 5, 0, "win2000"},      {2, 5, 1, "winXP"},
        {2, 5, 10, "winXP"},      {2, 5, 2, "win2003"},      {2, 6, 0, "winVista"},
        {2, 6, 1, "win7"},        {2, 6, 2, "win"},          {2, 10, 0, "win"},
        {2, 60, 0, "win"},        {2, 61, 0, "win"}, // 60.0 is not 6.0
        {3, 6, 1, "win??"},       {99, 0, 0, "win??"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(OsVersionText(c.platform, c.major, c.minor), c.text)
            << c.platform << " " << c.major << "." << c.minor;
    }
}

} // namespace
} // namespace qf
