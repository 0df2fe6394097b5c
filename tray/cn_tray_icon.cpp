#include "tray/cn_tray_icon.h"

#include "toolkit/text.h"

#include <algorithm>

namespace qf {
namespace {

// The first-generation record: old shells and new ones all take it. Flags:
// message, icon, tip, and the balloon flag, which with an empty balloon text
// only makes sure no stale balloon stays up.
constexpr DWORD kRecordSize = NOTIFYICONDATAW_V1_SIZE;
constexpr UINT kRecordFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP | 0x10;
static_assert(kRecordFlags == 0x17);
constexpr size_t kTipBytes = 63; // GBK bytes of the tip, before its terminating zero

TShiftState CurrentShiftState() {
    TShiftState shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
    if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
    return shift;
}

POINT CursorPosition() {
    POINT p{};
    GetCursorPos(&p);
    return p;
}

// Runs every pending message, as a menu that is about to open needs; a quit
// request is put back for the main loop.
void ProcessMessages() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

struct ButtonMessages {
    UINT down, up, doubleClick;
    TMouseButton button;
    unsigned flag;
};
constexpr ButtonMessages kButtons[] = {
    {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, TMouseButton::mbLeft, 1},
    {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, TMouseButton::mbRight, 2},
    {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, TMouseButton::mbMiddle, 4},
};

} // namespace

UINT TCnTrayIcon::CallbackMessage() {
    static const UINT message = RegisterWindowMessageW(L"CnTrayIcon");
    return message;
}

UINT TCnTrayIcon::TaskbarCreatedMessage() {
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

std::wstring TCnTrayIcon::ShortHint(std::wstring_view hint) {
    hint = hint.substr(0, hint.find(L'|'));
    // Cut by whole characters: a tip must never end in half a character.
    std::wstring tip;
    size_t bytes = 0;
    for (size_t i = 0; i < hint.size();) {
        size_t units = IS_HIGH_SURROGATE(hint[i]) && i + 1 < hint.size() ? 2 : 1;
        std::wstring_view character = hint.substr(i, units);
        bytes += tk::ToGbk(character).size();
        if (bytes > kTipBytes) break;
        tip += character;
        i += units;
    }
    return tip;
}

TCnTrayIcon::TCnTrayIcon(HWND application) : application_(application) {
    window_.Create();
    watchingMinimize_ = true;
}

TCnTrayIcon::~TCnTrayIcon() {
    *alive_ = false;
    watchingMinimize_ = false;
    enabled_ = false;
    RemoveIcon();
    // The callback window goes with window_, then the icon with icon_.
}

void TCnTrayIcon::MessageWindow::Create() {
    static constexpr const wchar_t* kClassName = L"TCnTrayIconWindow";
    RegisterClassOnce(kClassName, 0, nullptr, nullptr);
    CreateHwnd(kClassName, L"", WS_POPUP, WS_EX_TOOLWINDOW, 0, 0, 0, 0, nullptr, nullptr);
    // An elevated program would not hear Explorer's broadcast otherwise.
    ChangeWindowMessageFilterEx(Hwnd(), TaskbarCreatedMessage(), MSGFLT_ALLOW, nullptr);
}

LRESULT TCnTrayIcon::MessageWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (owner_.HandleMessage(msg, wp, lp)) return 0;
    return DefaultProc(msg, wp, lp);
}

void TCnTrayIcon::SetActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active_) {
        ShowIcon();
    } else {
        RemoveIcon();
    }
}

void TCnTrayIcon::SetHint(std::wstring hint) {
    if (hint == hint_) return;
    hint_ = std::move(hint);
    RefreshIcon();
}

void TCnTrayIcon::SetIcon(HICON icon) {
    icon_.Reset(icon ? CopyIcon(icon) : nullptr);
    RefreshIcon();
}

