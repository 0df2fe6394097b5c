#include "toolkit/panel.h"

#include "toolkit/window_info.h"

namespace tk {

void Panel::Create(HWND parent, int x, int y, int w, int h) {
    RegisterClassOnce(L"QFPanel", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    HWND hwnd = CreateHwnd(L"QFPanel", L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                           WS_EX_CONTROLPARENT, x, y, w, h, parent, nullptr);
    Control::Adopt(hwnd);
}

void Panel::SetColour(COLORREF colour) {
    if (colour == colour_) return;
    colour_ = colour;
    brush_.Reset(colour == kDefaultColour ? nullptr : CreateSolidBrush(colour));
    if (Hwnd())
        RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT Panel::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (Control::Reflect(msg, wp, lp, &result)) return result;
    switch (msg) {
    case WM_ERASEBKGND:
        if (!brush_) break;
        {
            const RECT client = ClientRectOf(Hwnd());
            FillRect(reinterpret_cast<HDC>(wp), &client, brush_.Get());
            return 1;
        }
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
    case WM_CTLCOLORBTN:
        if (brush_) {
            // The top-level window still chooses the text colour.
            SendMessageW(GetAncestor(Hwnd(), GA_ROOT), msg, wp, lp);
            SetBkColor(reinterpret_cast<HDC>(wp), colour_);
            return reinterpret_cast<LRESULT>(brush_.Get());
        }
        [[fallthrough]];
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // Let the top-level window decide colours (a skin may change them).
        return SendMessageW(GetAncestor(Hwnd(), GA_ROOT), msg, wp, lp);
    }
    return DefaultProc(msg, wp, lp);
}

} // namespace tk
