#pragma once
// TSkinHeader: a header control (a list view's column header too) painted from the skin's
// Headerbar: the bar from its first frame, each section from the frame of its state
// (control_parts.h: normal, pressed, hot, disabled, sorted) with its text in the Headerbar
// text colours, aligned as the section says. The section under the mouse is hot; the one the
// left button went down on is pressed until it comes up. Without a Headerbar image the
// header paints itself.
#include "skin/layout/control_parts.h"
#include "skin/paint/skin_painted.h"

namespace skin {

class TSkinHeader : public TSkinPainted {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Header; }
    int SectionFrame(int index) const;

  protected:
    bool CanPaint() const override;
    void PaintParts(CanvasLease& canvas, const RECT& r) override;
    bool HotChanged(std::optional<POINT> from, std::optional<POINT> to) const override;
    void AfterMessage(Message& m) override;

  private:
    int SectionAt(std::optional<POINT> at) const;
};

} // namespace skin
