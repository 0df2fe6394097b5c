#pragma once
// The shipped program started as a user would and driven from another process.
#include "common/test_support.h"

#include <windows.h>

#include <string>
#include <vector>

namespace qf::test {

// The shipped folder (build/win64/dist) as a Windows path.
std::wstring DistFolder();

HWND FindMainWindow(DWORD pid);
HWND FindChildOfClass(HWND parent, const wchar_t* cls);
HWND FindWindowOfProcess(DWORD pid, const wchar_t* cls);
std::vector<HWND> WindowsOfClass(const wchar_t* cls);
// Waits for a top-level window of `cls` that did not exist before.
HWND WaitForNewWindow(const wchar_t* cls, const std::vector<HWND>& before, int milliseconds);

template <typename Condition> bool WaitFor(Condition condition, int milliseconds = 10000) {
    for (int waited = 0; waited < milliseconds; waited += 50) {
        if (condition()) return true;
        Sleep(50);
    }
    return condition();
}

struct RunningProgram {
    PROCESS_INFORMATION pi{};
    HWND main = nullptr, list = nullptr;

    // Starts folder\QuickFolder.exe and waits until its list holds `expectedEntries`.
    bool Start(const std::wstring& folder, int expectedEntries);
    // Brings the window up from the notification area, as a click on the icon does.
    bool ComeBackFromTheTray();
    // WM_CLOSE; the exit code, or 1 when it did not end.
    DWORD Close();
    // Windows ends the session: WM_QUERYENDSESSION, then WM_ENDSESSION; the exit code.
    DWORD EndSession();
    ~RunningProgram();

  private:
    void Release();
};

// Puts the shipped default skin beside the program (皮肤), as the shipped folder has it.
bool AddShippedSkin(const ScratchFolder& app);

// The program beside an XP sample list; returns the sample's path.
std::wstring PrepareProgramFolder(const ScratchFolder& app, const std::string& sample);

} // namespace qf::test
