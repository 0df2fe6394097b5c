// TWinSkinForm's non-client mouse: caption buttons (hover, press, release, actions), the
// double click, the window menu, and the hover hints.
#include <windowsx.h>
#include "toolkit/callback.h"
#include "toolkit/window_info.h"

#include <unordered_map>

#include "skin/layout/system_menu_rules.h"
#include "skin/layout/frame_hit_test.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/text.h"

namespace skin {
namespace {

POINT PointOf(LPARAM lp) {
    return POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
}

// Thread timers of the hover hints: no timer identifier of the window's own is taken.
// Never destroyed, as the subclass table (skinners may be let go at exit).
std::unordered_map<UINT_PTR, TWinSkinForm*>& HoverTimers() {
    static auto* timers = new std::unordered_map<UINT_PTR, TWinSkinForm*>;
    return *timers;
}

} // namespace

TNCObject* TWinSkinForm::ObjectAt(const FrameLayout& layout, POINT p) {
    SyncButtons(layout);
    const int i = CaptionButtonAt(layout, p.x, p.y);
    if (i >= 0 && static_cast<std::size_t>(i) < buttons_.size())
        return buttons_[static_cast<std::size_t>(i)].get();
    return menuBar_ ? menuBar_->ItemAt(layout, p.x, p.y) : nullptr;
}

LRESULT TWinSkinForm::NcMouseMove(UINT msg, WPARAM wp, LPARAM lp) {
    if (!active_ || tracking_ >= 0) return CallPrev(msg, wp, lp);
    TNCObject* object = ObjectAt(Layout(), ToWindow(PointOf(lp)));
    if (object) {
        if (object != hot_) {
            object->Hover();
            // The hot look goes as soon as the mouse leaves the frame.
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE | TME_NONCLIENT, hwnd_, 0};
            TrackMouseEvent(&track);
        }
        return 0;
    }
    if (hot_) hot_->Reset();
    return CallPrev(msg, wp, lp);
}

LRESULT TWinSkinForm::NcButtonDown(UINT msg, WPARAM wp, LPARAM lp) {
    HideCaptionHint();
    const FrameLayout layout = Layout();
    TNCObject* object = ObjectAt(layout, ToWindow(PointOf(lp)));
    if (!object) {
        // A maximised window is not dragged by its caption.
        const int code = NcButtonDownCode(static_cast<int>(wp), layout.maximised, active_);
        return CallPrev(msg, static_cast<WPARAM>(code), lp);
    }
    if (!active_) SetForegroundWindow(hwnd_);
    if (!Attached()) return 0;
    auto* button = dynamic_cast<TWinSysButton*>(object);
    if (!button) {
        // A menu bar item: its drop-down opens and is tracked here; the skinner may have
        // been let go and the item freed meanwhile.
        object->Press();
        return 0;
    }
    button->Press();
    // Held until the button is let go: off the button the press is called off.
    tracking_ = static_cast<int>(button->Index());
    SetCapture(hwnd_);
    return 0;
}

LRESULT TWinSkinForm::NcButtonUp(UINT msg, WPARAM wp, LPARAM lp) {
    HideCaptionHint();
    if (tracking_ >= 0) {
        EndTracking(true, PointOf(lp));
        return 0;
    }
    TNCObject* object = ObjectAt(Layout(), ToWindow(PointOf(lp)));
    if (!object) return CallPrev(msg, wp, lp);
    if (object == hot_) {
        if (auto* button = dynamic_cast<TWinSysButton*>(object)) {
            button->Release();
            ButtonAction(*button, PointOf(lp));
        }
    }
    return 0;
}

bool TWinSkinForm::TrackMessage(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
    if (tracking_ < 0) return false;
    // The mouse is captured: its messages come in client coordinates.
    POINT screen = PointOf(lp);
    ClientToScreen(hwnd_, &screen);
    switch (msg) {
    case WM_MOUSEMOVE: {
        if (static_cast<std::size_t>(tracking_) >= buttons_.size()) return false;
        TWinSysButton& button = *buttons_[static_cast<std::size_t>(tracking_)];
        const POINT p = ToWindow(screen);
        const ButtonState look =
            button.rect.Contains(p.x, p.y) ? ButtonState::Pressed : ButtonState::Normal;
        if (button.state != look) {
            button.state = look;
            button.Paint();
        }
        result = 0;
        return true;
    }
    case WM_LBUTTONUP:
        EndTracking(true, screen);
        result = 0;
        return true;
    default: // WM_CAPTURECHANGED: someone else took the mouse
        EndTracking(false, screen);
        return false;
    }
}

