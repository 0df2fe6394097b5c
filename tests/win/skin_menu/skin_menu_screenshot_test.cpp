// Not run by default: holds skinned menus open so that a picture of the screen can be taken
// (README, and a look by eye after a change):
//   scripts/wine-session.sh bash -c 'wine win_skin_menu_tests.exe
//     --gtest_also_run_disabled_tests --gtest_filter=*Screenshot* & sleep 4;
//     import -display $QF_XVFB_DISPLAY -window root menu.png; wait'
// (one line).
// QF_MENU_SHOT chooses the menu: "menu" (default: the test menu with its submenu open),
// "columns" (a tray-like menu with column breaks) or "system" (the window menu).
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "skin/paint/win_skin_form.h"
#include "skin_menu_support.h"
#include "skin_test_support.h"

namespace qf::test {
namespace {

constexpr int kHoldMs = 8000;

VOID CALLBACK EndAfterHold(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EndMenu();
}

TEST_F(MenuTest, DISABLED_Screenshot) {
    const char* which = std::getenv("QF_MENU_SHOT");
    const std::string shot = which ? which : "menu";
    skin::InstallWinSkinForms(); // the owner's frame skinned too, as in the program
    MenuOwner owner;
    TestMenu menu(owner, images);
    SwitchOn();
    SetTimer(nullptr, 0, kHoldMs, &EndAfterHold);

    if (shot == "columns") {
        tk::Menu tray(CreatePopupMenu());
        for (int i = 0; i < 24; ++i) {
            const std::wstring caption = L"文件夹 " + std::to_wstring(i + 1);
            AppendMenuW(tray.Get(), MF_STRING | (i > 0 && i % 8 == 0 ? MF_MENUBARBREAK : 0),
                        static_cast<UINT_PTR>(100 + i), caption.c_str());
            if (i == 2) AppendMenuW(tray.Get(), MF_SEPARATOR, 0, nullptr);
        }
        WhenMenusOpen(1, [](const std::vector<HWND>& open) { PressKey(open.front(), VK_DOWN); });
        Track(tray.Get(), owner.Hwnd(), TPM_RIGHTBUTTON, 60, 60);
        return;
    }
    if (shot == "system") {
        WhenMenusOpen(1, [](const std::vector<HWND>& open) { PressKey(open.front(), VK_DOWN); });
        Track(GetSystemMenu(owner.Hwnd(), FALSE), owner.Hwnd(), TPM_RIGHTBUTTON, 100, 80);
        return;
    }
    // Down to the submenu, open it (its first item is selected).
    WhenMenusOpen(1, [&](const std::vector<HWND>& open) {
        for (int i = 0; i < 5; ++i)
            PressKey(open.front(), VK_DOWN);
        PressKey(open.front(), VK_RIGHT);
    });
    Track(menu.Handle(), owner.Hwnd(), TPM_RIGHTBUTTON, 100, 80);
}

} // namespace
} // namespace qf::test
