#include "skin/paint/skin_scrollbar.h"

#include <windowsx.h>

#include <algorithm>

#include "skin/data/frame_draw.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/optional_functions.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

// Sent by the system's scroll bar code of newer systems when a bar's look changes.
constexpr UINT kScrollBarChangedMessage = 0x1AE;
// How long an arrow or the track waits before repeating, and then between repeats.
constexpr DWORD kFirstRepeatMs = 350;
constexpr DWORD kRepeatMs = 60;

Rect ToWindowRect(HWND hwnd, const RECT& screen) {
    const RECT window = tk::WindowRectOf(hwnd);
    return Rect{screen.left - window.left, screen.top - window.top, screen.right - window.left,
                screen.bottom - window.top};
}

POINT ToWindowPoint(HWND hwnd, POINT screen) {
    const RECT window = tk::WindowRectOf(hwnd);
    return POINT{screen.x - window.left, screen.y - window.top};
}

const TDataSkinObject* Present(const std::unique_ptr<TDataSkinObject>& object) {
    return object && !object->bitmap.IsEmpty() ? object.get() : nullptr;
}

// What a part looks like now.
PartLook LookOf(const TWScrollbar& bar, ScrollBarPart part, bool disabled) {
    PartLook look;
    look.disabled = disabled;
    look.pressed = bar.pressed == part || (part == ScrollBarPart::Thumb && bar.dragging);
    look.hot = bar.hot == part && bar.pressed == ScrollBarPart::None;
    return look;
}

} // namespace

ScrollBarFacts TWScrollbar::Read(HWND hwnd) const {
    ScrollBarFacts facts;
    SCROLLBARINFO info{};
    if (control_) {
        // The whole client area is the bar.
        if (!shown_) return facts;
        RECT client = tk::ClientRectOf(hwnd);
        MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
        facts.bar = ToWindowRect(hwnd, client);
        facts.visible = !facts.bar.IsEmpty();
        facts.disabled =
            !IsWindowEnabled(hwnd) || (SkinGetScrollBarInfo(hwnd, OBJID_CLIENT, info) &&
                                       (info.rgstate[0] & STATE_SYSTEM_UNAVAILABLE) != 0);
        SCROLLINFO si{sizeof(si), SIF_ALL};
        if (GetScrollInfo(hwnd, SB_CTL, &si)) {
            facts.range = ScrollRange{si.nMin, si.nMax, static_cast<int>(si.nPage)};
            facts.position = si.nPos;
        }
        return facts;
    }
    if (!SkinGetScrollBarInfo(hwnd, vertical_ ? OBJID_VSCROLL : OBJID_HSCROLL, info)) return facts;
    const DWORD state = info.rgstate[0];
    facts.visible = (state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN)) == 0 &&
                    !IsRectEmpty(&info.rcScrollBar);
    if (!facts.visible) return facts;
    facts.disabled = (state & STATE_SYSTEM_UNAVAILABLE) != 0 || !IsWindowEnabled(hwnd);
    facts.bar = ToWindowRect(hwnd, info.rcScrollBar);
    SCROLLINFO si{sizeof(si), SIF_ALL};
    if (GetScrollInfo(hwnd, vertical_ ? SB_VERT : SB_HORZ, &si)) {
        facts.range = ScrollRange{si.nMin, si.nMax, static_cast<int>(si.nPage)};
        facts.position = si.nPos;
    }
    return facts;
}

ScrollBarParts TWScrollbar::Layout(const ScrollBarFacts& facts) const {
    // Arrows are squares as thick as the bar.
    const int thickness = static_cast<int>(vertical_ ? facts.bar.Width() : facts.bar.Height());
    return ScrollBarLayout(facts.bar, vertical_, thickness, facts.range,
                           dragging ? dragPosition : facts.position, kMinThumbLength);
}

