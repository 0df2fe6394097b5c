// Switching the skin on and off many times, and painting the frame many times, leaves the
// process's GDI and USER objects where they were. The time one frame paint takes is printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "skin/paint/private_messages.h"
#include "skin_form_support.h"
#include "skin_test_support.h"

namespace qf::test {
namespace {

using skin::TWinSkinForm;

TEST_F(FrameTest, OnOffCyclesAndFramePaintsLeaveGuiObjectCountsUnchanged) {
    FrameTestWindow window;
    FrameWindowOptions dialogLike;
    dialogLike.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialogLike.exStyle = WS_EX_DLGMODALFRAME;
    dialogLike.x = 420;
    FrameTestWindow dialog(dialogLike);
    const HWND hwnd = window.Hwnd();
    Pump();

    const auto cycle = [&](int i) {
        SwitchOn();
        SendMessageW(hwnd, skin::kRepaintFrameMessage, 0, 0);
        if (i % 10 == 0) SetWindowTextW(hwnd, i % 20 == 0 ? L"甲" : L"乙");
        SwitchOff();
    };
    ExpectNoGuiObjectsLeft(cycle);

    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form, nullptr);
    const std::optional<skin::Rect> close = ButtonRect(hwnd, skin::kActionClose);
    ASSERT_TRUE(close);
    const POINT onClose = ScreenCentre(hwnd, *close);
    SendMessageW(hwnd, skin::kRepaintFrameMessage, 0, 0);
    const GuiCounts paintsBefore = CountGuiObjects();
    for (int i = 0; i < 1000; ++i) {
        SendMessageW(hwnd, skin::kRepaintFrameMessage, 0, 0);
        if (i % 50 == 0) {
            // Hover and a called-off press repaint single buttons; activation the whole frame.
            SendMessageW(hwnd, WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(onClose.x, onClose.y));
            SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(onClose.x, onClose.y));
            SendMessageW(hwnd, WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(onClose.x, onClose.y + 300));
            SendMessageW(hwnd, WM_NCACTIVATE, i % 100 == 0, 0);
            RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        }
    }
    Pump();
    const GuiCounts paintsAfter = CountGuiObjects();
    EXPECT_EQ(paintsAfter.gdi, paintsBefore.gdi);
    EXPECT_EQ(paintsAfter.user, paintsBefore.user);
}

// One frame paint of a window the main window's size: composition into the back buffer and
// the copy to the window. Printed for the benchmark record; nothing is asserted.
TEST_F(FrameTest, FramePaintTiming) {
    FrameWindowOptions options;
    options.width = 884;
    options.height = 672;
    options.x = 10;
    options.y = 10;
    options.menu = true; // as the main window: with the drawn menu bar
    FrameTestWindow window(options);
    const HWND hwnd = window.Hwnd();
    Pump();
    SwitchOn();
    ASSERT_NE(TWinSkinForm::FromHwnd(hwnd), nullptr);
    // The skin keeps the client size at first: make the whole window that size now.
    SetWindowPos(hwnd, nullptr, 0, 0, 884, 672, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    RECT w{};
    GetWindowRect(hwnd, &w);
    for (int i = 0; i < 20; ++i)
        SendMessageW(hwnd, skin::kRepaintFrameMessage, 0, 0);
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    constexpr int kPaints = 500;
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kPaints; ++i)
        SendMessageW(hwnd, skin::kRepaintFrameMessage, 0, 0);
    QueryPerformanceCounter(&end);
    const double micros = 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
                          static_cast<double>(frequency.QuadPart) / kPaints;
    std::printf("[ timing ] one frame paint (compose + blit) of a %ld x %ld window: %.1f us\n",
                w.right - w.left, w.bottom - w.top, micros);
    RecordProperty("frame_paint_us", static_cast<int>(micros));

    // A menu bar item's hover look: the item drawn again over the last picture, and copied.
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form->MenuBar(), nullptr);
    const skin::FrameLayout layout = form->Layout();
    skin::TNCObject* item =
        form->MenuBar()->ItemAt(layout, layout.menuBar.left + 12, layout.menuBar.top + 4);
    ASSERT_NE(item, nullptr);
    QueryPerformanceCounter(&start);
    for (int i = 0; i < kPaints; ++i)
        form->PaintMenuBarItem(*item);
    QueryPerformanceCounter(&end);
    const double itemMicros = 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
                              static_cast<double>(frequency.QuadPart) / kPaints;
    std::printf("[ timing ] one menu bar item repaint: %.1f us\n", itemMicros);
    RecordProperty("menu_item_paint_us", static_cast<int>(itemMicros));
}

// Holds a skinned window and a skinned message box on screen for a picture taken from
// outside (scripts/wine-session.sh with `import`): runs only with QF_FRAME_SCREENSHOT set to
// the seconds to wait.
TEST_F(FrameTest, ScreenshotHold) {
    const char* hold = std::getenv("QF_FRAME_SCREENSHOT");
    if (!hold) GTEST_SKIP() << "QF_FRAME_SCREENSHOT not set";
    FrameWindowOptions options;
    options.x = 30;
    options.y = 30;
    options.width = 520;
    options.height = 380;
    options.title = L"岚舟快速打开文件夹2.1";
    FrameTestWindow window(options);
    CreateWindowExW(0, L"LISTBOX", L"", WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL, 12, 12, 300,
                    300, window.Hwnd(), nullptr, nullptr, nullptr);
    CreateWindowExW(0, L"BUTTON", L"打开", WS_CHILD | WS_VISIBLE, 330, 12, 100, 28, window.Hwnd(),
                    nullptr, nullptr, nullptr);
    FrameWindowOptions inactive = options;
    inactive.x = 580;
    inactive.y = 420;
    inactive.width = 400;
    inactive.height = 200;
    inactive.title = L"不活动的窗口";
    FrameTestWindow other(inactive);
    Pump();
    SwitchOn();
    const int seconds = std::atoi(hold);
    RepeatingTimer closer(static_cast<UINT>(seconds > 0 ? seconds : 5) * 1000u, [] {
        if (HWND box = FindThreadDialog()) PostMessageW(box, WM_COMMAND, IDOK, 0);
        return false;
    });
    MessageBoxW(window.Hwnd(), L"文件不存在  C:\\没有这个文件夹", L"岚舟快速打开文件夹2.1",
                MB_OK | MB_ICONINFORMATION);
}

} // namespace
} // namespace qf::test
