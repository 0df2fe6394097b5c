#include "skin/paint/caption_hint.h"

namespace skin {
namespace {

constexpr wchar_t kHintClass[] = L"QfSkinCaptionHint";
constexpr DWORD kHintStyle = WS_POPUP | WS_BORDER;
constexpr DWORD kHintExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_NOACTIVATE;
// As an edit control breaks: a word wider than the hint is broken too.
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX;
// Room around the text inside the border.
constexpr int kPadX = 3;
constexpr int kPadY = 1;

} // namespace

void TCaptionHint::Show(int x, int y, const std::wstring& text) {
    if (!Hwnd()) {
        RegisterClassOnce(kHintClass, CS_SAVEBITS, nullptr, GetSysColorBrush(COLOR_INFOBK));
        if (!CreateHwnd(kHintClass, L"", kHintStyle, kHintExStyle, 0, 0, 0, 0, nullptr, nullptr))
            return;
        NONCLIENTMETRICSW metrics{sizeof(metrics)};
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
            font_.Reset(CreateFontIndirectW(&metrics.lfStatusFont));
    }
    text_ = text;
    const SIZE size = Measure();
    SetWindowPos(Hwnd(), HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void TCaptionHint::Hide() {
    if (Hwnd()) ShowWindow(Hwnd(), SW_HIDE);
}

SIZE TCaptionHint::Measure() const {
    tk::WindowDc screen(nullptr);
    HGDIOBJ old =
        SelectObject(screen.Get(), font_ ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
    RECT text{0, 0, kMaxWidth, 0};
    DrawTextW(screen.Get(), text_.c_str(), static_cast<int>(text_.size()), &text,
              kTextFormat | DT_CALCRECT);
    SelectObject(screen.Get(), old);
    RECT frame{0, 0, text.right + 2 * kPadX, text.bottom + 2 * kPadY};
    AdjustWindowRectEx(&frame, kHintStyle, FALSE, kHintExStyle);
    return SIZE{frame.right - frame.left, frame.bottom - frame.top};
}

void TCaptionHint::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Hwnd(), &ps);
    RECT client;
    GetClientRect(Hwnd(), &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    tk::SelectObjectScope font(dc, font_ ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    InflateRect(&client, -kPadX, -kPadY);
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &client, kTextFormat);
    EndPaint(Hwnd(), &ps);
}

LRESULT TCaptionHint::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // the hint never takes the mouse from the caption under it
    default:
        return DefaultProc(msg, wp, lp);
    }
}

} // namespace skin
