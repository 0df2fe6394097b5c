#include "skin/paint/skin_up_down.h"

#include <commctrl.h>

#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/window_info.h"

namespace skin {

bool TSkinUpDown::Horizontal() const {
    return (tk::StyleOf(Hwnd()) & UDS_HORZ) != 0;
}

const TDataSkinBorder* TSkinUpDown::Object() const {
    const auto& object =
        Horizontal() ? Data().Definition().upDownHorz : Data().Definition().upDownVert;
    return object && !object->bitmap.IsEmpty() ? object.get() : nullptr;
}

bool TSkinUpDown::CanPaint() const {
    return Object() != nullptr;
}

int TSkinUpDown::HalfAt(std::optional<POINT> at) const {
    if (!at) return -1;
    const UpDownHalves halves = UpDownLayout(ToRect(tk::ClientRectOf(Hwnd())), Horizontal());
    if (halves.first.Contains(at->x, at->y)) return 0;
    if (halves.second.Contains(at->x, at->y)) return 1;
    return -1;
}

bool TSkinUpDown::HotChanged(std::optional<POINT> from, std::optional<POINT> to) const {
    return HalfAt(from) != HalfAt(to);
}

int TSkinUpDown::HalfFrame(int half) const {
    ButtonLook look;
    look.disabled = !IsWindowEnabled(Hwnd());
    look.hot = HalfAt(Mouse()) == half;
    look.pressed = HalfAt(Press()) == half;
    return UpDownFrame(half, look);
}

void TSkinUpDown::PaintParts(CanvasLease& canvas, const RECT& r) {
    const TDataSkinBorder* object = Object();
    if (!object) return;
    const UpDownHalves halves = UpDownLayout(ToRect(r), Horizontal());
    const Rect parts[2] = {halves.first, halves.second};
    for (int half = 0; half < 2; ++half) {
        if (parts[half].IsEmpty()) continue;
        const int frame = HalfFrame(half);
        DrawObjectFrame(canvas.Pixels(), parts[half], *object, frame);
        DrawCentredGlyph(canvas.Pixels(), parts[half], object->bitmap2, 8, frame);
    }
}

} // namespace skin
