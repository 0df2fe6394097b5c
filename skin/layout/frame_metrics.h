#pragma once
// The measures of a skinned frame: border sizes from the skin's border pieces, the menu bar
// height, the client rectangle of WM_NCCALCSIZE, the first sizing that keeps a window's
// client area when the skin's borders replace the system's, and the size given back when
// the skin is switched off.
#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/data/system_colours.h"
#include "skin/layout/frame_facts.h"

namespace skin {

struct BorderMetrics {
    int left = 0;
    int top = 0; // the caption strip
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const BorderMetrics&, const BorderMetrics&) = default;
};

// How far each edge of a window lies outside the area that is shown: a maximised window
// reaches past its monitor's work area by the system's frame, and those parts are off
// screen. Zero for other windows.
struct FrameInsets {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend constexpr bool operator==(const FrameInsets&, const FrameInsets&) = default;
};

struct FrameMetrics {
    BorderMetrics border;
    int menuBarHeight = 0;   // rows between the caption and the client area
    bool hasMenuBar = false; // a drawn menu bar fills those rows (else the background brush)
    friend constexpr bool operator==(const FrameMetrics&, const FrameMetrics&) = default;
};

struct FrameSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const FrameSize&, const FrameSize&) = default;
};

// Border sizes: one frame of each border piece (Left and Right frames lie side by side,
// Top and Bottom frames one above the other). All 0 for a window without caption.
BorderMetrics SkinBorderMetrics(const TSkinDefinition& def, FrameKind frameKind);

// Border sizes and menu bar rows of a window. A window with a native menu gets a drawn menu
// bar of SM_CYMENU rows (frame skinning only, not for MDI children); an MDI child whose
// caption is lower than SM_CYCAPTION + SM_CXFRAME gets the difference as extra rows, so that
// its non-client top is at least that high.
FrameMetrics ComputeFrameMetrics(const TSkinDefinition& def, const FrameFacts& facts,
                                 bool hasNativeMenu, const ISystemMetrics& system);

// True when WM_NCCALCSIZE keeps the system's client rectangle: a window without caption, or
// a maximised or minimised MDI child.
bool NcCalcSizeKeepsDefault(const FrameFacts& facts);

// The client rectangle for a proposed window rectangle (in whatever coordinates it comes):
// inside the borders and below the caption and menu bar. A maximised window has no side or
// bottom borders: its caption and client fill the shown part, the window less `insets`.
// The result is never inverted: a window smaller than its frame gets an empty client
// rectangle at the inner edge of its frame.
Rect NcCalcSizeClientRect(const Rect& window, const FrameMetrics& metrics, bool maximised,
                          const FrameInsets& insets = {});

// Edges of a monitor that hold an auto-hide task bar.
inline constexpr unsigned kEdgeLeft = 1;
inline constexpr unsigned kEdgeTop = 2;
inline constexpr unsigned kEdgeRight = 4;
inline constexpr unsigned kEdgeBottom = 8;
// Rows kept free of client area on an auto-hide task bar's edge, so that the system still
// sees the window as a normal one and lets the task bar slide in over it.
inline constexpr int kAutoHideReserve = 2;

// The insets of a maximised window: how far the window rectangle reaches past the monitor's
// work area on each side, plus kAutoHideReserve on the edges in `autoHideEdges`.
FrameInsets MaximisedInsets(const Rect& window, const Rect& workArea, unsigned autoHideEdges = 0);

// The first sizing of a normal window: the window size that keeps its client size with the
// skin's borders. A dialog whose caption text does not fit is widened; its child windows then
// move right by `childShift`.
struct FirstSizingInput {
    int clientWidth = 0;
    int clientHeight = 0;
    // The client height was read from a form object after its native menu was taken off:
    // it still counts the menu's rows, which the menu bar takes now (not for MDI children).
    bool clientIncludesMenu = false;
    bool dialog = false;
    int captionTextWidth = 0; // the measured caption text, with its spaces
};
struct FirstSizing {
    FrameSize size;
    int childShift = 0;
};
FirstSizing ComputeFirstSizing(const TSkinDefinition& def, const FrameMetrics& metrics,
                               const FirstSizingInput& in);

// The window size given back on restore, keeping the client size: the current size plus the
// system's frame (window size minus client size, recorded when skinning started) minus the
// skin's borders. The menu bar rows are not subtracted: the native menu takes them back.
FrameSize RestoredWindowSize(FrameSize current, FrameSize standardFrame,
                             const BorderMetrics& border);

} // namespace skin
