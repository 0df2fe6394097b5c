#include "toolkit/control.h"

#include <unordered_map>

namespace tk {
namespace {

// The controls of this process by window. Reflection looks them up here and
// not in the window property, which under Wine costs a server round trip.
std::unordered_map<HWND, Control*>& Registry() {
    // Never destroyed: skinners and controls leave it as late as the process's own
    // finalisers, after function-local statics made later would be gone.
    static auto* controls = new std::unordered_map<HWND, Control*>;
    return *controls;
}

} // namespace

Control::~Control() {
    if (!hwnd_) return;
    if (subclassed_) Unsubclass(hwnd_, *this);
    Registry().erase(hwnd_);
    if (IsWindow(hwnd_)) RemovePropW(hwnd_, kControlProperty);
}

void Control::Subclass() {
    subclassed_ = tk::Subclass(hwnd_, *this);
}

LRESULT Control::CallPrevious(UINT msg, WPARAM wp, LPARAM lp) {
    return tk::CallPrevious(hwnd_, *this, msg, wp, lp);
}

LRESULT Control::SubclassMessage(HWND, UINT msg, WPARAM wp, LPARAM lp) {
    return OnSubclassMessage(msg, wp, lp);
}

Control* Control::FromHwnd(HWND hwnd) {
    auto it = Registry().find(hwnd);
    return it == Registry().end() ? nullptr : it->second;
}

void Control::Register(HWND hwnd) {
    hwnd_ = hwnd;
    if (!hwnd) return;
    Registry()[hwnd] = this;
    SetPropW(hwnd, kControlProperty, this);
}

HWND Control::CreateChild(const wchar_t* className, const wchar_t* text, DWORD style, DWORD exStyle,
                          HWND parent, int x, int y, int w, int h, int id) {
    Register(CreateWindowExW(exStyle, className, text, style | WS_CHILD | WS_VISIBLE, x, y, w, h,
                             parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                             GetModuleHandleW(nullptr), nullptr));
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

void Control::SetFont(HFONT font) {
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void Control::SetVisible(bool visible) {
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

bool Control::Reflect(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
    *result = 0;
    switch (msg) {
    case WM_COMMAND:
        if (Control* c = FromHwnd(reinterpret_cast<HWND>(lp)))
            return c->OnCommand(HIWORD(wp), LOWORD(wp));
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
