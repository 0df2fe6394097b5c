#pragma once
// The window menu of a skinned window: which of its items are enabled in the window's
// present state, which commands of it the window carries out, and when a click on the
// window icon closes the window instead of showing the menu again.
#include <cstdint>

#include "skin/layout/frame_facts.h"

namespace skin {

struct SystemMenuWindow {
    ShowState show = ShowState::Normal;
    std::uint8_t buttonSet = 0; // kButtonSet... bits
    bool sizeable = false;      // WS_THICKFRAME
};

// Whether an item of the window menu (command and native state as GetMenuState reports
// them) is enabled. The window commands follow the window's state, not the native state,
// which the system brings up to date only when it shows its own menu: SC_MOVE is enabled
// unless maximised; SC_SIZE only for a sizeable window that is neither maximised nor
// minimised; SC_MINIMIZE only with a minimise box and not minimised; SC_MAXIMIZE only with a
// maximise box and not maximised; SC_RESTORE unless normal. Other items are enabled unless
// grayed or disabled.
bool SystemMenuItemEnabled(unsigned command, unsigned nativeState, const SystemMenuWindow& window);

// WM_COMMAND identifiers that the window turns into a posted WM_SYSCOMMAND: size, move,
// minimise, maximise, next and previous window, close, restore.
bool IsWindowSystemCommand(unsigned id);

// A click that would show the window menu again (on the window icon) shows it when more
// than the double-click time has passed since the click that showed it; a quicker second
// click closes the window instead. Tick counts wrap around; 0 stands for no earlier click.
bool SystemMenuClickShows(std::uint32_t nowTicks, std::uint32_t lastClickTicks,
                          std::uint32_t doubleClickTime);

} // namespace skin
