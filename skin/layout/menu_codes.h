#pragma once
// The platform's key codes, system commands, menu item states and text drawing flags that the
// menu decisions read and answer with. The values are those of the Windows headers, repeated
// here so that the decisions stay portable; the Windows side passes and receives them as they
// are.
#include <cstdint>

namespace skin {

// Virtual key codes.
inline constexpr int kVkReturn = 0x0D;
inline constexpr int kVkMenu = 0x12; // Alt
inline constexpr int kVkEscape = 0x1B;
inline constexpr int kVkLeft = 0x25;
inline constexpr int kVkUp = 0x26;
inline constexpr int kVkRight = 0x27;
inline constexpr int kVkDown = 0x28;
inline constexpr int kVkF10 = 0x79;

// System commands (WM_SYSCOMMAND wParam; the low four bits are the system's own).
inline constexpr unsigned kScSize = 0xF000u;
inline constexpr unsigned kScMove = 0xF010u;
inline constexpr unsigned kScMinimize = 0xF020u;
inline constexpr unsigned kScMaximize = 0xF030u;
inline constexpr unsigned kScNextWindow = 0xF040u;
inline constexpr unsigned kScPrevWindow = 0xF050u;
inline constexpr unsigned kScClose = 0xF060u;
inline constexpr unsigned kScKeyMenu = 0xF100u;
inline constexpr unsigned kScRestore = 0xF120u;

// Menu item states (MENUITEMINFO fState).
inline constexpr unsigned kMfGrayed = 0x0001u;
inline constexpr unsigned kMfDisabled = 0x0002u;
inline constexpr unsigned kMfsChecked = 0x0008u;
inline constexpr unsigned kMfsDefault = 0x1000u;

// A native item is enabled unless its state is grayed or disabled.
constexpr bool NativeItemEnabled(unsigned state) {
    return (state & (kMfGrayed | kMfDisabled)) == 0;
}

// DrawText flags not listed in window_styles.h.
inline constexpr unsigned kDtCenter = 0x0001u;
inline constexpr unsigned kDtVCenter = 0x0004u;
inline constexpr unsigned kDtExpandTabs = 0x0040u;

} // namespace skin
