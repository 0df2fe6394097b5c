#pragma once
// TSkinBitButton: a picture button (the toolkit's TBitBtn, a push button with BS_ICON or
// BS_BITMAP) painted as a skinned push button, with its picture and caption on the face.
// The picture is the one the button keeps itself (BM_GETIMAGE), so whoever changes it
// with BM_SETIMAGE changes what the skin shows. It stands left of the caption, the block
// centred (margin -1, spacing 4, as bit buttons lay out by default); a disabled button
// shows it greyed, a pressed one moved down and right by a pixel. The frame, text colours
// and focus rectangle are those of TSkinButton.
#include "skin/paint/skin_button.h"

namespace skin {

class TSkinBitButton : public TSkinButton {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::BitButton; }

  protected:
    void PaintContent(CanvasLease& canvas, const RECT& r, const ButtonLook& look,
                      int frame) override;
};

} // namespace skin
