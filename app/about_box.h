#pragma once
// The about box: one non-modal window, created hidden at start and only
// hidden again when closed.
#include <memory>

#include "app/services.h"
#include "shell/about_box_view.h"
#include "skin/paint/skin_forms.h"
#include "toolkit/focus_memory.h"
#include "toolkit/window.h"

namespace qf {

// One of the application's forms: the skin engine's sweep skins it with the main window.
class TAboutBox : public tk::Window, public skin::ISkinForm {
  public:
    static constexpr const wchar_t* kClassName = L"TAboutBox";
    explicit TAboutBox(ShellLauncher* shell = &SystemShellLauncher::Instance()) : shell_(shell) {}
    // Owned by the main window: no task-bar button of its own, and always above it.
    void Create(HWND owner = nullptr);
    void Show() { view.Show(); }
    HWND FormHwnd() const override { return Hwnd(); }
    AboutBoxView view;

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    ShellLauncher* shell_;
    std::unique_ptr<skin::SkinFormRegistration> skinForm_;
    tk::FocusMemory focus_;
};

} // namespace qf
