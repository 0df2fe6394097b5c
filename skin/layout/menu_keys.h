#pragma once
// Keyboard and mouse walking on the drawn menu bar, as pure decisions: accelerators, the
// item Alt or F10 opens, moving to the next or previous item with wrap-around, what
// SC_KEYMENU and the dialog-character path do, and what the message-filter hook does with
// the keys and mouse moves it sees while a drop-down is open.
#include <string_view>

#include "skin/layout/menu_bar_layout.h"

namespace skin {

// The accelerator of a caption: the character after the first '&' that does not stand for
// an ampersand ("&&"); 0 when there is none.
wchar_t AcceleratorOf(std::wstring_view caption);

// Whether a typed key is that accelerator: the same character, ASCII letters in either case.
bool MatchesAccelerator(wchar_t accelerator, wchar_t key);

// The first visible, enabled item whose caption has the accelerator `key`; -1 for none.
int AcceleratorItem(const MenuBarLayout& layout, wchar_t key);

// The item Alt or F10 alone opens: the first item that opens a drop-down; -1 for none.
int FirstBarItem(const MenuBarLayout& layout);

// The next (previous) item after (before) `from` that opens a drop-down, wrapping from the
// last item to the first (the first to the last). `from` itself when no other item opens;
// with `from` out of range the walk starts before the first (after the last) item.
int NextBarItem(const MenuBarLayout& layout, int from);
int PreviousBarItem(const MenuBarLayout& layout, int from);

// WM_SYSCOMMAND with SC_KEYMENU; `key` is the character in lParam (0 for Alt or F10 alone).
enum class KeyMenuAction { PassOn, SystemMenu, OpenItem };
struct KeyMenuDecision {
    KeyMenuAction action = KeyMenuAction::PassOn;
    int item = -1; // for OpenItem
    friend constexpr bool operator==(const KeyMenuDecision&, const KeyMenuDecision&) = default;
};
// Nothing while a drop-down is tracked. Space shows the system menu (at the client origin).
// '-' (an MDI child's system menu) and any key while a window has the mouse capture pass on.
// Key 0 opens the first bar item, another key the item with that accelerator; a key that
// opens nothing passes on. `bar` is null for a window without drawn menu bar. The message is
// swallowed (result 1) unless the decision is PassOn.
KeyMenuDecision DecideKeyMenu(const MenuBarLayout* bar, wchar_t key, bool tracking,
                              bool captureHeld);

// The dialog-character notification (a character with Alt that no control took) after the
// form left it unhandled: the item to open, when exactly Alt is held and an item has that
// accelerator; -1 otherwise (the notification goes on to the MDI frame or main form).
int DialogCharItem(const MenuBarLayout& layout, wchar_t key, bool onlyAltHeld);

// --- While a drop-down of the bar is open (the message-filter hook, MSGF_MENU) ---

// The key code as the walk reads it: in a right-to-left menu left and right are swapped.
int WalkKey(int virtualKey, bool rightToLeft);

// The item selected in the open drop-down, as WM_MENUSELECT last reported it.
struct DropDownSelection {
    bool any = false;            // an item is selected
    bool inOpenDropDown = false; // it lies directly in the drop-down the bar opened
    bool hasSubItems = false;    // it opens a submenu of its own
};

enum class DropDownKey {
    None,        // the menu handles the key itself
    EndSwitch,   // Enter or Escape: no switch to another item is pending any more
    Previous,    // move to the previous bar item
    Next,        // move to the next bar item
    EndTracking, // Alt pressed (WM_SYSKEYDOWN): the menu closes, the tracking flag is cleared
};

// WM_KEYDOWN (`sysKey` false) or WM_SYSKEYDOWN (`sysKey` true) with `walkKey` (WalkKey
// applied). Left moves when nothing is selected or the selection lies directly in the open
// drop-down (deeper, Left closes a submenu); Right moves when nothing is selected or the
// selection opens no submenu (else Right opens it).
DropDownKey DecideDropDownKey(int walkKey, bool sysKey, const DropDownSelection& selection);

// The bar item to switch to for a key decision while `open` is open; -1 for no switch.
int KeyWalkTarget(const MenuBarLayout& layout, int open, DropDownKey key);

// The bar item to switch to when the mouse moves to (x, y) in window coordinates while `open`
// is open: an item other than `open` that opens a drop-down; -1 for none.
int MouseWalkTarget(const MenuBarLayout& layout, int open, int x, int y);

struct MenuPoint {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(const MenuPoint&, const MenuPoint&) = default;
};

// Where an item's drop-down opens (window coordinates): its bottom-left corner, or its
// bottom-right corner (TPM_RIGHTALIGN) for a right-to-left menu.
MenuPoint DropDownPoint(const MenuBarItemLayout& item, bool rightToLeft);

} // namespace skin
