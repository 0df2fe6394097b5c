#include "control_test_support.h"

#include "skin/paint/private_messages.h"
#include "toolkit/dib.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace qf::test {

FrameWindowOptions ControlTestForm::Options() {
    FrameWindowOptions options;
    options.width = 420;
    options.height = 300;
    return options;
}

ControlTestForm::ControlTestForm(const FrameWindowOptions& options) : FrameTestWindow(options) {
    panel.Create(Hwnd(), 8, 8, 380, 220);
    button.Create(panel.Hwnd(), L"清除", 10, 10, 75, 25);
    untouched.Create(panel.Hwnd(), L"不换肤", 100, 10, 75, 25);
    untouched.SetTag(99);
    memo.Create(panel.Hwnd(), 10, 50, 200, 80);
    picture.Create(panel.Hwnd(), LoadIconW(nullptr, IDI_INFORMATION), 230, 50, 40, 40);
    const auto font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    for (tk::Control* control :
         {static_cast<tk::Control*>(&button), static_cast<tk::Control*>(&untouched),
          static_cast<tk::Control*>(&memo)})
        control->SetFont(font);
}

skin::TSkinControl* SkinnerOf(HWND control) {
    for (HWND up = GetParent(control); up; up = GetParent(up))
        if (skin::TWinSkinForm* form = skin::TWinSkinForm::FromHwnd(up))
            return form->FindControl(control);
    return nullptr;
}

skin::PixelBuffer PaintedPicture(HWND control, bool skinned) {
    const RECT window = tk::WindowRectOf(control);
    const int width = window.right - window.left, height = window.bottom - window.top;
    if (width <= 0 || height <= 0) return {};
    tk::MemoryDc dc(CreateCompatibleDC(nullptr));
    void* bits = nullptr;
    tk::Bitmap bitmap(tk::CreateTopDownDib32(width, height, &bits));
    if (!dc || !bitmap || !bits) return {};
    const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
    RECT all{0, 0, width, height};
    FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    if (skinned)
        SendMessageW(control, skin::kPaintControlToDcMessage, reinterpret_cast<WPARAM>(dc.Get()),
                     skin::kProtocolValue);
    else
        SendMessageW(control, WM_PRINT, reinterpret_cast<WPARAM>(dc.Get()),
                     PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND | PRF_CHILDREN);
    GdiFlush();
    // An owning copy: the bitmap goes with this scope.
    skin::PixelBuffer picture =
        skin::PixelBuffer::Wrap(static_cast<skin::Pixel*>(bits), width, height, width);
    skin::PixelBuffer copy = picture;
    SelectObject(dc.Get(), old);
    return copy;
}

COLORREF PixelAt(const skin::PixelBuffer& picture, int x, int y) {
    return skin::ColourFromPixel(picture.At(x, y) & skin::kRgbMask);
}

bool SamePicture(const skin::PixelBuffer& a, const skin::PixelBuffer& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (!skin::SameRgb(a.At(x, y), b.At(x, y))) return false;
    return true;
}

RepeatingTimer WhenDialogSkinned(std::function<void(HWND dialog)> look) {
    return RepeatingTimer(50, [look = std::move(look), ticks = 0]() mutable {
        const HWND dialog = FindThreadDialog();
        skin::TWinSkinForm* form = dialog ? skin::TWinSkinForm::FromHwnd(dialog) : nullptr;
        if ((!form || !form->Started()) && ++ticks < 100) return true;
        if (!dialog) return false;
        look(dialog);
        PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        return false;
    });
}

} // namespace qf::test
