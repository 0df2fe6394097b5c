#pragma once
// TSkinEdit: the border of an edit control (the edits of the system's dialogs, and the
// program's edits and memos while scroll bars are not skinned). The edit paints itself; the
// skinner paints over the border its window frame draws: a one-pixel line in the skin's
// button shadow colour outside, and the edit's own background colour (its parent's answer
// to WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC for a read-only or disabled edit) inside it, up
// to the client area. Scroll bars are left to the edit. An edit without a border (its
// window no larger than its client area and scroll bars) is not painted.
//
// The border belongs to the window frame, which is drawn at WM_NCPAINT, also when only the
// frame is repainted (RedrawWindow with RDW_FRAME: no WM_PAINT follows). So the skinner paints
// it after every WM_NCPAINT, into the DC of WM_PRINT when the frame is asked for (the DC as
// the caller gave it: the edit leaves it clipped to its client area), and for 0xBC4A (the
// edit printed whole, border included). Nothing of the edit is changed, so switching off
// only repaints its frame.
#include "skin/paint/control_skinner.h"

namespace skin {

class TSkinEdit : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Edit; }
    void Unskin() override;

  protected:
    bool BeforeMessage(Message& m) override;
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;
};

} // namespace skin
