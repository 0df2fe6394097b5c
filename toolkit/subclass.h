#pragma once
// The one way the program puts itself in front of a window's procedure: a plain
// GWLP_WNDPROC subclass with a process-local table from window to its chain of targets.
// The window skinners, the popup menu skinners and their owner windows, the drawn menu
// bar's window, the MDI client and the toolkit's own controls all subclass through it.
//
// Several targets may sit on one window (a skinned form is also the owner of its popup
// menus): the last one put sees a message first and passes it down with CallPrevious.
// Not comctl32's SetWindowSubclass: that chain looks itself up in window properties on
// every message, which under Wine is a round trip to the server, and a frame or a list box
// sees hundreds of messages a second.
//
// Someone else may subclass the window after us (SetWindowLongPtr on top of our
// procedure). A target taken out then leaves its place in the chain only passing messages
// on; the window gets its own procedure back as soon as ours is on top again, and the
// table forgets it at WM_NCDESTROY in any case.
//
// Every message reaches a target through the callback boundary (callback.h): an exception
// from a target is reported once and the message goes on down the chain, unless the target
// had passed it down already, so the window's own procedure never sees one message twice.
//
// Windows of the user-interface thread only; the table has no lock.
#include <windows.h>

namespace tk {

class SubclassTarget {
  public:
    // The target's handling of one message of `hwnd`; CallPrevious passes it on.
    virtual LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) = 0;
    // Held around every message it handles: a handler may run a modal loop (a menu, a move,
    // a message box) in which the target's owner lets it go. It then lives on until the
    // handler returns.
    virtual void Hold() {}
    virtual void Unhold() {}

  protected:
    ~SubclassTarget() = default;
};

// Puts `target` in front of the window's chain (the wide procedure for a Unicode window,
// else the ANSI one). False when the window cannot be subclassed. A target already in the
// chain stays where it is. Holds the target until it is taken out.
bool Subclass(HWND hwnd, SubclassTarget& target);

// Takes `target` out of the window's chain (see above for a subclass on top of ours).
void Unsubclass(HWND hwnd, const SubclassTarget& target);

// Whether `target` is in the window's chain.
bool IsSubclassedBy(HWND hwnd, const SubclassTarget& target);

// The first target in the window's chain, from the top, that is a T; null when none is.
template <class T> T* FindSubclass(HWND hwnd);

// Passes a message from `from` to what comes after it in the chain: the next target, or the
// window's own procedure. `from` may have left the chain while handling the message.
LRESULT CallPrevious(HWND hwnd, const SubclassTarget& from, UINT msg, WPARAM wp, LPARAM lp);

namespace detail {
// The targets of the window's chain from the top; `at` counts down from the top.
SubclassTarget* TargetAt(HWND hwnd, int at);
} // namespace detail

template <class T> T* FindSubclass(HWND hwnd) {
    for (int at = 0;; ++at) {
        SubclassTarget* target = detail::TargetAt(hwnd, at);
        if (!target) return nullptr;
        if (auto* found = dynamic_cast<T*>(target)) return found;
    }
}

} // namespace tk
