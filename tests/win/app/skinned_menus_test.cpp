// The program's own popup menus with the default skin on: the list's context menu and the
// tray menu are drawn by the skin and still run their commands.
#include "app/form_test_support.h"

#include "skin/paint/win_skin_pop_menu.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qf::test {
namespace {

// Runs `step` from a thread timer (it fires inside the menu's modal loop) once a menu shows;
// ends the menu after a few seconds when none does.
struct WhenMenuShows {
    explicit WhenMenuShows(std::function<void(HWND)> step) : step_(std::move(step)) {
        Current() = this;
        started_ = GetTickCount();
        timer_ = SetTimer(nullptr, 0, 30, &Tick);
    }
    ~WhenMenuShows() {
        if (timer_) KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    bool ran = false;

  private:
    static WhenMenuShows*& Current() {
        static WhenMenuShows* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WhenMenuShows* self = Current();
        if (!self || self->ran) return;
        const std::vector<HWND> open = OpenMenuWindows();
        if (!open.empty()) {
            self->ran = true;
            self->step_(open.front());
        } else if (GetTickCount() - self->started_ > 5000) {
            self->ran = true;
            EndMenu();
        }
    }
    std::function<void(HWND)> step_;
    DWORD started_ = 0;
    UINT_PTR timer_ = 0;
};

void Press(HWND menu, const std::vector<UINT>& keys) {
    for (UINT key : keys) {
        PostMessageW(menu, WM_KEYDOWN, key, 1);
        PostMessageW(menu, WM_KEYUP, key, 0xC0000001);
    }
}

TEST(SkinnedMenus, TheListsContextMenuIsSkinnedAndRunsItsCommands) {
    SkinnedForm f;
    ASSERT_TRUE(f.form->SkinData1->Active());
    bool skinned = false;
    WhenMenuShows step([&](HWND menu) {
        skinned = skin::TWinSkinPopMenu::FromHwnd(menu) != nullptr;
        Press(menu, {VK_DOWN, VK_DOWN, VK_RETURN}); // 显示 当前文件名+路径
    });
    RECT list{};
    GetWindowRect(f.form->CheckListBox1.Hwnd(), &list);
    SendMessageW(f.form->Hwnd(), WM_CONTEXTMENU,
                 reinterpret_cast<WPARAM>(f.form->CheckListBox1.Hwnd()),
                 MAKELPARAM(list.left + 20, list.top + 20));
    PumpMessages(50);
    EXPECT_TRUE(step.ran);
    EXPECT_TRUE(skinned);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].text.rfind(L"当前文件名为", 0), 0u);
}

TEST(SkinnedMenus, TheTrayMenuIsSkinnedAndOpensAFolder) {
    SkinnedForm f;
    ASSERT_TRUE(f.form->SkinData1->Active());
    const HWND tray = f.form->CnTrayIcon1->CallbackWindow();
    ASSERT_NE(tray, nullptr);
    const UINT callback = RegisterWindowMessageW(L"CnTrayIcon");
    bool skinned = false;
    WhenMenuShows step([&](HWND menu) {
        skinned = skin::TWinSkinPopMenu::FromHwnd(menu) != nullptr;
        Press(menu, {VK_UP, VK_RETURN}); // the last mirror item: 我的电脑
    });
    PostMessageW(tray, callback, 0, WM_RBUTTONDOWN);
    PostMessageW(tray, callback, 0, WM_RBUTTONUP);
    for (int i = 0; i < 40 && f.shell.calls.empty(); ++i)
        PumpMessages(50);
    EXPECT_TRUE(step.ran);
    EXPECT_TRUE(skinned);
    ASSERT_EQ(f.shell.calls.size(), 1u);
}

} // namespace
} // namespace qf::test
