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

namespace skin {
namespace {

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, INT32_MAX));
}

} // namespace

ScrollBarParts ScrollBarLayout(const Rect& bar, bool vertical, int arrowSize,
                               const ScrollRange& range, int position, int minThumb) {
    ScrollBarParts parts;
    parts.vertical = vertical;
    const int length = ClampToInt(vertical ? bar.Height() : bar.Width());
    int arrow = std::max(arrowSize, 0);
    if (length < 2 * std::int64_t{arrow}) arrow = length / 2;
    const int start = vertical ? bar.top : bar.left;
    const auto along = [&](int from, int to) {
        return vertical ? Rect{bar.left, start + from, bar.right, start + to}
                        : Rect{start + from, bar.top, start + to, bar.bottom};
    };
    parts.startArrow = along(0, arrow);
    parts.endArrow = along(length - arrow, length);
    parts.trackStart = arrow;
    parts.trackLength = length - 2 * arrow;
    parts.track = along(arrow, arrow + parts.trackLength);

    const std::int64_t span = std::int64_t{range.max} - range.min;
    if (span <= 0 || range.page < 0 || range.page > span) return parts;
    const bool paged = range.page > 0;
    const std::int64_t track = parts.trackLength;
    std::int64_t thumb = paged ? track * range.page / (span + 1) : arrow;
    thumb = std::max<std::int64_t>(thumb, std::max(minThumb, 1));
    const std::int64_t travel = track - thumb;
    if (travel <= 0) return parts; // no room to move: no thumb, as the drag scrolls nothing
    const std::int64_t positions = paged ? span - range.page + 1 : span;
    const std::int64_t moved =
        std::clamp<std::int64_t>(std::int64_t{position} - range.min, 0, positions);
    parts.thumbLength = static_cast<int>(thumb);
    parts.thumbOffset = static_cast<int>(moved * travel / positions);
    const int thumbStart = parts.trackStart + parts.thumbOffset;
    parts.thumb = along(thumbStart, thumbStart + parts.thumbLength);
    return parts;
}

ScrollBarPart ScrollBarHit(const ScrollBarParts& parts, int x, int y) {
    if (parts.startArrow.Contains(x, y)) return ScrollBarPart::StartArrow;
    if (parts.endArrow.Contains(x, y)) return ScrollBarPart::EndArrow;
    if (!parts.HasThumb() || !parts.track.Contains(x, y)) return ScrollBarPart::None;
    if (parts.thumb.Contains(x, y)) return ScrollBarPart::Thumb;
    const int at = parts.vertical ? y : x;
    const int thumbStart = parts.vertical ? parts.thumb.top : parts.thumb.left;
    return at < thumbStart ? ScrollBarPart::TrackBefore : ScrollBarPart::TrackAfter;
}

namespace {

int StateOffset(const PartLook& look) {
    if (look.disabled) return 3;
    if (look.pressed) return 2;
    return look.hot ? 1 : 0;
}

} // namespace

int ScrollArrowFrame(bool vertical, bool endArrow, const PartLook& look) {
    const int base = vertical ? (endArrow ? 13 : 9) : (endArrow ? 5 : 1);
    return base + StateOffset(look);
}

int ScrollGripperFrame(bool vertical, const PartLook& look) {
    const int base = vertical ? 20 : 17;
    if (look.pressed) return base + 2;
    return base + (look.hot && !look.disabled ? 1 : 0);
}

int ScrollTrackFrame(const PartLook& look) {
    if (look.disabled) return 3;
    if (look.pressed) return 2;
    return look.hot ? 4 : 1;
}

int ScrollThumbFrame(const PartLook& look) {
    if (look.pressed) return 2;
    return look.hot && !look.disabled ? 3 : 1;
}

ComboParts ComboBoxLayout(const Rect& control, int buttonWidth, bool buttonLeft, int inset) {
    inset = std::max(inset, 0);
    buttonWidth = std::max(buttonWidth, 0);
    Rect inner{control.left + inset, control.top + inset, control.right - inset,
               control.bottom - inset};
    if (inner.right < inner.left)
        inner.right = inner.left = control.left + ClampToInt(control.Width()) / 2;
    if (inner.bottom < inner.top)
        inner.bottom = inner.top = control.top + ClampToInt(control.Height()) / 2;
    const int width = std::min(buttonWidth, ClampToInt(inner.Width()));
    ComboParts parts;
    if (buttonLeft) {
        parts.button = {inner.left, inner.top, inner.left + width, inner.bottom};
        parts.text = {parts.button.right, inner.top, inner.right, inner.bottom};
    } else {
        parts.button = {inner.right - width, inner.top, inner.right, inner.bottom};
        parts.text = {inner.left, inner.top, parts.button.left, inner.bottom};
    }
    return parts;
}

int MirroredFrame(int frame, int count) {
    if (count < 1) return 1;
    frame = std::clamp(frame, 1, count);
    return count - frame + 1;
}

} // namespace skin
