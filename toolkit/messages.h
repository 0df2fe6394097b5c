#pragma once
// The toolkit's own notifications to its forms. Their numbers are fixed: the skin engine
// (and any other component in the process) listens for them.
#include <windows.h>

namespace tk {

// Sent to a top-level window when Alt and a character key were pressed in one of its
// controls (WM_SYSCHAR that no control took): wParam and lParam are those of WM_SYSCHAR.
// A window that handles it (opening a menu) answers nonzero and the key goes no further.
inline constexpr UINT kDialogCharMessage = 0xB006;
// Sent to a window after the program changed its menu (SetMenu, or items of the menu bar).
inline constexpr UINT kMenuChangedMessage = 0xB032;
// Posted to the application's report window: show the pending report of a failure.
inline constexpr UINT kReportMessage = 0xB033;

// Gives a WM_SYSCHAR for a control to its top-level window as kDialogCharMessage; true when
// the window handled it and the message is not to be dispatched. The message loop calls it.
bool RouteDialogChar(const MSG& msg);

// Tells `hwnd` that its menu changed (kMenuChangedMessage) and lets the system redraw it.
void MenuChanged(HWND hwnd);

} // namespace tk
