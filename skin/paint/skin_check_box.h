#pragma once
// The check box and radio button members, and the group box.
//
// TSkinCheckBox and TSkinRadioButton paint a "Button" window of the check box or radio
// kinds (the toolkit's, or a foreign one such as the font dialog's) from the strips the
// skin's Buttons object carries for them: the box in the frame of its check state, hot,
// pressed and disabled look (CheckBoxFrame, RadioButtonFrame), and the caption beside it
// in the skin's button text colour (the system's grey when disabled), word-wrapped and
// centred vertically; with BS_LEFTTEXT the box stands at the right and the caption ends
// before it. The input stays the button's own, as for push buttons: clicks, the space bar,
// BM_SETCHECK and BM_CLICK change the state as they always do, and the skinner paints what
// the button then reports. The face is the skin's face colour, or the parent's background
// with Tag 5555 (or xoTransparent). A focused control shows a focus rectangle around its
// caption while its window shows focus cues. Without the strip, and with BS_PUSHLIKE, the
// control paints itself.
//
// TSkinGroupBox paints a group box: a rounded line (corners of 5) in the skin's button
// shadow colour from the middle of the caption's height down, the caption 8 pixels from
// the left (from the right for right-aligned ones) on the face colour, and the rest filled
// with the skin's background brush.
#include "skin/paint/skin_button.h"

namespace skin {

class TSkinCheckBox : public TSkinButton {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::CheckBox; }
    // The frame of the box as it is painted now.
    virtual int BoxFrame() const;

  protected:
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;
    bool CanPaint() const override;
    // The state without the check (hot, pressed, focused, disabled).
    ButtonLook BoxLook() const;
    virtual const PixelBuffer& Strip() const;
    virtual int StripFrames() const;
    // Pixels between the box and its caption.
    virtual int Gap() const { return 2; }
};

class TSkinRadioButton : public TSkinCheckBox {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::RadioButton; }
    int BoxFrame() const override;

  protected:
    const PixelBuffer& Strip() const override;
    int StripFrames() const override;
    int Gap() const override { return 1; }
};

class TSkinGroupBox : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::GroupBox; }

  protected:
    bool BeforeMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;
};

} // namespace skin
