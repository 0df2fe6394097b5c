// wintool: lets shell scripts drive the program's windows under Wine.
//
//   wintool restore CLASS [TITLE]  show and activate a top-level window
//   wintool close CLASS            ask every top-level window of CLASS to close
//   wintool wait CLASS SECONDS     exit 0 as soon as a window of CLASS exists
//   wintool size CLASS WIDTH HEIGHT  resize the window of CLASS (outer size, in
//                                  pixels; the window may keep a minimum)
//   wintool list                   one line per top-level window:
//                                  class, title, visible (1/0), rect "l,t,r,b"
//   wintool keys CLASS KEY...      types keys into the window of CLASS, one after
//                                  another: f10, alt (alone), altspace, a letter
//                                  with alt ("alt+f"), and up, down, left, right,
//                                  enter, esc (to its open menu, if one shows);
//                                  "tray" right-clicks the program's tray icon
//
// Fields are separated by tabs and written as UTF-8 bytes whatever the
// console code page is, so scripts can read Chinese titles.
// Exit status: 0 done, 1 window not found (or timeout), 2 bad usage.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

std::string utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size,
                        nullptr, nullptr);
    return out;
}

// WriteFile keeps the bytes as they are; the CRT would convert them.
void write(HANDLE to, const std::string& text) {
    DWORD written = 0;
    WriteFile(to, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

void out(const std::wstring& text) {
    write(GetStdHandle(STD_OUTPUT_HANDLE), utf8(text));
}
void err(const std::wstring& text) {
    write(GetStdHandle(STD_ERROR_HANDLE), utf8(text));
}

std::wstring class_of(HWND window) {
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring title_of(HWND window) {
    std::wstring title(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    title.resize(
        static_cast<size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    return title;
}

std::vector<HWND> top_level_windows() {
    std::vector<HWND> windows;
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<HWND> windows_of_class(const std::wstring& name) {
    std::vector<HWND> found;
    for (HWND window : top_level_windows()) {
        if (class_of(window) == name) found.push_back(window);
    }
    return found;
}

int usage() {
    err(L"usage: wintool restore CLASS [TITLE] | close CLASS | wait CLASS SECONDS |"
        L" size CLASS WIDTH HEIGHT | list | keys CLASS KEY...\n");
    return 2;
}

int list() {
    for (HWND window : top_level_windows()) {
        RECT rect{};
        GetWindowRect(window, &rect);
        out(class_of(window) + L"\t" + title_of(window) + L"\t" +
            (IsWindowVisible(window) ? L"1" : L"0") + L"\t" + std::to_wstring(rect.left) + L"," +
            std::to_wstring(rect.top) + L"," + std::to_wstring(rect.right) + L"," +
            std::to_wstring(rect.bottom) + L"\n");
    }
    return 0;
}

int restore(const wchar_t* class_name, const wchar_t* title) {
    HWND window = FindWindowW(class_name, title);
    if (!window) {
        err(std::wstring(L"wintool: no window of class ") + class_name +
            (title ? std::wstring(L" titled ") + title : std::wstring()) + L"\n");
        return 1;
    }
    ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    return 0;
}

int close(const wchar_t* class_name) {
    const std::vector<HWND> windows = windows_of_class(class_name);
    if (windows.empty()) {
        err(std::wstring(L"wintool: no window of class ") + class_name + L"\n");
        return 1;
    }
    for (HWND window : windows)
        PostMessageW(window, WM_CLOSE, 0, 0);
    return 0;
}

int wait(const wchar_t* class_name, const wchar_t* seconds_text) {
    wchar_t* end = nullptr;
    const double seconds = std::wcstod(seconds_text, &end);
    if (end == seconds_text || *end != L'\0' || !(seconds >= 0)) return usage();
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    for (;;) {
        if (FindWindowW(class_name, nullptr)) return 0;
        if (GetTickCount64() >= deadline) break;
        Sleep(100);
    }
    err(std::wstring(L"wintool: timed out waiting for ") + class_name + L"\n");
    return 1;
}

int size(const wchar_t* class_name, const wchar_t* width_text, const wchar_t* height_text) {
    wchar_t* end_w = nullptr;
    wchar_t* end_h = nullptr;
    const long width = std::wcstol(width_text, &end_w, 10);
    const long height = std::wcstol(height_text, &end_h, 10);
    if (*end_w != L'\0' || *end_h != L'\0' || width < 0 || height < 0) return usage();
    HWND window = FindWindowW(class_name, nullptr);
    if (!window) {
        err(std::wstring(L"wintool: no window of class ") + class_name + L"\n");
        return 1;
    }
    // Sent, not posted: the window has its new layout when this returns.
    SetWindowPos(window, nullptr, 0, 0, static_cast<int>(width), static_cast<int>(height),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return 0;
}

// The visible popup menu of the thread that owns `window`, or null.
HWND open_menu_of(HWND window) {
    const DWORD thread = GetWindowThreadProcessId(window, nullptr);
    for (HWND w : top_level_windows())
        if (class_of(w) == L"#32768" && IsWindowVisible(w) &&
            GetWindowThreadProcessId(w, nullptr) == thread)
            return w;
    return nullptr;
}

HWND window_of_process(HWND like, const wchar_t* class_name) {
    DWORD process = 0;
    GetWindowThreadProcessId(like, &process);
    for (HWND w : top_level_windows()) {
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        if (owner == process && class_of(w) == class_name) return w;
    }
    return nullptr;
}

int keys(const wchar_t* class_name, int count, wchar_t** names) {
    HWND window = FindWindowW(class_name, nullptr);
    if (!window) {
        err(std::wstring(L"wintool: no window of class ") + class_name + L"\n");
        return 1;
    }
    struct Nav {
        const wchar_t* name;
        UINT key;
    };
    const Nav navs[] = {{L"up", VK_UP},       {L"down", VK_DOWN},    {L"left", VK_LEFT},
                        {L"right", VK_RIGHT}, {L"enter", VK_RETURN}, {L"esc", VK_ESCAPE}};
    for (int i = 0; i < count; ++i) {
        const std::wstring name = names[i];
        UINT nav = 0;
        for (const Nav& n : navs)
            if (name == n.name) nav = n.key;
        if (nav) {
            HWND menu = open_menu_of(window);
            HWND to = menu ? menu : window;
            PostMessageW(to, WM_KEYDOWN, nav, 1);
            PostMessageW(to, WM_KEYUP, nav, 0xC0000001);
        } else if (name == L"f10") {
            PostMessageW(window, WM_SYSKEYDOWN, VK_F10, 0x00440001);
            PostMessageW(window, WM_SYSKEYUP, VK_F10, 0xC0440001);
        } else if (name == L"alt") {
            PostMessageW(window, WM_SYSKEYDOWN, VK_MENU, 0x20380001);
            PostMessageW(window, WM_SYSKEYUP, VK_MENU, 0xC0380001);
        } else if (name == L"altspace") {
            PostMessageW(window, WM_SYSCHAR, L' ', 0x20390001);
        } else if (name.size() == 5 && name.compare(0, 4, L"alt+") == 0) {
            PostMessageW(window, WM_SYSCHAR, name[4], 0x20000001);
        } else if (name == L"tray") {
            HWND tray = window_of_process(window, L"TCnTrayIconWindow");
            if (!tray) {
                err(L"wintool: the program shows no tray icon\n");
                return 1;
            }
            const UINT callback = RegisterWindowMessageW(L"CnTrayIcon");
            PostMessageW(tray, callback, 0, WM_RBUTTONDOWN);
            PostMessageW(tray, callback, 0, WM_RBUTTONUP);
        } else {
            err(L"wintool: unknown key " + name + L"\n");
            return 2;
        }
        Sleep(400);
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring command = argc > 1 ? argv[1] : L"";
    if (command == L"list" && argc == 2) return list();
    if (command == L"restore" && (argc == 3 || argc == 4))
        return restore(argv[2], argc == 4 ? argv[3] : nullptr);
    if (command == L"close" && argc == 3) return close(argv[2]);
    if (command == L"wait" && argc == 4) return wait(argv[2], argv[3]);
    if (command == L"size" && argc == 5) return size(argv[2], argv[3], argv[4]);
    if (command == L"keys" && argc >= 4) return keys(argv[2], argc - 3, argv + 3);
    return usage();
}
