// The Explorer refresh as Explorer windows see it: a window of class "CabinetWClass" made
// here takes the place of Explorer's (Wine's own are of another class), and the system
// broadcasts reach it like any top-level window.
#include "shell/explorer_refresh.h"
#include "shell_test_support.h"

#include <gtest/gtest.h>

#include <thread>

namespace qf {
namespace {

using test::PumpMessages;
using test::RecordingShell;
using test::ScratchFolder;
using test::TestWindow;

struct Waits {
    std::vector<DWORD> log;
    std::function<void(DWORD)> Recorder() {
        return [this](DWORD ms) {
            log.push_back(ms);
            Sleep(ms);
        };
    }
};

TEST(ExplorerRefresh, GeneralMethodPostsTheCommandToExplorerWindows) {
    TestWindow explorer(L"CabinetWClass", false);
    TestWindow other(L"QfNotExplorer", false);
    RecordingShell shell;
    Waits waits;
    ExplorerRefreshReport report = RefreshExplorer(
        {RefreshMethodFor(L"winXP"), other.Hwnd(), nullptr, L"C:\\", &shell, waits.Recorder()});
    PumpMessages(100);

    EXPECT_EQ(report.explorerWindows, 1);
    EXPECT_EQ(report.passes, 1);
    EXPECT_TRUE(explorer.Got(WM_COMMAND, kExplorerRefreshCommand));
    EXPECT_FALSE(other.Got(WM_COMMAND));
    EXPECT_FALSE(explorer.Got(WM_SYSCOLORCHANGE)) << "the colour change is broadcast by win7 only";
    EXPECT_FALSE(IsWindowVisible(explorer.Hwnd())) << "the general method shows nothing";
    EXPECT_TRUE(shell.calls.empty());
    EXPECT_TRUE(waits.log.empty());
}

TEST(ExplorerRefresh, TheDesktopWindowGetsTheCommandToo) {
    // Wine may have a desktop window of its own; otherwise one is made here.
    HWND existing = FindWindowW(kDesktopWindowClass, nullptr);
    std::unique_ptr<TestWindow> desktop;
    if (!existing) desktop = std::make_unique<TestWindow>(kDesktopWindowClass, false, L"");
    ExplorerRefreshReport report =
        RefreshExplorer({RefreshMethod::General, nullptr, nullptr, L"", nullptr, {}});
    PumpMessages(50);
    EXPECT_TRUE(report.desktopFound);
    if (desktop) {
        EXPECT_TRUE(desktop->Got(WM_COMMAND, kExplorerRefreshCommand));
    }
}

// A window on a thread of its own, as Explorer's are in another process: keyboard input
// goes to its queue while it is in the foreground, whatever comes to the front later.
class ThreadWindow {
  public:
    explicit ThreadWindow(const wchar_t* className) {
        HANDLE ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
        thread_ = std::thread([this, className, ready] {
            TestWindow window(className, false);
            hwnd_ = window.Hwnd();
            SetEvent(ready);
            MSG msg;
            while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
            log_ = window.log;
        });
        WaitForSingleObject(ready, INFINITE);
        CloseHandle(ready);
    }
    ~ThreadWindow() { Stop(); }
    HWND Hwnd() const { return hwnd_; }
    // Ends the window's thread; its log can be read afterwards.
    void Stop() {
        if (!thread_.joinable()) return;
        PostMessageW(hwnd_, WM_QUIT, 0, 0);
        thread_.join();
    }
    bool Got(UINT msg, WPARAM wp) const {
        for (const auto& r : log_)
            if (r.msg == msg && r.wp == wp) return true;
        return false;
    }
    bool Got(UINT msg) const {
        for (const auto& r : log_)
            if (r.msg == msg) return true;
        return false;
    }

