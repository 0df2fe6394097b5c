// The main window's controls with the default skin on: each gets the member the selection
// rules give its class, the panels take the skin's face colour, and a full repaint of the
// window (frame and every control) is timed for the benchmark record.
#include "app/form_test_support.h"

#include "skin/paint/control_skinner.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_form.h"
#include "skin/skin_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace qf::test {
namespace {

// The colour of one pixel of `control` as it paints itself through the skin's paint-to-DC
// message.
COLORREF PaintedPixel(HWND control, int x, int y) {
    RECT r{};
    GetClientRect(control, &r);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(control, skin::kPaintControlToDcMessage, reinterpret_cast<WPARAM>(dc),
                 skin::kProtocolValue);
    const COLORREF pixel = GetPixel(dc, x, y);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return pixel;
}

TEST(SkinnedControls, TheMainWindowsControlsGetTheirMembersAndThePanelsTheSkinsFace) {
    SkinnedForm f;
    ASSERT_TRUE(f.form->SkinData1->Active());
    f.ShowFromTheTray();
    skin::TWinSkinForm* skinned = skin::TWinSkinForm::FromHwnd(f.form->Hwnd());
    ASSERT_NE(skinned, nullptr);
    const skin::TSkinControl* button = skinned->FindControl(f.form->Button2.Hwnd());
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Kind(), skin::ControlSkinner::Button);

    // The panels are the boxes that take the face colour; the list sits on one of them.
    const HWND listPanel = GetParent(f.form->CheckListBox1.Hwnd());
    const skin::TSkinControl* panel = skinned->FindControl(listPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Kind(), skin::ControlSkinner::Box);
    // The default skin's face colour, as the screenshots show it; not the panel's own grey.
    EXPECT_EQ(PaintedPixel(listPanel, 1, 1), RGB(246, 249, 242));

    f.form->SkinData1->SetActive(false);
    PumpMessages(500);
    EXPECT_EQ(skinned->ControlCount(), 0u);
    EXPECT_EQ(skin::TWinSkinForm::FromHwnd(f.form->Hwnd()), nullptr);
}

TEST(SkinnedControls, OnOffCyclesOfTheMainWindowLeaveGuiObjectCountsUnchanged) {
    SkinnedForm f;
    ASSERT_TRUE(f.form->SkinData1->Active());
    f.ShowFromTheTray();
    skin::TSkinManage& manager = *skin::TSkinManage::Instance();
    const auto switchTo = [&](bool on) {
        f.form->SkinData1->SetActive(on);
        manager.OnTimer();
        PumpMessages(); // the skin-start messages
    };
    bool skinnedEachTime = true;
    ExpectNoGuiObjectsLeft([&](int) {
        switchTo(false);
        switchTo(true);
        const skin::TWinSkinForm* skinned = skin::TWinSkinForm::FromHwnd(f.form->Hwnd());
        skinnedEachTime =
            skinnedEachTime && skinned && skinned->FindControl(f.form->Button2.Hwnd()) != nullptr;
        RedrawWindow(f.form->Hwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
    EXPECT_TRUE(skinnedEachTime) << "every cycle skins the window and its controls again";
}

// The whole window painted again, frame and every control, as after a skin change. Printed
// for the benchmark record; nothing is asserted.
TEST(SkinnedControls, FullRepaintTiming) {
    SkinnedForm f;
    ASSERT_TRUE(f.form->SkinData1->Active());
    f.ShowFromTheTray();
    const HWND hwnd = f.form->Hwnd();
    const auto timeRepaint = [hwnd] {
        const auto repaint = [hwnd] {
            RedrawWindow(hwnd, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        };
        for (int i = 0; i < 10; ++i)
            repaint();
        LARGE_INTEGER frequency, start, end;
        QueryPerformanceFrequency(&frequency);
        constexpr int kPaints = 200;
        QueryPerformanceCounter(&start);
        for (int i = 0; i < kPaints; ++i)
            repaint();
        QueryPerformanceCounter(&end);
        return 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
               static_cast<double>(frequency.QuadPart) / kPaints;
    };
    const double skinnedMicros = timeRepaint();
    // Where it goes: each child window painted again on its own.
    struct ChildTime {
        std::wstring name;
        double micros;
    };
    std::vector<HWND> windows;
    EnumChildWindows(
        hwnd,
        [](HWND child, LPARAM all) noexcept -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(all)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    std::vector<ChildTime> children;
    for (const HWND child : windows) {
        LARGE_INTEGER frequency, start, end;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&start);
        for (int i = 0; i < 50; ++i)
            RedrawWindow(child, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
        QueryPerformanceCounter(&end);
        wchar_t name[64] = {};
        GetClassNameW(child, name, 64);
        children.push_back({name, 1e6 * static_cast<double>(end.QuadPart - start.QuadPart) /
                                      static_cast<double>(frequency.QuadPart) / 50});
    }
    for (const ChildTime& child : children)
        std::printf("[ timing ]   %ls alone: %.0f us\n", child.name.c_str(), child.micros);
    skin::TWinSkinForm* skinned = skin::TWinSkinForm::FromHwnd(hwnd);
    const std::size_t controls = skinned ? skinned->ControlCount() : 0;
    f.form->SkinData1->SetActive(false);
    PumpMessages(500);
    const double plainMicros = timeRepaint();
    RECT w{};
    GetWindowRect(hwnd, &w);
    std::printf("[ timing ] full repaint of the %ld x %ld main window: %.0f us with the skin "
                "(%zu controls skinned), %.0f us without\n",
                w.right - w.left, w.bottom - w.top, skinnedMicros, controls, plainMicros);
    RecordProperty("full_repaint_us", static_cast<int>(skinnedMicros));
    RecordProperty("plain_repaint_us", static_cast<int>(plainMicros));
}

} // namespace
} // namespace qf::test
