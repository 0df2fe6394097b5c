#pragma once
// The drawn menu bar: where its items lie in the bar (left to right, or from the right edge
// for a menu that reads right to left), how many rows the bar needs, which item a point is
// in, and how an item is drawn in each state.
//
// The captions are measured by the caller (the platform's text functions, the system menu
// font, single line with accelerator prefixes processed); the layout takes the widths.
//
// An item that does not fit in the rest of a row starts a new row below, as the system's own
// menu bar does, so that no item is cut off in a narrow window. The bar then needs more rows:
// MenuBarRows gives their number for a bar width and FitMenuBarRows turns it into the frame's
// menu bar height (each row SM_CYMENU high), which WM_NCCALCSIZE and the frame layout use.
#include <span>
#include <string>
#include <vector>

#include "skin/data/colour.h"
#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/data/system_colours.h"
#include "skin/layout/caption_button_rules.h"
#include "skin/layout/frame_layout.h"
#include "skin/layout/frame_metrics.h"

namespace skin {

// Space around a measured caption inside its item (half on each side).
inline constexpr int kMenuBarItemPadding = 10;
// Where the first item starts, from the bar's starting edge: without a bar image; with one,
// past the image's margin on that side (left, or right for a right-to-left menu), or
// kMenuBarNarrowStart when the bar is narrower than that.
inline constexpr int kMenuBarPlainStart = 6;
inline constexpr int kMenuBarImageStartLtr = 4;
inline constexpr int kMenuBarImageStartRtl = 8;
inline constexpr int kMenuBarNarrowStart = 12;
// Items stop this far before the leftmost MDI button in the bar.
inline constexpr int kMenuBarMdiGap = 5;

// One top-level item of the native menu, as the bar is built from it.
struct MenuBarItem {
    std::wstring caption; // '&' marks the accelerator, "&&" is an ampersand
    int captionWidth = 0; // the measured caption
    bool visible = true;
    bool enabled = true;
    bool hasSubmenu = false;
};

struct MenuBarOptions {
    bool rightToLeft = false;
    // Off: one row, and items past the bar's end are cut (the bar of a fixed height).
    bool wrap = true;
    // The left edge, from the bar's left edge, of the leftmost MDI button drawn in the bar
    // (FrameLayout::buttons with inMenuBar); -1 when none is shown.
    int mdiButtonsLeft = -1;
};

struct MenuBarItemLayout {
    MenuBarItem item; // as given
    // Window coordinates: (x, row top, x + width, row top + row height - 1). Empty for a
    // hidden item and for an item without caption.
    Rect rect;
    int row = 0;
    Colour textColour = 0;  // plain colour: MenuBarText, or the system's ButtonShadow when disabled
    unsigned textFlags = 0; // centred, single line, accelerator underlined
};

struct MenuBarLayout {
    Rect bar; // window coordinates
    int rowHeight = 0;
    int rows = 1;
    bool rightToLeft = false;
    std::vector<MenuBarItemLayout> items; // one per item given, in menu order
};

// True when the skin has a menu bar image (else the bar is a flat Menubar-coloured strip).
bool HasMenuBarImage(const TSkinDefinition& def);

// A visible item's width: the caption + kMenuBarItemPadding; a caption of no width stays 0.
int MenuBarItemWidth(int captionWidth);

// The distance of the first item from the bar's starting edge (see the constants above).
int MenuBarStartOffset(const TSkinDefinition& def, int barWidth, bool rightToLeft);

// The rows a bar of `barWidth` needs for the items (at least 1).
int MenuBarRows(const TSkinDefinition& def, std::span<const MenuBarItem> items, int barWidth,
                const MenuBarOptions& options = {});

// The width the menu bar gets in a window of this rectangle: the client area's width.
int MenuBarWidth(const Rect& window, const FrameMetrics& metrics, bool maximised,
                 const FrameInsets& insets = {});

// The frame metrics with a menu bar of `rows` rows of `rowHeight` (SM_CYMENU) each; metrics
// without a drawn menu bar are returned as they are.
FrameMetrics FitMenuBarRows(FrameMetrics metrics, int rows, int rowHeight);

// The items laid out in `bar` (window coordinates, FrameLayout::menuBar).
MenuBarLayout LayoutMenuBar(const TSkinDefinition& def, const Rect& bar, int rowHeight,
                            std::span<const MenuBarItem> items, const ISystemMetrics& system,
                            const MenuBarOptions& options = {});

// The left edge, from the bar's left edge, of the leftmost MDI button the frame shows in its
// menu bar; -1 when none (for MenuBarOptions::mdiButtonsLeft).
int MdiButtonsLeft(const FrameLayout& frame);

// The item under a point in window coordinates: a visible item with a caption whose
// rectangle holds the point; -1 for none.
int MenuBarItemAt(const MenuBarLayout& layout, int x, int y);

// Whether clicking the item opens a drop-down: visible, with a caption, enabled and with a
// submenu. Keyboard walking and mouse switching move only between such items, so that moving
// along the bar never runs a command or ends the walk on an item that cannot open.
bool OpensDropDown(const MenuBarItemLayout& item);

// Whether an item in this state gets the one-pixel ButtonHilight frame (hot and pressed).
bool MenuBarItemFramed(ButtonState state);

// The colour of that frame (plain).
Colour MenuBarFrameColour(const TSkinDefinition& def, const ISystemMetrics& system);

} // namespace skin
