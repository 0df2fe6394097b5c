#include "skin/paint/skin_check_box.h"

#include <algorithm>
#include <string>

#include "skin/data/frame_draw.h"
#include "skin/layout/control_frames.h"
#include "skin/layout/control_layout.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

COLORREF CaptionColour(const TSkinData& data, bool disabled) {
    if (disabled) return GetSysColor(COLOR_BTNSHADOW);
    return SkinColour(data, kColButtonText);
}

// The caption beside the box: word-wrapped, centred vertically in `area`, right-aligned
// when the caption stands left of the box.
void DrawBoxCaption(HWND hwnd, HDC dc, const RECT& area, bool rightAligned, COLORREF colour,
                    bool focusRect, const RECT& bounds) {
    const std::wstring caption = tk::WindowText(hwnd);
    if (caption.empty() || area.right <= area.left) return;
    UINT format = DT_WORDBREAK | DT_EXPANDTABS | (rightAligned ? DT_RIGHT : DT_LEFT);
    if (tk::ExStyleOf(hwnd) & WS_EX_RTLREADING) format |= DT_RTLREADING;
    if (!ShowsAccessKeys(hwnd)) format |= DT_HIDEPREFIX;
    tk::SelectObjectScope font(dc, ControlFont(hwnd));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, colour);
    RECT measured = area;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
              format | DT_CALCRECT);
    const LONG height = measured.bottom - measured.top;
    RECT place = area;
    place.top += ((area.bottom - area.top) - height) / 2;
    place.bottom = place.top + height;
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &place, format);
    if (focusRect) DrawFocusAroundText(dc, caption, place, format, bounds);
}

} // namespace

bool TSkinCheckBox::CanPaint() const {
    // A push-like check box or radio button looks like a push button, which no box strip
    // can show: it keeps its own look.
    return !Strip().IsEmpty() && !(tk::StyleOf(Hwnd()) & BS_PUSHLIKE);
}

const PixelBuffer& TSkinCheckBox::Strip() const {
    return Data().Definition().buttons.checkBitmap;
}

int TSkinCheckBox::StripFrames() const {
    return Data().Definition().buttons.checkFrameCount;
}

const PixelBuffer& TSkinRadioButton::Strip() const {
    return Data().Definition().buttons.radioBitmap;
}

int TSkinRadioButton::StripFrames() const {
    return Data().Definition().buttons.radioFrameCount;
}

ButtonLook TSkinCheckBox::BoxLook() const {
    const auto state = static_cast<UINT>(SendMessageW(Hwnd(), BM_GETSTATE, 0, 0));
    ButtonLook look;
    look.disabled = (tk::StyleOf(Hwnd()) & WS_DISABLED) != 0;
    look.pressed = (state & BST_PUSHED) != 0;
    look.hot = Hot() && !look.disabled;
    look.focused = GetFocus() == Hwnd();
    return look;
}

int TSkinCheckBox::BoxFrame() const {
    const auto check = static_cast<UINT>(SendMessageW(Hwnd(), BM_GETCHECK, 0, 0));
    const CheckState state = (check & BST_INDETERMINATE) ? CheckState::Mixed
                             : (check & BST_CHECKED)     ? CheckState::Checked
                                                         : CheckState::Unchecked;
    return CheckBoxFrame(state, BoxLook(), StripFrames());
}

int TSkinRadioButton::BoxFrame() const {
    const bool checked = (SendMessageW(Hwnd(), BM_GETCHECK, 0, 0) & BST_CHECKED) != 0;
    return RadioButtonFrame(checked, BoxLook(), StripFrames());
}

void TSkinCheckBox::AfterMessage(Message& m) {
    switch (m.msg) {
    // A button draws a new check at once, over the skin (and an auto radio button unchecks
    // its group's others with BM_SETCHECK, which reaches their skinners the same way).
    case BM_SETCHECK:
    case BM_CLICK:
        Repaint();
        return;
    default:
        TSkinButton::AfterMessage(m);
    }
}

void TSkinCheckBox::Paint(HDC dc, const RECT& r) {
    if (!CanPaint()) return;
    const int width = r.right - r.left, height = r.bottom - r.top;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    const RECT area{0, 0, width, height};
    FillBackground(canvas.Dc(), area);

    const PixelBuffer& strip = Strip();
    const int frames = std::max(StripFrames(), 1);
    const int boxWidth = strip.Width() / frames, boxHeight = strip.Height();
    const DWORD style = tk::StyleOf(Hwnd());
    const bool textLeft = (style & BS_LEFTTEXT) != 0;
    const CheckBoxParts parts = CheckBoxLayout(ToRect(area), boxWidth, boxHeight, textLeft, Gap());
    DrawFrameCentred(canvas.Pixels(), parts.box, strip, true, frames, BoxFrame());

    const ButtonLook look = BoxLook();
    const bool focusRect =
        look.focused && !Has(Data().Options(), xoNoFocusRect) && ShowsFocusRect(Hwnd());
    DrawBoxCaption(Hwnd(), canvas.Dc(), ToRECT(parts.text), textLeft,
                   CaptionColour(Data(), look.disabled), focusRect, area);
    canvas.CopyTo(dc, r.left, r.top);
}

bool TSkinGroupBox::BeforeMessage(Message& m) {
    if (PaintInstead(m)) return false;
    return TSkinControl::BeforeMessage(m);
}

void TSkinGroupBox::Paint(HDC dc, const RECT& r) {
    const int width = r.right - r.left, height = r.bottom - r.top;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    HDC c = canvas.Dc();
    const RECT area{0, 0, width, height};
    FillFace(c, area, Data());

    const std::wstring caption = tk::WindowText(Hwnd());
    tk::SelectObjectScope font(c, ControlFont(Hwnd()));
    TEXTMETRICW metrics{};
    GetTextMetricsW(c, &metrics);
    const int lineTop = metrics.tmHeight / 2;
    {
        tk::Pen shadow(CreatePen(PS_SOLID, 1, SkinColour(Data(), kColButtonShadow)));
        tk::SelectObjectScope pen(c, shadow.Get());
        tk::SelectObjectScope hollow(c, GetStockObject(NULL_BRUSH));
        RoundRect(c, 0, lineTop, width, height, 5, 5);
    }
    if (!caption.empty()) {
        RECT measured{0, 0, 0, 0};
        UINT format = DT_SINGLELINE | DT_EXPANDTABS;
        if (!ShowsAccessKeys(Hwnd())) format |= DT_HIDEPREFIX;
        DrawTextW(c, caption.c_str(), static_cast<int>(caption.size()), &measured,
                  format | DT_CALCRECT);
        const int textWidth = measured.right - measured.left;
        const bool right = (tk::StyleOf(Hwnd()) & BS_CENTER) == BS_RIGHT ||
                           (tk::ExStyleOf(Hwnd()) & WS_EX_RIGHT) != 0;
        const int left = right ? width - 8 - textWidth : 8;
        RECT place{left, 0, left + textWidth, metrics.tmHeight};
        // The caption's own background breaks the line.
        SetBkMode(c, OPAQUE);
        SetBkColor(c, FaceColour(Data()));
        SetTextColor(c, CaptionColour(Data(), (tk::StyleOf(Hwnd()) & WS_DISABLED) != 0));
        DrawTextW(c, caption.c_str(), static_cast<int>(caption.size()), &place, format);
    }
    canvas.CopyTo(dc, r.left, r.top);
}

} // namespace skin
