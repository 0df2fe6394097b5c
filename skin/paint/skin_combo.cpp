#include "skin/paint/skin_combo.h"

#include "skin/data/frame_draw.h"
#include "skin/data/pixel_ops.h"
#include "skin/layout/control_layout.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/optional_functions.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_scrollbar.h"
#include "skin/paint/win_rect.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

bool ComboInfo(HWND hwnd, COMBOBOXINFO& info) {
    const auto fn = OptionalFunctions().getComboBoxInfo;
    if (!fn) return false;
    info = COMBOBOXINFO{};
    info.cbSize = sizeof(info);
    return fn(hwnd, &info) != FALSE;
}

bool IsSimple(HWND hwnd) {
    return (tk::StyleOf(hwnd) & 3u) == CBS_SIMPLE;
}

} // namespace

bool TSkinComBox::Attaching() {
    if (IsSimple(Hwnd())) return true;
    COMBOBOXINFO info;
    if (!ComboInfo(Hwnd(), info) || !info.hwndList || !Form()) return true;
    list_ = info.hwndList;
    // The drop-down list: no control kind needed, it goes with its combo.
    if (Form()->ControlSkinned(list_)) return true;
    ControlSkinnerPtr list = MakeControlSkinnerOf<TComboxScrollBar>();
    if (list->AttachToWindow(list_, Form(), Data())) Form()->AddControl(std::move(list));
    return true;
}

bool TSkinComBox::CanPaint() const {
    const TSkinDefinition& def = Data().Definition();
    if (!def.comboButton || def.comboButton->bitmap.IsEmpty() || IsSimple(Hwnd())) return false;
    COMBOBOXINFO info;
    if (!ComboInfo(Hwnd(), info)) return true;
    return (info.stateButton & STATE_SYSTEM_INVISIBLE) == 0 && !IsRectEmpty(&info.rcButton);
}

HWND TSkinComBox::Edit() const {
    COMBOBOXINFO info;
    if (!ComboInfo(Hwnd(), info)) return nullptr;
    return info.hwndItem && info.hwndItem != Hwnd() && IsChild(Hwnd(), info.hwndItem)
               ? info.hwndItem
               : nullptr;
}

ButtonLook TSkinComBox::Look() const {
    ButtonLook look;
    look.disabled = !IsWindowEnabled(Hwnd());
    look.pressed = SendMessageW(Hwnd(), CB_GETDROPPEDSTATE, 0, 0) != 0;
    look.hot = hot_ && !look.disabled;
    const HWND focus = GetFocus();
    look.focused = focus && (focus == Hwnd() || IsChild(Hwnd(), focus));
    return look;
}

bool TSkinComBox::BeforeMessage(Message& m) {
    // Only these ask whether the skin paints: reading the combo's information sends it
    // CB_GETCOMBOBOXINFO, which comes through here too.
    if ((m.msg == WM_PAINT || m.msg == WM_ERASEBKGND) && CanPaint() && PaintInstead(m))
        return false;
    return TSkinControl::BeforeMessage(m);
}

void TSkinComBox::AfterMessage(Message& m) {
    if (FollowHot(m, hot_)) return;
    switch (m.msg) {
    // The combo's own handling of these may change what it shows.
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_COMMAND: // its edit's focus and changes
    case CB_SHOWDROPDOWN:
    case CB_SETCURSEL:
    case CB_SELECTSTRING:
    case WM_STYLECHANGED:
        if (CanPaint()) Repaint();
        return;
    default:
        TSkinControl::AfterMessage(m);
    }
}

void TSkinComBox::Paint(HDC dc, const RECT& r) {
    if (!CanPaint()) return;
    const TSkinDefinition& def = Data().Definition();
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    const RECT area{0, 0, width, height};
    FillFace(canvas.Dc(), area, Data());

    // The combo's own painting (its text) under the skin's picture, at its client origin.
    RECT client = tk::ClientRectOf(Hwnd());
    MapWindowPoints(Hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT window = tk::WindowRectOf(Hwnd());
    const int saved = SaveDC(canvas.Dc());
    SetViewportOrgEx(canvas.Dc(), client.left - window.left, client.top - window.top, nullptr);
    CallPrevious(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.Dc()), PRF_CLIENT);
    RestoreDC(canvas.Dc(), saved);
    GdiFlush();

    PixelBuffer& pixels = canvas.Pixels();
    const int frame = ComboButtonFrame(Look());
    const bool buttonLeft = (tk::ExStyleOf(Hwnd()) & WS_EX_LEFTSCROLLBAR) != 0;
    const TDataSkinBorder& button = *def.comboButton;
    const Rect whole{0, 0, width, height};
    if (button.style == 2) {
        // The composite strip: its magenta middle lets the combo's text through. A button at
        // the left takes the mirrored strip, whose frames run from the right.
        const bool mirrored = buttonLeft && def.sunkEdge && !def.sunkEdge->bitmap.IsEmpty();
        const TDataSkinObject& strip =
            mirrored ? *def.sunkEdge : static_cast<const TDataSkinObject&>(button);
        const int n = strip.frameCount;
        DrawNineSlice(pixels, whole, strip.bitmap, false, strip.tile != 0, true, n,
                      mirrored ? MirroredFrame(frame, n) : frame, strip.margins);
    } else {
        const ComboParts parts =
            ComboBoxLayout(whole, GetSystemMetrics(SM_CXHSCROLL), buttonLeft, 2);
        if (def.sunkEdge && !def.sunkEdge->bitmap.IsEmpty()) {
            // The border round the text area, which keeps the combo's painting.
            PixelBuffer text(static_cast<int>(parts.text.Width()),
                             static_cast<int>(parts.text.Height()));
            CopyPixels(text, 0, 0, pixels, parts.text);
            DrawObjectFrame(pixels, whole, *def.sunkEdge, frame);
            CopyPixels(pixels, parts.text.left, parts.text.top, text, text.Bounds());
        }
        if (buttonLeft && !button.bitmap2.IsEmpty()) {
            const int n = button.frameCount;
            DrawNineSlice(pixels, parts.button, button.bitmap2, false, button.tile != 0,
                          button.trans == 1, n, MirroredFrame(frame, n),
                          Margins{button.margins.right, button.margins.top, button.margins.left,
                                  button.margins.bottom});
        } else {
            DrawObjectFrame(pixels, parts.button, button, frame);
        }
        if (def.extraImages && !def.extraImages->bitmap.IsEmpty())
            DrawFrameCentred(pixels, parts.button, def.extraImages->bitmap, true,
                             def.extraImages->frameCount, frame);
    }

    // A drop-down combo's edit paints itself: never over it.
    const int savedTarget = SaveDC(dc);
    if (const HWND edit = Edit()) {
        RECT e = tk::WindowRectOf(edit);
        OffsetRect(&e, r.left - window.left, r.top - window.top);
        ExcludeClipRect(dc, e.left, e.top, e.right, e.bottom);
    }
    canvas.CopyTo(dc, r.left, r.top);
    RestoreDC(dc, savedTarget);
}

} // namespace skin
