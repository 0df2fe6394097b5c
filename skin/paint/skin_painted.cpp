#include "skin/paint/skin_painted.h"

#include <algorithm>
#include <string>

#include "skin/data/frame_draw.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/optional_functions.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {

bool TSkinPainted::HotChanged(std::optional<POINT>, std::optional<POINT>) const {
    return false;
}

bool TSkinPainted::BeforeMessage(Message& m) {
    if (!CanPaint()) return TSkinControl::BeforeMessage(m);
    if (PaintInstead(m)) return false;
    switch (m.msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        press_ = POINT{static_cast<short>(LOWORD(m.lp)), static_cast<short>(HIWORD(m.lp))};
        return true;
    default:
        return TSkinControl::BeforeMessage(m);
    }
}

void TSkinPainted::AfterMessage(Message& m) {
    switch (m.msg) {
    case WM_MOUSEMOVE: {
        SkinTrackMouseLeave(Hwnd());
        const std::optional<POINT> before = mouse_;
        mouse_ = POINT{static_cast<short>(LOWORD(m.lp)), static_cast<short>(HIWORD(m.lp))};
        if (HotChanged(before, mouse_)) Repaint();
        return;
    }
    case WM_MOUSELEAVE: {
        const std::optional<POINT> before = mouse_;
        mouse_.reset();
        if (HotChanged(before, mouse_)) Repaint();
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        Repaint();
        return;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_CANCELMODE:
        if (press_) {
            press_.reset();
            Repaint();
        }
        return;
    default:
        TSkinControl::AfterMessage(m);
    }
}

void TSkinPainted::Paint(HDC dc, const RECT& r) {
    if (!CanPaint()) return;
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    const RECT area{0, 0, width, height};
    FillBackground(canvas.Dc(), area);
    PaintParts(canvas, area);
    canvas.CopyTo(dc, r.left, r.top);
}

COLORREF ObjectTextColour(const TSkinData& data, const TDataSkinObject& object, int hotFrame,
                          int pressedFrame, int frame, bool disabled) {
    if (disabled) return GetSysColor(COLOR_BTNSHADOW);
    if (frame == hotFrame) return PlainColour(data, object.mouseOverColour2);
    if (frame == pressedFrame) return PlainColour(data, object.pressedColour2);
    return PlainColour(data, object.normalColour2);
}

void DrawLineText(HDC dc, HWND control, std::wstring_view text, const RECT& r, UINT align,
                  COLORREF colour) {
    if (text.empty()) return;
    tk::SelectObjectScope font(dc, ControlFont(control));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT box = r;
    const std::wstring copy(text);
    DrawTextW(dc, copy.c_str(), static_cast<int>(copy.size()), &box,
              align | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
}

void PaintSkinBorder(HWND control, HDC dc, const TSkinData& data) {
    const RECT window = tk::WindowRectOf(control);
    const int width = window.right - window.left, height = window.bottom - window.top;
    POINT client{0, 0};
    ClientToScreen(control, &client);
    const RECT clientRect = tk::ClientRectOf(control);
    const RECT inner{client.x - window.left, client.y - window.top,
                     client.x - window.left + clientRect.right,
                     client.y - window.top + clientRect.bottom};
    if (inner.left <= 0 && inner.top <= 0 && inner.right >= width && inner.bottom >= height)
        return; // no border
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    RECT all{0, 0, width, height};
    tk::Brush fill(CreateSolidBrush(GetSysColor(COLOR_WINDOW)));
    FillRect(dc, &all, fill.Get());
    tk::Brush shadow(CreateSolidBrush(SkinColour(data, kColButtonShadow)));
    FrameRect(dc, &all, shadow.Get());
    RestoreDC(dc, saved);
}

void DrawSkinGrip(HDC dc, const RECT& r, const TSkinData& data) {
    const int size = std::min(r.right - r.left, r.bottom - r.top);
    tk::Pen light(CreatePen(PS_SOLID, 1, SkinColour(data, kColButtonHilight)));
    tk::Pen shadow(CreatePen(PS_SOLID, 1, SkinColour(data, kColButtonShadow)));
    const HGDIOBJ old = SelectObject(dc, shadow.Get());
    for (int groove = 0; groove < 3; ++groove) {
        for (int line = 0; line < 3; ++line) {
            const int d = 4 * groove + line + 2;
            if (d >= size) break;
            SelectObject(dc, line == 2 ? light.Get() : shadow.Get());
            MoveToEx(dc, r.right - 1, r.bottom - 1 - d, nullptr);
            LineTo(dc, r.right - 1 - d - 1, r.bottom);
        }
    }
    SelectObject(dc, old);
}

void DrawCentredGlyph(PixelBuffer& pixels, const Rect& target, const PixelBuffer& strip,
                      int frameCount, int frame) {
    if (strip.IsEmpty() || frameCount < 1) return;
    const int w = strip.Width() / frameCount, h = strip.Height();
    if (w <= 0 || h <= 0) return;
    const int x = static_cast<int>(target.left + (target.Width() - w) / 2);
    const int y = static_cast<int>(target.top + (target.Height() - h) / 2);
    DrawNineSlice(pixels, Rect{x, y, x + w, y + h}, strip, false, false, true, frameCount, frame,
                  Margins{}, target);
}

} // namespace skin
