#pragma once
// What the members that paint a whole common control share (tabs, track bars, up-downs,
// progress bars, headers, status bars): the control's WM_PAINT is answered by the member,
// which composes the control on a canvas (the skin's face colour, or the parent's background
// when transparent) and copies it in one go; the mouse is followed for the hot part and a
// left-button press for the pressed part. Also the drawing helpers of the family's border
// and text.
#include <optional>
#include <string_view>

#include "skin/data/skin_objects.h"
#include "skin/paint/control_skinner.h"

namespace skin {

class CanvasLease;

class TSkinPainted : public TSkinControl {
  public:
    // Where the mouse was last seen over the control (client coordinates); empty when it is
    // not over it.
    std::optional<POINT> Mouse() const { return mouse_; }
    // The left button went down on the control at this point and has not come up.
    std::optional<POINT> Press() const { return press_; }

  protected:
    // Whether the skin can paint the control at all (its objects have images); the control
    // paints itself otherwise.
    virtual bool CanPaint() const = 0;
    // Draws the control's parts on the canvas, which holds the background already.
    virtual void PaintParts(CanvasLease& canvas, const RECT& r) = 0;
    // Whether a mouse move from `from` to `to` changes what is shown (the hot part).
    virtual bool HotChanged(std::optional<POINT> from, std::optional<POINT> to) const;

    bool BeforeMessage(Message& m) override;
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;

  private:
    std::optional<POINT> mouse_;
    std::optional<POINT> press_;
};

// The text colour a skin object gives frame `frame` of a control: its MouseOverColour2 for
// the hot frame, PressedColour2 for the pressed or selected one, NormalColour2 otherwise;
// grey (the system's button shadow) when disabled.
COLORREF ObjectTextColour(const TSkinData& data, const TDataSkinObject& object, int hotFrame,
                          int pressedFrame, int frame, bool disabled);

// Text in `r` on one line, vertically centred, with `align` (DT_LEFT, DT_CENTER, DT_RIGHT),
// cut with an ellipsis, in the control's font and `colour`, background left as it is.
void DrawLineText(HDC dc, HWND control, std::wstring_view text, const RECT& r, UINT align,
                  COLORREF colour);

// The sunken border of a control whose window is larger than its client area (a client
// edge): one pixel of the skin's button shadow outside, the window colour inside, drawn in
// the window's non-client area only. `dc` has the window's top-left corner as its origin.
void PaintSkinBorder(HWND control, HDC dc, const TSkinData& data);

// A size grip's grooves in the skin's edge colours, in the bottom-right corner of `r`.
void DrawSkinGrip(HDC dc, const RECT& r, const TSkinData& data);

// Draws picture `frame` of a strip of `frameCount` equal pictures unscaled, centred in
// `target`, magenta transparent.
void DrawCentredGlyph(PixelBuffer& pixels, const Rect& target, const PixelBuffer& strip,
                      int frameCount, int frame);

} // namespace skin
