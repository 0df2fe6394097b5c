#pragma once
// The small hint window the skinned caption buttons show their names in. Its window is
// made the first time a hint is shown and destroyed with the object.
#include <windows.h>

#include <string>

#include "toolkit/handles.h"

namespace skin {

class TCaptionHint {
  public:
    // Widest a hint may be before its text wraps.
    static constexpr int kMaxWidth = 500;

    TCaptionHint() = default;
    TCaptionHint(const TCaptionHint&) = delete;
    TCaptionHint& operator=(const TCaptionHint&) = delete;
    ~TCaptionHint();

    // Sizes the window for `text` and shows it, without activating it, with its top-left
    // corner at (x, y) in screen coordinates.
    void Show(int x, int y, const std::wstring& text);
    void Hide();
    HWND Hwnd() const { return hwnd_; }
    bool Visible() const { return hwnd_ && IsWindowVisible(hwnd_); }
    const std::wstring& Text() const { return text_; }

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    void Paint();
    SIZE Measure() const;

    HWND hwnd_ = nullptr;
    tk::Font font_;
    std::wstring text_;
};

} // namespace skin
