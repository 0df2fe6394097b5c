#include "toolkit/panel.h"

namespace tk {

void Panel::Create(HWND parent, int x, int y, int w, int h) {
    RegisterClassOnce(L"QFPanel", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    HWND hwnd = CreateHwnd(L"QFPanel", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                           WS_EX_CONTROLPARENT, x, y, w, h, parent, nullptr);
    Control::Adopt(hwnd);
}

LRESULT Panel::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (Control::Reflect(msg, wp, lp, &result)) return result;
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Hwnd(), &ps);
        RECT r;
        GetClientRect(Hwnd(), &r);
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
        EndPaint(Hwnd(), &ps);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
        // Let the top-level window decide colours (a skin may change them).
        return SendMessageW(GetAncestor(Hwnd(), GA_ROOT), msg, wp, lp);
    }
    return DefaultProc(msg, wp, lp);
}

} // namespace tk
