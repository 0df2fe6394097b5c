#include "settings/startup_scaling.h"

namespace qf {

std::optional<WindowSize> ScaleToScreen(WindowSize window, int screenWidth, int screenHeight) {
    if (screenWidth < kDesignScreenWidth) return std::nullopt;
    if (screenWidth == kDesignScreenWidth && screenHeight <= kDesignScreenHeight)
        return std::nullopt;
    // 64-bit products: a huge window on a huge screen must not overflow.
    auto scale = [](int screen, int size, int design) {
        return static_cast<int>(static_cast<long long>(screen) * size / design);
    };
    return WindowSize{scale(screenWidth, window.width, kDesignScreenWidth),
                      scale(screenHeight, window.height, kDesignScreenHeight)};
}

} // namespace qf
