#pragma once
// Platform services of the skinned frame that not every system has: the desktop window
// manager's frame, and auto-hide task bars. Both are looked up by name, so the engine runs
// where they are missing (and under Wine, where the first is a stub).
#include <windows.h>

namespace skin {

// Whether the desktop window manager draws its own caption and borders for `hwnd`: off
// while the skinner paints the frame, so that no system caption shows through on Windows
// Vista to 11; on again when the skin is switched off.
void SetSystemFrameRendering(HWND hwnd, bool on);

// The edges (kEdgeLeft, kEdgeTop, kEdgeRight, kEdgeBottom of frame_metrics.h) of `monitor`
// that hold an auto-hide task bar. Asks the task bar: call it when the answer may have
// changed (a maximised window's frame is measured, the settings changed), not per paint.
unsigned AutoHideEdges(HMONITOR monitor);

// The work area of the monitor nearest to `rect`, and that monitor.
RECT WorkAreaNear(const RECT& rect, HMONITOR* monitor = nullptr);

} // namespace skin
