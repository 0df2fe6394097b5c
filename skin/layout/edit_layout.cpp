#include "skin/layout/edit_layout.h"

#include <algorithm>

namespace skin {

EditBorder EditBorderOf(int width, int height, const Rect& client) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    const int left = client.left, right = width - client.right;
    const int top = client.top, bottom = height - client.bottom;
    EditBorder border;
    border.horizontal = std::clamp(std::min(left, right), 0, width / 2);
    border.vertical = std::clamp(std::min(top, bottom), 0, height / 2);
    return border;
}

} // namespace skin
