#include "skin/paint/skin_date_time.h"

#include <commctrl.h>

#include "skin/layout/control_parts.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_painted.h"
#include "skin/paint/win_rect.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

constexpr const wchar_t* kArrowClass = L"QFSkinArrowButton";

const TDataSkinObject* ArrowObject(const TSkinData& data) {
    const auto& arrow = data.Definition().comboxArrow;
    return arrow && !arrow->bitmap.IsEmpty() ? arrow.get() : nullptr;
}

} // namespace

TArrowButton::TArrowButton(TSkinDateTime& owner, TSkinData& data) : owner_(owner), data_(data) {}

TArrowButton::~TArrowButton() {
    if (Hwnd()) DestroyWindow(Hwnd());
}

bool TArrowButton::Create(HWND picker, const RECT& place) {
    picker_ = picker;
    RegisterClassOnce(kArrowClass, 0, nullptr, nullptr);
    return CreateHwnd(kArrowClass, L"", WS_CHILD | WS_VISIBLE, 0, place.left, place.top,
                      place.right - place.left, place.bottom - place.top, picker,
                      nullptr) != nullptr;
}

ButtonLook TArrowButton::Look() const {
    ButtonLook look;
    look.disabled = !IsWindowEnabled(picker_);
    look.hot = hot_;
    look.pressed = pressed_;
    return look;
}

int TArrowButton::Frame() const {
    return ArrowButtonFrame(Look());
}

void TArrowButton::PaintTo(HDC dc) {
    const TDataSkinObject* arrow = ArrowObject(data_);
    const RECT client = tk::ClientRectOf(Hwnd());
    const int width = client.right, height = client.bottom;
    if (!arrow || width <= 0 || height <= 0) return;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    FillFace(canvas.Dc(), client, data_);
    GdiFlush();
    DrawObjectFrame(canvas.Pixels(), ToRect(client), *arrow, Frame());
    canvas.CopyTo(dc);
}

LRESULT TArrowButton::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Hwnd(), &ps);
        PaintTo(dc);
        EndPaint(Hwnd(), &ps);
        return 0;
    }
    case WM_MOUSEMOVE: {
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, Hwnd(), 0};
        TrackMouseEvent(&track);
        if (!hot_) {
            hot_ = true;
            InvalidateRect(Hwnd(), nullptr, FALSE);
        }
        return 0;
    }
    case WM_MOUSELEAVE:
        hot_ = false;
        pressed_ = false;
        InvalidateRect(Hwnd(), nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        pressed_ = true;
        RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        // The picker drops its calendar down from a press on its own button, which is here.
        POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        MapWindowPoints(Hwnd(), picker_, &at, 1);
        SendMessageW(picker_, msg, wp, MAKELPARAM(at.x, at.y));
        return 0;
    }
    case WM_LBUTTONUP: {
        pressed_ = false;
        InvalidateRect(Hwnd(), nullptr, FALSE);
        POINT at{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
        MapWindowPoints(Hwnd(), picker_, &at, 1);
        SendMessageW(picker_, msg, wp, MAKELPARAM(at.x, at.y));
        return 0;
    }
    case WM_NCHITTEST:
        return HTCLIENT;
    default:
        return DefaultProc(msg, wp, lp);
    }
}

RECT TSkinDateTime::ArrowPlace() const {
    DATETIMEPICKERINFO info{};
    info.cbSize = sizeof(info);
    const RECT client = tk::ClientRectOf(Hwnd());
    if (SendMessageW(Hwnd(), DTM_GETDATETIMEPICKERINFO, 0, reinterpret_cast<LPARAM>(&info)) &&
        !IsRectEmpty(&info.rcButton)) {
        RECT button = info.rcButton;
        IntersectRect(&button, &button, &client);
        if (!IsRectEmpty(&button)) return button;
    }
    return ToRECT(DropDownButtonRect(ToRect(client), GetSystemMetrics(SM_CXVSCROLL), 0));
}

bool TSkinDateTime::Attaching() {
    const DWORD style = tk::StyleOf(Hwnd());
    if (!(style & WS_CLIPCHILDREN)) {
        // The picker would paint over the arrow button.
        SetWindowLongPtrW(Hwnd(), GWL_STYLE, static_cast<LONG_PTR>(style | WS_CLIPCHILDREN));
        clipChildrenAdded_ = true;
    }
    if (ArrowObject(Data()) && !(style & (DTS_UPDOWN | DTS_TIMEFORMAT))) {
        arrow_ = std::make_unique<TArrowButton>(*this, Data());
        if (!arrow_->Create(Hwnd(), ArrowPlace())) arrow_.reset();
    }
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE);
    return TSkinControl::Attaching();
}

void TSkinDateTime::DropArrow() {
    arrow_.reset();
    if (clipChildrenAdded_ && !Dead())
        SetWindowLongPtrW(Hwnd(), GWL_STYLE,
                          static_cast<LONG_PTR>(tk::StyleOf(Hwnd()) & ~WS_CLIPCHILDREN));
    clipChildrenAdded_ = false;
}

void TSkinDateTime::Unskin() {
    TSkinControl::Unskin();
    if (Dead()) {
        // The window is gone and took the arrow button with it.
        if (arrow_) arrow_.reset();
        return;
    }
    DropArrow();
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE);
}

void TSkinDateTime::AfterMessage(Message& m) {
    switch (m.msg) {
    case WM_NCPAINT:
        PaintWindow(nullptr);
        return;
    case WM_SIZE:
        if (arrow_) {
            const RECT place = ArrowPlace();
            SetWindowPos(arrow_->Hwnd(), nullptr, place.left, place.top, place.right - place.left,
                         place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        }
        break;
    case WM_ENABLE:
        if (arrow_) InvalidateRect(arrow_->Hwnd(), nullptr, FALSE);
        break;
    default:
        break;
    }
    TSkinControl::AfterMessage(m);
}

void TSkinDateTime::Paint(HDC dc, const RECT&) {
    PaintSkinBorder(Hwnd(), dc, Data());
    if (!arrow_) return;
    // The arrow button too, where a picture of the whole control is asked for.
    POINT at{0, 0};
    MapWindowPoints(arrow_->Hwnd(), Hwnd(), &at, 1);
    const RECT window = tk::WindowRectOf(Hwnd());
    POINT client{0, 0};
    ClientToScreen(Hwnd(), &client);
    const int saved = SaveDC(dc);
    OffsetViewportOrgEx(dc, at.x + (client.x - window.left), at.y + (client.y - window.top),
                        nullptr);
    arrow_->PaintTo(dc);
    RestoreDC(dc, saved);
}

} // namespace skin
