#pragma once
// What a window skinner learns about its window at set-up: the kind of frame, the kind of
// window, the caption button set and the show state, all from the window's styles, class
// and placement.
#include <cstdint>
#include <string_view>

#include "skin/layout/skin_options.h"

namespace skin {

enum class FrameKind : std::uint8_t { Sizeable = 0, Single = 1, NoCaption = 2, Dialog = 3 };
enum class WindowKind : std::uint8_t { Ordinary = 0, MdiFrame = 1, MdiChild = 2 };
enum class ShowState : std::uint8_t { Normal = 0, Maximised = 1, Minimised = 2 };

// Bits of the caption button set.
inline constexpr std::uint8_t kButtonSetMaximise = 0x01;
inline constexpr std::uint8_t kButtonSetMinimise = 0x02;
inline constexpr std::uint8_t kButtonSetHelp = 0x04;
inline constexpr std::uint8_t kButtonSetSysMenu = 0x08;
// The window keeps WS_SYSMENU while its frame is painted (the system would not draw its own
// caption buttons over the skin's there).
inline constexpr std::uint8_t kButtonSetKeepSysMenuStyle = 0x10;

struct WindowFactsInput {
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::string_view className;
    bool systemMenuKnown = false; // a system menu handle is known for the window
    bool hasMdiClient = false;    // the window has a child window of class "MDIClient"
    bool hasOwner = false;
    int showCmd = 1; // the show command of the window placement
    // The platform: NT family and its version.
    bool ntFamily = true;
    int osMajor = 6;
    int osMinor = 1;
    SkinControlSet skinControls = kDefaultSkinControls;
    SkinOptionSet options = kDefaultSkinOptions;
};

struct FrameFacts {
    FrameKind frameKind = FrameKind::Sizeable;
    WindowKind windowKind = WindowKind::Ordinary;
    std::uint8_t buttonSet = 0;
    ShowState show = ShowState::Normal;
    bool frameSkinning = false; // the skinner measures and paints the non-client area
    bool dialog = false;        // class "#32770" or "TMessageForm"
    bool rightToLeft = false;   // the window's texts read right to left
    bool child = false;         // WS_CHILD
    bool sizeable = false;      // WS_THICKFRAME
    bool popup = false;         // WS_POPUP

    bool HasButton(std::uint8_t bit) const { return (buttonSet & bit) != 0; }
    bool Maximised() const { return show == ShowState::Maximised; }
    bool Minimised() const { return show == ShowState::Minimised; }
};

FrameFacts DeriveFrameFacts(const WindowFactsInput& in);

// 2 when the style lacks either bit of WS_CAPTION; else 3 with WS_EX_DLGMODALFRAME or for
// the dialog classes; else 0 with WS_THICKFRAME; else 3 with DS_MODALFRAME; else 1.
FrameKind FrameKindOf(std::uint32_t style, std::uint32_t exStyle, std::string_view className);

// "#32770" (a standard dialog) or "TMessageForm" (a message box form), letter case ignored.
bool IsDialogClass(std::string_view className);

// The show state from the window placement's show command: minimised for 2, 6 and 7,
// maximised for 3, else normal.
ShowState ShowStateFromPlacement(int showCmd);

// The show state after WM_SIZE of type `sizeType`; other types keep `current`.
ShowState ShowStateFromSize(int sizeType, ShowState current);

// Letter-case-insensitive comparisons of ASCII class names.
bool EqualsNoCase(std::string_view a, std::string_view b);
bool ContainsNoCase(std::string_view text, std::string_view part);

} // namespace skin
