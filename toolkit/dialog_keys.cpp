#include "toolkit/dialog_keys.h"
#include "toolkit/window_info.h"

#include <cwchar>

namespace tk {
namespace {

bool Held(int key) {
    return GetKeyState(key) < 0;
}

// The form that `hwnd` belongs to, when it takes part and takes input now.
HWND FormOf(HWND hwnd) {
    HWND root = GetAncestor(hwnd, GA_ROOT);
    if (!root || !IsWindowEnabled(root)) return nullptr;
    if ((tk::ExStyleOf(root) & WS_EX_CONTROLPARENT) == 0) return nullptr;
    wchar_t name[8] = {};
    GetClassNameW(root, name, 8);
    return std::wcscmp(name, L"#32770") == 0 ? nullptr : root;
}

// Asked without the message (lParam 0): see the header for what an edit
// control does when it sees one.
UINT DialogCode(HWND control, WPARAM key) {
    return static_cast<UINT>(SendMessageW(control, WM_GETDLGCODE, key, 0));
}

bool IsPushButton(UINT code) {
    return (code & DLGC_BUTTON) && (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

HWND DefaultButton(HWND form) {
    HWND found = nullptr;
    EnumChildWindows(
        form,
        [](HWND child, LPARAM lp) noexcept -> BOOL {
            if (!IsWindowVisible(child) || !IsWindowEnabled(child) ||
                (DialogCode(child, VK_RETURN) & DLGC_DEFPUSHBUTTON) == 0)
                return TRUE;
            *reinterpret_cast<HWND*>(lp) = child;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// As a click does: the button's parent hears BN_CLICKED.
void Press(HWND button) {
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

bool MoveFocus(HWND form, HWND focus, bool backwards) {
    HWND next = GetNextDlgTabItem(form, focus == form ? nullptr : focus, backwards);
    if (!next) return false;
    // An edit control entered with Tab shows its text selected, as in dialogs.
    if (DialogCode(next, VK_TAB) & DLGC_HASSETSEL) SendMessageW(next, EM_SETSEL, 0, -1);
    SetFocus(next);
    // Keyboard use shows where the focus is from now on.
    SendMessageW(form, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    return true;
}

} // namespace

bool RouteDialogKey(const MSG& msg) {
    if (msg.message != WM_KEYDOWN || !msg.hwnd) return false;
    HWND form = FormOf(msg.hwnd);
    if (!form) return false;
    HWND focus = GetFocus();
    if (!focus || (focus != form && !IsChild(form, focus))) return false;
    UINT code = focus == form ? 0 : DialogCode(focus, msg.wParam);
    switch (msg.wParam) {
    case VK_TAB:
        if (Held(VK_CONTROL) || Held(VK_MENU) || (code & DLGC_WANTTAB)) return false;
        return MoveFocus(form, focus, Held(VK_SHIFT));
    case VK_RETURN:
        if (code & DLGC_WANTMESSAGE) return false;
        if (IsPushButton(code)) {
            Press(focus);
            return true;
        }
        if (HWND button = DefaultButton(form)) {
            Press(button);
            return true;
        }
        return false;
    case VK_ESCAPE:
        if (code & DLGC_WANTMESSAGE) return false;
        SendMessageW(form, WM_COMMAND, IDCANCEL, 0);
        return true;
    default:
        return false;
    }
}

} // namespace tk
