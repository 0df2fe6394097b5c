#include "skin/layout/control_layout.h"

#include <algorithm>
#include <cstdint>

namespace skin {

std::wstring ButtonCaptionText(std::wstring_view caption) {
    std::wstring text(caption);
    const auto at = text.find(L"||");
    if (at != std::wstring::npos) text.replace(at, 2, L"\r\n");
    return text;
}

CheckBoxParts CheckBoxLayout(const Rect& control, int boxWidth, int boxHeight, bool textLeft,
                             int gap) {
    boxWidth = std::max(boxWidth, 0);
    boxHeight = std::max(boxHeight, 0);
    const int height = static_cast<int>(control.Height());
    const int top = control.top + (height - boxHeight) / 2;
    CheckBoxParts parts;
    if (textLeft) {
        parts.box = {control.right - boxWidth, top, control.right, top + boxHeight};
        parts.text = {control.left, control.top, parts.box.left - gap, control.bottom};
    } else {
        parts.box = {control.left, top, control.left + boxWidth, top + boxHeight};
        parts.text = {parts.box.right + gap, control.top, control.right, control.bottom};
    }
    if (parts.text.right < parts.text.left) parts.text.right = parts.text.left;
    return parts;
}

std::optional<int> ThumbDragPosition(const ScrollRange& range, int offset, int trackLength,
                                     int thumbLength) {
    const std::int64_t span = std::int64_t{range.max} - range.min;
    if (span <= 0) return std::nullopt;
    const bool paged = range.page > 0;
    // The pixels the thumb can travel, and the positions they stand for.
    const std::int64_t travel = paged ? std::int64_t{trackLength} - thumbLength : trackLength;
    const std::int64_t positions = paged ? span - range.page + 1 : span;
    if (travel <= 0 || positions <= 0) return std::nullopt;
    const std::int64_t moved = std::clamp<std::int64_t>(offset, 0, travel);
    const std::int64_t last = paged ? std::int64_t{range.max} - range.page + 1 : range.max;
    const std::int64_t position =
        std::clamp<std::int64_t>(range.min + moved * positions / travel, range.min, last);
    return static_cast<int>(position);
}

} // namespace skin
