// The tray icon against the desktop's real notification area: the record it
// hands to the shell, the icon's life, the mouse dispatch and the minimise
// watch.
#include "tray_test_support.h"

#include "toolkit/application.h"
#include "toolkit/errors.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace qf::test {
namespace {

// Whether the shell holds an icon for `window`: modifying an unknown icon fails.
bool ShellHasIcon(HWND window) {
    NOTIFYICONDATAW probe{};
    probe.cbSize = NOTIFYICONDATAW_V1_SIZE;
    probe.hWnd = window;
    probe.uID = 0;
    return Shell_NotifyIconW(NIM_MODIFY, &probe) != FALSE;
}

class TrayIconTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.Create();
        ShowWindow(app.Hwnd(), SW_SHOWNORMAL);
        tray = std::make_unique<TCnTrayIcon>(app.Hwnd());
        app.tray = tray.get();
        Pump();
    }
    void TearDown() override {
        app.tray = nullptr;
        tray.reset();
        Pump();
    }
    // Logs every event with its button, so order and flags can be compared.
    void LogEvents() {
        auto name = [](TMouseButton b) {
            return b == TMouseButton::mbLeft ? "L" : b == TMouseButton::mbRight ? "R" : "M";
        };
        tray->OnClick = [&, name](TCnTrayIcon&, TMouseButton b, TShiftState, int, int) {
            log.push_back(std::string("click ") + name(b));
        };
        tray->OnMouseDown = [&, name](TCnTrayIcon&, TMouseButton b, TShiftState, int, int) {
            log.push_back(std::string("down ") + name(b));
        };
        tray->OnMouseUp = [&, name](TCnTrayIcon&, TMouseButton b, TShiftState, int, int) {
            log.push_back(std::string("up ") + name(b));
        };
        tray->OnDblClick = [&](TCnTrayIcon&) { log.push_back("double"); };
        tray->OnMouseMove = [&](TCnTrayIcon&, TShiftState, int, int) { log.push_back("move"); };
    }

    AppWindow app;
    std::unique_ptr<TCnTrayIcon> tray;
    std::vector<std::string> log;
    HICON icon = LoadIconW(nullptr, IDI_APPLICATION);
};

TEST_F(TrayIconTest, HandsTheShellTheFirstGenerationRecord) {
    tray->SetHint(L"岚舟快速打开文件夹|第二部分不显示");
    tray->SetIcon(icon);
    ASSERT_TRUE(tray->Shown());
    const NOTIFYICONDATAW& r = tray->NotifyRecord();
    EXPECT_EQ(r.cbSize, NOTIFYICONDATAW_V1_SIZE);
    EXPECT_EQ(r.hWnd, tray->CallbackWindow());
    EXPECT_EQ(r.uID, 0u);
    EXPECT_EQ(r.uFlags, 0x17u);
    EXPECT_EQ(r.uCallbackMessage, RegisterWindowMessageW(L"CnTrayIcon"));
    EXPECT_EQ(r.hIcon, tray->Icon());
    EXPECT_STREQ(r.szTip, L"岚舟快速打开文件夹");
    // The callback window is hidden and top-level, so it hears broadcasts.
    EXPECT_FALSE(IsWindowVisible(tray->CallbackWindow()));
    EXPECT_EQ(GetAncestor(tray->CallbackWindow(), GA_PARENT), GetDesktopWindow());
}

