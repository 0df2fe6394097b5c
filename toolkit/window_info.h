#pragma once
// Small reads of a window's state, in one place: its styles and its rectangles.
#include <windows.h>

namespace tk {

inline DWORD StyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
}

inline DWORD ExStyleOf(HWND hwnd) {
    return static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
}

// The window's rectangle on the screen; empty when it is no window.
inline RECT WindowRectOf(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    return r;
}

// The client area's rectangle, at (0, 0); empty when it is no window.
inline RECT ClientRectOf(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    return r;
}

} // namespace tk
