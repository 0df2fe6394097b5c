#pragma once
// The application object: its title, its message loop and the standard error
// box for errors that a command does not handle itself.
#include <windows.h>

#include <functional>
#include <string>

namespace tk {

class Prompts;

class Application {
  public:
    static Application& Instance();

    void Initialize(); // common controls, once
    void SetTitle(std::wstring title) { title_ = std::move(title); }
    const std::wstring& Title() const { return title_; }

    // Where message boxes and dialogs go; the system's own by default.
    Prompts& GetPrompts() const;
    void SetPrompts(Prompts* prompts) { prompts_ = prompts; }

    // Shows an error's own text in the standard error box; the program goes on.
    void ShowError(const std::wstring& text);

    // Runs `body`; an escaping error is shown in the error box and false returned.
    static bool Guard(const std::function<void()>& body);

    int Run();
    // What the message loop does with each message: the forms' keyboard interface
    // (RouteDialogChar, RouteDialogKey) first, then translation and dispatch.
    static void Deliver(const MSG& msg);
    void Terminate();

  private:
    Application() = default;
    std::wstring title_;
    Prompts* prompts_ = nullptr;
};

} // namespace tk
