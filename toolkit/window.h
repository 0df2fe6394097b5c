#pragma once
// Base of the program's own window classes. The C++ object is bound to its
// window at WM_NCCREATE, because non-client messages arrive before WM_CREATE.
#include <windows.h>

namespace tk {

class Window {
  public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Hwnd() const { return hwnd_; }

    // Registers a window class whose procedure routes to Window objects.
    static void RegisterClassOnce(const wchar_t* className, UINT style, HICON icon,
                                  HBRUSH background);

  protected:
    HWND CreateHwnd(const wchar_t* className, const wchar_t* title, DWORD style, DWORD exStyle,
                    int x, int y, int w, int h, HWND parent, HMENU menu);
    virtual LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT DefaultProc(UINT msg, WPARAM wp, LPARAM lp);

  private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;
    HWND hwnd_ = nullptr;
};

} // namespace tk
