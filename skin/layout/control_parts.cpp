#include "skin/layout/control_parts.h"

#include <algorithm>
#include <cstdint>

namespace skin {
namespace {

Rect Clip(const Rect& r, const Rect& bounds) {
    Rect out{std::max(r.left, bounds.left), std::max(r.top, bounds.top),
             std::min(r.right, bounds.right), std::min(r.bottom, bounds.bottom)};
    if (out.IsEmpty()) return Rect{};
    return out;
}

} // namespace

int TabFrame(const TabLook& look) {
    if (look.disabled) return 3;
    if (look.selected) return 2;
    if (look.hot) return 4;
    if (look.focused) return 5;
    return 1;
}

Rect TabDrawRect(const Rect& item, bool selected, const Rect& control) {
    Rect r = item;
    if (selected) {
        r.left -= 2;
        r.right += 2;
        r.top -= 2;
    }
    return Clip(r, control);
}

int TrackThumbFrame(const ButtonLook& look) {
    if (look.disabled) return 3;
    if (look.pressed) return 2;
    if (look.hot) return 4;
    if (look.focused) return 5;
    return 1;
}

ThumbShape TrackThumbShape(bool vertical, bool top, bool both) {
    if (both) return vertical ? ThumbShape::Vert : ThumbShape::Horz;
    if (vertical) return top ? ThumbShape::Left : ThumbShape::Right;
    return top ? ThumbShape::Up : ThumbShape::Down;
}

Rect TrackChannelRect(const Rect& channel, bool vertical, int thickness, const Rect& control) {
    if (control.IsEmpty()) return Rect{};
    Rect r = channel;
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    thickness = std::max(thickness, 0);
    if (vertical) {
        if (r.Width() < thickness) {
            const int centre = static_cast<int>((std::int64_t{r.left} + r.right) / 2);
            r.left = centre - thickness / 2;
            r.right = r.left + thickness;
        }
    } else if (r.Height() < thickness) {
        const int centre = static_cast<int>((std::int64_t{r.top} + r.bottom) / 2);
        r.top = centre - thickness / 2;
        r.bottom = r.top + thickness;
    }
    return Clip(r, control);
}

UpDownHalves UpDownLayout(const Rect& control, bool horizontal) {
    UpDownHalves halves{control, control};
    if (control.IsEmpty()) return UpDownHalves{};
    if (horizontal) {
        const int middle = static_cast<int>(control.left + control.Width() / 2);
        halves.first.right = middle;
        halves.second.left = middle;
    } else {
        const int middle = static_cast<int>(control.top + control.Height() / 2);
        halves.first.bottom = middle;
        halves.second.top = middle;
    }
    return halves;
}

int UpDownFrame(int half, const ButtonLook& look) {
    int offset = 0;
    if (look.disabled)
        offset = 3;
    else if (look.pressed)
        offset = 2;
    else if (look.hot)
        offset = 1;
    return (half > 0 ? 4 : 0) + offset + 1;
}

int HeaderFrame(const HeaderLook& look) {
    if (look.disabled) return 4;
    if (look.pressed) return 2;
    if (look.hot) return 3;
    if (look.sorted) return 5;
    return 1;
}

int StatusPanelFrame(int index, int count) {
    return index + 1 >= count ? kStatusLastPanelFrame : kStatusPanelFrame;
}

int ProgressFrame(bool vertical) {
    return vertical ? 2 : 1;
}

Rect ProgressInside(const Rect& control, const Margins& margins) {
    Rect r{control.left + std::max(margins.left, 0), control.top + std::max(margins.top, 0),
           control.right - std::max(margins.right, 0),
           control.bottom - std::max(margins.bottom, 0)};
    if (r.IsEmpty()) return Rect{};
    return r;
}

Rect ProgressFill(const Rect& inside, int minimum, int maximum, int position, bool vertical) {
    if (inside.IsEmpty() || maximum <= minimum || position <= minimum) return Rect{};
    const std::int64_t range = std::int64_t{maximum} - minimum;
    const std::int64_t done = std::min<std::int64_t>(std::int64_t{position} - minimum, range);
    Rect r = inside;
    if (vertical) {
        const auto length = static_cast<int>(inside.Height() * done / range);
        if (length <= 0) return Rect{};
        r.top = inside.bottom - length;
    } else {
        const auto length = static_cast<int>(inside.Width() * done / range);
        if (length <= 0) return Rect{};
        r.right = inside.left + length;
    }
    return r;
}

Rect DropDownButtonRect(const Rect& client, int buttonWidth, int inset) {
    if (client.IsEmpty() || buttonWidth <= 0) return Rect{};
    inset = std::max(inset, 0);
    Rect r{static_cast<int>(std::max<std::int64_t>(client.left, std::int64_t{client.right} - inset -
                                                                    buttonWidth)),
           client.top + inset, client.right - inset, client.bottom - inset};
    return Clip(r, client);
}

int ArrowButtonFrame(const ButtonLook& look) {
    return ComboButtonFrame(look);
}

MenuButtonParts MenuButtonLayout(const Rect& control, int dropWidth, int inset) {
    MenuButtonParts parts;
    inset = std::max(inset, 0);
    const Rect inside{control.left + inset, control.top + inset, control.right - inset,
                      control.bottom - inset};
    if (inside.IsEmpty() || dropWidth <= 0) {
        parts.caption = inside.IsEmpty() ? Rect{} : inside;
        return parts;
    }
    if (inside.Width() <= dropWidth + 1) {
        parts.dropDown = inside;
        return parts;
    }
    parts.dropDown = Rect{inside.right - dropWidth, inside.top, inside.right, inside.bottom};
    parts.divider = Rect{parts.dropDown.left - 1, inside.top, parts.dropDown.left, inside.bottom};
    parts.caption = Rect{inside.left, inside.top, parts.divider.left, inside.bottom};
    return parts;
}

} // namespace skin
