#pragma once
// A plain container with a one-pixel raised bevel, like a classic panel.
// Notifications of the controls on it are reflected to those controls. Its background is
// the system's button face unless it is given a colour; static texts on it then take that
// colour too, as labels on a coloured panel do.
#include "toolkit/control.h"
#include "toolkit/handles.h"
#include "toolkit/window.h"

namespace tk {

class Panel : public Window, public Control {
  public:
    using Window::Hwnd;
    static constexpr int kBevel = 1;
    void Create(HWND parent, int x, int y, int w, int h);

    const char* ClassName() const override { return "TPanel"; }
    bool HasColour() const override { return true; }
    COLORREF Colour() const override { return colour_; }
    // Repaints the panel and its children in the new colour.
    void SetColour(COLORREF colour) override;

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    COLORREF colour_ = kDefaultColour;
    Brush brush_; // in colour_, while it is not the default
};

} // namespace tk
