// The owner-drawn system menu copy: glyphs and enabled items for the window's state, the
// NT 4 items, the second click that closes.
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
        SystemMenuItemRule rule; // image, enabled, checked
    } cases[] = {
        {"restore, normal", kScRestore, kMfGrayed, normal, {kGlyphRestore, false, false}},
        {"restore, maximised", kScRestore, kMfGrayed, maximised, {kGlyphRestore, true, false}},
        {"restore, minimised", kScRestore, 0, minimised, {kGlyphRestore, true, false}},
        {"move, normal", kScMove, 0, normal, {-1, true, false}},
        {"move, maximised", kScMove, 0, maximised, {-1, false, false}},
        {"size, normal", kScSize, 0, normal, {-1, true, false}},
        {"size, maximised", kScSize, 0, maximised, {-1, false, false}},
        {"size, fixed frame", kScSize, 0, dialog, {-1, false, false}},
        {"minimise, normal", kScMinimize, kMfGrayed, normal, {kGlyphMinimise, true, false}},
        {"minimise, minimised", kScMinimize, 0, minimised, {kGlyphMinimise, false, false}},
        {"minimise, no box", kScMinimize, 0, dialog, {kGlyphMinimise, false, false}},
        {"maximise, normal", kScMaximize, 0, normal, {kGlyphMaximise, true, false}},
        {"maximise, maximised", kScMaximize, 0, maximised, {kGlyphMaximise, false, false}},
        {"maximise, no box", kScMaximize, 0, dialog, {kGlyphMaximise, false, false}},
        {"close", kScClose, 0, maximised, {kGlyphClose, true, false}},
        {"close, disabled", kScClose, kMfGrayed | kMfDisabled, normal, {kGlyphClose, false, false}},
        {"close with system bits", kScClose | 0x3, 0, normal, {kGlyphClose, true, false}},
        {"other, checked", 0x0110, kMfsChecked, normal, {-1, true, true}},
        {"other, disabled", 0x0111, kMfDisabled, normal, {-1, false, false}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SystemMenuItemFor(c.command, c.state, c.window), c.rule) << c.name;
}

TEST(SystemMenuRules, TextsCommandsAndNt4Items) {
    EXPECT_EQ(SystemMenuItemText(L""), L"-");
    EXPECT_EQ(SystemMenuItemText(L"&Close\tAlt+F4"), L"&Close\tAlt+F4");

    for (unsigned id : {kScSize, kScMove, kScMinimize, kScMaximize, kScNextWindow, kScPrevWindow,
                        kScClose, kScRestore})
        EXPECT_TRUE(IsWindowSystemCommand(id)) << id;
    EXPECT_FALSE(IsWindowSystemCommand(kScKeyMenu));
    EXPECT_FALSE(IsWindowSystemCommand(1000));

    const std::vector<FixedSystemMenuItem> all = Nt4SystemMenuItems(kBoth);
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0], (FixedSystemMenuItem{L" Restore ", kGlyphRestore, kScRestore, L""}));
    EXPECT_EQ(all[1].text, L" Maximize ");
    EXPECT_EQ(all[2].text, L" Minimize ");
    EXPECT_EQ(all[3].text, L"-");
    EXPECT_EQ(all[4], (FixedSystemMenuItem{L" Close ", kGlyphClose, kScClose, L"ALT+F4"}));
    const std::vector<FixedSystemMenuItem> few = Nt4SystemMenuItems(kButtonSetSysMenu);
    ASSERT_EQ(few.size(), 3u);
    EXPECT_EQ(few[1].text, L"-");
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
