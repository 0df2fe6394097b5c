#pragma once
// Hit testing of a skinned frame: which part of the window a point (in window coordinates)
// is on, as WM_NCHITTEST answers, and which caption button the non-client mouse messages
// act on.
#include "skin/layout/frame_layout.h"
#include "skin/layout/window_styles.h"

namespace skin {

// The answer of HitTestFrame when the system's own hit test is to be used (the frame is not
// skinned, or the window is minimised).
inline constexpr int kHtUseDefault = -1;

struct FrameHit {
    int code = kHtNowhere; // what WM_NCHITTEST answers, or kHtUseDefault
    int button = -1;       // index into FrameLayout::buttons of the button under the point
    // The system's code for that button's action (HTCLOSE, HTMINBUTTON, ...); HTNOWHERE
    // without a button. WM_NCHITTEST answers HTCAPTION (HTMENU in the menu bar) for buttons
    // all the same, so that the system never draws or tracks buttons of its own there.
    int buttonCode = kHtNowhere;
};

// Outside the window: HTNOWHERE. The client area: HTCLIENT. A caption button: HTCAPTION
// (HTMENU for the MDI buttons in the menu bar) with the button. A sizeable window that is not
// maximised resizes from its borders and from the caption strip's top kTopSizingRows rows;
// within `cornerGrip` of a corner along those bands the corner's code applies. The borders
// of other windows answer HTBORDER. The caption strip: HTCAPTION. The menu bar: HTMENU.
FrameHit HitTestFrame(const FrameLayout& layout, int x, int y);

// The caption button the non-client mouse acts on: the first visible one whose rectangle
// holds the point, buttons with a negative action left out; -1 for none.
int CaptionButtonAt(const FrameLayout& layout, int x, int y);

// The hit-test code WM_NCLBUTTONDOWN passes on when no button is under the point: a
// maximised, active window cannot be dragged by its caption, so HTCAPTION becomes HTMENU.
int NcButtonDownCode(int code, bool maximised, bool active);

} // namespace skin
