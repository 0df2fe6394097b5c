// Start-up benchmark under Wine: the time from CreateProcess until the
// program's list box holds the loaded sample list, beside the time a minimal
// Win32 program takes to show its window. Runs alternate; medians and their
// ratio are printed.
//   startup_bench.exe PROGRAM_FOLDER MINIMAL.exe [RUNS]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
    DWORD pid;
    const wchar_t* cls;
    HWND found;
};

HWND FindTopWindow(DWORD pid, const wchar_t* cls) {
    Search s{pid, cls, nullptr};
    EnumWindows(
        [](HWND w, LPARAM lp) -> BOOL {
            auto* search = reinterpret_cast<Search*>(lp);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            wchar_t name[64];
            GetClassNameW(w, name, 64);
            if (owner == search->pid && lstrcmpW(name, search->cls) == 0) {
                search->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&s));
    return s.found;
}

HWND FindListBox(HWND parent) {
    HWND found = nullptr;
    EnumChildWindows(
        parent,
        [](HWND w, LPARAM lp) -> BOOL {
            wchar_t name[64];
            GetClassNameW(w, name, 64);
            if (lstrcmpiW(name, L"ListBox") == 0) {
                *reinterpret_cast<HWND*>(lp) = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// Milliseconds from start until `ready` says so; the process is then closed.
template <typename Ready>
double TimeStart(const std::wstring& exe, const std::wstring& folder, Ready ready) {
    std::wstring command = L"\"" + exe + L"\"";
    STARTUPINFOW si{sizeof(si)};
    PROCESS_INFORMATION pi{};
    LARGE_INTEGER freq, t0, t1;
    QueryPerformanceFrequency(&freq);
    QueryPerformanceCounter(&t0);
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.c_str(), &si, &pi))
        return -1;
    HWND main = nullptr;
    for (int i = 0; i < 20000 && !(main = ready(pi.dwProcessId)); ++i)
        Sleep(1);
    QueryPerformanceCounter(&t1);
    if (main) PostMessageW(main, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 1);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return main ? (t1.QuadPart - t0.QuadPart) * 1000.0 / freq.QuadPart : -1;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_bench PROGRAM_FOLDER MINIMAL.exe [RUNS]\n");
        return 2;
    }
    std::wstring folder = argv[1], minimal = argv[2];
    int runs = argc > 3 ? _wtoi(argv[3]) : 10;
    std::wstring program = folder + L"\\QuickFolder.exe";
    std::vector<double> app, base;
    for (int i = 0; i <= runs; ++i) {
        double a = TimeStart(program, folder, [](DWORD pid) -> HWND {
            HWND w = FindTopWindow(pid, L"TForm1");
            HWND list = w ? FindListBox(w) : nullptr;
            return list && SendMessageW(list, LB_GETCOUNT, 0, 0) > 0 ? w : nullptr;
        });
        double b = TimeStart(minimal, folder, [](DWORD pid) -> HWND {
            HWND w = FindTopWindow(pid, L"MinimalWindow");
            return w && IsWindowVisible(w) ? w : nullptr;
        });
        if (i == 0) continue; // warm-up
        if (a > 0) app.push_back(a);
        if (b > 0) base.push_back(b);
    }
    double ma = Median(app), mb = Median(base);
    std::printf("runs %d\nQuickFolder start to loaded list: median %.1f ms\n", runs, ma);
    std::printf("minimal window start to shown:     median %.1f ms\nratio %.2f\n", mb,
                mb > 0 ? ma / mb : 0);
    return app.empty() || base.empty() ? 1 : 0;
}
