#pragma once
// The keyboard interface of the program's own forms, as dialogs have it: Tab and
// Shift+Tab move the focus between a form's tab stops (in the order the controls
// were made), Enter presses the focused push button or else the form's default
// button, Esc asks the form to cancel with WM_COMMAND IDCANCEL. A control that
// wants a key keeps it (DLGC_WANTMESSAGE, DLGC_WANTTAB): Enter breaks the line in
// a multi-line edit, Ctrl+Tab types a tab there. A form takes part by having
// WS_EX_CONTROLPARENT; the system's dialogs run their own keyboard interface.
//
// Not IsDialogMessage: on a window that is no dialog it gives Enter to the form as
// IDOK when the focused control does not ask for it (the list, which opens its
// entry on Enter), and it asks controls for their dialog code with the message,
// which puts an edit control into dialog mode: Wine's then answers Esc with
// WM_CLOSE to its parent, and the panel under the memo would close.
#include <windows.h>

namespace tk {

// For the message loop, before TranslateMessage: true when `msg` was a form's
// key and is to go no further.
bool RouteDialogKey(const MSG& msg);

} // namespace tk
