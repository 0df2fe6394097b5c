#pragma once
// TSkinComBox: a drop-down combo box painted from the skin's ComboButton object. The combo
// paints itself first (its text, the selected item) on an off-screen canvas; the skin's
// picture goes over it:
// - with the composite button (ComboButton style 2, made at load from SunkEdge, ComboButton
//   and the ExtraImages arrow) the whole control is drawn from that strip, its magenta
//   middle letting the combo's own text through; a combo with its button at the left
//   (WS_EX_LEFTSCROLLBAR) takes the mirrored strip kept on SunkEdge, whose frames run from
//   the right;
// - otherwise the SunkEdge border goes round the control (its text area clipped out), the
//   button (a scroll bar arrow wide, inset 2) gets its ComboButton frame (the mirrored
//   second image for a button at the left) and the ExtraImages arrow centred on it.
// Frames: 1 normal, 2 dropped down, 3 disabled, 4 hot or focused. The edit of a drop-down
// combo paints itself. A combo without a drop-down button (CBS_SIMPLE) is left alone, and so
// is one when the skin has no ComboButton picture. The drop-down list's scroll bar gets a
// TComboxScrollBar (skin_scrollbar.h), kept in the window skinner's list with the others.
#include "skin/layout/control_frames.h"
#include "skin/paint/control_skinner.h"

namespace skin {

class TSkinComBox : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::ComboBox; }
    ButtonLook Look() const;
    int Frame() const { return ComboButtonFrame(Look()); }
    bool Hot() const { return hot_; }
    // The drop-down list window (null for none).
    HWND List() const { return list_; }
    // Whether the combo shows a drop-down button and the skin can paint it.
    bool CanPaint() const;

  protected:
    bool Attaching() override;
    bool BeforeMessage(Message& m) override;
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;

  private:
    // The combo's edit (a drop-down combo's), or null.
    HWND Edit() const;
    bool hot_ = false;
    HWND list_ = nullptr;
};

} // namespace skin
