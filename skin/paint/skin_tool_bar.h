#pragma once
// TSkinToolBar: the program's tool bar (the toolkit's TToolBar) while skinned. The bar is
// made flat (its earlier style comes back when the skin goes off) and its buttons are drawn
// by custom draw from the skin's Buttons frames: pressed or checked 2, hot or focused 4,
// a default button 1 (ToolBarButtonFrame); a button in none of these states is left to the
// bar, which draws a flat button without edges. The frame is drawn a pixel inside the
// button and the bar then draws the picture and caption on it, in the skin's text colour
// for that frame. Unless the skin's options say otherwise (xoToolbarBK, xoToolbarButton),
// the bar's background is the skin's Toolbar picture and the buttons are the skin's.
//
// The bar's parent receives NM_CUSTOMDRAW and reflects it to the toolkit's bar, which asks
// its onCustomDraw hook: the skinner sets the hook when it attaches (unless the program set
// one) and takes it away when the skin goes off. The hook reaches the skinner through a
// shared slot that the skinner empties when it goes, so a hook left on a bar never calls a
// skinner that is gone.
#include <windows.h>

#include <commctrl.h>

#include <memory>

#include "skin/paint/skin_box.h"

namespace tk {
class ToolBar;
}

namespace skin {

class TSkinToolBar : public TSkinBox {
  public:
    ~TSkinToolBar() override;
    void Unskin() override;

  protected:
    bool Attaching() override;
    // 0xBC4A: the bar prints itself, its buttons drawn through the hook.
    bool BeforeMessage(Message& m) override;

  private:
    bool CustomDraw(NMTBCUSTOMDRAW& draw, LRESULT& result);
    void DrawButtonFrame(HDC dc, const RECT& button, int frame);
    void DrawBackground(HDC dc, const RECT& bar);

    tk::ToolBar* bar_ = nullptr;
    bool hooked_ = false;
    bool madeFlat_ = false;
    std::shared_ptr<TSkinToolBar*> slot_;
};

} // namespace skin
