#pragma once
// The skin engine's system colours and metrics from the running desktop.
#include "skin/data/system_colours.h"

namespace skin {

class WinSystemMetrics final : public ISystemMetrics {
  public:
    // A shared instance; it holds no state.
    static const WinSystemMetrics& Instance();

    std::uint32_t SysColour(int index) const override;
    int Metric(int index) const override;
};

} // namespace skin
