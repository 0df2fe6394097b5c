#pragma once
// The about box: one non-modal window, created hidden at start and only
// hidden again when closed.
#include "app/services.h"
#include "shell/about_box_view.h"
#include "toolkit/window.h"

namespace qf {

class TAboutBox : public tk::Window {
public:
    static constexpr const wchar_t* kClassName = L"TAboutBox";
    explicit TAboutBox(ShellLauncher* shell = &SystemShellLauncher::Instance()) : shell_(shell) {}
    // Owned by the main window: no task-bar button of its own, and always above it.
    void Create(HWND owner = nullptr);
    void Show() { view.Show(); }
    AboutBoxView view;

protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

private:
    ShellLauncher* shell_;
};

} // namespace qf
