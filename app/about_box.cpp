#include "app/about_box.h"

#include "app/resource_ids.h"

namespace qf {

void TAboutBox::Create(HWND owner) {
    RegisterClassOnce(kClassName, CS_DBLCLKS, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    // A control parent: the keyboard reaches its OK button as in a dialog (Enter, Esc).
    CreateHwnd(kClassName, kAboutCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU,
               WS_EX_DLGMODALFRAME | WS_EX_CONTROLPARENT, CW_USEDEFAULT, CW_USEDEFAULT, 420, 300,
               owner, nullptr);
    view.Create(Hwnd(), ProgramResourceBytes(MAKEINTRESOURCEW(kAboutPicture)), shell_);
    focus_.SetDefault(view.OKButton.Hwnd());
    skinForm_ = std::make_unique<skin::SkinFormRegistration>(this);
}

LRESULT TAboutBox::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (view.HandleMessage(msg, wp, lp, &result)) return result;
    if ((msg == WM_ACTIVATE || msg == WM_SETFOCUS) && focus_.OnFormMessage(Hwnd(), msg, wp))
        return 0;
    return DefaultProc(msg, wp, lp);
}

} // namespace qf
