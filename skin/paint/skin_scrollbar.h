#pragma once
// The skinned scroll bars of a window that has the system's built-in scroll bars
// (WS_VSCROLL, WS_HSCROLL): memos, list boxes (the main window's folder list), rich edits,
// and the drop-down list of a combo box.
//
// - TWScrollbar: one of the window's two bars. It is drawn from the skin's scroll bar
//   objects into the window's non-client area, exactly where the system's bar is (the
//   system keeps its bar, its hit testing and the client area it leaves; the skin only
//   paints over it): the arrows from the Scrollbar strip, the track from VertScroll /
//   HorzScroll, the thumb from VertScrollThumb / HorzScrollThumb with the strip's gripper
//   centred on it. Arrows show hot, pressed and disabled frames, the thumb hot and dragged.
//   It is no window of its own laid over the system's bar: nothing to place, follow or
//   free, and a window given back is exactly as it was.
// - TSkinScrollbar: the control skinner of such a window. It paints both bars, the box
//   between them and the control's border (a line in the skin's shadow colour, the window
//   colour inside it), and takes over the mouse on the bars: arrow clicks (repeated while
//   held), track clicks (a page at a time) and the thumb drag send the window the usual
//   WM_VSCROLL / WM_HSCROLL (SB_LINE*, SB_PAGE*, SB_THUMBTRACK, SB_THUMBPOSITION,
//   SB_ENDSCROLL), so the control scrolls itself. The control's own painting of its client
//   area (the check list's items) is left alone. Whenever the control changes its scroll
//   information (the wheel, the keyboard, new items) the bars are painted again.
//   A scroll bar control (class "ScrollBar") is one bar filling its window: painted whole,
//   with the same mouse handling, its scroll messages going to its parent as the system's
//   bar sends them (lParam the bar's window).
// - TComboxScrollBar: the same for the drop-down list of a combo box (its border stays the
//   list's own).
//
// The mouse is tracked in a modal loop that dispatches every other message. It ends on the
// button's release, when the capture goes elsewhere (WM_CAPTURECHANGED), when the window is
// destroyed or the skin switched off meanwhile, and on WM_QUIT (posted again for the loop
// outside). The skinner is held across the loop, so it outlives a window destroyed inside.
#include <windows.h>

#include "skin/layout/control_layout.h"
#include "skin/paint/control_skinner.h"

namespace skin {

class CanvasLease;

// One scroll bar of a window, as it is now.
struct ScrollBarFacts {
    bool visible = false;
    bool disabled = false;
    Rect bar; // window coordinates
    ScrollRange range;
    int position = 0;
    friend bool operator==(const ScrollBarFacts&, const ScrollBarFacts&) = default;
};

class TWScrollbar {
  public:
    explicit TWScrollbar(bool vertical) : vertical_(vertical) {}

    bool Vertical() const { return vertical_; }
    // The bar is a scroll bar control's window (`shown`: of this bar's orientation).
    void SetControl(bool shown) {
        control_ = true;
        shown_ = shown;
    }
    bool IsControl() const { return control_; }
    // The bar of `hwnd` as the system reports it.
    ScrollBarFacts Read(HWND hwnd) const;
    // Where its parts are (window coordinates); the thumb where a drag holds it.
    ScrollBarParts Layout(const ScrollBarFacts& facts) const;
    // Composes the bar and copies it to `dc` (window coordinates). False when the skin has
    // no scroll bar pictures (the system's bar then stays).
    bool Paint(HDC dc, const ScrollBarFacts& facts, const TSkinData& data);

    ScrollBarPart hot = ScrollBarPart::None;
    ScrollBarPart pressed = ScrollBarPart::None;
    bool dragging = false;
    int dragPosition = 0;
    ScrollBarFacts painted; // as last painted

  private:
    bool vertical_;
    bool control_ = false;
    bool shown_ = true;
};

// The thumb's least length.
inline constexpr int kMinThumbLength = 8;

class TSkinScrollbar : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Scrollbar; }
    void Unskin() override;

    const TWScrollbar& Vertical() const { return vertical_; }
    const TWScrollbar& Horizontal() const { return horizontal_; }
    bool Tracking() const { return tracking_ != nullptr; }
    // Paints the bars (and the border) into the window now.
    void PaintBars();

  protected:
    bool Attaching() override;
    bool BeforeMessage(Message& m) override;
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;
    // Whether the skinner paints the control's border too.
    virtual bool PaintsBorder() const { return true; }

  private:
    TWScrollbar* BarAt(WPARAM hitTest);
    // A scroll bar control's own messages; false when the message is answered.
    bool ControlMessage(Message& m);
    // A scroll bar control's one bar.
    TWScrollbar& ControlBar();
    // The modal loop of a press on `part` of `bar` at the screen point `at`.
    void Track(TWScrollbar& bar, ScrollBarPart part, POINT at);
    void PaintBorder(HDC dc, const RECT& r);
    bool CanPaint() const;

    TWScrollbar vertical_{true};
    TWScrollbar horizontal_{false};
    TWScrollbar* tracking_ = nullptr;
    bool captureLost_ = false;
    bool control_ = false;  // the window is a scroll bar control
    bool checking_ = false; // reading the bars to see whether they changed
};

class TComboxScrollBar : public TSkinScrollbar {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::ComboList; }

  protected:
    bool PaintsBorder() const override { return false; }
};

} // namespace skin
