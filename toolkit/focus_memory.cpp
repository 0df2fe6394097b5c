#include "toolkit/focus_memory.h"

namespace tk {
namespace {

bool CanTakeFocus(HWND form, HWND control) {
    return control && IsWindow(control) && IsChild(form, control) && IsWindowVisible(control) &&
           IsWindowEnabled(control);
}

bool Restore(HWND form, HWND control) {
    // A minimised window keeps no focused control; it is given back on restore.
    if (IsIconic(form) || !control) return false;
    SetFocus(control);
    return true;
}

} // namespace

HWND FocusMemory::Next(HWND form) const {
    if (CanTakeFocus(form, remembered_)) return remembered_;
    return CanTakeFocus(form, default_) ? default_ : nullptr;
}

bool FocusMemory::OnFormMessage(HWND form, UINT msg, WPARAM wp) {
    switch (msg) {
    case WM_ACTIVATE:
        if (LOWORD(wp) != WA_INACTIVE) return HIWORD(wp) == 0 && Restore(form, Next(form));
        // Only a control of this window is remembered: the focus may be on the
        // window itself, or already gone.
        if (HWND focus = GetFocus(); focus && IsChild(form, focus)) remembered_ = focus;
        return false;
    case WM_SETFOCUS:
        // Restored from minimised, or focused by the system: a control takes it.
        return Restore(form, Next(form));
    default:
        return false;
    }
}

} // namespace tk
