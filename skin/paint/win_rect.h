#pragma once
// The skin's portable rectangle and the system's RECT, converted in one place (where
// windows.h is there).
#include <windows.h>

#include "skin/data/pixel_buffer.h"

namespace skin {

constexpr Rect ToRect(const RECT& r) {
    return Rect{static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
                static_cast<int>(r.bottom)};
}

constexpr RECT ToRECT(const Rect& r) {
    return RECT{r.left, r.top, r.right, r.bottom};
}

} // namespace skin
