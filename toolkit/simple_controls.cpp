#include "toolkit/simple_controls.h"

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

} // namespace tk
