#include "skin/paint/optional_functions.h"

namespace skin {
namespace {

template <typename Fn> Fn Lookup(HMODULE library, const char* name) {
    FARPROC proc = library ? GetProcAddress(library, name) : nullptr;
    // Through the generic function pointer type, which converts to any other.
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(proc));
}

// Holds the library for the life of the process and releases it at shutdown.
class WindowLibrary {
  public:
    WindowLibrary() : library_(LoadLibraryW(L"user32.dll")) {
        functions_.getScrollBarInfo =
            Lookup<OptionalWindowFunctions::GetScrollBarInfoFn>(library_, "GetScrollBarInfo");
        functions_.trackMouseEvent =
            Lookup<OptionalWindowFunctions::TrackMouseEventFn>(library_, "TrackMouseEvent");
        functions_.getComboBoxInfo =
            Lookup<OptionalWindowFunctions::GetComboBoxInfoFn>(library_, "GetComboBoxInfo");
        functions_.disableProcessWindowsGhosting =
            Lookup<OptionalWindowFunctions::DisableProcessWindowsGhostingFn>(
                library_, "DisableProcessWindowsGhosting");
    }
    WindowLibrary(const WindowLibrary&) = delete;
    WindowLibrary& operator=(const WindowLibrary&) = delete;
    ~WindowLibrary() {
        if (library_) FreeLibrary(library_);
    }
    const OptionalWindowFunctions& Functions() const { return functions_; }

  private:
    HMODULE library_;
    OptionalWindowFunctions functions_;
};

} // namespace

const OptionalWindowFunctions& OptionalFunctions() {
    static const WindowLibrary library;
    return library.Functions();
}

bool SkinGetScrollBarInfo(HWND hwnd, LONG objectId, SCROLLBARINFO& info) {
    const auto fn = OptionalFunctions().getScrollBarInfo;
    if (!fn) return false;
    info.cbSize = sizeof(info);
    return fn(hwnd, objectId, &info) != FALSE;
}

void SkinTrackMouseLeave(HWND hwnd) {
    const auto fn = OptionalFunctions().trackMouseEvent;
    if (!fn) return;
    TRACKMOUSEEVENT request{sizeof(request), TME_LEAVE, hwnd, 0};
    fn(&request);
}

} // namespace skin
