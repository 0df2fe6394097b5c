// The shipped program, started as a user would, observed from outside.
#include "app/end_to_end_support.h"
#include "app/form_test_support.h"

#include "toolkit/text.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qf::test {
namespace {

TEST(EndToEnd, DoubleClickStartsExplorerOnTheFolder) {
    ScratchFolder app;
    PrepareProgramFolder(app, "C:\\windows\r\n");
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 1));
    // Wine's Explorer windows are of class "ExplorerWClass".
    std::vector<HWND> before = WindowsOfClass(L"ExplorerWClass");
    RECT item;
    SendMessageW(program.list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
    LPARAM at = MAKELPARAM(item.left + 60, item.top + 8);
    SendMessageW(program.list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(program.list, WM_LBUTTONUP, 0, at);
    SendMessageW(program.list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
    SendMessageW(program.list, WM_LBUTTONUP, 0, at);
    HWND explorer = WaitForNewWindow(L"ExplorerWClass", before, 15000);
    ASSERT_NE(explorer, nullptr);
    // Wine's Explorer takes "/n,PATH" as one unknown switch and shows the
    // desktop; Windows' Explorer opens PATH. Either way it was started.
    for (int i = 0; i < 50 && !IsIconic(program.main); ++i)
        Sleep(100);
    EXPECT_TRUE(IsIconic(program.main)); // minimised after opening
    PostMessageW(explorer, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Close(), 0u);
}

TEST(EndToEnd, StartReadTheListFromOutsideCloseAndSave) {
    ScratchFolder app;
    // LF line ends and a double-byte entry: the program writes them back with CR LF.
    std::wstring sample =
        PrepareProgramFolder(app, "C:\\\nC:\\windows\n\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5\n");
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 3));
    const wchar_t* expected[] = {L"C:\\", L"C:\\windows", L"我的文档"};
    for (int i = 0; i < 3; ++i) {
        wchar_t text[256] = {};
        SendMessageW(program.list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, expected[i]);
        EXPECT_EQ(SendMessageW(program.list, LB_GETITEMDATA, i, 0), 0);
    }
    EXPECT_EQ(program.Close(), 0u);
    EXPECT_EQ(ReadBytes(sample), "C:\\\r\nC:\\windows\r\n\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5\r\n");
}

TEST(EndToEnd, HidesInTheTrayComesBackOnAClickAndExitsThroughTheTrayMenu) {
    ScratchFolder app;
    std::wstring sample = PrepareProgramFolder(app, "C:\\\r\nC:\\windows\r\n");
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 2));
    EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(program.main); }))
        << "hidden in the notification area";
    HWND tray = FindWindowOfProcess(program.pi.dwProcessId, L"TCnTrayIconWindow");
    ASSERT_NE(tray, nullptr);
    UINT callback = RegisterWindowMessageW(L"CnTrayIcon");

    PostMessageW(tray, callback, 0, WM_LBUTTONDOWN);
    PostMessageW(tray, callback, 0, WM_LBUTTONUP);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(program.main) && !IsIconic(program.main); }));

    // A second copy brings this one up and ends.
    PostMessageW(tray, callback, 0, WM_LBUTTONDOWN);
    PostMessageW(tray, callback, 0, WM_LBUTTONUP);
    ASSERT_TRUE(WaitFor([&] { return !IsWindowVisible(program.main); }));
    std::wstring command = L"\"" + app.Path() + L"\\QuickFolder.exe\"";
    STARTUPINFOW si{sizeof(si)};
    PROCESS_INFORMATION second{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               app.Path().c_str(), &si, &second));
    EXPECT_EQ(WaitForSingleObject(second.hProcess, 15000), WAIT_OBJECT_0);
    CloseHandle(second.hThread);
    CloseHandle(second.hProcess);
    EXPECT_TRUE(WaitFor([&] { return IsWindowVisible(program.main) && !IsIconic(program.main); }));

    // Exit from the tray menu: right click, then the keyboard walks to "退出（本软件）".
    PostMessageW(tray, callback, 0, WM_RBUTTONDOWN);
    PostMessageW(tray, callback, 0, WM_RBUTTONUP);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        menu = FindWindowOfProcess(program.pi.dwProcessId, L"#32768");
        return menu && IsWindowVisible(menu);
    }));
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_RETURN}) {
        PostMessageW(menu, WM_KEYDOWN, key, 0);
        PostMessageW(menu, WM_KEYUP, key, 0xC0000000);
        Sleep(100);
    }
    EXPECT_EQ(WaitForSingleObject(program.pi.hProcess, 15000), WAIT_OBJECT_0);
    EXPECT_EQ(ReadBytes(sample), "C:\\\r\nC:\\windows\r\n");
    EXPECT_EQ(ReadBytes(app.Path() + L"\\set"), "-1\r\n14\r\n\xCB\xCE\xCC\xE5\r\n-16777208\r\n");
}