bool TWScrollbar::Paint(HDC dc, const ScrollBarFacts& facts, const TSkinData& data) {
    const TSkinDefinition& def = data.Definition();
    const TDataSkinObject* strip = Present(def.scrollbar);
    if (!strip) return false;
    painted = facts;
    if (!facts.visible || facts.bar.IsEmpty()) return true;
    const int width = static_cast<int>(facts.bar.Width());
    const int height = static_cast<int>(facts.bar.Height());
    CanvasLease canvas(width, height);
    if (!canvas) return true;
    const RECT area{0, 0, width, height};
    FillFace(canvas.Dc(), area, data);
    GdiFlush();

    // The parts relative to the canvas.
    ScrollBarFacts local = facts;
    local.bar = Rect{0, 0, width, height};
    const ScrollBarParts parts = Layout(local);
    PixelBuffer& pixels = canvas.Pixels();
    const bool disabled = facts.disabled;

    const TDataSkinObject* track = Present(vertical_ ? def.vertScroll : def.horzScroll);
    if (track && !parts.track.IsEmpty()) {
        PartLook look;
        look.disabled = disabled;
        look.pressed =
            pressed == ScrollBarPart::TrackBefore || pressed == ScrollBarPart::TrackAfter;
        DrawObjectFrame(pixels, parts.track, *track, ScrollTrackFrame(look));
    }
    DrawObjectFrame(
        pixels, parts.startArrow, *strip,
        ScrollArrowFrame(vertical_, false, LookOf(*this, ScrollBarPart::StartArrow, disabled)));
    DrawObjectFrame(
        pixels, parts.endArrow, *strip,
        ScrollArrowFrame(vertical_, true, LookOf(*this, ScrollBarPart::EndArrow, disabled)));
    if (parts.HasThumb() && !disabled) {
        const PartLook look = LookOf(*this, ScrollBarPart::Thumb, disabled);
        if (const TDataSkinObject* thumb =
                Present(vertical_ ? def.vertScrollThumb : def.horzScrollThumb))
            DrawObjectFrame(pixels, parts.thumb, *thumb, ScrollThumbFrame(look));
        // The gripper, when the thumb is more than 2 pixels longer than it.
        const int gripper = strip->FrameWidth();
        if (parts.thumbLength > gripper + 2)
            DrawFrameCentred(pixels, parts.thumb, strip->bitmap, strip->trans != 0,
                             strip->frameCount, ScrollGripperFrame(vertical_, look));
    }
    canvas.CopyTo(dc, facts.bar.left, facts.bar.top);
    return true;
}

bool TSkinScrollbar::CanPaint() const {
    return Data().Definition().scrollbar && !Data().Definition().scrollbar->bitmap.IsEmpty();
}

void TSkinScrollbar::Unskin() {
    const bool wasTracking = tracking_ != nullptr;
    TSkinControl::Unskin();
    // The system's own bars and border again.
    if (Attached() && !Dead() && !wasTracking)
        RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

bool TSkinScrollbar::Attaching() {
    wchar_t name[16] = {};
    GetClassNameW(Hwnd(), name, 16);
    control_ = lstrcmpiW(name, L"ScrollBar") == 0;
    if (control_) {
        const bool vertical = (tk::StyleOf(Hwnd()) & SBS_VERT) != 0;
        vertical_.SetControl(vertical);
        horizontal_.SetControl(!vertical);
    }
    return true;
}

TWScrollbar& TSkinScrollbar::ControlBar() {
    return (tk::StyleOf(Hwnd()) & SBS_VERT) ? vertical_ : horizontal_;
}

bool TSkinScrollbar::ControlMessage(Message& m) {
    TWScrollbar& bar = ControlBar();
    switch (m.msg) {
    case WM_PAINT:
    case WM_ERASEBKGND:
        PaintInstead(m);
        return false;
    case WM_MOUSEMOVE: {
        const ScrollBarFacts facts = bar.Read(Hwnd());
        POINT at{GET_X_LPARAM(m.lp), GET_Y_LPARAM(m.lp)};
        ClientToScreen(Hwnd(), &at);
        at = ToWindowPoint(Hwnd(), at);
        const ScrollBarPart part =
            facts.disabled ? ScrollBarPart::None : ScrollBarHit(bar.Layout(facts), at.x, at.y);
        SkinTrackMouseLeave(Hwnd());
        if (bar.hot != part) {
            bar.hot = part;
            PaintBars();
        }
        return false; // the system's bar would show its own hot look
    }
    case WM_MOUSELEAVE:
        if (bar.hot != ScrollBarPart::None) {
            bar.hot = ScrollBarPart::None;
            PaintBars();
        }
        return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        m.result = 0;
        if (tracking_) return false;
        const ScrollBarFacts facts = bar.Read(Hwnd());
        if (!facts.visible || facts.disabled) return false;
        if (GetFocus() != Hwnd() && (tk::StyleOf(Hwnd()) & WS_TABSTOP)) SetFocus(Hwnd());
        POINT screen{GET_X_LPARAM(m.lp), GET_Y_LPARAM(m.lp)};
        ClientToScreen(Hwnd(), &screen);
        const POINT at = ToWindowPoint(Hwnd(), screen);
        const ScrollBarPart part = ScrollBarHit(bar.Layout(facts), at.x, at.y);
        if (part != ScrollBarPart::None) Track(bar, part, screen);
        return false;
    }
    default:
        return true;
    }
}

