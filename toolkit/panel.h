#pragma once
// A plain container with a one-pixel raised bevel, like a classic panel.
// Notifications of the controls on it are reflected to those controls.
#include "toolkit/control.h"
#include "toolkit/window.h"

namespace tk {

class Panel : public Window, public Control {
  public:
    using Window::Hwnd;
    static constexpr int kBevel = 1;
    void Create(HWND parent, int x, int y, int w, int h);

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
};

} // namespace tk
