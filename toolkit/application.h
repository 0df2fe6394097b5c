#pragma once
// The application object: its title, its message loop and the standard error
// box for errors that a command does not handle itself.
#include <windows.h>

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

    // The window whose message loop shows the report of an unexpected failure (the main
    // window); without one, such failures go to debug output only.
    void SetReportWindow(HWND hwnd) { reportWindow_ = hwnd; }
    // Shows `text` in the error box from the report window's message loop: the first time
    // only, so that a failure repeated for every message is not a storm of boxes.
    void ReportOnce(const std::wstring& text);
    // The report window's handling of kReportMessage.
    void ShowPendingReport();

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
    HWND reportWindow_ = nullptr;
    bool terminating_ = false;
    bool reported_ = false;
    std::wstring pendingReport_;
};

} // namespace tk
