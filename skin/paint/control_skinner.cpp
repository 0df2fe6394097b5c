#include "skin/paint/control_skinner.h"

#include "skin/paint/optional_functions.h"

#include "skin/paint/control_painting.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/callback.h"
#include "toolkit/control.h"
#include "toolkit/window_info.h"

namespace skin {

TSkinControl::~TSkinControl() = default;

void TSkinControl::Release::operator()(TSkinControl* control) const {
    control->Detach();
    control->Unhold();
}

void TSkinControl::Unhold() {
    if (--refs_ == 0) delete this;
}

bool TSkinControl::AttachToControl(tk::Control& control, TWinSkinForm* form, TSkinData& data,
                                   bool setColour) {
    if (attached_ || !control.Hwnd()) return false;
    control_ = &control;
    setColour_ = setColour && control.HasColour();
    if (!Attach(control.Hwnd(), form, data)) return false;
    if (setColour_) {
        savedColour_ = control.Colour();
        colourSaved_ = true;
        control.SetColour(FaceColour(data));
    }
    InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
}

bool TSkinControl::AttachToWindow(HWND hwnd, TWinSkinForm* form, TSkinData& data) {
    if (attached_ || !hwnd) return false;
    if (!Attach(hwnd, form, data)) return false;
    InvalidateRect(hwnd_, nullptr, TRUE);
    return true;
}

bool TSkinControl::Attach(HWND hwnd, TWinSkinForm* form, TSkinData& data) {
    hwnd_ = hwnd;
    form_ = form;
    data_ = &data;
    if (!IsWindow(hwnd) || !tk::Subclass(hwnd, *this)) return false;
    attached_ = true;
    if (!Attaching()) {
        Detach();
        return false;
    }
    return true;
}

void TSkinControl::Detach() {
    if (!attached_) return;
    attached_ = false;
    tk::Unsubclass(hwnd_, *this);
}

void TSkinControl::Unskin() {
    if (unskinned_) return;
    unskinned_ = true;
    skinActive_ = 0;
    if (colourSaved_ && !dead_ && control_) control_->SetColour(savedColour_);
    colourSaved_ = false;
}

void TSkinControl::Refresh() {
    if (setColour_ && control_ && !dead_ && !unskinned_) control_->SetColour(FaceColour(*data_));
    Repaint();
}

void TSkinControl::Repaint() {
    if (!attached_) return;
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
}

bool TSkinControl::Transparent() const {
    return (control_ && control_->Tag() == kTransparentTag) || Has(data_->Options(), xoTransparent);
}

LRESULT TSkinControl::CallPrevious(UINT msg, WPARAM wp, LPARAM lp) const {
    return tk::CallPrevious(hwnd_, *this, msg, wp, lp);
}

LRESULT TSkinControl::SubclassMessage(HWND, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCDESTROY) {
        // The window goes: its handle may soon stand for another window.
        dead_ = true;
        const LRESULT result = CallPrevious(msg, wp, lp);
        if (skinActive_) Unskin();
        Detach();
        // A dead skinner goes now, not at the next sweep: the handle may soon stand for a
        // new window, which must not look skinned. (Held for this message, the object
        // itself lives until the message returns.)
        if (form_) form_->FreeDeadControls();
        return result;
    }
    if (msg == kControlSkinSwitchMessage) {
        skinActive_ = wp > 0 ? 1 : 0;
        Repaint();
        return 0;
    }
    if (!skinActive_) return CallPrevious(msg, wp, lp);
    Message m{msg, wp, lp};
    if (!BeforeMessage(m)) return m.result;
    m.result = CallPrevious(msg, wp, lp);
    // The control may have gone, or the skin been switched off, while it handled the message.
    if (attached_ && skinActive_) AfterMessage(m);
    return m.result;
}

bool TSkinControl::BeforeMessage(Message& m) {
    switch (m.msg) {
    case kSkinnedQueryMessage:
        m.result = 1;
        return false;
    case kPaintControlToDcMessage:
        if (m.lp != kProtocolValue) return true;
        PaintWindow(reinterpret_cast<HDC>(m.wp));
        m.result = kProtocolValue;
        return false;
    default:
        return true;
    }
}

void TSkinControl::AfterMessage(Message& m) {
    switch (m.msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
        Repaint();
        break;
    default:
        break;
    }
}

bool TSkinControl::PaintInstead(Message& m) {
    switch (m.msg) {
    case WM_PAINT:
    case WM_PRINTCLIENT:
        if (m.wp) {
            PaintWindow(reinterpret_cast<HDC>(m.wp));
        } else {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd_, &ps);
            PaintWindow(dc);
            EndPaint(hwnd_, &ps);
        }
        return true;
    case WM_ERASEBKGND:
        m.result = 1;
        return true;
    default:
        return false;
    }
}

bool TSkinControl::FollowHot(const Message& m, bool& hot) {
    switch (m.msg) {
    case WM_MOUSEMOVE:
        // Asked each time: the control's own tracking may have ended ours.
        SkinTrackMouseLeave(hwnd_);
        if (!hot && IsWindowEnabled(hwnd_)) {
            hot = true;
            Repaint();
        }
        return true;
    case WM_MOUSELEAVE:
        if (hot) {
            hot = false;
            Repaint();
        }
        return true;
    default:
        return false;
    }
}

void TSkinControl::FillBackground(HDC canvas, const RECT& area) const {
    if (Transparent())
        PaintParentBackground(hwnd_, canvas);
    else
        FillFace(canvas, area, *data_);
    GdiFlush();
}

void TSkinControl::Paint(HDC dc, const RECT& /*r*/) {
    CallPrevious(WM_PRINT, reinterpret_cast<WPARAM>(dc),
                 PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHECKVISIBLE);
}

void TSkinControl::PaintWindow(HDC dc) {
    tk::Guarded("control painting", [&] {
        const RECT window = tk::WindowRectOf(hwnd_);
        const RECT r{0, 0, window.right - window.left, window.bottom - window.top};
        if (dc) {
            Paint(dc, r);
            return;
        }
        tk::WindowDc own(hwnd_, tk::DcArea::Window);
        if (own.Get()) Paint(own.Get(), r);
    });
}

} // namespace skin
