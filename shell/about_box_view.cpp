#include "shell/about_box_view.h"

#include "image/jpeg_image.h"
#include "shell/clipboard.h"

namespace qf {
namespace {

tk::Font MakeFont(const wchar_t* name, int charHeight, int weight = FW_NORMAL,
                  bool underline = false) {
    return tk::Font(CreateFontW(-charHeight, 0, 0, 0, weight, FALSE, underline, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name));
}

std::wstring WebLine() {
    return std::wstring(L"主页：") + kAuthorWebPage;
}
std::wstring MailLine() {
    return std::wstring(L"邮箱：") + kAuthorMail + L"（单击复制，双击发信）";
}

} // namespace

void AboutBoxView::Create(HWND box, std::span<const std::uint8_t> jpeg, ShellLauncher* shell) {
    box_ = box;
    shell_ = shell;
    SetWindowTextW(box, kAboutCaption);

    // The design gives the client area; the frame around it is the window's own.
    RECT r{0, 0, kAboutClientWidth, kAboutClientHeight};
    AdjustWindowRectEx(&r, static_cast<DWORD>(GetWindowLongPtrW(box, GWL_STYLE)),
                       GetMenu(box) != nullptr,
                       static_cast<DWORD>(GetWindowLongPtrW(box, GWL_EXSTYLE)));
    int w = r.right - r.left, h = r.bottom - r.top;
    SetWindowPos(box, nullptr, (GetSystemMetrics(SM_CXSCREEN) - w) / 2,
                 (GetSystemMetrics(SM_CYSCREEN) - h) / 2, w, h, SWP_NOZORDER | SWP_NOACTIVATE);

    nameFont_ = MakeFont(L"宋体", 16, FW_BOLD);
    textFont_ = MakeFont(L"宋体", 12);
    linkFont_ = MakeFont(L"宋体", 12, FW_NORMAL, true);
    buttonFont_ = MakeFont(L"宋体", 12);
    Hints.Create(box);

    Panel1.Create(box, 6, 8, 355, 201);
    HWND panel = Panel1.Hwnd();
    ProgramIcon.Create(panel, 8, 8, 65, 57);
    image::JpegResult picture = image::DecodeJpeg(jpeg);
    if (picture.ok()) ProgramIcon.SetPicture(picture.picture);

    ProductName.Create(panel, kAboutProductName, 88, 16, nameFont_.Get());
    ProductName.onDoubleClick = [this] { ProductNameDblClick(); };
    Hints.Set(ProductName.Hwnd(), L"双击复制");
    Version.Create(panel, kAboutVersionLine, 88, 46, textFont_.Get());
    Version.onDoubleClick = [this] { VersionDblClick(); };
    Hints.Set(Version.Hwnd(), L"双击复制");
    Label1.Create(panel, WebLine(), 8, 88, linkFont_.Get());
    Label1.onClick = [this] { Label1Click(); };
    Panel1.link = Label1.Hwnd();
    Comments.Create(panel, MailLine(), 8, 137, textFont_.Get());
    Comments.onClick = [this] { CommentsClick(); };
    Comments.onDoubleClick = [this] { CommentsDblClick(); };
    Hints.Set(Comments.Hwnd(), L"单击复制到剪切板");

    OKButton.Create(box, L"OK", 143, 221, 75, 25);
    SetWindowLongPtrW(OKButton.Hwnd(), GWL_STYLE,
                      GetWindowLongPtrW(OKButton.Hwnd(), GWL_STYLE) | BS_DEFPUSHBUTTON);
    SetWindowLongPtrW(OKButton.Hwnd(), GWLP_ID, IDOK);
    OKButton.SetFont(buttonFont_.Get());
    OKButton.onClick = [this] { OKButtonClick(); };
}

void AboutBoxView::Show() {
    if (!box_) return;
    ShowWindow(box_, IsIconic(box_) ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(box_);
    SetFocus(OKButton.Hwnd());
}

bool AboutBoxView::HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result) {
    *result = 0;
    if (tk::Control::Reflect(msg, wp, lp, result)) return true;
    switch (msg) {
    case WM_COMMAND:
        if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
            OKButtonClick();
            return true;
        }
        return false;
    case WM_CLOSE:
        OKButtonClick();
        return true;
    }
    return false;
}

void AboutBoxView::ProductNameDblClick() {
    CopyTextToClipboard(box_, ProductName.Text());
}
void AboutBoxView::VersionDblClick() {
    CopyTextToClipboard(box_, Version.Text());
}
void AboutBoxView::Label1Click() {
    shell_->Execute(box_, L"open", kAuthorWebPage, L"", L"", SW_SHOWNORMAL);
}
void AboutBoxView::CommentsClick() {
    CopyTextToClipboard(box_, kAuthorMail);
}
void AboutBoxView::CommentsDblClick() {
    shell_->Execute(box_, L"open", std::wstring(L"mailto:") + kAuthorMail, L"", L"", SW_SHOWNORMAL);
}
void AboutBoxView::OKButtonClick() {
    ShowWindow(box_, SW_HIDE);
}

std::span<const std::uint8_t> ProgramResourceBytes(const wchar_t* name, const wchar_t* type) {
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, name, type);
    if (!found) return {};
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded) return {};
    auto* bytes = static_cast<const std::uint8_t*>(LockResource(loaded));
    return bytes ? std::span<const std::uint8_t>(bytes, SizeofResource(module, found))
                 : std::span<const std::uint8_t>{};
}

} // namespace qf