  private:
    std::thread thread_;
    HWND hwnd_ = nullptr;
    std::vector<TestWindow::Received> log_;
};

TEST(ExplorerRefresh, Win7MethodShowsEachWindowAndPressesF5) {
    ThreadWindow explorer(L"CabinetWClass");
    TestWindow main(L"QfMainStandIn", true);
    TestWindow previous(L"QfPrevious", true);
    RecordingShell shell;
    Waits waits;
    ScratchFolder app;
    ExplorerRefreshReport report =
        RefreshExplorer({RefreshMethodFor(L"win7"), main.Hwnd(), previous.Hwnd(), app.Path(),
                         &shell, waits.Recorder()});
    PumpMessages(100);
    EXPECT_TRUE(IsWindowVisible(explorer.Hwnd()));
    EXPECT_FALSE(IsIconic(explorer.Hwnd()));
    explorer.Stop();

    EXPECT_EQ(report.explorerWindows, 1);
    EXPECT_FALSE(report.startedExplorer);
    EXPECT_EQ(report.passes, 1);
    EXPECT_TRUE(explorer.Got(WM_KEYDOWN, VK_F5));
    EXPECT_TRUE(explorer.Got(WM_KEYUP, VK_F5));
    EXPECT_FALSE(explorer.Got(WM_COMMAND)) << "no posted command to Explorer windows";
    EXPECT_TRUE(explorer.Got(WM_SYSCOLORCHANGE));
    EXPECT_EQ(GetForegroundWindow(), previous.Hwnd()) << "the previous window is brought back";
    // The first foreground try succeeds after one 50 ms wait; then 100 ms before restoring.
    EXPECT_EQ(waits.log, (std::vector<DWORD>{50, 100}));
    EXPECT_TRUE(shell.calls.empty());
}

TEST(ExplorerRefresh, Win7MethodOpensAnExplorerWhenNoneIsOpen) {
    TestWindow main(L"QfMainStandIn", true);
    RecordingShell shell;
    Waits waits;
    ScratchFolder app;
    ExplorerRefreshReport report = RefreshExplorer(
        {RefreshMethod::Win7, main.Hwnd(), nullptr, app.Path(), &shell, waits.Recorder()});

    EXPECT_TRUE(report.startedExplorer);
    EXPECT_EQ(report.passes, 2);
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].verb, L"open");
    EXPECT_EQ(shell.calls[0].file, L"Explorer.exe");
    EXPECT_EQ(shell.calls[0].parameters, L"/n," + app.Path());
    EXPECT_EQ(shell.calls[0].show, SW_MINIMIZE);
    EXPECT_EQ(waits.log, (std::vector<DWORD>{100, 500, 100}));
    EXPECT_EQ(GetForegroundWindow(), main.Hwnd()) << "no previous window: the main window";

    // Without the application folder nothing is started, but the second pass still runs.
    RecordingShell none;
    Waits waits2;
    report = RefreshExplorer({RefreshMethod::Win7, main.Hwnd(), nullptr, app.Path() + L"\\gone",
                              &none, waits2.Recorder()});
    EXPECT_FALSE(report.startedExplorer);
    EXPECT_EQ(report.passes, 2);
    EXPECT_TRUE(none.calls.empty());
    EXPECT_EQ(waits2.log, (std::vector<DWORD>{100, 500, 100}));
}

TEST(ShowDesktop, MinimisesEveryVisibleWindowFromTheStartDown) {
    TestWindow a(L"QfDeskA", true), hidden(L"QfDeskB", false), c(L"QfDeskC", true);
    // Z order from the top: a, hidden, c, then whatever else is on the desktop.
    SetWindowPos(c.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(hidden.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SetWindowPos(a.Hwnd(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    std::vector<HWND> visited;
    const HWND ours[] = {a.Hwnd(), hidden.Hwnd(), c.Hwnd()};
    ShowDesktop(a.Hwnd(), [&](HWND w) {
        visited.push_back(w);
        // Windows of other programs in the session are left as they are.
        for (HWND mine : ours)
            if (w == mine) PostMessageW(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    });
    PumpMessages(100);
    ASSERT_GE(visited.size(), 2u);
    EXPECT_EQ(visited[0], a.Hwnd());
    EXPECT_EQ(visited[1], c.Hwnd());
    for (HWND w : visited)
        EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_TRUE(IsIconic(a.Hwnd()));
    EXPECT_TRUE(IsIconic(c.Hwnd()));
    EXPECT_FALSE(IsIconic(hidden.Hwnd()));

    // The default posts SC_MINIMIZE itself; the start window alone shows it.
    TestWindow last(L"QfDeskD", true);
    SetWindowPos(last.Hwnd(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ShowDesktop(last.Hwnd());
    PumpMessages(100);
    EXPECT_TRUE(last.Got(WM_SYSCOMMAND, SC_MINIMIZE));
}

} // namespace
} // namespace qf
