#pragma once
// TSkinTrackBar: a track bar painted from the skin: the channel from Track (TRACKVERT for a
// vertical bar), at least as thick as the object's picture; the tick marks in the skin's
// shadow colour; the thumb from the Trackbar.Thumb* object of the bar's orientation and tick
// side (ThumbDown, ThumbUp, ThumbHorz for ticks on both sides; ThumbRight, ThumbLeft,
// ThumbVert) in the frame of its state (control_parts.h: normal, pressed while dragged,
// disabled, hot under the mouse, focused). Without the thumb's image the control paints
// itself.
#include "skin/layout/control_parts.h"
#include "skin/paint/skin_painted.h"

namespace skin {

class TSkinTrackBar : public TSkinPainted {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::TrackBar; }
    int ThumbFrame() const;

  protected:
    bool CanPaint() const override;
    void PaintParts(CanvasLease& canvas, const RECT& r) override;
    bool HotChanged(std::optional<POINT> from, std::optional<POINT> to) const override;
    bool BeforeMessage(Message& m) override;

  private:
    bool Vertical() const;
    const TDataSkinObject* Thumb() const;
    const TDataSkinObject* Channel() const;
    RECT ThumbRect() const;
    bool InThumb(std::optional<POINT> at) const;
    // The left button went down on the thumb (which then follows the mouse).
    bool onThumb_ = false;
};

} // namespace skin