void TWinSkinForm::EndTracking(bool act, POINT screen) {
    if (tracking_ < 0) return;
    const auto index = static_cast<std::size_t>(tracking_);
    tracking_ = -1;
    if (GetCapture() == hwnd_) ReleaseCapture();
    if (index >= buttons_.size()) return;
    TWinSysButton& button = *buttons_[index];
    const POINT p = ToWindow(screen);
    if (act && button.visible && button.rect.Contains(p.x, p.y)) {
        button.Release();
        ButtonAction(button, screen);
    } else {
        button.Reset();
    }
}

LRESULT TWinSkinForm::NcDoubleClick(UINT msg, WPARAM wp, LPARAM lp) {
    const FrameLayout layout = Layout();
    const POINT p = ToWindow(PointOf(lp));
    const int i = CaptionButtonAt(layout, p.x, p.y);
    if (i >= 0) {
        if (IsIconAction(layout.buttons[static_cast<std::size_t>(i)].button->action)) {
            StopHoverTimer();
            PostMessageW(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
            return 0;
        }
        // A quick second click on a button presses it again.
        return NcButtonDown(WM_NCLBUTTONDOWN, wp, lp);
    }
    if (wp == HTCAPTION) {
        if (IsZoomed(hwnd_) || IsIconic(hwnd_)) {
            PostMessageW(hwnd_, WM_SYSCOMMAND, SC_RESTORE, 0);
            return 0;
        }
        if (facts_.HasButton(kButtonSetMaximise)) {
            PostMessageW(hwnd_, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            return 0;
        }
    }
    return CallPrev(msg, wp, lp);
}

LRESULT TWinSkinForm::NcRightButtonDown(UINT msg, WPARAM wp, LPARAM lp) {
    HideCaptionHint();
    if (wp == HTCAPTION && facts_.windowKind != WindowKind::MdiChild) {
        ShowSystemMenu(PointOf(lp));
        return 0;
    }
    return CallPrev(msg, wp, lp);
}

void TWinSkinForm::ButtonAction(TWinSysButton& button, POINT screen) {
    const TSkinDefinition& def = data_->Definition();
    if (button.Index() >= def.captionButtons.size()) return;
    const int action = def.captionButtons[button.Index()]->action;
    const bool enabled = button.enabled;
    const HWND hwnd = hwnd_;
    const auto activeMdiChild = [this] {
        return mdiClient_ ? reinterpret_cast<HWND>(SendMessageW(mdiClient_, WM_MDIGETACTIVE, 0, 0))
                          : nullptr;
    };
    switch (action) {
    case kActionClose: {
        // Older systems' window menus always hold the close command.
        const bool closeKnown =
            !sysMenu_ || (GetVersion() & 0x80000000u) != 0 ||
            GetMenuState(sysMenu_, SC_CLOSE, MF_BYCOMMAND) != static_cast<UINT>(-1);
        if (closeKnown) {
            StopHoverTimer();
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        break;
    }
    case kActionMaximise:
    case 22:
        if (!enabled) break;
        if (IsZoomed(hwnd)) {
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_RESTORE, 0);
            facts_.show = ShowState::Normal;
        } else {
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
            facts_.show = ShowState::Maximised;
            if (facts_.windowKind == WindowKind::MdiChild) SetMdiMaximised(true);
        }
        break;
    case kActionMinimise:
    case 23:
        if (!enabled) break;
        PutSysMenuStyleBack();
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        facts_.show = ShowState::Minimised;
        break;
    case kActionIcon:
    case kActionMenuIcon:
    case kActionSystemMenu: {
        if (!SystemMenuClickShows(GetTickCount(), lastSysMenuClick_, GetDoubleClickTime())) {
            // The second click of a double click on the icon closes the window.
            lastSysMenuClick_ = 0;
            StopHoverTimer();
            PostMessageW(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            ShowSystemMenu(POINT{screen.x + 1, screen.y + 1}); // may end the skinning
        }
        break;
    }
    case kActionHelp:
        PostMessageW(hwnd, WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
        break;
    case 7:
    case 60:
        if (HWND child = activeMdiChild()) SendMessageW(child, WM_SYSCOMMAND, SC_MINIMIZE, 0);
        break;
    case 8:
    case 61:
        if (HWND child = activeMdiChild()) SendMessageW(child, WM_SYSCOMMAND, SC_RESTORE, 0);
        break;
    case 9:
    case 62:
        if (HWND child = activeMdiChild()) SendMessageW(child, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    default:
        PostMessageW(hwnd, kCaptionActionMessage, static_cast<WPARAM>(action), 0);
        break;
    }
}

void TWinSkinForm::ShowSystemMenu(POINT screen) {
    const HWND hwnd = hwnd_;
    HMENU menu = GetSystemMenu(hwnd, FALSE);
    if (!menu) return;
    HideCaptionHint();
    if (manager_) manager_->OpenPopup({MenuKind::SystemMenu, hwnd, menu});
    // The window menu offers what the window can do in its present state.
    const SystemMenuWindow window{IsZoomed(hwnd)   ? ShowState::Maximised
                                  : IsIconic(hwnd) ? ShowState::Minimised
                                                   : ShowState::Normal,
                                  facts_.buttonSet, facts_.sizeable};
    for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
        const UINT command = GetMenuItemID(menu, i);
        if (command == static_cast<UINT>(-1) || command == 0) continue; // a submenu, a line
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        EnableMenuItem(menu, static_cast<UINT>(i),
                       MF_BYPOSITION | (SystemMenuItemEnabled(command, state, window) ? MF_ENABLED
                                                                                      : MF_GRAYED));
    }
    lastSysMenuClick_ = GetTickCount();
    SetForegroundWindow(hwnd);
    const UINT align = GetSystemMetrics(SM_MENUDROPALIGNMENT) ? TPM_RIGHTALIGN : TPM_LEFTALIGN;
    const auto command = static_cast<UINT>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | align, screen.x, screen.y, 0, hwnd, nullptr));
    // The skin may have been switched off while the menu was open: only the window is used.
    if (command != 0) PostMessageW(hwnd, WM_SYSCOMMAND, command, MAKELPARAM(screen.x, screen.y));
    if (Attached()) RepaintFrame();
}

void TWinSkinForm::HideCaptionHint() {
    if (!data_) return;
    data_->HideCaptionHint();
    data_->captionHintTime = 0;
}

void TWinSkinForm::StartHoverTimer() {
    if (hoverTimer_ || !Attached()) return;
    hoverTimer_ = SetTimer(nullptr, 0, kHoverTimerInterval, &TWinSkinForm::HoverTimerProc);
    if (hoverTimer_) HoverTimers()[hoverTimer_] = this;
}

void TWinSkinForm::StopHoverTimer() {
    if (!hoverTimer_) return;
    KillTimer(nullptr, hoverTimer_);
    HoverTimers().erase(hoverTimer_);
    hoverTimer_ = 0;
}

void CALLBACK TWinSkinForm::HoverTimerProc(HWND, UINT, UINT_PTR id, DWORD) noexcept {
    tk::Guarded("hover timer", [id] {
        const auto it = HoverTimers().find(id);
        if (it == HoverTimers().end()) {
            KillTimer(nullptr, id);
            return;
        }
        // Held for the tick: the timer may see the skinner let go meanwhile.
        struct Held {
            TWinSkinForm* form;
            explicit Held(TWinSkinForm* f) : form(f) { form->Hold(); }
            ~Held() { form->Unhold(); }
        } held(it->second);
        held.form->OnHoverTimer();
    });
}

void TWinSkinForm::OnHoverTimer() {
    if (!Attached() || menuTracking_ || !hot_) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    const POINT p = ToWindow(cursor);
    if (!hot_->rect.Contains(p.x, p.y)) {
        if (tracking_ < 0) hot_->Reset();
        HideCaptionHint();
        return;
    }
    auto* button = dynamic_cast<TWinSysButton*>(hot_);
    const TSkinDefinition& def = data_->Definition();
    if (!button || button->Index() >= def.captionButtons.size()) return;
    data_->captionHintTime += static_cast<int>(kHoverTimerInterval);
    const int showAt = 2 * kHintPause;
    if (data_->captionHintTime >= showAt + kHintHidePause) {
        data_->HideCaptionHint();
    } else if (data_->captionHintTime >= showAt) {
        const char* hint = CaptionButtonHint(def.captionButtons[button->Index()]->action);
        if (!hint) return;
        RECT window = tk::WindowRectOf(hwnd_);
        const LONG left = button->rect.left + window.left, top = cursor.y + 24;
        data_->ShowCaptionHint(RECT{left, top, left, top}, tk::FromUtf8(hint));
    }
}

} // namespace skin
