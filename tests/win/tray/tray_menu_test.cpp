// The tray menu: popped up on a right click and answered, its default item,
// and its column breaks on a real menu.
#include "tray_test_support.h"

#include "tray/tray_menu_breaks.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qf::test {
namespace {

constexpr UINT kFirstId = 101, kSecondId = 102;

// Answers the next menu from a timer on this thread (the menu's own loop
// dispatches it): once the menu is on the screen, either keys choose an
// item or the menu is ended.
struct MenuDriver {
    static inline std::vector<UINT> keys; // empty: end the menu
    static inline HWND keyTarget = nullptr;
    static inline bool sawMenu = false;
    static inline int ticks = 0;

    static void Arm(HWND target, std::vector<UINT> keysToSend) {
        keys = std::move(keysToSend);
        keyTarget = target;
        sawMenu = false;
        ticks = 0;
        SetTimer(nullptr, 0, 50, Tick);
    }

    static HWND ShownMenu() {
        HWND found = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND w, LPARAM out) {
                wchar_t name[16] = {};
                GetClassNameW(w, name, 16);
                if (std::wstring(name) == L"#32768" && IsWindowVisible(w)) {
                    *reinterpret_cast<HWND*>(out) = w;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
        // Give up after five seconds rather than hang the test run.
        bool timedOut = ++ticks > 100;
        if (!ShownMenu() && !timedOut) return;
        KillTimer(nullptr, id);
        sawMenu = !timedOut;
        if (keys.empty() || timedOut) {
            EndMenu();
            return;
        }
        for (UINT key : keys)
            PostMessageW(keyTarget, WM_KEYDOWN, key, 0);
    }
};

class TrayMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.Create();
        ShowWindow(app.Hwnd(), SW_SHOWNORMAL);
        tray = std::make_unique<TCnTrayIcon>(app.Hwnd());
        app.tray = tray.get();
        tray->SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
        menu = CreatePopupMenu();
        AppendMenuW(menu, MF_STRING, kFirstId, L"甲");
        AppendMenuW(menu, MF_STRING, kSecondId, L"乙");
        tray->SetPopupMenu(TrayPopupMenu{menu, app.Hwnd(), true, [this] { ++popups; }});
        tray->OnClick = [this](TCnTrayIcon&, TMouseButton b, TShiftState, int, int) {
            clicks.push_back(b);
        };
        tray->OnDblClick = [this](TCnTrayIcon&) { ++doubleClicks; };
        Pump();
    }
    void TearDown() override {
        app.tray = nullptr;
        tray.reset();
        if (IsMenu(menu)) DestroyMenu(menu);
        Pump();
    }
    void RightClick() {
        SendMouse(*tray, WM_RBUTTONDOWN);
        SendMouse(*tray, WM_RBUTTONUP);
        Pump();
    }

    AppWindow app;
    std::unique_ptr<TCnTrayIcon> tray;
    HMENU menu = nullptr;
    int popups = 0, doubleClicks = 0;
    std::vector<TMouseButton> clicks;
};

