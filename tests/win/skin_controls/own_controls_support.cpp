#include "own_controls_support.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "skin/data/frame_draw.h"
#include "skin/paint/control_painting.h"
#include "toolkit/window_info.h"

namespace qf::test {
namespace {

FrameWindowOptions OwnFormOptions() {
    FrameWindowOptions options;
    options.width = 520;
    options.height = 440;
    return options;
}

HWND MakeButton(HWND parent, const wchar_t* text, DWORD type, int x, int y, int w, int h) {
    HWND hwnd = CreateWindowExW(0, L"BUTTON", text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | type, x, y,
                                w, h, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
    return hwnd;
}

} // namespace

OwnControlsForm::OwnControlsForm() : FrameTestWindow(OwnFormOptions()) {
    panel.Create(Hwnd(), 8, 8, 480, 330);
    toolBar.Create(panel.Hwnd(), nullptr, 63, 30, 8,
                   {{"Save", L"保存", L"保存", -1, nullptr},
                    {"Add", L"添加", L"添加目录", -1, nullptr},
                    {"Open", L"打开", L"批量打开", -1, nullptr}});
    const HWND bar = toolBar.Hwnd();
    SetWindowLongPtrW(bar, GWL_STYLE, GetWindowLongPtrW(bar, GWL_STYLE) & ~TBSTYLE_FLAT);
    SendMessageW(bar, TB_CHECKBUTTON, toolBar.CommandOf("Add"), TRUE);
    picture.Create(panel.Hwnd(), LoadIconW(nullptr, IDI_INFORMATION), 10, 50, 44, 44);
    memo.Create(panel.Hwnd(), 70, 50, 160, 60);
    memo.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    edit =
        CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"文字", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 250,
                        50, 120, 24, panel.Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // Windows without toolkit objects sit on the form, as a dialog's controls do: a
    // toolkit container's children are the toolkit's.
    edit = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"文字", WS_CHILD | WS_VISIBLE | WS_TABSTOP,
                           10, 345, 120, 24, Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    check = MakeButton(Hwnd(), L"保留勾", BS_AUTOCHECKBOX, 140, 345, 110, 20);
    triState = MakeButton(Hwnd(), L"三态", BS_AUTO3STATE, 140, 368, 110, 20);
    radio1 = MakeButton(Hwnd(), L"一", BS_AUTORADIOBUTTON | WS_GROUP, 260, 345, 80, 20);
    radio2 = MakeButton(Hwnd(), L"二", BS_AUTORADIOBUTTON, 260, 368, 80, 20);
    ownCheck.Create(panel.Hwnd(), L"自己的", 250, 120, 120, 20);
    ownCheck.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    group.Create(panel.Hwnd(), L"分组", 10, 175, 200, 70);
    group.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    redPanel.Create(panel.Hwnd(), 230, 175, 200, 70);
    redPanel.SetTag(99);
    redPanel.SetColour(RGB(200, 0, 0));
    transparentCheck.Create(redPanel.Hwnd(), L"透明", 10, 10, 150, 20);
    transparentCheck.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
    transparentCheck.SetTag(5555);
    opaqueCheck.Create(redPanel.Hwnd(), L"不透明", 10, 40, 150, 20);
    opaqueCheck.SetFont(static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

OwnControlsForm::~OwnControlsForm() = default;

SIZE WindowSize(HWND hwnd) {
    const RECT r = tk::WindowRectOf(hwnd);
    return {r.right - r.left, r.bottom - r.top};
}

skin::PixelBuffer ExpectedButtonFrame(const skin::TSkinData& data, int width, int height, int frame,
                                      COLORREF background) {
    skin::PixelBuffer expected(width, height, skin::PixelFromColour(background));
    skin::DrawObjectFrame(expected, expected.Bounds(), data.Definition().buttons, frame);
    return expected;
}

bool SameBorder(const skin::PixelBuffer& painted, const skin::Rect& at,
                const skin::PixelBuffer& expected, int depth) {
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x) {
            const bool border = x < depth || y < depth || x >= expected.Width() - depth ||
                                y >= expected.Height() - depth;
            if (!border || skin::SameRgb(expected.At(x, y), skin::kMagentaPixel)) continue;
            if (!painted.Contains(at.left + x, at.top + y)) return false;
            if (!skin::SameRgb(painted.At(at.left + x, at.top + y), expected.At(x, y)))
                return false;
        }
    return true;
}

bool ShowsPicture(const skin::PixelBuffer& painted, const skin::Rect& at,
                  const skin::PixelBuffer& expected) {
    return SameBorder(painted, at, expected, std::max(expected.Width(), expected.Height()));
}

skin::PixelBuffer StripFrame(const skin::PixelBuffer& strip, int count, int frame) {
    const int width = strip.Width() / std::max(count, 1);
    skin::PixelBuffer picture(width, strip.Height(), skin::PixelFromColour(kDefaultSkinFace));
    skin::DrawFrameCentred(picture, picture.Bounds(), strip, true, count, frame);
    return picture;
}

skin::Rect DifferenceBounds(const skin::PixelBuffer& a, const skin::PixelBuffer& b) {
    skin::Rect bounds{a.Width(), a.Height(), 0, 0};
    for (int y = 0; y < std::min(a.Height(), b.Height()); ++y)
        for (int x = 0; x < std::min(a.Width(), b.Width()); ++x)
            if (!skin::SameRgb(a.At(x, y), b.At(x, y))) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
    return bounds;
}

void WritePpm(const skin::PixelBuffer& picture, const std::string& name) {
    const char* folder = std::getenv("QF_TEST_PICTURES");
    if (!folder || !*folder) return;
    std::string path(folder);
    path += '/';
    path += name;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return;
    std::fprintf(file, "P6\n%d %d\n255\n", picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const skin::Pixel p = picture.At(x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(skin::PixelRed(p)),
                                          static_cast<unsigned char>(skin::PixelGreen(p)),
                                          static_cast<unsigned char>(skin::PixelBlue(p))};
            std::fwrite(rgb, 1, 3, file);
        }
    std::fclose(file);
}

} // namespace qf::test
