#pragma once
// TSkinUpDown: an up-down control (a spin button, an edit's buddy arrows, a tab control's
// scroller) painted from UpDown.Vert (UpDown.Horz for UDS_HORZ): its two halves, each in the
// frame of its own state (control_parts.h: normal, hot, pressed, disabled; the second half's
// frames follow the first's), with the arrow glyph of the same frame from the object's
// glyph image centred on it. The half under the mouse is hot; the half the left button went
// down on is pressed until it comes up. Without the object's image the control paints itself.
#include "skin/layout/control_parts.h"
#include "skin/paint/skin_painted.h"

namespace skin {

class TSkinUpDown : public TSkinPainted {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::UpDown; }
    // The frame half `half` (0 up or left, 1 down or right) is shown in now.
    int HalfFrame(int half) const;

  protected:
    bool CanPaint() const override;
    void PaintParts(CanvasLease& canvas, const RECT& r) override;
    bool HotChanged(std::optional<POINT> from, std::optional<POINT> to) const override;

  private:
    const TDataSkinBorder* Object() const;
    bool Horizontal() const;
    int HalfAt(std::optional<POINT> at) const;
};

} // namespace skin
