#pragma once
// The parts of the skinned common controls that need no window: which frame of a skin
// object each part shows in each state, and where the parts go. The frame numbers follow
// the strips the skin objects hold (frames counted from 1, as frame_draw.h counts them):
//   Tabs (5):               1 normal, 2 selected, 3 disabled, 4 hot, 5 focused
//   Trackbar.Thumb* (5):    1 normal, 2 pressed, 3 disabled, 4 hot, 5 focused
//   UpDown.Horz/Vert (8):   the first half (up, or left) then the second, each as
//                           1 normal, 2 hot, 3 pressed, 4 disabled; the glyph strip alike
//   Headerbar (5):          1 normal, 2 pressed, 3 hot, 4 disabled, 5 sorted
//   StatusBarEdges (3):     1 a panel, 2 the last panel, 3 the whole bar
//   Progress (2):           1 horizontal, 2 vertical (a one-frame strip shows its only one)
//   ComboxArrow:            1 normal, 2 pressed, 3 disabled, 4 hot (as ComboButton)
#include <cstdint>

#include "skin/data/frame_draw.h"
#include "skin/data/pixel_buffer.h"
#include "skin/layout/control_frames.h"

namespace skin {

// A tab of a tab control. Disabled wins, then selected, then hot, then focused.
struct TabLook {
    bool selected = false;
    bool hot = false;
    bool focused = false; // the tab control has the focus and this is its focused tab
    bool disabled = false;
};
int TabFrame(const TabLook& look);

// The rectangle a tab is drawn in: a selected tab stands 2 pixels higher and wider on each
// side than the system places it (as the system draws it), kept inside `control`.
Rect TabDrawRect(const Rect& item, bool selected, const Rect& control);

// A track bar's thumb; pressed while dragged. Disabled wins, then pressed, hot, focused.
int TrackThumbFrame(const ButtonLook& look);

// Which thumb object a track bar shows, by its orientation and where its ticks are.
enum class ThumbShape : std::uint8_t { Horz, Vert, Up, Down, Left, Right };
// `vertical`: TBS_VERT; `top`: TBS_TOP (TBS_LEFT for a vertical bar); `both`: TBS_BOTH;
// `noThumb`-style bars are not asked.
ThumbShape TrackThumbShape(bool vertical, bool top, bool both);

// The channel drawn for a track bar: the system's channel rectangle, at least `thickness`
// pixels across (centred on it), kept inside `control`. Empty when the control is.
Rect TrackChannelRect(const Rect& channel, bool vertical, int thickness, const Rect& control);

// An up-down control's two halves: up and down (vertical), or left and right (horizontal).
// Each half takes half the length; an odd pixel goes to the second.
struct UpDownHalves {
    Rect first;
    Rect second;
};
UpDownHalves UpDownLayout(const Rect& control, bool horizontal);
// The frame of half `half` (0 first, 1 second). Disabled wins, then pressed, then hot.
int UpDownFrame(int half, const ButtonLook& look);

// A header item. Disabled wins, then pressed, hot, sorted.
struct HeaderLook {
    bool pressed = false;
    bool hot = false;
    bool sorted = false;
    bool disabled = false;
};
int HeaderFrame(const HeaderLook& look);

// Status bar parts.
inline constexpr int kStatusPanelFrame = 1;
inline constexpr int kStatusLastPanelFrame = 2;
inline constexpr int kStatusBarFrame = 3;
int StatusPanelFrame(int index, int count);

// A progress bar: the frame of the Progress object, and the part of `inside` (the bar
// within the Progress object's margins) that the chunks fill for `position` in
// `minimum` .. `maximum`: from the left, or from the bottom when vertical. Empty for an
// empty or reversed range, a position at or below the minimum, or an empty inside; the
// whole inside at or beyond the maximum.
int ProgressFrame(bool vertical);
Rect ProgressInside(const Rect& control, const Margins& margins);
Rect ProgressFill(const Rect& inside, int minimum, int maximum, int position, bool vertical);

// The date-time picker's (and combo box's) drop-down arrow button: `buttonWidth` wide at the
// right of the control's client area `client`, inset by `inset` top and bottom (and right);
// no wider than the client area. Empty for an empty client area.
Rect DropDownButtonRect(const Rect& client, int buttonWidth, int inset);
int ArrowButtonFrame(const ButtonLook& look);

// A menu button (a push button with a drop-down part): the caption area and the drop-down
// part, `dropWidth` wide at the right inside a border of `inset`, with a one-pixel divider
// between them. A button narrower than the part and its border gives the part all of its
// inside and the caption nothing.
struct MenuButtonParts {
    Rect caption;
    Rect divider;
    Rect dropDown;
};
MenuButtonParts MenuButtonLayout(const Rect& control, int dropWidth, int inset);

} // namespace skin