TEST_F(TrayMenuTest, RightClickPopsUpTheMenuAndItsChoiceReachesTheOwner) {
    MenuDriver::Arm(tray->CallbackWindow(), {VK_DOWN, VK_DOWN, VK_RETURN});
    RightClick();
    EXPECT_TRUE(MenuDriver::sawMenu);
    EXPECT_EQ(popups, 1); // OnPopup ran
    EXPECT_EQ(app.commands, std::vector<UINT>{kSecondId});
    EXPECT_TRUE(clicks.empty()) << "a right click that showed the menu raises no OnClick";

    // Closed without a choice: no command, still no OnClick.
    MenuDriver::Arm(tray->CallbackWindow(), {});
    RightClick();
    EXPECT_TRUE(MenuDriver::sawMenu);
    EXPECT_EQ(popups, 2);
    EXPECT_EQ(app.commands.size(), 1u);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(TrayMenuTest, RightClickIsAPlainClickWhenNoMenuCanPopUp) {
    auto rightClickRaisesOnClick = [&] {
        clicks.clear();
        RightClick();
        return clicks == std::vector<TMouseButton>{TMouseButton::mbRight};
    };
    tray->SetPopupMenu(TrayPopupMenu{menu, app.Hwnd(), false, [this] { ++popups; }});
    EXPECT_TRUE(rightClickRaisesOnClick()) << "menu without auto-popup";

    tray->SetPopupMenu(TrayPopupMenu{menu, app.Hwnd(), true, [this] { ++popups; }});
    tray->SetActive(false);
    EXPECT_TRUE(rightClickRaisesOnClick()) << "icon switched off";
    tray->SetActive(true);

    // The owner destroyed the menu: it is forgotten, not shown.
    DestroyMenu(menu);
    EXPECT_TRUE(rightClickRaisesOnClick()) << "destroyed menu";
    EXPECT_FALSE(tray->PopupMenu().has_value());
    EXPECT_EQ(popups, 0);
}

TEST_F(TrayMenuTest, DoubleClickChoosesAnEnabledDefaultItem) {
    auto doubleClick = [&] {
        SendMouse(*tray, WM_LBUTTONDBLCLK);
        SendMouse(*tray, WM_LBUTTONUP);
        Pump();
    };
    doubleClick(); // no default item: the event
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_TRUE(app.commands.empty());

    SetMenuDefaultItem(menu, kSecondId, FALSE);
    doubleClick();
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(app.commands, std::vector<UINT>{kSecondId});

    EnableMenuItem(menu, kSecondId, MF_BYCOMMAND | MF_GRAYED);
    doubleClick();
    EXPECT_EQ(doubleClicks, 2) << "a disabled default item does not count";
    EXPECT_EQ(app.commands.size(), 1u);
}

// The tray menu's static part, then `mirrorItems` mirror items.
HMENU BuildTrayMenu(int mirrorItems) {
    HMENU tray = CreatePopupMenu();
    AppendMenuW(tray, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()), L"系统操作");
    AppendMenuW(tray, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(tray, MF_POPUP, reinterpret_cast<UINT_PTR>(CreatePopupMenu()),
                L"打开 程序快捷方式总集");
    AppendMenuW(tray, MF_SEPARATOR, 0, nullptr);
    AppendMenuW(tray, MF_STRING, 1, L"退出（本软件）");
    AppendMenuW(tray, MF_SEPARATOR, 0, nullptr); // lastmenu
    for (int i = 0; i < mirrorItems; ++i) {
        AppendMenuW(tray, MF_STRING, 100 + i, (L"文件夹" + std::to_wstring(i)).c_str());
    }
    return tray;
}

std::set<int> BarBreaks(HMENU menu) {
    std::set<int> breaks;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        if (info.fType & MFT_MENUBARBREAK) breaks.insert(i);
        EXPECT_FALSE(info.fType & MFT_MENUBREAK) << i;
    }
    return breaks;
}

TEST(TrayMenuColumns, BreaksFitScreensOf768And1024Pixels) {
    HMENU menu = BuildTrayMenu(114); // positions 0 to 119
    // A stale break on a mirror item goes; the static part is left alone.
    for (int position : {2, 10}) {
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_FTYPE;
        GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
        info.fType |= MFT_MENUBARBREAK;
        SetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    }
    ApplyTrayColumnBreaks(menu, 6, 2, (768 - 16) / 20);
    EXPECT_EQ(BarBreaks(menu), (std::set<int>{2, 39, 76, 113}));
    ApplyTrayColumnBreaks(menu, 6, 2, (1024 - 16) / 20);
    EXPECT_EQ(BarBreaks(menu), (std::set<int>{2, 52, 102}));
    // Captions and kinds survive.
    wchar_t caption[32] = {};
    GetMenuStringW(menu, 52, caption, 32, MF_BYPOSITION);
    EXPECT_STREQ(caption, L"文件夹46");
    EXPECT_NE(GetSubMenu(menu, 0), nullptr);
    DestroyMenu(menu);

    HMENU small = BuildTrayMenu(46); // one column on a 1024 screen
    ApplyTrayColumnBreaks(small, 6, 2, 50);
    EXPECT_TRUE(BarBreaks(small).empty());
    DestroyMenu(small);
}

} // namespace
} // namespace qf::test
