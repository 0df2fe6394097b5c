#pragma once
// TSkinControl: the skinner of one control window inside a skinned window. The control
// skinners themselves (buttons, edits, scroll bars, ...) come with the control painter;
// this is what the window skinner that keeps their list needs of them.
#include <windows.h>

namespace skin {

class TSkinControl {
  public:
    TSkinControl() = default;
    TSkinControl(const TSkinControl&) = delete;
    TSkinControl& operator=(const TSkinControl&) = delete;
    virtual ~TSkinControl() = default;

    virtual HWND Hwnd() const = 0;
    // The control's window is gone; the window skinner frees the skinner at its next sweep.
    virtual bool Dead() const { return false; }
    // Gives the control its own look back (before the skinner is freed on switching off).
    virtual void Unskin() {}
    // Paints again from the current skin (after a skin change).
    virtual void Refresh() {}
    // The control's window was made again (message 0x3517): scroll bar skinners are remade.
    virtual void Recreated() {}
};

} // namespace skin