TEST(TrayIconHint, IsCutTo63GbkBytesWithoutSplittingACharacter) {
    const std::wstring chinese31(31, L'岚'); // 62 bytes
    struct Case {
        std::wstring hint, tip;
    } cases[] = {
        {L"", L""},
        {L"|tip after the bar", L""},
        {L"a|b|c", L"a"},
        {std::wstring(63, L'x'), std::wstring(63, L'x')},
        {std::wstring(70, L'x'), std::wstring(63, L'x')},
        {chinese31 + L"岚", chinese31},               // 64 bytes: the last character goes whole
        {L"a" + chinese31 + L"岚", L"a" + chinese31}, // exactly 63
        {L"ab" + chinese31, L"ab" + std::wstring(30, L'岚')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCnTrayIcon::ShortHint(c.hint), c.tip) << c.hint.size();
}

TEST_F(TrayIconTest, IconIsAddedRemovedAndPutBackWhenTheTaskBarReturns) {
    const HWND window = tray->CallbackWindow();
    // Active from the start, but no picture: nothing is added.
    EXPECT_TRUE(tray->Active());
    EXPECT_FALSE(tray->Shown());
    EXPECT_FALSE(ShellHasIcon(window));

    tray->SetIcon(icon);
    EXPECT_TRUE(tray->Shown());
    EXPECT_TRUE(ShellHasIcon(window));

    tray->SetActive(false);
    EXPECT_FALSE(tray->Shown());
    EXPECT_FALSE(ShellHasIcon(window));
    // Switched off, a new task bar does not get the icon.
    SendMessageW(window, TCnTrayIcon::TaskbarCreatedMessage(), 0, 0);
    EXPECT_FALSE(ShellHasIcon(window));

    tray->SetActive(true);
    EXPECT_TRUE(ShellHasIcon(window));

    // Explorer restarts: its new task bar has forgotten the icon.
    NOTIFYICONDATAW forget = tray->NotifyRecord();
    ASSERT_TRUE(Shell_NotifyIconW(NIM_DELETE, &forget));
    ASSERT_FALSE(ShellHasIcon(window));
    SendMessageW(window, TCnTrayIcon::TaskbarCreatedMessage(), 0, 0);
    EXPECT_TRUE(tray->Shown());
    EXPECT_TRUE(ShellHasIcon(window));

    // Changing the hint modifies the shown icon in place.
    tray->SetHint(L"新提示");
    EXPECT_STREQ(tray->NotifyRecord().szTip, L"新提示");
    EXPECT_TRUE(ShellHasIcon(window));

    // Emptying the picture removes the icon; the destructor removes it too.
    tray->SetIcon(nullptr);
    EXPECT_FALSE(tray->Shown());
    EXPECT_FALSE(ShellHasIcon(window));
    tray->SetUseAppIcon(true); // the application window's class icon
    EXPECT_NE(tray->Icon(), nullptr);
    EXPECT_TRUE(ShellHasIcon(window));
    tray.reset();
    EXPECT_FALSE(ShellHasIcon(window));
}

TEST_F(TrayIconTest, MouseMessagesBecomeEventsInOrder) {
    tray->SetIcon(icon);
    LogEvents();
    using Log = std::vector<std::string>;
    struct Case {
        std::vector<UINT> messages;
        Log events;
    } cases[] = {
        {{WM_MOUSEMOVE}, {"move"}},
        {{WM_LBUTTONDOWN, WM_LBUTTONUP}, {"down L", "click L", "up L"}},
        {{WM_RBUTTONDOWN, WM_RBUTTONUP}, {"down R", "click R", "up R"}}, // no menu set
        {{WM_MBUTTONDOWN, WM_MBUTTONUP}, {"down M", "click M", "up M"}},
        // A release whose press was not seen is no click.
        {{WM_LBUTTONUP}, {"up L"}},
        {{WM_RBUTTONDOWN, WM_LBUTTONUP}, {"down R", "up L"}},
        // A double click: the first release clicks, the second does not.
        {{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP},
         {"down L", "click L", "up L", "double", "down L", "up L"}},
        {{WM_MBUTTONDBLCLK, WM_MBUTTONUP}, {"double", "down M", "up M"}},
        {{WM_KEYDOWN, 0x0400 /* NIN_SELECT */}, {}},
    };
    for (const auto& c : cases) {
        log.clear();
        for (UINT m : c.messages)
            SendMouse(*tray, m);
        EXPECT_EQ(log, c.events) << c.messages.front();
    }

    // Disabled, the icon raises nothing.
    log.clear();
    tray->SetEnabled(false);
    SendMouse(*tray, WM_LBUTTONDOWN);
    SendMouse(*tray, WM_LBUTTONUP);
    EXPECT_EQ(log, Log{});
    tray->SetEnabled(true);

    // Removing the icon forgets a press that was pending.
    log.clear();
    SendMouse(*tray, WM_LBUTTONDOWN);
    tray->SetActive(false);
    tray->SetActive(true);
    SendMouse(*tray, WM_LBUTTONUP);
    EXPECT_EQ(log, (Log{"down L", "up L"}));
}

TEST_F(TrayIconTest, ClicksToggleTheApplicationAndADoubleClickTogglesOnce) {
    tray->SetIcon(icon);
    tray->SetAutoHide(true);
    // The main window's click handler.
    HWND window = app.Hwnd();
    tray->OnClick = [window](TCnTrayIcon& sender, TMouseButton, TShiftState, int, int) {
        if (IsIconic(window)) {
            sender.ShowApplication();
        } else {
            sender.HideApplication();
        }
    };
    auto click = [&] {
        SendMouse(*tray, WM_LBUTTONDOWN);
        SendMouse(*tray, WM_LBUTTONUP);
        Pump();
    };

    click();
    EXPECT_FALSE(IsWindowVisible(window)); // no window and no task-bar button
    EXPECT_TRUE(IsIconic(window));
    click();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_FALSE(IsIconic(window));

    click();
    SendMouse(*tray, WM_LBUTTONDBLCLK);
    SendMouse(*tray, WM_LBUTTONUP);
    Pump();
    EXPECT_FALSE(IsWindowVisible(window)) << "a double click toggles exactly once";
}

TEST_F(TrayIconTest, MinimiseCommandHidesIntoTheTrayOnlyWhileAutoHideAndActive) {
    tray->SetIcon(icon);
    HWND window = app.Hwnd();
    auto minimiseThenRestore = [&](bool& visible, bool& iconic) {
        PostMessageW(window, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        Pump();
        visible = IsWindowVisible(window) != FALSE;
        iconic = IsIconic(window) != FALSE;
        tray->ShowApplication();
        Pump();
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(IsIconic(window));
    };
    struct Case {
        bool autoHide, active, visible;
    } cases[] = {
        {true, true, false}, // into the notification area
        {false, true, true}, // minimised on the task bar
        {true, false, true}, // no icon: the task-bar button stays
    };
    for (const auto& c : cases) {
        tray->SetAutoHide(c.autoHide);
        tray->SetActive(c.active);
        bool visible = false, iconic = false;
        minimiseThenRestore(visible, iconic);
        EXPECT_EQ(visible, c.visible) << c.autoHide << c.active;
        EXPECT_TRUE(iconic) << c.autoHide << c.active;
    }
    // Only the exact minimise command is watched.
    tray->SetAutoHide(true);
    tray->SetActive(true);
    EXPECT_FALSE(tray->InterceptMinimize(SC_MINIMIZE | 2));
    EXPECT_FALSE(tray->InterceptMinimize(SC_MAXIMIZE));
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(TrayIconTest, AnErrorInAHandlerIsShownAndTheIconGoesOn) {
    RecordingPrompts prompts;
    tk::Application::Instance().SetPrompts(&prompts);
    tray->SetIcon(icon);
    int clicks = 0;
    tray->OnClick = [&](TCnTrayIcon&, TMouseButton, TShiftState, int, int) {
        if (++clicks == 1) throw tk::Error(L"点击出错");
    };
    SendMouse(*tray, WM_LBUTTONDOWN);
    SendMouse(*tray, WM_LBUTTONUP);
    SendMouse(*tray, WM_LBUTTONDOWN);
    SendMouse(*tray, WM_LBUTTONUP);
    tk::Application::Instance().SetPrompts(nullptr);
    EXPECT_EQ(prompts.texts, std::vector<std::wstring>{L"点击出错"});
    EXPECT_EQ(clicks, 2);
}

} // namespace
} // namespace qf::test
