#include "skin/paint/skin_button.h"

#include <string>

#include "skin/layout/control_layout.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {

bool TSkinButton::CanPaint() const {
    return !Data().Definition().buttons.bitmap.IsEmpty();
}

bool TSkinButton::IsDialogDefault() const {
    const HWND parent = GetParent(Hwnd());
    // DM_GETDEFID is WM_USER: only a dialog may be asked, other windows use the number
    // for messages of their own.
    wchar_t cls[8] = {};
    if (!parent || GetClassNameW(parent, cls, 8) == 0 || std::wstring(cls) != L"#32770")
        return false;
    // While the focus is on another push button, that one is the default: the dialog
    // manager moves BS_DEFPUSHBUTTON to it but leaves DM_GETDEFID at the home default.
    const HWND focus = GetFocus();
    if (focus && focus != Hwnd() && GetParent(focus) == parent &&
        (SendMessageW(focus, WM_GETDLGCODE, 0, 0) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)))
        return false;
    const LRESULT id = SendMessageW(parent, DM_GETDEFID, 0, 0);
    return HIWORD(id) == DC_HASDEFID && LOWORD(id) == static_cast<WORD>(GetDlgCtrlID(Hwnd()));
}

ButtonLook TSkinButton::Look() const {
    const DWORD style = tk::StyleOf(Hwnd());
    const auto state = static_cast<UINT>(SendMessageW(Hwnd(), BM_GETSTATE, 0, 0));
    ButtonLook look;
    look.disabled = (style & WS_DISABLED) != 0;
    look.pressed = (state & BST_PUSHED) != 0;
    look.hot = hot_ && !look.disabled;
    look.focused = GetFocus() == Hwnd();
    look.isDefault = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON || IsDialogDefault();
    return look;
}

bool TSkinButton::BeforeMessage(Message& m) {
    if (CanPaint() && PaintInstead(m)) return false;
    return TSkinControl::BeforeMessage(m);
}

void TSkinButton::AfterMessage(Message& m) {
    if (FollowHot(m, hot_)) return;
    switch (m.msg) {
    // The button's own handling of these may change what it shows (and a button of the
    // system's classic kind draws the change at once, over the skin).
    case BM_SETSTATE:
    case BM_SETSTYLE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CAPTURECHANGED:
    case WM_UPDATEUISTATE:
        Repaint();
        return;
    default:
        TSkinControl::AfterMessage(m);
    }
}

void TSkinButton::Paint(HDC dc, const RECT& r) {
    if (!CanPaint()) return;
    const int width = r.right - r.left, height = r.bottom - r.top;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    const RECT area{0, 0, width, height};
    FillBackground(canvas.Dc(), area);
    const ButtonLook look = Look();
    const int frame = ButtonFrame(look);
    DrawObjectFrame(canvas.Pixels(), ToRect(area), Data().Definition().buttons, frame);
    PaintContent(canvas, area, look, frame);
    canvas.CopyTo(dc, r.left, r.top);
}

void TSkinButton::PaintContent(CanvasLease& canvas, const RECT& r, const ButtonLook& look,
                               int frame) {
    RECT text = r;
    InflateRect(&text, -2, -2);
    DrawCaption(canvas.Dc(), text, r, look, frame);
}

void TSkinButton::DrawCaption(HDC dc, const RECT& textArea, const RECT& bounds,
                              const ButtonLook& look, int frame) {
    const std::wstring caption = ButtonCaptionText(tk::WindowText(Hwnd()));
    if (caption.empty()) return;
    const DWORD style = tk::StyleOf(Hwnd());
    const bool multiLine = (style & BS_MULTILINE) != 0 || caption.find(L'\n') != std::wstring::npos;
    UINT format = DT_CENTER | DT_EXPANDTABS;
    format |= multiLine ? DT_WORDBREAK : (DT_SINGLELINE | DT_VCENTER);
    if (tk::ExStyleOf(Hwnd()) & WS_EX_RTLREADING) format |= DT_RTLREADING;
    if (!ShowsAccessKeys(Hwnd())) format |= DT_HIDEPREFIX;

    tk::SelectObjectScope font(dc, ControlFont(Hwnd()));
    SetBkMode(dc, TRANSPARENT);
    const TDataSkinButton& buttons = Data().Definition().buttons;
    const Colour own = Data().Definition().colours[kColButtonText];
    SetTextColor(dc, PlainColour(Data(), ButtonTextColour(buttons, frame, own)));
    RECT place = textArea;
    if (multiLine) {
        // Word-wrapped lines, centred as a block.
        RECT measured = textArea;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                  format | DT_CALCRECT);
        const LONG height = measured.bottom - measured.top;
        place.top += ((textArea.bottom - textArea.top) - height) / 2;
        place.bottom = place.top + height;
    }
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place, format);
    if (look.focused && !Has(Data().Options(), xoNoFocusRect) && ShowsFocusRect(Hwnd())) {
        DrawFocusAroundText(dc, caption, place, format, bounds);
    }
}

} // namespace skin
