#include "skin/layout/control_frames.h"

#include "skin/data/system_colours.h"

namespace skin {
namespace {

// Normal, hot, pressed, disabled: the order within one check state of a long strip.
int LookOffset(const ButtonLook& look) {
    if (look.disabled) return 3;
    if (look.pressed) return 2;
    if (look.hot) return 1;
    return 0;
}

} // namespace

int ButtonFrame(const ButtonLook& look) {
    if (look.disabled) return 3;
    if (look.pressed) return 2;
    if (look.hot) return 4;
    if (look.focused || look.isDefault) return 5;
    return 1;
}

Colour ButtonTextColour(const TDataSkinButton& buttons, int frame, Colour own) {
    if (frame == 3) return SystemColour(kSysButtonShadow);
    if (frame == 4 && buttons.mouseOverColour2Given) return buttons.mouseOverColour2;
    if (frame == 2 && buttons.pressedColour2Given) return buttons.pressedColour2;
    if (buttons.normalColour2Given) return buttons.normalColour2;
    return own;
}

int CheckBoxFrame(CheckState state, const ButtonLook& look, int frameCount) {
    if (frameCount >= 12) return static_cast<int>(state) * 4 + LookOffset(look) + 1;
    const bool checked = state != CheckState::Unchecked;
    return (checked ? 2 : 1) + (look.disabled ? 2 : 0);
}

int RadioButtonFrame(bool checked, const ButtonLook& look, int frameCount) {
    if (frameCount >= 8) return (checked ? 4 : 0) + LookOffset(look) + 1;
    return (checked ? 2 : 1) + (look.disabled ? 2 : 0);
}

int ComboButtonFrame(const ButtonLook& look) {
    if (look.disabled) return 3;
    if (look.pressed) return 2;
    if (look.hot || look.focused) return 4;
    return 1;
}

int ToolBarButtonFrame(std::uint32_t itemState) {
    if (itemState & kCdisSelected) return 2;
    // A checked (toggled) button shows pressed while it can be used; a disabled one is the
    // bar's to grey.
    const bool usable = (itemState & (kCdisGrayed | kCdisDisabled)) == 0;
    if ((itemState & kCdisChecked) && usable) return 2;
    if (itemState & (kCdisHot | kCdisFocus)) return 4;
    if (usable && (itemState & kCdisDefault)) return 1;
    return 0;
}

} // namespace skin
