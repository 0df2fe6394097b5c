#pragma once
// TSkinMenuButton: a push button with a drop-down part that opens its menu (a split button,
// BS_SPLITBUTTON). The face is the push button's (TSkinButton: Buttons frames, caption,
// focus rectangle); the drop-down part at the right, behind a divider in the skin's shadow
// colour, shows the ExtraImages arrow in the frame of its own state (control_parts.h:
// normal, pressed while the part is pushed, disabled, hot under the mouse). While the part
// is pushed the face itself is not drawn pressed.
#include "skin/paint/skin_button.h"

namespace skin {

class TSkinMenuButton : public TSkinButton {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::MenuButton; }
    // The frame of the drop-down part now.
    int DropDownFrame() const;

  protected:
    void PaintContent(CanvasLease& canvas, const RECT& r, const ButtonLook& look,
                      int frame) override;
    void AfterMessage(Message& m) override;

  private:
    bool MouseOverDropDown() const;
    bool DropDownPushed() const;
};

} // namespace skin
