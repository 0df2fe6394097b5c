// TWinSkinForm's window procedure: the table of window messages, and the MDI client's.
#include <windowsx.h>

#include "skin/layout/system_menu_rules.h"
#include "toolkit/window_info.h"
#include "skin/paint/frame_platform.h"
#include "skin/paint/menu_item_painter.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_forms.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/messages.h"

namespace skin {

LRESULT TWinSkinForm::CallPrev(UINT msg, WPARAM wp, LPARAM lp) const {
    return tk::CallPrevious(hwnd_, *this, msg, wp, lp);
}

void TWinSkinForm::SetStyleQuietly(DWORD style) {
    ownStyleChange_ = true;
    SetWindowLongPtrW(hwnd_, GWL_STYLE, static_cast<LONG_PTR>(style));
    ownStyleChange_ = false;
}

bool TWinSkinForm::PassOn(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result) {
    result = CallPrev(msg, wp, lp);
    return Attached();
}

LRESULT TWinSkinForm::CallPrevHidden(UINT msg, WPARAM wp, LPARAM lp) {
    const auto style = tk::StyleOf(hwnd_);
    if ((style & WS_VISIBLE) == 0) return CallPrev(msg, wp, lp);
    SetStyleQuietly(style & ~WS_VISIBLE);
    const LRESULT result = CallPrev(msg, wp, lp);
    // Whatever the handler changed meanwhile stays; only the visibility comes back.
    if (IsWindow(hwnd_)) SetStyleQuietly(tk::StyleOf(hwnd_) | WS_VISIBLE);
    return result;
}

bool TWinSkinForm::FrameWindow() const {
    return frameSkinning_ && (facts_.windowKind == WindowKind::MdiChild || !facts_.child);
}

bool TWinSkinForm::FrameRunning() const {
    return FrameWindow() && state_ != SkinnerState::Attached &&
           !(facts_.windowKind == WindowKind::MdiChild && IsZoomed(hwnd_));
}

LRESULT TWinSkinForm::SubclassMessage(HWND, UINT msg, WPARAM wp, LPARAM lp) {
    // A failure of the skin (an exception) is reported by the subclass chain, which then
    // passes the message on to the window's own procedure, unless it had it already.
    if (!Attached()) return CallPrev(msg, wp, lp);
    return WindowMessage(msg, wp, lp);
}

LRESULT TWinSkinForm::WindowMessage(UINT msg, WPARAM wp, LPARAM lp) {
    const bool captioned = facts_.frameKind != FrameKind::NoCaption;
    switch (msg) {
    case kSkinnedQueryMessage:
        PostMessageW(hwnd_, kProtocolNotifyMessage, 0, kProtocolValue);
        return 1;
    case kSkinStartMessage:
        if (lp != kSkinStartLParam) break;
        if (!Started()) SkinStart();
        return 0;
    case kControlRecreatedMessage:
        if (TSkinControl* control = FindControl(reinterpret_cast<HWND>(wp))) control->Recreated();
        return 0;
    case kReapplyColoursMessage:
        ReapplyColours();
        return 0;
    case kPaintFrameToDcMessage:
        if (lp != kProtocolValue) break;
        if (FrameRunning() && wp) PaintFrame(reinterpret_cast<HDC>(wp), nullptr, true);
        return kProtocolValue;
    case kProtocolQueryMessage:
        return lp == kProtocolValue ? kProtocolValue : 1;

    case WM_NCDESTROY: {
        state_ = SkinnerState::Closing;
        QuickDetach();
        // Out of the chain now, but this message still goes on down from where it was.
        const LRESULT result = CallPrev(msg, wp, lp);
        state_ = SkinnerState::Dead;
        return result;
    }

    case WM_NCPAINT:
        if (!frameSkinning_ || !captioned || IsIconic(hwnd_)) break;
        if (!Started()) return 0; // the skin-start message comes next and paints
        if (!FrameRunning()) break;
        if ((state_ == SkinnerState::Running || state_ == SkinnerState::Refreshing) &&
            data_->FramePainting()) {
            RemoveSysMenuStyle();
            PaintFrame(nullptr, nullptr, true);
        }
        return 0;

    case kRepaintFrameMessage:
        if (FrameRunning()) RepaintFrame();
        return 0;

    case WM_NCCALCSIZE:
        if (FrameRunning()) return NcCalcSize(wp, lp);
        break;
    case WM_NCHITTEST:
        if (FrameRunning()) return NcHitTest(lp);
        break;

    case WM_NCMOUSEMOVE:
        if (FrameRunning()) return NcMouseMove(msg, wp, lp);
        break;
    case WM_NCLBUTTONDOWN:
        if (FrameRunning()) return NcButtonDown(msg, wp, lp);
        break;
    case WM_NCLBUTTONUP:
        if (FrameRunning()) return NcButtonUp(msg, wp, lp);
        break;
    case WM_NCLBUTTONDBLCLK:
        if (FrameRunning()) return NcDoubleClick(msg, wp, lp);
        break;
    case WM_NCRBUTTONDOWN:
        if (FrameRunning()) return NcRightButtonDown(msg, wp, lp);
        break;
    case WM_NCMOUSELEAVE:
        if (hot_ && tracking_ < 0) hot_->Reset();
        break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: {
        LRESULT result = 0;
        if (TrackMessage(msg, wp, lp, result)) return result;
        break;
    }

    case WM_ERASEBKGND: {
        // The window's background is the skin's ButtonFace.
        LRESULT result = 0;
        if (!PassOn(msg, wp, lp, result) || !wp) return result;
        RECT client = tk::ClientRectOf(hwnd_);
        FillRect(reinterpret_cast<HDC>(wp), &client, data_->BackgroundBrush());
        return 1;
    }
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: {
        LRESULT result = 0;
        if (!PassOn(msg, wp, lp, result) || form_) return result;
        SetBkMode(reinterpret_cast<HDC>(wp), TRANSPARENT);
        if (msg == WM_CTLCOLORSTATIC) return reinterpret_cast<LRESULT>(data_->BackgroundBrush());
        return result;
    }

    case WM_NCACTIVATE: {
        if (!FrameWindow() || !captioned) break;
        active_ = wp != 0;
        // Before the skin-start message the system's frame is still in place. The answer is
        // TRUE, so that a window being deactivated is not held back.
        if (!Started())
            return facts_.windowKind == WindowKind::MdiChild ? CallPrev(msg, wp, lp) : 1;
        if (!FrameRunning()) break;
        if (active_) {
            StartHoverTimer();
        } else {
            StopHoverTimer();
            HideCaptionHint();
        }
        if (facts_.windowKind == WindowKind::MdiFrame && mdiClient_)
            SendMessageW(mdiClient_, WM_NCACTIVATE, wp, lp);
        else if (facts_.windowKind == WindowKind::MdiChild)
            CallPrevHidden(msg, wp, lp); // the MDI child procedure needs it, unpainted
        if (Attached()) RepaintFrame();
        return 1;
    }
    case kThemedCaptionMessage:
    case kThemedFrameMessage:
        if (FrameWindow() && captioned) return 0;
        break;

    case WM_INITMENUPOPUP:
        // A menu of the window opens (its window menu, or a menu the system tracks for it)
        // unless its opener said what it is already.
        if (manager_ && !manager_->Pending().owner) {
            const auto menu = reinterpret_cast<HMENU>(wp);
            const bool systemMenu = HIWORD(lp) != 0 || (sysMenu_ && menu == sysMenu_);
            manager_->OpenPopup(
                {systemMenu ? MenuKind::SystemMenu : MenuKind::MenuBarDropDown, hwnd_, menu});
        }
        break;
    case WM_ENTERMENULOOP:
    case WM_EXITMENULOOP: {
        if (msg == WM_EXITMENULOOP && manager_ && manager_->Pending().owner == hwnd_)
            manager_->PopupClosed();
        if (!FrameRunning()) break;
        menuTracking_ = msg == WM_ENTERMENULOOP;
        LRESULT result = 0;
        // A system menu opening may have drawn the caption.
        if (PassOn(msg, wp, lp, result)) RepaintFrame();
        return result;
    }

    case WM_SETTEXT:
    case WM_SETICON: {
        if (!FrameWindow() || !captioned || !Started()) break;
        const LRESULT result = CallPrevHidden(msg, wp, lp);
        if (!Attached()) return result;
        captionKnown_ = false;
        if (msg == WM_SETICON) BuildIcon();
        if (IsWindowVisible(hwnd_)) {
            if (facts_.windowKind == WindowKind::MdiChild && IsZoomed(hwnd_))
                PostMessageW(mdiClient_ ? mdiClient_ : GetParent(hwnd_), kMdiChildNotifyMessage, 0,
                             0);
            else
                RepaintFrame();
        }
        return result;
    }

    case WM_SIZE: {
        if (!FrameWindow()) break;
        LRESULT result = 0;
        if (!PassOn(msg, wp, lp, result)) return result;
        facts_.show = ShowStateFromSize(static_cast<int>(wp), facts_.show);
        bool shape = !facts_.Minimised();
        if (facts_.windowKind == WindowKind::MdiChild)
            shape = facts_.show == ShowState::Normal && !(manager_ && manager_->mdiMaximised);
        if (shape && (state_ == SkinnerState::Running || state_ == SkinnerState::Refreshing))
            ShapeRegion();
        return result;
    }
    case WM_ACTIVATE:
        if (FrameWindow()) active_ = LOWORD(wp) != WA_INACTIVE;
        break;
    case WM_GETMINMAXINFO:
    case WM_WINDOWPOSCHANGED: {
        if (!FrameWindow()) break;
        LRESULT result = 0;
        if (!PassOn(msg, wp, lp, result)) return result;
        WINDOWPLACEMENT placement{sizeof(placement)};
        if (GetWindowPlacement(hwnd_, &placement))
            facts_.show = ShowStateFromPlacement(static_cast<int>(placement.showCmd));
        return result;
    }
    case WM_SYSCOMMAND: {
        if (!FrameWindow()) break;
        const UINT command = static_cast<UINT>(wp & 0xFFF0);
        if (command == SC_KEYMENU && FrameRunning() && !menuTracking_) {
            if (lp == ' ') {
                // Alt+Space: the window menu at the client area's corner (the system would
                // not open it, WS_SYSMENU being off while the skin paints).
                POINT origin{0, 0};
                ClientToScreen(hwnd_, &origin);
                ShowSystemMenu(origin);
                return 0;
            }
            // Alt or F10 alone, or Alt and an accelerator: the drawn menu bar opens.
            if (menuBar_ && menuBar_->KeyMenu(static_cast<wchar_t>(lp))) return 1;
        }
        if (command == SC_MINIMIZE) {
            PutSysMenuStyleBack();
            facts_.show = ShowState::Minimised;
        } else if (command == SC_MAXIMIZE) {
            facts_.show = ShowState::Maximised;
        } else if (command == SC_RESTORE) {
            facts_.show = ShowState::Normal;
        }
        LRESULT result = 0;
        if (PassOn(msg, wp, lp, result) && (command == SC_KEYMENU || command == SC_MOUSEMENU) &&
            FrameRunning())
            RepaintFrame();
        return result;
    }
    case tk::kDialogCharMessage: {
        // The form has the first say; then Alt and an accelerator open a bar item.
        LRESULT result = 0;
        if (!PassOn(msg, wp, lp, result) || result || !FrameRunning()) return result;
        if (menuBar_) return menuBar_->DialogChar(static_cast<wchar_t>(wp)) ? 1 : 0;
        // A form without a menu of its own that does not hold the others back (not modal)
        // gives the key to the main form, whose menu it may open.
        TSkinData* main = manager_ ? manager_->MainSkinData() : nullptr;
        const HWND mainHwnd = main && main->Owner() ? main->Owner()->FormHwnd() : nullptr;
        if (!mainHwnd || mainHwnd == hwnd_ || !IsWindowEnabled(mainHwnd)) return result;
        return SendMessageW(mainHwnd, msg, wp, lp);
    }
    case WM_COMMAND:
        // The window commands of an owner-drawn window menu come as commands.
        if (lp == 0 && HIWORD(wp) == 0 && FrameRunning() && IsWindowSystemCommand(LOWORD(wp))) {
            PostMessageW(hwnd_, WM_SYSCOMMAND, LOWORD(wp), 0);
            return 0;
        }
        break;
    case tk::kMenuChangedMessage: {
        // The form changed its menu; nothing is painted while it does.
        if (!FrameWindow() || !menuBar_) break;
        data_->SetFramePainting(false);
        const LRESULT result = CallPrev(msg, wp, lp);
        data_->SetFramePainting(true);
        if (!Attached() || !menuBar_) return result;
        if (GetMenu(hwnd_) && data_->MenuUpdate()) menuBar_->Rebuild();
        FrameChanged();
        RepaintFrame();
        return result;
    }
    case kOpenMenuBarItemMessage:
        if (FrameWindow() && menuBar_)
            menuBar_->OpenItemAt(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
        return 0;

    case WM_STYLECHANGED: {
        LRESULT result = 0;
        if (PassOn(msg, wp, lp, result) && !ownStyleChange_ && Started()) OnStyleChanged();
        return result;
    }
    case WM_SETTINGCHANGE:
    case WM_SYSCOLORCHANGE:
    case WM_THEMECHANGED:
    case WM_DWMCOMPOSITIONCHANGED: {
        LRESULT result = 0;
        if (PassOn(msg, wp, lp, result) && Started() && FrameWindow()) OnSystemChange();
        return result;
    }
    case WM_PRINT: {
        // A picture of the window (animations, thumbnails) gets the skinned frame too.
        if (!FrameRunning() || !captioned || (lp & PRF_NONCLIENT) == 0) break;
        LRESULT result = 0;
        if (PassOn(msg, wp, lp & ~static_cast<LPARAM>(PRF_NONCLIENT), result) && wp)
            PaintFrame(reinterpret_cast<HDC>(wp), nullptr, false);
        return result;
    }
    default:
        break;
    }
    return CallPrev(msg, wp, lp);
}

void TWinSkinForm::OnStyleChanged() {
    // The window changed its own style: the caption buttons and the frame follow.
    const auto style = tk::StyleOf(hwnd_) | (sysMenuRemoved_ ? WS_SYSMENU : 0);
    const auto exStyle = tk::ExStyleOf(hwnd_);
    WindowFactsInput in;
    in.style = style;
    in.exStyle = exStyle;
    in.className = className_;
    in.systemMenuKnown = sysMenu_ != nullptr;
    in.hasMdiClient = mdiClient_ != nullptr;
    in.hasOwner = owner_ != nullptr;
    in.skinControls = data_->SkinControls();
    in.options = data_->Options();
    const FrameFacts next = DeriveFrameFacts(in);
    const FrameKind was = facts_.frameKind;
    const std::uint8_t keep = facts_.buttonSet & kButtonSetKeepSysMenuStyle;
    facts_.buttonSet =
        static_cast<std::uint8_t>((next.buttonSet & ~kButtonSetKeepSysMenuStyle) | keep);
    facts_.frameKind = next.frameKind;
    facts_.sizeable = next.sizeable;
    facts_.rightToLeft = next.rightToLeft;
    facts_.popup = next.popup;
    if (!FrameWindow()) return;
    if (facts_.frameKind != was) {
        metrics_ =
            ComputeFrameMetrics(data_->Definition(), facts_, menuBar_ != nullptr, data_->Metrics());
        regionSize_ = FrameSize{-1, -1};
        FrameChanged();
        if (facts_.frameKind == FrameKind::NoCaption)
            RestoreRegion();
        else
            ShapeRegion(true);
    }
    if (Attached() && FrameRunning()) RepaintFrame();
}

void TWinSkinForm::OnSystemChange() {
    // Metrics, fonts, colours or the work area changed: measure and paint again.
    data_->SystemChanged();
    TMenuItemPainter::ReleaseResources(); // the menu font is made again when next needed
    if (menuBar_) menuBar_->Remeasure();
    RefreshCaptionFont();
    captionKnown_ = false;
    autoHideKnown_ = false;
    BuildIcon();
    metrics_ =
        ComputeFrameMetrics(data_->Definition(), facts_, menuBar_ != nullptr, data_->Metrics());
    if (!FrameRunning() || facts_.frameKind == FrameKind::NoCaption) return;
    FrameChanged();
    if (!Attached()) return;
    ShapeRegion(true);
    RepaintFrame();
}

LRESULT TWinSkinForm::MdiClientMessage(HWND client, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_NCCALCSIZE:
        if (!Has(data_->Options(), xoMDIScrollbar)) {
            const auto style = tk::StyleOf(client);
            if (style & (WS_HSCROLL | WS_VSCROLL))
                SetWindowLongPtrW(client, GWL_STYLE,
                                  static_cast<LONG_PTR>(style & ~(WS_HSCROLL | WS_VSCROLL)));
        }
        break;
    case WM_MDICREATE:
        data_->SetMenuUpdate(false);
        break;
    case WM_MDIDESTROY: {
        const LRESULT result = tk::CallPrevious(client, mdiTarget_, msg, wp, lp);
        if ((life_ == Life::Disposed)) return result;
        BOOL maximised = FALSE;
        const HWND active = reinterpret_cast<HWND>(
            SendMessageW(client, WM_MDIGETACTIVE, 0, reinterpret_cast<LPARAM>(&maximised)));
        SetMdiMaximised(active && maximised);
        if (!active) {
            data_->SetMenuUpdate(rememberedMenuUpdate_);
            if (menuBar_) menuBar_->Rebuild();
        }
        return result;
    }
    case WM_MDITILE:
    case WM_MDICASCADE:
        SetMdiMaximised(false);
        break;
    case WM_MDISETMENU: {
        const LRESULT result = tk::CallPrevious(client, mdiTarget_, msg, wp, lp);
        if (!(life_ == Life::Disposed) && wp && menuBar_) {
            menuBar_->Rebuild();
            SetMenu(hwnd_, nullptr);
        }
        return result;
    }
    case kMdiChildNotifyMessage:
        RedrawWindow(client, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        return 0;
    case WM_NCDESTROY: {
        const LRESULT result = tk::CallPrevious(client, mdiTarget_, msg, wp, lp);
        if (mdiClientSubclassed_) {
            mdiClientSubclassed_ = false;
            tk::Unsubclass(client, mdiTarget_);
        }
        return result;
    }
    default:
        break;
    }
    return tk::CallPrevious(client, mdiTarget_, msg, wp, lp);
}

} // namespace skin
