#pragma once
// The small hint window the skinned caption buttons show their names in. Its window is
// made the first time a hint is shown and destroyed with the object.
#include <windows.h>

#include <string>

#include "toolkit/handles.h"
#include "toolkit/window.h"

namespace skin {

class TCaptionHint final : public tk::Window {
  public:
    // Widest a hint may be before its text wraps.
    static constexpr int kMaxWidth = 500;

    TCaptionHint() = default;

    // Sizes the window for `text` and shows it, without activating it, with its top-left
    // corner at (x, y) in screen coordinates.
    void Show(int x, int y, const std::wstring& text);
    void Hide();
    bool Visible() const { return Hwnd() && IsWindowVisible(Hwnd()); }
    const std::wstring& Text() const { return text_; }

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    void Paint();
    SIZE Measure() const;

    tk::Font font_;
    std::wstring text_;
};

} // namespace skin
