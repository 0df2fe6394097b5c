// The harness gives every test process the shared virtual desktop of the
// session: real top-level windows with a frame drawn by Wine, activation,
// and Explorer's task bar with its notification area.
#include <windows.h>
#include <shellapi.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

LRESULT CALLBACK plain_window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    return DefWindowProcW(window, message, wparam, lparam);
}

// A registered class and one top-level window of it, gone with the object.
class TestWindow {
  public:
    TestWindow(const wchar_t* class_name, const wchar_t* title, DWORD style)
        : class_name_(class_name) {
        WNDCLASSW window_class{};
        window_class.lpfnWndProc = plain_window_proc;
        window_class.hInstance = GetModuleHandleW(nullptr);
        window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        window_class.lpszClassName = class_name;
        RegisterClassW(&window_class);
        handle = CreateWindowExW(0, class_name, title, style, 100, 80, 400, 300, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    }
    ~TestWindow() {
        if (handle) DestroyWindow(handle);
        UnregisterClassW(class_name_, GetModuleHandleW(nullptr));
    }
    TestWindow(const TestWindow&) = delete;
    TestWindow& operator=(const TestWindow&) = delete;

    HWND handle = nullptr;

  private:
    const wchar_t* class_name_;
};

void pump_messages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

std::wstring desktop_name() {
    wchar_t name[64] = {};
    GetUserObjectInformationW(GetThreadDesktop(GetCurrentThreadId()), UOI_NAME, name, sizeof name,
                              nullptr);
    return name;
}

TEST(VirtualDesktop, TopLevelWindowIsShownFramedAndActivatedInTheSharedDesktop) {
    // Processes that land on another desktop cannot see each other's windows.
    EXPECT_EQ(desktop_name(), L"shell");
    EXPECT_GE(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_GE(GetSystemMetrics(SM_CYSCREEN), 768);

    const wchar_t* title = L"岚舟冒烟测试";
    TestWindow window(L"QfSmokeWindow", title, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window.handle, nullptr);
    ShowWindow(window.handle, SW_SHOWNORMAL);
    UpdateWindow(window.handle);
    SetForegroundWindow(window.handle);
    pump_messages();

    EXPECT_TRUE(IsWindowVisible(window.handle));
    EXPECT_EQ(FindWindowW(L"QfSmokeWindow", title), window.handle);
    wchar_t read_back[64] = {};
    GetWindowTextW(window.handle, read_back, 64);
    EXPECT_STREQ(read_back, title);
    EXPECT_EQ(GetForegroundWindow(), window.handle);

    // The frame and caption come from Wine's own non-client painting, so the
    // client area sits strictly inside the window.
    RECT outer{};
    RECT client{};
    GetWindowRect(window.handle, &outer);
    GetClientRect(window.handle, &client);
    MapWindowPoints(window.handle, nullptr, reinterpret_cast<POINT*>(&client), 2);
    EXPECT_EQ(outer.left, 100);
    EXPECT_EQ(outer.top, 80);
    EXPECT_GT(client.left, outer.left);
    EXPECT_GE(client.top - outer.top, GetSystemMetrics(SM_CYCAPTION));
    EXPECT_LT(client.right, outer.right);
    EXPECT_LT(client.bottom, outer.bottom);
}

bool running_on_wine() {
    return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

// What the screen shows inside a rectangle, read back through GDI.
std::vector<std::uint32_t> screen_pixels(const RECT& rect) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    std::uint32_t* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS,
                                      reinterpret_cast<void**>(&bits), nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    std::vector<std::uint32_t> pixels(bits, bits + width * height);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

// Polls for up to three seconds: Explorer repaints the task bar on its own thread.
template <typename Condition> bool eventually(Condition condition) {
    for (int tries = 0; tries < 60; ++tries) {
        pump_messages();
        if (condition()) return true;
        Sleep(50);
    }
    return false;
}

TEST(VirtualDesktop, NotificationAreaShowsAndDropsAnIcon) {
    HWND tray = FindWindowW(L"Shell_TrayWnd", nullptr);
    ASSERT_NE(tray, nullptr) << "no task bar: the desktop runs without Explorer's shell";
    // Windows keeps its icons in a "TrayNotifyWnd" child; Wine's task bar draws
    // them itself and has no such child, so code must not rely on finding it.
    if (!running_on_wine()) {
        EXPECT_NE(FindWindowExW(tray, nullptr, L"TrayNotifyWnd", nullptr), nullptr);
    }
    RECT bar{};
    ASSERT_TRUE(GetWindowRect(tray, &bar));
    ASSERT_GT(bar.right - bar.left, 0);
    ASSERT_GT(bar.bottom - bar.top, 0);
    // The icons sit at the right-hand end of the bar.
    RECT icons = bar;
    icons.left = bar.right - (bar.right - bar.left) / 4;
    const auto without_icon = screen_pixels(icons);

    TestWindow owner(L"QfSmokeTrayOwner", L"", WS_OVERLAPPED);
    ASSERT_NE(owner.handle, nullptr);
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof icon;
    icon.hWnd = owner.handle;
    icon.uID = 1;
    icon.uFlags = NIF_ICON | NIF_TIP | NIF_MESSAGE;
    icon.uCallbackMessage = WM_APP;
    icon.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    wcscpy_s(icon.szTip, L"岚舟快速打开文件夹2.1");
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &icon));
    EXPECT_TRUE(eventually([&] { return screen_pixels(icons) != without_icon; }))
        << "icon not drawn";
    wcscpy_s(icon.szTip, L"岚舟");
    EXPECT_TRUE(Shell_NotifyIconW(NIM_MODIFY, &icon));

    EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &icon));
    EXPECT_TRUE(eventually([&] { return screen_pixels(icons) == without_icon; }))
        << "icon left behind";
    // A deleted icon is gone: modifying it again fails.
    EXPECT_FALSE(Shell_NotifyIconW(NIM_MODIFY, &icon));
}

} // namespace
