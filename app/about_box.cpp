#include "app/about_box.h"

#include "app/resource_ids.h"

namespace qf {

void TAboutBox::Create(HWND owner) {
    RegisterClassOnce(kClassName, CS_DBLCLKS, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    CreateHwnd(kClassName, kAboutCaption, WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME,
               CW_USEDEFAULT, CW_USEDEFAULT, 420, 300, owner, nullptr);
    view.Create(Hwnd(), ProgramResourceBytes(MAKEINTRESOURCEW(kAboutPicture)), shell_);
    skinForm_ = std::make_unique<skin::SkinFormRegistration>(this);
}

LRESULT TAboutBox::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (view.HandleMessage(msg, wp, lp, &result)) return result;
    return DefaultProc(msg, wp, lp);
}

} // namespace qf
