// Opening and closing skinned menus many times leaves the process's GDI and USER objects
// where they were: popup backgrounds, drawing surfaces, fonts and glyphs are all let go.
#include <gtest/gtest.h>

#include "skin/paint/win_skin_pop_menu.h"
#include "skin_menu_support.h"
#include "skin_test_support.h"

namespace qf::test {
namespace {

TEST_F(MenuTest, TwoHundredMenusLeaveGuiObjectCountsUnchanged) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    HMENU system = GetSystemMenu(owner.Hwnd(), FALSE);
    SwitchOn();

    // Every tenth time the submenu opens too, every twentieth the window menu instead.
    const auto cycle = [&](int i) {
        HMENU shown = i % 20 == 5 ? system : menu.Handle();
        WhenMenusOpen(1, [i](const std::vector<HWND>& open) {
            PressKey(open.front(), VK_DOWN);
            if (i % 10 != 0) {
                PressKey(open.front(), VK_ESCAPE);
                return;
            }
            for (int k = 0; k < 4; ++k)
                PressKey(open.front(), VK_DOWN);
            PressKey(open.front(), VK_RIGHT);
            WhenMenusOpen(2, [](const std::vector<HWND>&) { EndMenu(); });
        });
        Track(shown, owner.Hwnd());
    };
    const GuiCounts before = ExpectNoGuiObjectsLeft(cycle);

    EXPECT_TRUE(skin::TWinSkinPopMenu::All().empty());
    EXPECT_GT(before.gdi, 0);
}

} // namespace
} // namespace qf::test
