// The window menu: enabled items for the window's state, the window's commands, the
// second click that closes.
#include <gtest/gtest.h>

#include "skin/layout/menu_codes.h"
#include "skin/layout/system_menu_rules.h"

namespace skin {
namespace {

constexpr std::uint8_t kBoth = kButtonSetMinimise | kButtonSetMaximise | kButtonSetSysMenu;

TEST(SystemMenuRules, ItemsFollowTheWindowState) {
    const SystemMenuWindow normal{ShowState::Normal, kBoth, true};
    const SystemMenuWindow maximised{ShowState::Maximised, kBoth, true};
    const SystemMenuWindow minimised{ShowState::Minimised, kBoth, true};
    const SystemMenuWindow dialog{ShowState::Normal, kButtonSetSysMenu, false};
    struct Case {
        const char* name;
        unsigned command;
        unsigned state;
        SystemMenuWindow window;
        bool enabled;
    } cases[] = {
        {"restore, normal", kScRestore, 0, normal, false},
        {"restore, maximised", kScRestore, kMfGrayed, maximised, true},
        {"restore, minimised", kScRestore, kMfGrayed, minimised, true},
        {"move, normal", kScMove, kMfGrayed, normal, true},
        {"move, maximised", kScMove, 0, maximised, false},
        {"move, minimised", kScMove, 0, minimised, true},
        {"size, normal", kScSize, 0, normal, true},
        {"size, maximised", kScSize, 0, maximised, false},
        {"size, minimised", kScSize, 0, minimised, false},
        {"size, fixed frame", kScSize, 0, dialog, false},
        {"minimise, normal", kScMinimize, kMfGrayed, normal, true},
        {"minimise, minimised", kScMinimize, 0, minimised, false},
        {"minimise, no box", kScMinimize, 0, dialog, false},
        {"maximise, normal", kScMaximize, 0, normal, true},
        {"maximise, maximised", kScMaximize, 0, maximised, false},
        {"maximise, no box", kScMaximize, 0, dialog, false},
        {"close", kScClose, 0, maximised, true},
        {"close, disabled", kScClose, kMfGrayed | kMfDisabled, normal, false},
        {"system bits in the command", kScMove | 0x2, 0, maximised, false},
        {"other", 0x0110, 0, normal, true},
        {"other, disabled", 0x0111, kMfDisabled, normal, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemMenuItemEnabled(c.command, c.state, c.window), c.enabled) << c.name;
}

TEST(SystemMenuRules, WindowCommands) {
    for (unsigned id : {kScSize, kScMove, kScMinimize, kScMaximize, kScNextWindow, kScPrevWindow,
                        kScClose, kScRestore})
        EXPECT_TRUE(IsWindowSystemCommand(id)) << id;
    EXPECT_FALSE(IsWindowSystemCommand(kScKeyMenu));
    EXPECT_FALSE(IsWindowSystemCommand(1000));
}

TEST(SystemMenuRules, ASecondQuickClickCloses) {
    EXPECT_TRUE(SystemMenuClickShows(10000, 0, 500));
    EXPECT_FALSE(SystemMenuClickShows(10400, 10000, 500));
    EXPECT_FALSE(SystemMenuClickShows(10500, 10000, 500));
    EXPECT_TRUE(SystemMenuClickShows(10501, 10000, 500));
    EXPECT_FALSE(SystemMenuClickShows(100, 0xFFFFFF00u, 500)); // across the tick wrap
}

} // namespace
} // namespace skin