// The skinned main window draws its own menu bar; the keyboard alone reaches its commands:
// F10 opens "文件" with its first item selected, Up twice wraps round to "保存", Enter saves.
TEST(EndToEnd, TheKeyboardAloneReachesSaveThroughTheDrawnMenuBar) {
    ScratchFolder app;
    // LF line ends: the saved file has CR LF, so the save shows while the program runs.
    std::wstring sample = PrepareProgramFolder(app, "C:\\\nC:\\windows\n");
    // The default skin beside it, as shipped.
    ASSERT_TRUE(AddShippedSkin(app));
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 2));
    // The skin takes the native menu off the window once it is on.
    ASSERT_TRUE(WaitFor([&] { return GetMenu(program.main) == nullptr; })) << "no drawn menu bar";
    ASSERT_TRUE(program.ComeBackFromTheTray());
    Sleep(300);

    PostMessageW(program.main, WM_SYSKEYDOWN, VK_F10, 0x00440001);
    PostMessageW(program.main, WM_SYSKEYUP, VK_F10, 0xC0440001);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        menu = FindWindowOfProcess(program.pi.dwProcessId, L"#32768");
        return menu && IsWindowVisible(menu);
    }));
    Sleep(300);
    for (WPARAM key : {VK_UP, VK_UP, VK_RETURN}) {
        PostMessageW(menu, WM_KEYDOWN, key, 0);
        PostMessageW(menu, WM_KEYUP, key, 0xC0000000);
        Sleep(150);
    }
    EXPECT_TRUE(WaitFor([&] { return ReadBytes(sample) == "C:\\\r\nC:\\windows\r\n"; }))
        << "保存 wrote the list";
    EXPECT_EQ(program.Close(), 0u);
}

// A key pressed and released as the keyboard does it: into the foreground window's focus.
void PressRealKey(WORD key, bool shift = false) {
    std::vector<INPUT> input;
    auto add = [&](WORD vk, bool up) {
        INPUT i{};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = vk;
        i.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        i.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        input.push_back(i);
    };
    if (shift) add(VK_SHIFT, false);
    add(key, false);
    add(key, true);
    if (shift) add(VK_SHIFT, true);
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
    Sleep(100);
}

std::wstring ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    if (hwnd) GetClassNameW(hwnd, name, 64);
    return name;
}

// The skinned program brought back from the tray, driven by real key presses alone: Tab goes
// round the window, F10 still opens the drawn menu bar, Delete deletes and Enter opens.
TEST(EndToEnd, TheKeyboardAloneWalksTheWindowDeletesAnEntryAndOpensOne) {
    ScratchFolder app;
    std::wstring sample = PrepareProgramFolder(app, "C:\\\r\nC:\\windows\r\n");
    ASSERT_TRUE(AddShippedSkin(app));
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 2));
    ASSERT_TRUE(WaitFor([&] { return GetMenu(program.main) == nullptr; })) << "no drawn menu bar";
    ASSERT_TRUE(program.ComeBackFromTheTray());
    const DWORD thread = GetWindowThreadProcessId(program.main, nullptr);
    auto focus = [&] {
        GUITHREADINFO info{sizeof(info)};
        return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
    };
    ASSERT_TRUE(WaitFor([&] {
        return GetForegroundWindow() == program.main && focus() == program.list;
    })) << "the list has the focus after coming back";

    const wchar_t* round[] = {L"Edit",   L"Button",          L"Button",
                              L"Button", L"ToolbarWindow32", L"ListBox"};
    for (const wchar_t* expected : round) {
        PressRealKey(VK_TAB);
        EXPECT_TRUE(WaitFor([&] { return ClassOf(focus()) == expected; }, 3000)) << expected;
    }
    PressRealKey(VK_TAB, /*shift=*/true);
    EXPECT_TRUE(WaitFor([&] { return ClassOf(focus()) == L"ToolbarWindow32"; }, 3000));
    PressRealKey(VK_TAB);
    ASSERT_TRUE(WaitFor([&] { return focus() == program.list; }, 3000));

    PressRealKey(VK_F10);
    HWND menu = nullptr;
    EXPECT_TRUE(WaitFor([&] {
        menu = FindWindowOfProcess(program.pi.dwProcessId, L"#32768");
        return menu && IsWindowVisible(menu);
    })) << "F10 opens the drawn menu bar";
    PressRealKey(VK_ESCAPE);
    EXPECT_TRUE(WaitFor([&] { return !menu || !IsWindowVisible(menu); }));
    ASSERT_TRUE(WaitFor([&] { return focus() == program.list; }, 3000));

    PressRealKey(VK_HOME);
    ASSERT_TRUE(WaitFor([&] { return SendMessageW(program.list, LB_GETCURSEL, 0, 0) == 0; }, 3000));
    PressRealKey(VK_DELETE);
    EXPECT_TRUE(WaitFor([&] { return SendMessageW(program.list, LB_GETCOUNT, 0, 0) == 1; }, 3000));

    std::vector<HWND> before = WindowsOfClass(L"ExplorerWClass");
    PressRealKey(VK_RETURN); // the entry that followed, C:\windows, has the selection
    HWND explorer = WaitForNewWindow(L"ExplorerWClass", before, 15000);
    ASSERT_NE(explorer, nullptr) << "Enter started Explorer";
    PostMessageW(explorer, WM_CLOSE, 0, 0);
    EXPECT_EQ(program.Close(), 0u);
    EXPECT_EQ(ReadBytes(sample), "C:\\windows\r\n");
}

} // namespace
} // namespace qf::test
