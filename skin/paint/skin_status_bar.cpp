#include "skin/paint/skin_status_bar.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "skin/layout/control_parts.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

std::wstring PanelText(HWND bar, int index) {
    const auto info =
        static_cast<DWORD>(SendMessageW(bar, SB_GETTEXTLENGTHW, static_cast<WPARAM>(index), 0));
    if (HIWORD(info) & SBT_OWNERDRAW) return {};
    std::wstring text(LOWORD(info) + 1u, L'\0');
    SendMessageW(bar, SB_GETTEXTW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcslen(text.c_str()));
    return text;
}

} // namespace

bool TSkinStatusBar::CanPaint() const {
    const auto& edges = Data().Definition().statusBarEdges;
    return edges && !edges->bitmap.IsEmpty();
}

void TSkinStatusBar::AfterMessage(Message& m) {
    switch (m.msg) {
    case SB_SETTEXTW:
    case SB_SETTEXTA:
    case SB_SETPARTS:
    case SB_SIMPLE:
        Repaint();
        break;
    default:
        TSkinPainted::AfterMessage(m);
    }
}

void TSkinStatusBar::PaintParts(CanvasLease& canvas, const RECT& r) {
    const TDataSkinObject& edges = *Data().Definition().statusBarEdges;
    DrawObjectFrame(canvas.Pixels(), ToRect(r), edges, kStatusBarFrame);
    const COLORREF ink = SkinColour(Data(), kColButtonText);
    const bool simple = SendMessageW(Hwnd(), SB_ISSIMPLE, 0, 0) != 0;
    const DWORD style = tk::StyleOf(Hwnd());
    const bool grip = (style & SBARS_SIZEGRIP) != 0 && !IsZoomed(GetAncestor(Hwnd(), GA_ROOT));
    const int gripSize = grip ? r.bottom - r.top : 0;
    if (simple) {
        RECT text = r;
        text.left += 4;
        text.right -= gripSize;
        DrawLineText(canvas.Dc(), Hwnd(), PanelText(Hwnd(), SB_SIMPLEID), text, DT_LEFT, ink);
    } else {
        const int count = static_cast<int>(SendMessageW(Hwnd(), SB_GETPARTS, 0, 0));
        for (int i = 0; i < count; ++i) {
            RECT part{};
            if (!SendMessageW(Hwnd(), SB_GETRECT, static_cast<WPARAM>(i),
                              reinterpret_cast<LPARAM>(&part)))
                continue;
            if (i + 1 == count && grip) part.right = std::max(part.left, r.right - gripSize);
            if (IsRectEmpty(&part)) continue;
            GdiFlush();
            DrawObjectFrame(canvas.Pixels(), ToRect(part), edges, StatusPanelFrame(i, count));
            RECT text = part;
            InflateRect(&text, -4, 0);
            DrawLineText(canvas.Dc(), Hwnd(), PanelText(Hwnd(), i), text, DT_LEFT, ink);
        }
    }
    if (grip) DrawSkinGrip(canvas.Dc(), r, Data());
    GdiFlush();
}

} // namespace skin
