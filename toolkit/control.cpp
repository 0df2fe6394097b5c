#include "toolkit/control.h"

namespace tk {

Control::~Control() {
    if (hwnd_ && IsWindow(hwnd_)) RemovePropW(hwnd_, kControlProperty);
}

Control* Control::FromHwnd(HWND hwnd) {
    return hwnd ? static_cast<Control*>(GetPropW(hwnd, kControlProperty)) : nullptr;
}

HWND Control::CreateChild(const wchar_t* className, const wchar_t* text, DWORD style,
                          DWORD exStyle, HWND parent, int x, int y, int w, int h, int id) {
    hwnd_ = CreateWindowExW(exStyle, className, text, style | WS_CHILD | WS_VISIBLE, x, y, w, h,
                            parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                            GetModuleHandleW(nullptr), nullptr);
    if (hwnd_) SetPropW(hwnd_, kControlProperty, this);
    return hwnd_;
}

void Control::SetBounds(int x, int y, int w, int h) {
    SetWindowPos(hwnd_, nullptr, x, y, w, h, SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT Control::Bounds() const {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd_), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void Control::SetFont(HFONT font) { SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }

void Control::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }

bool Control::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
    *result = 0;
    switch (msg) {
    case WM_COMMAND:
        if (Control* c = FromHwnd(reinterpret_cast<HWND>(lp))) return c->OnCommand(HIWORD(wp), LOWORD(wp));
        return false;
    case WM_NOTIFY: {
        auto* hdr = reinterpret_cast<NMHDR*>(lp);
        if (Control* c = FromHwnd(hdr->hwndFrom)) return c->OnNotify(hdr, result);
        return false;
    }
    case WM_DRAWITEM: {
        auto* dis = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
        if (dis->CtlType == ODT_MENU) return false;
        if (Control* c = FromHwnd(dis->hwndItem)) {
            *result = c->OnDrawItem(dis);
            return *result != 0;
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace tk
