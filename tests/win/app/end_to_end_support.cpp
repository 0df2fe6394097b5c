#include "app/end_to_end_support.h"

#include "toolkit/text.h"

#include <algorithm>

namespace qf::test {

std::wstring DistFolder() {
    std::wstring path = L"Z:" + tk::FromUtf8(QF_DIST_DIR);
    for (auto& c : path)
        if (c == L'/') c = L'\\';
    return path;
}

namespace {

struct FindData {
    DWORD pid;
    HWND found;
};

} // namespace

HWND FindMainWindow(DWORD pid) {
    FindData data{pid, nullptr};
    EnumWindows(
        [](HWND w, LPARAM lp) -> BOOL {
            auto* d = reinterpret_cast<FindData*>(lp);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            wchar_t cls[64];
            GetClassNameW(w, cls, 64);
            if (owner == d->pid && std::wstring(cls) == L"TForm1") {
                d->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&data));
    return data.found;
}

HWND FindChildOfClass(HWND parent, const wchar_t* cls) {
    HWND found = nullptr;
    struct Ctx {
        const wchar_t* cls;
        HWND* found;
    } ctx{cls, &found};
    EnumChildWindows(
        parent,
        [](HWND w, LPARAM lp) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(lp);
            wchar_t name[64];
            GetClassNameW(w, name, 64);
            if (_wcsicmp(name, c->cls) == 0) {
                *c->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return found;
}

HWND WaitForNewWindow(const wchar_t* cls, const std::vector<HWND>& before, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 100) {
        for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w;
             w = FindWindowExW(nullptr, w, cls, nullptr))
            if (std::find(before.begin(), before.end(), w) == before.end()) return w;
        Sleep(100);
    }
    return nullptr;
}

std::vector<HWND> WindowsOfClass(const wchar_t* cls) {
    std::vector<HWND> all;
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w;
         w = FindWindowExW(nullptr, w, cls, nullptr))
        all.push_back(w);
    return all;
}

bool AddShippedSkin(const ScratchFolder& app) {
    app.MakeFolder(L"皮肤");
    const std::wstring skin = L"\\皮肤\\白柳绿_Luna (Varidiza Veveverore)-DOVIROREZ.skn";
    return CopyFileW((DistFolder() + skin).c_str(), (app.Path() + skin).c_str(), FALSE) != 0;
}

std::wstring PrepareProgramFolder(const ScratchFolder& app, const std::string& sample) {
    CopyFileW((DistFolder() + L"\\QuickFolder.exe").c_str(),
              (app.Path() + L"\\QuickFolder.exe").c_str(), FALSE);
    app.MakeFolder(L"样例文件夹");
    return app.Write(L"样例文件夹\\winxp.txt", sample);
}

HWND FindWindowOfProcess(DWORD pid, const wchar_t* cls) {
    for (HWND w = FindWindowExW(nullptr, nullptr, cls, nullptr); w;
         w = FindWindowExW(nullptr, w, cls, nullptr)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == pid) return w;
    }
    return nullptr;
}

bool RunningProgram::Start(const std::wstring& folder, int expectedEntries) {
    std::wstring command = L"\"" + folder + L"\\QuickFolder.exe\"";
    STARTUPINFOW si{sizeof(si)};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &si, &pi))
        return false;
    for (int i = 0; i < 300 && !main; ++i) {
        Sleep(50);
        main = FindMainWindow(pi.dwProcessId);
    }
    for (int i = 0; main && i < 100; ++i) {
        list = FindChildOfClass(main, L"ListBox");
        if (list && SendMessageW(list, LB_GETCOUNT, 0, 0) == expectedEntries) return true;
        Sleep(50);
    }
    return false;
}

bool RunningProgram::ComeBackFromTheTray() {
    if (!WaitFor([&] { return !IsWindowVisible(main); })) return false;
    HWND tray = FindWindowOfProcess(pi.dwProcessId, L"TCnTrayIconWindow");
    if (!tray) return false;
    const UINT callback = RegisterWindowMessageW(L"CnTrayIcon");
    PostMessageW(tray, callback, 0, WM_LBUTTONDOWN);
    PostMessageW(tray, callback, 0, WM_LBUTTONUP);
    return WaitFor([&] { return IsWindowVisible(main) && !IsIconic(main); });
}

DWORD RunningProgram::Close() {
    PostMessageW(main, WM_CLOSE, 0, 0);
    DWORD code = 1;
    if (WaitForSingleObject(pi.hProcess, 20000) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &code);
    Release();
    return code;
}

DWORD RunningProgram::EndSession() {
    // As Windows does at log-off: asked first, then told, each sent and answered.
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF, SMTO_BLOCK, 5000, &answer);
    SendMessageTimeoutW(main, WM_ENDSESSION, answer ? TRUE : FALSE, ENDSESSION_LOGOFF, SMTO_BLOCK,
                        5000, nullptr);
    DWORD code = 1;
    if (answer && WaitForSingleObject(pi.hProcess, 20000) == WAIT_OBJECT_0)
        GetExitCodeProcess(pi.hProcess, &code);
    Release();
    return code;
}

RunningProgram::~RunningProgram() {
    if (pi.hProcess) TerminateProcess(pi.hProcess, 1); // a failed test leaves nothing running
    Release();
}

void RunningProgram::Release() {
    if (pi.hThread) CloseHandle(pi.hThread);
    if (pi.hProcess) CloseHandle(pi.hProcess);
    pi = {};
}

} // namespace qf::test
