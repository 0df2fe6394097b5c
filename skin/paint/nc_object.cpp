#include "skin/paint/nc_object.h"

#include "skin/paint/win_skin_form.h"

namespace skin {

void TNCObject::Press() {
    TNCObject* hot = form_.HotObject();
    if (hot && hot != this) hot->Reset();
    if (!visible) return;
    form_.SetHotObject(this);
    state = ButtonState::Pressed;
    Paint();
}

void TNCObject::Release() {
    if (!visible) return;
    state = ButtonState::Hot;
    Paint();
}

void TNCObject::Hover() {
    TNCObject* hot = form_.HotObject();
    if (hot == this || !visible) return;
    if (hot) hot->Reset();
    form_.SetHotObject(this);
    state = ButtonState::Hot;
    Paint();
}

void TNCObject::Reset() {
    if (!visible) return;
    if (form_.HotObject() == this) form_.SetHotObject(nullptr);
    state = ButtonState::Normal;
    Paint();
    form_.HideCaptionHint();
}

void TWinSysButton::Paint() {
    form_.PaintCaptionButton(index_);
}

} // namespace skin
