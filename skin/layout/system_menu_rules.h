#pragma once
// The owner-drawn copy of the system menu: which glyph each command shows, which items are
// enabled in the window's present state, the fixed items used on NT 4, and when a click on
// the window icon closes the window instead of showing the menu again.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "skin/layout/frame_facts.h"

namespace skin {

// The copy's Tag: the painter measures its items with variant B.
inline constexpr int kSystemMenuTag = 33333;

// Images of the skin component's menu glyph list.
inline constexpr int kGlyphRestore = 0;
inline constexpr int kGlyphMaximise = 1;
inline constexpr int kGlyphMinimise = 2;
inline constexpr int kGlyphClose = 3;

struct SystemMenuWindow {
    ShowState show = ShowState::Normal;
    std::uint8_t buttonSet = 0; // kButtonSet... bits
    bool sizeable = false;      // WS_THICKFRAME
};

struct SystemMenuItemRule {
    int image = -1; // in the menu glyph list; -1 for none
    bool enabled = true;
    bool checked = false;
    friend constexpr bool operator==(const SystemMenuItemRule&,
                                     const SystemMenuItemRule&) = default;
};

// The copy of one item of the real system menu (command and native state as
// GetMenuItemInfo reports them). The window commands follow the window's state, not the
// native state, which the system brings up to date only when it shows its own menu:
// SC_MOVE is enabled unless maximised; SC_SIZE unless maximised, and only for a sizeable
// window; SC_MINIMIZE (glyph 2) unless minimised and only with a minimise box; SC_MAXIMIZE
// (glyph 1) unless maximised and only with a maximise box; SC_RESTORE (glyph 0) unless
// normal. SC_CLOSE (glyph 3) and other items are enabled unless grayed or disabled. A checked
// item stays checked.
SystemMenuItemRule SystemMenuItemFor(unsigned command, unsigned nativeState,
                                     const SystemMenuWindow& window);

// The copy's text of a native item: "-" (a separator) for an empty text.
std::wstring SystemMenuItemText(std::wstring_view nativeText);

// WM_COMMAND identifiers that the window turns into a posted WM_SYSCOMMAND: size, move,
// minimise, maximise, next and previous window, close, restore.
bool IsWindowSystemCommand(unsigned id);

// The fixed items of the copy on NT 4.
struct FixedSystemMenuItem {
    std::wstring text;
    int image = -1;
    unsigned command = 0; // 0 for the separator
    std::wstring shortcut;
    friend bool operator==(const FixedSystemMenuItem&, const FixedSystemMenuItem&) = default;
};
// " Restore ", " Maximize " (with a maximise box), " Minimize " (with a minimise box), "-",
// " Close " with the shortcut "ALT+F4".
std::vector<FixedSystemMenuItem> Nt4SystemMenuItems(std::uint8_t buttonSet);

// A click that would show the system menu (caption right-click, icon button, Alt+Space) shows
// it when more than the double-click time has passed since the last such click; a quicker
// second click closes the window instead. Tick counts wrap around.
bool SystemMenuClickShows(std::uint32_t nowTicks, std::uint32_t lastClickTicks,
                          std::uint32_t doubleClickTime);

} // namespace skin
