#pragma once
// Keeps the keyboard focus on a control of a top-level window across its
// deactivation. DefWindowProc gives the focus to the window itself whenever it
// is activated, so a window brought back from the task bar or the notification
// area would take no keys until the user clicked a control. As the dialog
// manager does for dialogs, the window remembers the focused control when it is
// deactivated and gives the focus back to it when it is activated again.
#include <windows.h>

namespace tk {

class FocusMemory {
  public:
    // The control that gets the focus when none is remembered, or the one
    // remembered can no longer take it.
    void SetDefault(HWND control) { default_ = control; }

    // For the form's WM_ACTIVATE and WM_SETFOCUS. True when the focus went to a
    // control: the form then skips the default handling, which would take the
    // focus for itself.
    bool OnFormMessage(HWND form, UINT msg, WPARAM wp);

    // The control that gets the focus when `form` is activated next.
    HWND Next(HWND form) const;

  private:
    HWND remembered_ = nullptr, default_ = nullptr;
};

} // namespace tk
