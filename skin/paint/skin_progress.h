#pragma once
// TSkinProgress: a progress bar painted from the skin's Progress object (frame 1 for a
// horizontal bar, 2 for a vertical one) with the done part, inside the object's margins,
// filled from Progress.Chunk (tiled when the object says so): from the left, or from the
// bottom. A marquee bar shows the frame only. Without a Progress image the bar paints itself.
#include "skin/paint/skin_painted.h"

namespace skin {

class TSkinProgress : public TSkinPainted {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Progress; }

  protected:
    bool CanPaint() const override;
    void PaintParts(CanvasLease& canvas, const RECT& r) override;
    void AfterMessage(Message& m) override;
};

} // namespace skin