TWScrollbar* TSkinScrollbar::BarAt(WPARAM hitTest) {
    if (hitTest == HTVSCROLL) return &vertical_;
    if (hitTest == HTHSCROLL) return &horizontal_;
    return nullptr;
}

bool TSkinScrollbar::BeforeMessage(Message& m) {
    if (!CanPaint()) return TSkinControl::BeforeMessage(m);
    if (m.msg == WM_CAPTURECHANGED) {
        if (tracking_ && reinterpret_cast<HWND>(m.lp) != Hwnd()) captureLost_ = true;
        return true;
    }
    if (control_) return ControlMessage(m) && TSkinControl::BeforeMessage(m);
    switch (m.msg) {
    case WM_NCMOUSEMOVE: {
        TWScrollbar* over = BarAt(m.wp);
        for (TWScrollbar* bar : {&vertical_, &horizontal_}) {
            ScrollBarPart part = ScrollBarPart::None;
            if (bar == over) {
                const POINT at =
                    ToWindowPoint(Hwnd(), POINT{GET_X_LPARAM(m.lp), GET_Y_LPARAM(m.lp)});
                part = ScrollBarHit(bar->Layout(bar->Read(Hwnd())), at.x, at.y);
            }
            if (bar->hot != part) {
                bar->hot = part;
                PaintBars();
            }
        }
        if (!over) return true;
        TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_NONCLIENT, Hwnd(), 0};
        TrackMouseEvent(&track);
        // The system's bar would show its own hot look over the skin's.
        m.result = 0;
        return false;
    }
    case WM_NCMOUSELEAVE:
    case WM_MOUSEMOVE:
        if (vertical_.hot != ScrollBarPart::None || horizontal_.hot != ScrollBarPart::None) {
            vertical_.hot = horizontal_.hot = ScrollBarPart::None;
            PaintBars();
        }
        return true;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        TWScrollbar* bar = BarAt(m.wp);
        if (!bar) return true;
        m.result = 0;
        if (tracking_) return false;
        const ScrollBarFacts facts = bar->Read(Hwnd());
        if (!facts.visible || facts.disabled) return false;
        const POINT screen{GET_X_LPARAM(m.lp), GET_Y_LPARAM(m.lp)};
        const POINT at = ToWindowPoint(Hwnd(), screen);
        const ScrollBarPart part = ScrollBarHit(bar->Layout(facts), at.x, at.y);
        if (part != ScrollBarPart::None) Track(*bar, part, screen);
        return false;
    }
    default:
        return TSkinControl::BeforeMessage(m);
    }
}

void TSkinScrollbar::AfterMessage(Message& m) {
    TSkinControl::AfterMessage(m);
    if (!CanPaint() || !Attached() || !SkinActive()) return;
    switch (m.msg) {
    case WM_NCPAINT:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case kScrollBarChangedMessage:
    case WM_SIZE:
    case WM_WINDOWPOSCHANGED:
    case WM_ENABLE:
    case WM_STYLECHANGED:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        PaintBars();
        return;
    case WM_PRINT:
        if ((m.lp & PRF_NONCLIENT) && m.wp) PaintWindow(reinterpret_cast<HDC>(m.wp));
        return;
    case WM_NCHITTEST:
    case WM_SETCURSOR:
    case WM_NCMOUSEMOVE:
    case WM_GETDLGCODE:
        return;
    default:
        break;
    }
    // Reading a scroll bar control's information sends it messages (SBM_GETSCROLLINFO):
    // those change nothing and must not read it again.
    if (checking_) return;
    switch (m.msg) {
    case SBM_GETPOS:
    case SBM_GETRANGE:
    case SBM_GETSCROLLINFO:
    case SBM_GETSCROLLBARINFO:
        return;
    default:
        break;
    }
    // The control may have changed its scroll information while it handled the message
    // (and the system drawn its own bar at once): paint the skin's again.
    checking_ = true;
    const bool changed = vertical_.Read(Hwnd()) != vertical_.painted ||
                         horizontal_.Read(Hwnd()) != horizontal_.painted;
    checking_ = false;
    if (changed) PaintBars();
}

