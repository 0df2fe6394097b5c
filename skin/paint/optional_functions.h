#pragma once
// Window functions that older systems lack, looked up by name in the window library once
// per process, with the two small wrappers the skinners use. Each may be missing.
#include <windows.h>

namespace skin {

struct OptionalWindowFunctions {
    using GetScrollBarInfoFn = BOOL(WINAPI*)(HWND, LONG, PSCROLLBARINFO);
    using TrackMouseEventFn = BOOL(WINAPI*)(LPTRACKMOUSEEVENT);
    using GetComboBoxInfoFn = BOOL(WINAPI*)(HWND, PCOMBOBOXINFO);
    using DisableProcessWindowsGhostingFn = void(WINAPI*)();

    GetScrollBarInfoFn getScrollBarInfo = nullptr;
    TrackMouseEventFn trackMouseEvent = nullptr;
    GetComboBoxInfoFn getComboBoxInfo = nullptr;
    DisableProcessWindowsGhostingFn disableProcessWindowsGhosting = nullptr;
};

// The functions found; the library stays loaded until the process ends.
const OptionalWindowFunctions& OptionalFunctions();

// Scroll bar information of `hwnd`; false when the function is missing or fails.
bool SkinGetScrollBarInfo(HWND hwnd, LONG objectId, SCROLLBARINFO& info);

// Asks for a WM_MOUSELEAVE when the mouse leaves `hwnd`; nothing when the function is missing.
void SkinTrackMouseLeave(HWND hwnd);

} // namespace skin
