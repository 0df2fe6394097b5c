#pragma once
// Start-up scaling: a window designed for an 800 x 600 screen grows (or
// shrinks) with the screen it finds.
#include <optional>

namespace qf {

struct WindowSize {
    int width, height;
    bool operator==(const WindowSize&) const = default;
};

inline constexpr int kDesignScreenWidth = 800, kDesignScreenHeight = 600;

// The window's new outer size on a screen of `screenWidth` x `screenHeight`,
// or nothing when the window stays as it is: screens narrower than 800, and
// 800-wide screens up to 600 high. A screen wider than 800 always scales, in
// both directions. Integer products, truncating division.
std::optional<WindowSize> ScaleToScreen(WindowSize window, int screenWidth, int screenHeight);

} // namespace qf
