#pragma once
// TSkinButton: a push button painted from the skin's Buttons object. The button keeps the
// system's own mouse and keyboard handling (capture, the click, the space bar, Enter in
// dialogs, what screen readers see); the skinner only paints it, from the state the
// button reports (BM_GETSTATE) and the mouse it tracks for the hot look:
//   frame 1 normal, 2 pressed, 3 disabled, 4 hot, 5 focused or the dialog's default button.
// The caption is drawn centred in the control's font, its first "||" as a line break, in
// the skin's button text colours; a focused button shows a focus rectangle around it while
// its window shows focus cues (WM_QUERYUISTATE) and the skin does not forbid it. Tag 5555
// (or the skin's xoTransparent) draws the parent's background around the frame instead of
// the face colour. Without a Buttons image the button paints itself.
#include "skin/layout/control_frames.h"
#include "skin/paint/control_skinner.h"

namespace skin {

class CanvasLease;

class TSkinButton : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Button; }
    // The button's state as it is painted now, and the frame for it.
    ButtonLook Look() const;
    int Frame() const { return ButtonFrame(Look()); }
    bool Hot() const { return hot_; }

  protected:
    bool BeforeMessage(Message& m) override;
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;
    // The button's face in `frame` is on the canvas; draws what goes on it (the caption).
    virtual void PaintContent(CanvasLease& canvas, const RECT& r, const ButtonLook& look,
                              int frame);
    // Whether the skin can paint the button at all (its image is there).
    virtual bool CanPaint() const;
    // The caption, with "||" made a line break; a focused button's focus rectangle around it.
    void DrawCaption(HDC dc, const RECT& textArea, const RECT& bounds, const ButtonLook& look,
                     int frame);

  private:
    bool IsDialogDefault() const;
    bool hot_ = false;
};

} // namespace skin
