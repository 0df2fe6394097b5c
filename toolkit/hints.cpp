#include "toolkit/hints.h"

#include <commctrl.h>

namespace tk {

Hints::~Hints() {
    if (tip_ && IsWindow(tip_)) DestroyWindow(tip_);
}

void Hints::Create(HWND owner) {
    tip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                           WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                           CW_USEDEFAULT, CW_USEDEFAULT, owner, nullptr, GetModuleHandleW(nullptr),
                           nullptr);
    SendMessageW(tip_, TTM_SETMAXTIPWIDTH, 0, 600);
}

void Hints::Set(HWND control, const std::wstring& text, bool relayedByControl) {
    TTTOOLINFOW ti{sizeof(ti)};
    ti.uFlags = TTF_IDISHWND | (relayedByControl ? 0 : TTF_SUBCLASS);
    ti.hwnd = GetParent(control);
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    // Asked with no text buffer: the query would copy the old text into it.
    ti.lpszText = nullptr;
    if (SendMessageW(tip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&ti))) {
        ti.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(tip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
    } else {
        ti.lpszText = const_cast<wchar_t*>(text.c_str());
        SendMessageW(tip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
    }
}

std::wstring Hints::Get(HWND control) const {
    wchar_t buffer[1024] = {};
    TTTOOLINFOW ti{sizeof(ti)};
    ti.hwnd = GetParent(control);
    ti.uId = reinterpret_cast<UINT_PTR>(control);
    ti.lpszText = buffer;
    SendMessageW(tip_, TTM_GETTEXTW, sizeof(buffer) / sizeof(buffer[0]),
                 reinterpret_cast<LPARAM>(&ti));
    return buffer;
}

} // namespace tk
