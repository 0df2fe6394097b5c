#include "toolkit/simple_controls.h"

#include <commctrl.h>

#include "toolkit/window_info.h"

namespace tk {

void Memo::Create(HWND parent, int x, int y, int w, int h) {
    CreateChild(L"EDIT", L"",
                WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
                WS_EX_CLIENTEDGE, parent, x, y, w, h);
}

void Memo::Clear() {
    SetWindowTextW(Hwnd(), L"");
}

void Memo::SetText(const std::wstring& text) {
    SetWindowTextW(Hwnd(), text.c_str());
}

std::wstring Memo::Text() const {
    return WindowText(Hwnd());
}

void Memo::AppendLine(const std::wstring& line) {
    int end = GetWindowTextLengthW(Hwnd());
    SendMessageW(Hwnd(), EM_SETSEL, end, end);
    std::wstring text = line + L"\r\n";
    SendMessageW(Hwnd(), EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
}

void Button::Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h) {
    CreateChild(L"BUTTON", caption.c_str(), WS_TABSTOP | BS_PUSHBUTTON, 0, parent, x, y, w, h);
}

bool Button::OnCommand(WORD code, WORD /*id*/) {
    if (code != BN_CLICKED) return false;
    Click();
    return true;
}

void PictureButton::Create(HWND parent, HICON picture, int x, int y, int w, int h) {
    CreateChild(L"BUTTON", L"", WS_TABSTOP | BS_PUSHBUTTON | BS_ICON, 0, parent, x, y, w, h);
    SendMessageW(Hwnd(), BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(picture));
}

void MenuButton::Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h) {
    CreateChild(L"BUTTON", caption.c_str(), WS_TABSTOP | BS_SPLITBUTTON, 0, parent, x, y, w, h);
}

bool MenuButton::OnNotify(NMHDR* hdr, LRESULT* result) {
    if (hdr->code != BCN_DROPDOWN) return false;
    DropDown();
    *result = 0;
    return true;
}

int MenuButton::DropDown() {
    HMENU menu = CreatePopupMenu();
    for (std::size_t i = 0; i < items.size(); ++i)
        AppendMenuW(menu, MF_STRING, i + 1, items[i].c_str());
    RECT r{};
    GetWindowRect(Hwnd(), &r);
    // The part shows pushed while its menu is open.
    SendMessageW(Hwnd(), BCM_SETDROPDOWNSTATE, TRUE, 0);
    const int picked = static_cast<int>(TrackPopupMenu(
        menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN, r.left, r.bottom, 0, Hwnd(), nullptr));
    SendMessageW(Hwnd(), BCM_SETDROPDOWNSTATE, FALSE, 0);
    DestroyMenu(menu);
    if (picked <= 0) return -1;
    if (onPick) onPick(picked - 1);
    return picked - 1;
}

} // namespace tk
