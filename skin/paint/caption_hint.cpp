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

TCaptionHint::~TCaptionHint() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

void TCaptionHint::Show(int x, int y, const std::wstring& text) {
    if (!hwnd_) {
        HINSTANCE instance = GetModuleHandleW(nullptr);
        WNDCLASSEXW wc{sizeof(wc)};
        if (!GetClassInfoExW(instance, kHintClass, &wc)) {
            wc = WNDCLASSEXW{sizeof(wc)};
            wc.style = CS_SAVEBITS;
            wc.lpfnWndProc = Proc;
            wc.hInstance = instance;
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.hbrBackground = GetSysColorBrush(COLOR_INFOBK);
            wc.lpszClassName = kHintClass;
            RegisterClassExW(&wc);
        }
        hwnd_ = CreateWindowExW(kHintExStyle, kHintClass, L"", kHintStyle, 0, 0, 0, 0, nullptr,
                                nullptr, instance, nullptr);
        if (!hwnd_) return;
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        NONCLIENTMETRICSW metrics{sizeof(metrics)};
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
            font_.Reset(CreateFontIndirectW(&metrics.lfStatusFont));
    }
    text_ = text;
    const SIZE size = Measure();
    SetWindowPos(hwnd_, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TCaptionHint::Hide() {
    if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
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
    HDC dc = BeginPaint(hwnd_, &ps);
    RECT client;
    GetClientRect(hwnd_, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
    tk::SelectObjectScope font(dc, font_ ? font_.Get() : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
    InflateRect(&client, -kPadX, -kPadY);
    DrawTextW(dc, text_.c_str(), static_cast<int>(text_.size()), &client, kTextFormat);
    EndPaint(hwnd_, &ps);
}

LRESULT CALLBACK TCaptionHint::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* self = reinterpret_cast<TCaptionHint*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    switch (msg) {
    case WM_PAINT:
        if (self) {
            self->Paint();
            return 0;
        }
        break;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_NCHITTEST:
        return HTTRANSPARENT; // the hint never takes the mouse from the caption under it
    default:
        break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

} // namespace skin
