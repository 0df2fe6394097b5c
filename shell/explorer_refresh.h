#pragma once
// Makes open Explorer windows and the desktop pick up changed view settings, and the
// tray menu's "show desktop" command.
#include "shell/shell_launcher.h"

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace qf {

// The command that makes an Explorer window (and the desktop) reread its view settings.
inline constexpr WPARAM kExplorerRefreshCommand = 0x7103;
inline constexpr const wchar_t* kExplorerWindowClass = L"CabinetWClass";
inline constexpr const wchar_t* kDesktopWindowClass = L"Progman";

// "general": post the refresh command to every Explorer window. "win7": bring each
// Explorer window forward and press F5 in it, as a user would.
enum class RefreshMethod { General, Win7 };
RefreshMethod RefreshMethodFor(std::wstring_view osVersionText); // "win7" gives Win7

struct ExplorerRefreshRequest {
    RefreshMethod method = RefreshMethod::General;
    HWND mainWindow = nullptr;     // foreground again when the previous window cannot be
    HWND previousActive = nullptr; // the program's active window when the command began
    std::wstring appFolder;        // opened in a minimised Explorer when none is open (win7)
    ShellLauncher* shell = &SystemShellLauncher::Instance();
    // The waits of the win7 method; empty: Sleep. Tests may count them instead.
    std::function<void(DWORD milliseconds)> sleep;
};

struct ExplorerRefreshReport {
    int explorerWindows = 0;      // found by the first pass
    bool startedExplorer = false; // win7: none was open, so one was started
    int passes = 0;
    bool desktopFound = false;
};

// The whole refresh: one or two passes over the Explorer windows, the desktop window,
// the wallpaper and settings broadcasts and the shell's change notifications.
ExplorerRefreshReport RefreshExplorer(const ExplorerRefreshRequest& request);

// Minimises `start` and every visible window after it in the window manager's order.
// `minimise` (default: post SC_MINIMIZE) lets tests keep windows of others untouched.
void ShowDesktop(HWND start, const std::function<void(HWND)>& minimise = {});

} // namespace qf
