#pragma once
// The border of an edit control as its window frame draws it: what lies between the window's
// edge and its client area, less the scroll bars.
#include "skin/data/pixel_buffer.h"

namespace skin {

struct EditBorder {
    int horizontal = 0; // on the left and on the right
    int vertical = 0;   // at the top and at the bottom
    bool Empty() const { return horizontal <= 0 && vertical <= 0; }
};

// The border of a window `width` x `height` whose client area is `client` (window
// coordinates). A border is as wide on one side as on the other, while a scroll bar widens
// one side only (the right, or the left for a left-scroll-bar window; the bottom), so the
// narrower of two opposite sides is the border. Never more than half the window.
EditBorder EditBorderOf(int width, int height, const Rect& client);

} // namespace skin
