#pragma once
// The controls of the about box: labels that answer clicks and double-clicks, a picture
// drawn stretched to its control, and the panel that holds them.
#include "image/jpeg_image.h"
#include "toolkit/control.h"
#include "toolkit/handles.h"
#include "toolkit/panel.h"

#include <functional>
#include <string>

namespace qf {

// A static text that sizes itself to its text, like a classic auto-sized label.
class ClickLabel : public tk::Control {
  public:
    std::function<void()> onClick, onDoubleClick;
    const char* ClassName() const override { return "TLabel"; }
    void Create(HWND parent, const std::wstring& text, int x, int y, HFONT font);
    std::wstring Text() const;
    bool OnCommand(WORD code, WORD id) override;
};

// A picture stretched (with smoothing) over the whole control.
class PictureBox : public tk::Control {
  public:
    const char* ClassName() const override { return "TImage"; }
    void Create(HWND parent, int x, int y, int w, int h);
    // Takes a copy of the pixels; an empty picture draws nothing.
    void SetPicture(const image::Picture& picture);
    bool HasPicture() const { return static_cast<bool>(bitmap_); }
    bool OnDrawItem(DRAWITEMSTRUCT* dis) override;

  private:
    tk::Bitmap bitmap_;
    int width_ = 0, height_ = 0;
};

// A panel with a raised inner and a lowered outer bevel. The text of `link` is drawn
// in blue, as web links are (the system's hot-light colour is too pale on some themes).
class AboutPanel : public tk::Panel {
  public:
    HWND link = nullptr;

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
};

} // namespace qf
