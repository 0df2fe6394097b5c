#pragma once
// TSkinTab: a tab control (a page control, "SysTabControl32") painted from the skin's Tabs
// strip and Tab.Pane: the pane (the display area under the tabs) from Tab.Pane's frame, each
// tab from the Tabs frame of its state (control_parts.h: normal, selected, disabled, hot,
// focused) with its caption in the Tabs text colours; the selected tab is drawn last, a
// little larger, over the pane's edge. The tab scroller the control makes when its tabs do
// not fit ("msctls_updown32") gets a TSkinUpDown. The sheets are the control's children and
// paint themselves (TSkinTabSheet).
// TSkinTabBtn: button-style tabs (TCS_BUTTONS), each tab drawn as a push button from the
// Buttons object (the selected tab pressed), without a pane.
// Without a Tabs image the control paints itself.
#include "skin/layout/control_parts.h"
#include "skin/paint/skin_painted.h"

namespace skin {

class TSkinTab : public TSkinPainted {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::Tab; }
    // The frame tab `index` is shown in now.
    int TabFrameOf(int index) const;

  protected:
    bool CanPaint() const override;
    void PaintParts(CanvasLease& canvas, const RECT& r) override;
    bool HotChanged(std::optional<POINT> from, std::optional<POINT> to) const override;
    bool Attaching() override;
    void AfterMessage(Message& m) override;
    // The tab under a client point, or -1.
    int TabAt(std::optional<POINT> at) const;
    TabLook LookOf(int index) const;
    virtual void PaintPane(CanvasLease& canvas, const RECT& r);
    virtual void PaintTab(CanvasLease& canvas, int index, const RECT& item, const RECT& r);
    // Gives the tab scroller its skinner, once it exists.
    void SkinScroller();
};

class TSkinTabBtn : public TSkinTab {
  public:
    ControlSkinner Kind() const override { return ControlSkinner::TabButtons; }

  protected:
    bool CanPaint() const override;
    void PaintPane(CanvasLease& canvas, const RECT& r) override;
    void PaintTab(CanvasLease& canvas, int index, const RECT& item, const RECT& r) override;
};

} // namespace skin
