#include "shell/explorer_refresh.h"
#include "toolkit/callback.h"

#include "toolkit/file_io.h"

#include <shlobj.h>

#include <vector>

namespace qf {
namespace {

BOOL CALLBACK CollectExplorer(HWND hwnd, LPARAM lp) noexcept {
    return tk::Guarded("window enumeration", FALSE, [&] {
        wchar_t name[64];
        if (GetClassNameW(hwnd, name, 64) && lstrcmpiW(name, kExplorerWindowClass) == 0)
            reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
        return TRUE; // always to the end
    });
}

void PressF5() {
    INPUT keys[2] = {};
    for (INPUT& k : keys) {
        k.type = INPUT_KEYBOARD;
        k.ki.wVk = VK_F5;
        k.ki.wScan = static_cast<WORD>(MapVirtualKeyW(VK_F5, MAPVK_VK_TO_VSC));
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

class Refresher {
  public:
    explicit Refresher(const ExplorerRefreshRequest& r) : r_(r) {}

    void Wait(DWORD ms) const {
        if (r_.sleep)
            r_.sleep(ms);
        else
            Sleep(ms);
    }

    // One pass; returns how many Explorer windows it met.
    int Pass(ExplorerRefreshReport& report) const {
        ++report.passes;
        std::vector<HWND> windows;
        EnumWindows(CollectExplorer, reinterpret_cast<LPARAM>(&windows));
        for (HWND w : windows) {
            if (r_.method == RefreshMethod::General) {
                PostMessageW(w, WM_COMMAND, kExplorerRefreshCommand, 0);
                continue;
            }
            ShowWindow(w, SW_SHOWNORMAL);
            for (int i = 0; i < 21; ++i) {
                Wait(50);
                if (SetForegroundWindow(w)) break;
            }
            PressF5();
        }
        if (HWND desktop = FindWindowW(kDesktopWindowClass, nullptr)) {
            report.desktopFound = true;
            PostMessageW(desktop, WM_COMMAND, kExplorerRefreshCommand, 0);
        }
        return static_cast<int>(windows.size());
    }

    void RestoreForeground() const {
        Wait(100);
        if (!r_.previousActive || !SetForegroundWindow(r_.previousActive))
            SetForegroundWindow(r_.mainWindow);
    }

  private:
    const ExplorerRefreshRequest& r_;
};

} // namespace

RefreshMethod RefreshMethodFor(std::wstring_view osVersionText) {
    return osVersionText == L"win7" ? RefreshMethod::Win7 : RefreshMethod::General;
}

ExplorerRefreshReport RefreshExplorer(const ExplorerRefreshRequest& request) {
    Refresher refresher(request);
    ExplorerRefreshReport report;
    report.explorerWindows = refresher.Pass(report);
    if (request.method == RefreshMethod::Win7) {
        refresher.RestoreForeground();
        if (report.explorerWindows == 0) {
            // F5 needs a window to go to: open one, minimised, and refresh it too.
            if (tk::DirectoryExists(request.appFolder)) {
                request.shell->Execute(request.mainWindow, L"open", L"Explorer.exe",
                                       ExplorerSwitch(L"/n,", request.appFolder), L"", SW_MINIMIZE);
                report.startedExplorer = true;
            }
            refresher.Wait(500);
            refresher.Pass(report);
            refresher.RestoreForeground();
        }
    }
    SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, nullptr, SPIF_SENDWININICHANGE);
    SHChangeNotify(SHCNE_ASSOCCHANGED, 0, nullptr, nullptr);
    SHChangeNotify(0x7FFFFFFF, SHCNF_FLUSH, nullptr, nullptr);
    if (request.method == RefreshMethod::Win7)
        BroadcastSystemMessageA(BSF_NOHANG, nullptr, WM_SYSCOLORCHANGE, 0, 0);
    return report;
}

void ShowDesktop(HWND start, const std::function<void(HWND)>& minimise) {
    for (HWND w = start; w; w = GetWindow(w, GW_HWNDNEXT)) {
        if (!IsWindowVisible(w)) continue;
        if (minimise)
            minimise(w);
        else
            PostMessageW(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    }
}

} // namespace qf
