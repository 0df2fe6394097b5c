#include "skin/paint/system_metrics_win.h"

#include <windows.h>

namespace skin {

const WinSystemMetrics& WinSystemMetrics::Instance() {
    static const WinSystemMetrics metrics;
    return metrics;
}

std::uint32_t WinSystemMetrics::SysColour(int index) const {
    // GetSysColor answers 0x00BBGGRR, the engine's plain colour form, and 0 for an
    // index it does not know.
    return static_cast<std::uint32_t>(GetSysColor(index)) & 0xFFFFFFu;
}

int WinSystemMetrics::Metric(int index) const {
    return GetSystemMetrics(index);
}

} // namespace skin
