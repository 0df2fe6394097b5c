#include "app/about_box.h"

namespace qf {

void TAboutBox::Create() {
    RegisterClassOnce(kClassName, 0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    CreateHwnd(kClassName, L"关于", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, CW_USEDEFAULT,
               CW_USEDEFAULT, 420, 300, nullptr, nullptr);
}

} // namespace qf