void TCnTrayIcon::SetUseAppIcon(bool use) {
    useAppIcon_ = use;
    if (!use) return;
    auto icon = reinterpret_cast<HICON>(SendMessageW(application_, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(application_, GCLP_HICON));
    SetIcon(icon);
}

bool TCnTrayIcon::Notify(DWORD message) {
    return Shell_NotifyIconW(message, &record_) != FALSE;
}

void TCnTrayIcon::FillNotifyIconData(NOTIFYICONDATAW& data) {
    data = {};
    data.cbSize = kRecordSize;
    data.hWnd = window_.Hwnd();
    data.uID = 0;
    data.uFlags = kRecordFlags;
    data.uCallbackMessage = CallbackMessage();
    data.hIcon = icon_.Get();
    std::wstring tip = ShortHint(hint_);
    std::copy(tip.begin(), tip.end(), data.szTip); // at most 63 units: the zero stays
}

void TCnTrayIcon::ShowIcon() {
    RemoveIcon();
    if (!icon_) return;
    buttonsDown_ = 0;
    FillNotifyIconData(record_);
    shown_ = Notify(NIM_ADD);
    // Some shells take the tip only from a modify.
    if (shown_ && record_.szTip[0] != L'\0') Notify(NIM_MODIFY);
}

void TCnTrayIcon::RemoveIcon() {
    if (record_.cbSize != 0) Notify(NIM_DELETE);
    shown_ = false;
    buttonsDown_ = 0;
}

void TCnTrayIcon::RefreshIcon() {
    if (!shown_) {
        if (active_) ShowIcon();
        return;
    }
    if (icon_) {
        FillNotifyIconData(record_);
        Notify(NIM_MODIFY);
    } else {
        RemoveIcon();
    }
}

bool TCnTrayIcon::HandleMessage(UINT msg, WPARAM, LPARAM lp) {
    if (msg == 0) return false; // a registration that failed matches nothing
    if (msg == CallbackMessage()) {
        if (enabled_) DispatchMouse(static_cast<UINT>(lp));
        return true;
    }
    if (msg == TaskbarCreatedMessage()) {
        // The new task bar knows no icons: put ours back.
        if (active_) ShowIcon();
        return true;
    }
    return false;
}

void TCnTrayIcon::DispatchMouse(UINT mouseMessage) {
    // Event handlers may end the component; after each one, check first.
    std::shared_ptr<bool> alive = alive_;
    if (mouseMessage == WM_MOUSEMOVE) {
        POINT p = CursorPosition();
        MouseMove(CurrentShiftState(), p.x, p.y);
        return;
    }
    for (const ButtonMessages& b : kButtons) {
        if (mouseMessage == b.down) {
            POINT p = CursorPosition();
            MouseDown(b.button, CurrentShiftState(), p.x, p.y);
            if (*alive) buttonsDown_ |= b.flag;
            return;
        }
        if (mouseMessage == b.up) {
            // Only a release whose press was seen is a click: the release
            // that ends a double click makes none.
            if (buttonsDown_ & b.flag) {
                buttonsDown_ &= ~b.flag;
                POINT p = CursorPosition();
                Click(b.button, CurrentShiftState(), p.x, p.y);
                if (!*alive) return;
            }
            POINT p = CursorPosition();
            MouseUp(b.button, CurrentShiftState(), p.x, p.y);
            return;
        }
        if (mouseMessage == b.doubleClick) {
            DblClick();
            if (!*alive) return;
            POINT p = CursorPosition();
            MouseDown(b.button, CurrentShiftState(), p.x, p.y);
            return;
        }
    }
}

void TCnTrayIcon::DblClick() {
    if (ClickDefaultItem()) return;
    if (OnDblClick) OnDblClick(*this);
}

void TCnTrayIcon::Click(TMouseButton button, TShiftState shift, int x, int y) {
    if (button == TMouseButton::mbRight && PopupTrayMenu(x, y)) return;
    if (OnClick) OnClick(*this, button, shift, x, y);
}

void TCnTrayIcon::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(*this, button, shift, x, y);
}

void TCnTrayIcon::MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(*this, shift, x, y);
}

void TCnTrayIcon::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseUp) OnMouseUp(*this, button, shift, x, y);
}

bool TCnTrayIcon::ClickDefaultItem() {
    if (!active_ || !popupMenu_) return false;
    HMENU menu = popupMenu_->handle;
    if (!IsMenu(menu)) {
        popupMenu_.reset();
        return false;
    }
    // Without GMDI_USEDISABLED a disabled default item does not count.
    auto position = static_cast<int>(GetMenuDefaultItem(menu, TRUE, 0));
    if (position < 0) return false;
    UINT id = GetMenuItemID(menu, position);
    if (id != static_cast<UINT>(-1)) {
        PostMessageW(popupMenu_->commandWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    return true;
}

bool TCnTrayIcon::PopupTrayMenu(int x, int y) {
    if (!active_ || !popupMenu_) return false;
    if (!IsMenu(popupMenu_->handle)) {
        popupMenu_.reset(); // destroyed by its owner: forget it
        return false;
    }
    if (!popupMenu_->autoPopup) return false;
    const TrayPopupMenu menu = *popupMenu_;
    const HWND window = window_.Hwnd();
    std::shared_ptr<bool> alive = alive_;

    // End any mouse capture or drag in the program's windows.
    if (GetActiveWindow()) SendMessageW(application_, WM_CANCELMODE, 0, 0);
    // The menu closes when the user clicks elsewhere only if the program
    // owns the foreground.
    if (IsWindowEnabled(window)) SetForegroundWindow(window);
    ProcessMessages();
    if (!*alive) return true;

    auto afterMenu = [&] {
        if (!*alive) return;
        if (IsWindowEnabled(window)) SetForegroundWindow(window);
        // Lets the menu close properly the next time it opens.
        PostMessageW(window, WM_NULL, 0, 0);
    };
    UINT id = 0;
    try {
        if (menu.onPopup) menu.onPopup();
        id = static_cast<UINT>(TrackPopupMenu(menu.handle,
                                              TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, x, y,
                                              0, window, nullptr));
    } catch (...) {
        afterMenu();
        throw;
    }
    afterMenu();
    if (id != 0) PostMessageW(menu.commandWindow, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return true;
}

void TCnTrayIcon::ShowApplication() {
    if (!IsWindow(application_)) return;
    ShowWindow(application_, IsIconic(application_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(application_);
}

void TCnTrayIcon::HideApplication() {
    if (!IsWindow(application_)) return;
    // Minimised as well, so that the tray click tells hidden from shown by
    // the window being iconic.
    if (!IsIconic(application_)) ShowWindow(application_, SW_MINIMIZE);
    // Hidden, the window has no task-bar button.
    ShowWindow(application_, SW_HIDE);
}

bool TCnTrayIcon::InterceptMinimize(WPARAM command) {
    if (!watchingMinimize_ || command != SC_MINIMIZE || !autoHide_ || !active_) return false;
    HideApplication();
    return true;
}

} // namespace qf
