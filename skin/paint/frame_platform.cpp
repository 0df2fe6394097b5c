#include "skin/paint/frame_platform.h"

#include <shellapi.h>

#include "skin/layout/frame_metrics.h"

namespace skin {
namespace {

// DWMWA_NCRENDERING_POLICY and its values.
constexpr DWORD kNcRenderingPolicy = 2;
constexpr DWORD kPolicyUseWindowStyle = 0;
constexpr DWORD kPolicyDisabled = 1;
// ABM_GETAUTOHIDEBAREX (Windows 8.1), beyond the headers' target version.
constexpr DWORD kGetAutoHideBarEx = 0x0000000b;

template <typename Fn> Fn Lookup(const wchar_t* library, const char* name) {
    HMODULE module = GetModuleHandleW(library);
    if (!module) module = LoadLibraryW(library); // stays loaded for the process
    return module ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(module, name)))
                  : nullptr;
}

} // namespace

void SetSystemFrameRendering(HWND hwnd, bool on) {
    using SetAttribute = HRESULT(WINAPI*)(HWND, DWORD, LPCVOID, DWORD);
    static const SetAttribute set = Lookup<SetAttribute>(L"dwmapi.dll", "DwmSetWindowAttribute");
    if (!set) return;
    const DWORD policy = on ? kPolicyUseWindowStyle : kPolicyDisabled;
    set(hwnd, kNcRenderingPolicy, &policy, sizeof(policy));
}

unsigned AutoHideEdges(HMONITOR monitor) {
    using AppBarMessage = UINT_PTR(WINAPI*)(DWORD, PAPPBARDATA);
    static const AppBarMessage message = Lookup<AppBarMessage>(L"shell32.dll", "SHAppBarMessage");
    if (!message || !monitor) return 0;
    MONITORINFO info{sizeof(info)};
    if (!GetMonitorInfoW(monitor, &info)) return 0;
    struct EdgeBit {
        UINT edge;
        unsigned bit;
    };
    static constexpr EdgeBit kEdges[] = {{ABE_LEFT, kEdgeLeft},
                                         {ABE_TOP, kEdgeTop},
                                         {ABE_RIGHT, kEdgeRight},
                                         {ABE_BOTTOM, kEdgeBottom}};
    unsigned edges = 0;
    for (const EdgeBit& e : kEdges) {
        APPBARDATA data{sizeof(data)};
        data.uEdge = e.edge;
        data.rc = info.rcMonitor;
        // Per monitor since Windows 8.1; older systems know the primary monitor's bars only.
        HWND bar = reinterpret_cast<HWND>(message(kGetAutoHideBarEx, &data));
        if (!bar && (info.dwFlags & MONITORINFOF_PRIMARY)) {
            APPBARDATA old{sizeof(old)};
            old.uEdge = e.edge;
            bar = reinterpret_cast<HWND>(message(ABM_GETAUTOHIDEBAR, &old));
        }
        if (bar) edges |= e.bit;
    }
    return edges;
}

RECT WorkAreaNear(const RECT& rect, HMONITOR* monitor) {
    HMONITOR found = MonitorFromRect(&rect, MONITOR_DEFAULTTONEAREST);
    if (monitor) *monitor = found;
    MONITORINFO info{sizeof(info)};
    if (found && GetMonitorInfoW(found, &info)) return info.rcWork;
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return work;
}

} // namespace skin
