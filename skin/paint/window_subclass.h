#pragma once
// A plain window-procedure subclass (GWLP_WNDPROC) with a process-local table from window to
// handler. The table is looked up for every message instead of a window property: under Wine
// reading a property is a round trip to the server, and the frame sees hundreds of messages a
// second while the mouse moves.
//
// Windows of the user-interface thread only; the table has no lock.
#include <windows.h>

namespace skin {

class SubclassTarget {
  public:
    // The target's handling of one message of `hwnd`; CallPreviousProc passes it on.
    virtual LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) = 0;
    // Held around every message: a handler may run a modal loop (a menu, a move, a message
    // box) in which the target's owner switches skinning off and lets the target go. The
    // target then lives on until the handler returns.
    virtual void Hold() = 0;
    virtual void Unhold() = 0;

  protected:
    ~SubclassTarget() = default;
};

// Puts `target` in front of the window's procedure (the wide variant for a Unicode window,
// else the ANSI one) and returns the procedure it passes messages on to. A window whose
// earlier target was taken out while another subclass sat above it still has this
// module's procedure in its chain: the new target takes that place, and nothing else
// changes. Holds the target until it is removed.
WNDPROC InstallSubclass(HWND hwnd, SubclassTarget& target);

// Takes the target out: the window gets its previous procedure back when this module's
// procedure is still the window's; otherwise another subclass sits above, and this module's
// place passes every message on until that subclass has gone (the window then gets its
// previous procedure back with its next message) or the window is destroyed.
void RemoveSubclass(HWND hwnd, const SubclassTarget& target);

// Whether `target` handles the messages of `hwnd`.
bool HasSubclass(HWND hwnd, const SubclassTarget& target);

// The target that handles the messages of `hwnd`, or null.
SubclassTarget* SubclassOf(HWND hwnd);

// Passes a message to the procedure that was the window's before the target.
LRESULT CallPreviousProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

} // namespace skin
