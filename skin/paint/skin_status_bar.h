#pragma once
// TSkinStatusBar: a status bar painted from the skin's StatusBarEdges: the whole bar from
// its third frame, each panel from the first (the last panel from the second), the panel
// texts in the skin's button text colour, or the one simple text of a simple bar; the size
// grip's grooves in the skin's edge colours. Without a StatusBarEdges image the bar paints
// itself.
#include "skin/paint/skin_painted.h"

namespace skin {

class TSkinStatusBar : public TSkinPainted {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::StatusBar; }

  protected:
    bool CanPaint() const override;
    void PaintParts(CanvasLease& canvas, const RECT& r) override;
    void AfterMessage(Message& m) override;
};

} // namespace skin
