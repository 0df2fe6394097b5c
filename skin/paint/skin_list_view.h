#pragma once
// TSkinListView: a list view. Its column header gets a TSkinHeader (kept in the window
// skinner's list, so it is switched and restored as every control is), and its sunken border
// is drawn in the skin's shadow colour (PaintSkinBorder).
//
// Scroll bars: TSkinListView is meant to be a TSkinScrollbar, whose TWScrollbar windows
// stand over the system's scroll bars. That member is built on another branch (helper
// "combo"); until it is merged the list view keeps the system's scroll bars. The hook: once
// skin_scrollbar.h exists, change the base below from TSkinControl to TSkinScrollbar and let
// Attaching, BeforeMessage, AfterMessage and Unskin call the base's first (they already end
// in the base's call); nothing else here depends on the base.
#include "skin/paint/control_skinner.h"

namespace skin {

class TSkinListView : public TSkinControl {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::ListView; }
    void Unskin() override;
    void Refresh() override;

  protected:
    bool Attaching() override;
    void AfterMessage(Message& m) override;
    void Paint(HDC dc, const RECT& r) override;

  private:
    // Gives the column header its skinner, once it exists.
    void SkinHeader();
    void RedrawFrame();
};

} // namespace skin