void TSkinScrollbar::PaintBars() {
    if (!Attached() || !SkinActive() || Dead()) return;
    PaintWindow(nullptr);
}

void TSkinScrollbar::Paint(HDC dc, const RECT& r) {
    if (!CanPaint()) return;
    const ScrollBarFacts v = vertical_.Read(Hwnd());
    const ScrollBarFacts h = horizontal_.Read(Hwnd());
    vertical_.Paint(dc, v, Data());
    horizontal_.Paint(dc, h, Data());
    if (v.visible && h.visible) {
        // The box where the bars meet.
        const RECT corner{v.bar.left, h.bar.top, v.bar.right, h.bar.bottom};
        if (!IsRectEmpty(&corner)) FillFace(dc, corner, Data());
    }
    if (PaintsBorder()) PaintBorder(dc, r);
}

void TSkinScrollbar::PaintBorder(HDC dc, const RECT& r) {
    // The client area and the bars in window coordinates; the border is what is left.
    RECT client = tk::ClientRectOf(Hwnd());
    MapWindowPoints(Hwnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
    const RECT window = tk::WindowRectOf(Hwnd());
    OffsetRect(&client, -window.left, -window.top);
    RECT inner = client;
    for (const TWScrollbar* bar : {&vertical_, &horizontal_}) {
        if (!bar->painted.visible) continue;
        const RECT b = ToRECT(bar->painted.bar);
        UnionRect(&inner, &inner, &b);
    }
    if (inner.left <= r.left || inner.top <= r.top || inner.right >= r.right ||
        inner.bottom >= r.bottom)
        return; // no border all round
    const int saved = SaveDC(dc);
    ExcludeClipRect(dc, inner.left, inner.top, inner.right, inner.bottom);
    tk::Brush inside(CreateSolidBrush(GetSysColor(COLOR_WINDOW)));
    FillRect(dc, &r, inside.Get());
    tk::Brush shadow(CreateSolidBrush(SkinColour(Data(), kColButtonShadow)));
    FrameRect(dc, &r, shadow.Get());
    RestoreDC(dc, saved);
}

void TSkinScrollbar::Track(TWScrollbar& bar, ScrollBarPart part, POINT at) {
    const HWND hwnd = Hwnd();
    // Kept alive across the loop: the window (and with it the skinner) may go meanwhile.
    Hold();
    const UINT scroll = bar.Vertical() ? WM_VSCROLL : WM_HSCROLL;
    // A window's own bar scrolls the window; a scroll bar control tells its parent.
    const HWND target = control_ ? GetParent(hwnd) : hwnd;
    const LPARAM from = control_ ? reinterpret_cast<LPARAM>(hwnd) : 0;
    const ScrollBarFacts start = bar.Read(hwnd);
    const ScrollBarParts startParts = bar.Layout(start);
    const auto along = [&bar](POINT p) { return bar.Vertical() ? p.y : p.x; };
    const auto alive = [this, hwnd] {
        return Attached() && !Dead() && SkinActive() && !captureLost_ && IsWindow(hwnd);
    };
    const auto step = [&]() -> bool {
        WORD code = 0;
        switch (part) {
        case ScrollBarPart::StartArrow:
            code = SB_LINEUP;
            break;
        case ScrollBarPart::EndArrow:
            code = SB_LINEDOWN;
            break;
        case ScrollBarPart::TrackBefore:
            code = SB_PAGEUP;
            break;
        case ScrollBarPart::TrackAfter:
            code = SB_PAGEDOWN;
            break;
        default:
            return false;
        }
        // Only while the pointer is on the part (for the track: on its side of the thumb).
        POINT cursor{};
        GetCursorPos(&cursor);
        const POINT local = ToWindowPoint(hwnd, cursor);
        const ScrollBarPart now = ScrollBarHit(bar.Layout(bar.Read(hwnd)), local.x, local.y);
        const bool over = now == part;
        if (bar.pressed != (over ? part : ScrollBarPart::None)) {
            bar.pressed = over ? part : ScrollBarPart::None;
            PaintBars();
        }
        if (!over) return false;
        SendMessageW(target, scroll, MAKEWPARAM(code, 0), from);
        return true;
    };

    tracking_ = &bar;
    captureLost_ = false;
    bar.hot = ScrollBarPart::None;
    bar.pressed = part;
    const bool thumb = part == ScrollBarPart::Thumb;
    if (thumb) {
        bar.dragging = true;
        bar.dragPosition = start.position;
    }
    // A dropped-down list holds the capture already; it keeps it after the loop.
    const HWND captureBefore = GetCapture();
    SetCapture(hwnd);
    PaintBars();
    if (!thumb) {
        // The first step at once, as the press: then repeated while held.
        const WORD code = part == ScrollBarPart::StartArrow    ? SB_LINEUP
                          : part == ScrollBarPart::EndArrow    ? SB_LINEDOWN
                          : part == ScrollBarPart::TrackBefore ? SB_PAGEUP
                                                               : SB_PAGEDOWN;
        SendMessageW(target, scroll, MAKEWPARAM(code, 0), from);
        if (alive()) PaintBars();
    }
    DWORD nextRepeat = GetTickCount() + kFirstRepeatMs;
    bool released = false;
    while (alive()) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            const DWORD now = GetTickCount();
            if (!thumb && static_cast<LONG>(now - nextRepeat) >= 0) {
                step();
                nextRepeat = now + kRepeatMs;
                continue;
            }
            const DWORD wait = thumb ? 100 : std::min<DWORD>(100, nextRepeat - now);
            MsgWaitForMultipleObjectsEx(0, nullptr, wait, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
            continue;
        }
        if (msg.message == WM_QUIT) {
            // Not ours: the loop outside must see it.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (msg.message == WM_LBUTTONUP || msg.message == WM_NCLBUTTONUP) {
            released = true;
            break;
        }
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_NCMOUSEMOVE) {
            if (!thumb) continue;
            POINT p{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
            if (msg.message == WM_MOUSEMOVE) ClientToScreen(msg.hwnd ? msg.hwnd : hwnd, &p);
            const ScrollBarFacts facts = bar.Read(hwnd);
            const ScrollBarParts parts = ScrollBarLayout(
                facts.bar, bar.Vertical(),
                static_cast<int>(bar.Vertical() ? facts.bar.Width() : facts.bar.Height()),
                facts.range, facts.position, kMinThumbLength);
            const int offset =
                std::max<int>(0, startParts.thumbOffset + static_cast<int>(along(p) - along(at)));
            const auto position =
                ThumbDragPosition(facts.range, offset, parts.trackLength, parts.thumbLength);
            if (position && *position != bar.dragPosition) {
                bar.dragPosition = *position;
                SendMessageW(target, scroll, MAKEWPARAM(SB_THUMBTRACK, *position), from);
                if (alive()) PaintBars();
            }
            continue;
        }
        // Other presses of the mouse wait for the release.
        if (msg.message >= WM_LBUTTONDOWN && msg.message <= WM_MOUSELAST &&
            msg.message != WM_MOUSEWHEEL)
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    const bool stillThere = Attached() && !Dead() && IsWindow(hwnd);
    if (stillThere) {
        if (GetCapture() == hwnd && captureBefore != hwnd) ReleaseCapture();
        if (thumb && released)
            SendMessageW(target, scroll, MAKEWPARAM(SB_THUMBPOSITION, bar.dragPosition), from);
        if (IsWindow(hwnd)) PostMessageW(target, scroll, MAKEWPARAM(SB_ENDSCROLL, 0), from);
    }
    tracking_ = nullptr;
    bar.dragging = false;
    bar.pressed = ScrollBarPart::None;
    if (stillThere && Attached()) PaintBars();
    Unhold(); // last: it may free the skinner
}

} // namespace skin
