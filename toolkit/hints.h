#pragma once
// Tooltips ("hints") for the controls of one window.
#include <windows.h>

#include <string>

namespace tk {

class Hints {
  public:
    Hints() = default;
    Hints(const Hints&) = delete;
    Hints& operator=(const Hints&) = delete;
    ~Hints();

    void Create(HWND owner);
    // Adds or replaces the hint of a control; an empty text shows none.
    // A control that relays its own mouse messages (TTM_RELAYEVENT) is not
    // subclassed by the tooltip.
    void Set(HWND control, const std::wstring& text, bool relayedByControl = false);
    std::wstring Get(HWND control) const;
    HWND Hwnd() const { return tip_; }

  private:
    HWND tip_ = nullptr;
};

} // namespace tk
