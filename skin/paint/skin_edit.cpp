#include "skin/paint/skin_edit.h"

#include <algorithm>

#include "skin/data/skin_definition.h"
#include "skin/layout/edit_layout.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/win_skin_form.h"
#include "skin/paint/skin_data.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

// The brush the edit's client area is painted with, as its parent chooses it.
HBRUSH EditBrush(HWND edit, HDC dc) {
    const DWORD style = tk::StyleOf(edit);
    const UINT msg = (style & (ES_READONLY | WS_DISABLED)) ? WM_CTLCOLORSTATIC : WM_CTLCOLOREDIT;
    const int saved = SaveDC(dc);
    HBRUSH brush = nullptr;
    if (const HWND parent = GetParent(edit))
        brush = reinterpret_cast<HBRUSH>(SendMessageW(parent, msg, reinterpret_cast<WPARAM>(dc),
                                                      reinterpret_cast<LPARAM>(edit)));
    RestoreDC(dc, saved);
    if (brush) return brush;
    return GetSysColorBrush((style & WS_DISABLED) ? COLOR_BTNFACE : COLOR_WINDOW);
}

} // namespace

bool TSkinEdit::BeforeMessage(Message& m) {
    if (m.msg == kPaintControlToDcMessage && m.lp == kProtocolValue) {
        // The edit prints itself (frame, scroll bars, text); the border is painted over it
        // when the print passes this skinner.
        SendMessageW(Hwnd(), WM_PRINT, m.wp, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
        m.result = kProtocolValue;
        return false;
    }
    if (m.msg == WM_PRINT && m.wp) {
        // The edit leaves the DC clipped to its client area after printing it (Wine's
        // does): the border is painted with the DC as the caller gave it.
        const auto dc = reinterpret_cast<HDC>(m.wp);
        const int saved = SaveDC(dc);
        m.result = CallPrevious(m.msg, m.wp, m.lp);
        RestoreDC(dc, saved);
        if (m.lp & PRF_NONCLIENT) PaintWindow(dc);
        return false;
    }
    return TSkinControl::BeforeMessage(m);
}

void TSkinEdit::AfterMessage(Message& m) {
    switch (m.msg) {
    case WM_NCPAINT:
        PaintWindow(nullptr);
        return;
    default:
        TSkinControl::AfterMessage(m);
    }
}

void TSkinEdit::Paint(HDC dc, const RECT& r) {
    const int width = r.right - r.left, height = r.bottom - r.top;
    // The client area in window coordinates.
    const RECT window = tk::WindowRectOf(Hwnd());
    POINT origin{0, 0};
    ClientToScreen(Hwnd(), &origin);
    const RECT client = tk::ClientRectOf(Hwnd());
    const Rect inWindow{origin.x - window.left, origin.y - window.top,
                        origin.x - window.left + client.right,
                        origin.y - window.top + client.bottom};
    const EditBorder border = EditBorderOf(width, height, inWindow);
    if (border.Empty()) return;

    tk::Brush shadow(CreateSolidBrush(SkinColour(Data(), kColButtonShadow)));
    FrameRect(dc, &r, shadow.Get());
    // Inside the line, up to the client area and the scroll bars: the edit's background.
    const RECT inner{r.left + std::min(border.horizontal, 1), r.top + std::min(border.vertical, 1),
                     r.right - std::min(border.horizontal, 1),
                     r.bottom - std::min(border.vertical, 1)};
    const int h = border.horizontal - 1, v = border.vertical - 1;
    if (h <= 0 && v <= 0) return;
    HBRUSH background = EditBrush(Hwnd(), dc);
    const RECT sides[] = {
        {inner.left, inner.top, inner.right, inner.top + std::max(v, 0)},
        {inner.left, inner.bottom - std::max(v, 0), inner.right, inner.bottom},
        {inner.left, inner.top, inner.left + std::max(h, 0), inner.bottom},
        {inner.right - std::max(h, 0), inner.top, inner.right, inner.bottom},
    };
    for (const RECT& side : sides)
        if (side.right > side.left && side.bottom > side.top) FillRect(dc, &side, background);
}

void TSkinEdit::Unskin() {
    const bool wasActive = SkinActive();
    TSkinControl::Unskin();
    // The edit's own frame back.
    if (wasActive && !Dead() && IsWindow(Hwnd()))
        RedrawWindow(Hwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
}

} // namespace skin
