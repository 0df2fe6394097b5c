// The control skinners of a skinned form: who gets which, the private messages, the push
// button in each of its states, the message box's default button, and everything given back
// exactly when the skin goes off.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "control_test_support.h"
#include "skin/data/frame_draw.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_box.h"
#include "skin/paint/skin_button.h"
#include "skin_test_support.h"
#include "toolkit/window_info.h"

namespace qf::test {
namespace {

using skin::TSkinButton;

LONG_PTR ProcOf(HWND hwnd) {
    return GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
}

LRESULT SkinnedQuery(HWND hwnd) {
    return SendMessageW(hwnd, skin::kSkinnedQueryMessage, 0, 0);
}

// What the skin's Buttons frame `frame` looks like at the button's size over the face colour.
skin::PixelBuffer ExpectedButtonFace(const skin::TSkinData& data, int width, int height,
                                     int frame) {
    skin::PixelBuffer expected(width, height, skin::PixelFromColour(kDefaultSkinFace));
    skin::DrawObjectFrame(expected, expected.Bounds(), data.Definition().buttons, frame);
    return expected;
}

// The border of the picture (three pixels deep, where no caption is drawn) is that of the
// expected frame.
void ExpectBorderOf(const skin::PixelBuffer& painted, const skin::PixelBuffer& expected) {
    ASSERT_EQ(painted.Width(), expected.Width());
    ASSERT_EQ(painted.Height(), expected.Height());
    for (int y = 0; y < painted.Height(); ++y)
        for (int x = 0; x < painted.Width(); ++x) {
            const bool border =
                x < 3 || y < 3 || x >= painted.Width() - 3 || y >= painted.Height() - 3;
            if (!border) continue;
            ASSERT_TRUE(skin::SameRgb(painted.At(x, y), expected.At(x, y)))
                << "at " << x << "," << y;
        }
}

// The groups of rows in which a caption of dark text shows.
int TextLineCount(const skin::PixelBuffer& picture) {
    int groups = 0;
    bool inGroup = false;
    for (int y = 3; y < picture.Height() - 3; ++y) {
        bool dark = false;
        for (int x = 3; x < picture.Width() - 3 && !dark; ++x) {
            const skin::Pixel p = picture.At(x, y);
            dark = skin::PixelRed(p) + skin::PixelGreen(p) + skin::PixelBlue(p) < 500;
        }
        if (dark && !inGroup) ++groups;
        inGroup = dark;
    }
    return groups;
}

TEST_F(FrameTest, FormControlsGetTheirSkinnersAndGetEverythingBack) {
    ControlTestForm form;
    Pump();
    const LONG_PTR buttonProc = ProcOf(form.button.Hwnd());
    const LONG_PTR untouchedProc = ProcOf(form.untouched.Hwnd());
    const skin::PixelBuffer plainButton = PaintedPicture(form.button.Hwnd(), false);
    SwitchOn();

    ASSERT_NE(SkinnerAs<TSkinButton>(form.button.Hwnd()), nullptr);
    ASSERT_NE(SkinnerAs<skin::TSkinBox>(form.panel.Hwnd()), nullptr);
    EXPECT_EQ(SkinnedQuery(form.button.Hwnd()), 1);
    EXPECT_EQ(SkinnedQuery(form.panel.Hwnd()), 1);
    // The panel takes the skin's face colour, and so do its background and the statics on it.
    EXPECT_EQ(form.panel.Colour(), kDefaultSkinFace);
    EXPECT_EQ(ErasedColour(form.panel.Hwnd()), kDefaultSkinFace);
    // Tag 99: no skinner, nothing changed.
    EXPECT_EQ(SkinnerOf(form.untouched.Hwnd()), nullptr);
    EXPECT_EQ(ProcOf(form.untouched.Hwnd()), untouchedProc);
    EXPECT_EQ(SkinnedQuery(form.untouched.Hwnd()), 0);

    SwitchOff();
    EXPECT_EQ(ProcOf(form.button.Hwnd()), buttonProc);
    EXPECT_EQ(SkinnedQuery(form.button.Hwnd()), 0);
    EXPECT_EQ(form.panel.Colour(), tk::kDefaultColour);
    EXPECT_EQ(ErasedColour(form.panel.Hwnd()), GetSysColor(COLOR_BTNFACE));
    EXPECT_TRUE(SamePicture(PaintedPicture(form.button.Hwnd(), false), plainButton));
}

TEST_F(FrameTest, APushButtonShowsTheFrameOfEachState) {
    ControlTestForm form;
    Pump();
    SwitchOn();
    const HWND button = form.button.Hwnd();
    TSkinButton* skinner = SkinnerAs<TSkinButton>(button);
    ASSERT_NE(skinner, nullptr);
    SetFocus(form.memo.Hwnd());
    const RECT r = tk::WindowRectOf(button);
    const int width = r.right - r.left, height = r.bottom - r.top;

    struct Step {
        const char* state;
        std::function<void()> enter, leave;
        int frame;
    };
    const Step steps[] = {
        {"normal", [] {}, [] {}, 1},
        {"focused", [&] { SetFocus(button); }, [&] { SetFocus(form.memo.Hwnd()); }, 5},
        {"hot", [&] { SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); },
         [&] { SendMessageW(button, WM_MOUSELEAVE, 0, 0); }, 4},
        {"pressed", [&] { SendMessageW(button, BM_SETSTATE, TRUE, 0); },
         [&] { SendMessageW(button, BM_SETSTATE, FALSE, 0); }, 2},
        {"disabled", [&] { EnableWindow(button, FALSE); }, [&] { EnableWindow(button, TRUE); }, 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        step.enter();
        EXPECT_EQ(skinner->Frame(), step.frame);
        ExpectBorderOf(PaintedPicture(button),
                       ExpectedButtonFace(*data, width, height, step.frame));
        step.leave();
        EXPECT_EQ(skinner->Frame(), 1);
    }
}

TEST_F(FrameTest, TheSpaceBarAndTheMouseStillClickASkinnedButton) {
    ControlTestForm form;
    int clicks = 0;
    form.button.onClick = [&clicks] { ++clicks; };
    Pump();
    SwitchOn();
    const HWND button = form.button.Hwnd();
    TSkinButton* skinner = SkinnerAs<TSkinButton>(button);
    ASSERT_NE(skinner, nullptr);
    SetFocus(button);
    SendMessageW(button, WM_KEYDOWN, VK_SPACE, 0x00390001);
    EXPECT_EQ(skinner->Frame(), 2) << "pressed while the space bar is down";
    SendMessageW(button, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001u));
    EXPECT_EQ(skinner->Frame(), 5);
    EXPECT_EQ(clicks, 1);
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    EXPECT_EQ(skinner->Frame(), 2);
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    EXPECT_EQ(clicks, 2);
    SendMessageW(button, BM_CLICK, 0, 0);
    EXPECT_EQ(clicks, 3);
}

TEST_F(FrameTest, ACaptionWithDoubleBarsIsDrawnOnTwoLines) {
    ControlTestForm form;
    Pump();
    SwitchOn();
    const HWND button = form.button.Hwnd();
    SetWindowPos(button, nullptr, 0, 0, 90, 44, SWP_NOMOVE | SWP_NOZORDER);
    SetWindowTextW(button, L"Up");
    EXPECT_EQ(TextLineCount(PaintedPicture(button)), 1);
    SetWindowTextW(button, L"Up||Down");
    EXPECT_EQ(TextLineCount(PaintedPicture(button)), 2);
    // The window keeps its own text.
    EXPECT_EQ(tk::WindowText(button), L"Up||Down");
}

TEST_F(FrameTest, TheSwitchMessageMakesAControlPlainAndSkinnedAgain) {
    ControlTestForm form;
    Pump();
    const HWND button = form.button.Hwnd();
    const skin::PixelBuffer plain = PaintedPicture(button, false);
    SwitchOn();
    SetFocus(form.memo.Hwnd());
    const skin::PixelBuffer skinned = PaintedPicture(button, false);
    EXPECT_FALSE(SamePicture(plain, skinned)) << "the button's own painting is the skin's";
    SendMessageW(button, skin::kControlSkinSwitchMessage, 0, 0);
    EXPECT_EQ(SkinnedQuery(button), 0);
    // Its own look again (on the panel's skin colour, which stays).
    EXPECT_FALSE(SamePicture(PaintedPicture(button, false), skinned));
    SendMessageW(button, skin::kControlSkinSwitchMessage, 1, 0);
    EXPECT_EQ(SkinnedQuery(button), 1);
    EXPECT_TRUE(SamePicture(PaintedPicture(button, false), skinned));
    // The paint-into message answers with its mark.
    tk::MemoryDc dc(CreateCompatibleDC(nullptr));
    EXPECT_EQ(SendMessageW(button, skin::kPaintControlToDcMessage,
                           reinterpret_cast<WPARAM>(dc.Get()), skin::kProtocolValue),
              skin::kProtocolValue);
}

TEST_F(FrameTest, AControlDestroyedWhileSkinnedIsDroppedCleanly) {
    ControlTestForm form;
    Pump();
    SwitchOn();
    skin::TWinSkinForm* skinned = skin::TWinSkinForm::FromHwnd(form.Hwnd());
    ASSERT_NE(skinned, nullptr);
    tk::Button late;
    late.Create(form.panel.Hwnd(), L"临时", 10, 150, 75, 25);
    // Not there at skin start: not skinned until a size grip or a rescan attaches it.
    EXPECT_EQ(SkinnerOf(late.Hwnd()), nullptr);
    skinned->AttachControl(late.Hwnd());
    ASSERT_NE(SkinnerOf(late.Hwnd()), nullptr);
    const std::size_t count = skinned->ControlCount();
    const HWND handle = late.Hwnd();
    DestroyWindow(handle);
    // Freed with its window, not at the next sweep: a new window given the same handle must
    // not look skinned.
    EXPECT_EQ(skinned->FindControl(handle), nullptr);
    EXPECT_EQ(skinned->ControlCount(), count - 1);
    SwitchOff();
}

struct MessageBoxSeen {
    bool found = false;
    int okFrame = 0;
    int cancelFrame = 0;
};

// Waits for the message box of this thread to be skinned, reads its buttons' frames, and
// closes it.
RepeatingTimer WatchMessageBox(MessageBoxSeen& seen) {
    return WhenDialogSkinned([&seen](HWND box) {
        seen.found = true;
        if (auto* ok = SkinnerAs<TSkinButton>(GetDlgItem(box, IDOK))) seen.okFrame = ok->Frame();
        if (auto* cancel = SkinnerAs<TSkinButton>(GetDlgItem(box, IDCANCEL)))
            seen.cancelFrame = cancel->Frame();
    });
}

TEST_F(FrameTest, AMessageBoxShowsItsDefaultButtonInTheFocusFrame) {
    ControlTestForm owner;
    Pump();
    SwitchOn();
    for (const UINT defaultButton : {MB_DEFBUTTON1, MB_DEFBUTTON2}) {
        MessageBoxSeen seen;
        {
            auto watch = WatchMessageBox(seen);
            MessageBoxW(owner.Hwnd(), L"确定要清除吗？", L"岚舟快速打开文件夹2.1",
                        MB_OKCANCEL | defaultButton);
        }
        ASSERT_TRUE(seen.found);
        const bool first = defaultButton == MB_DEFBUTTON1;
        EXPECT_EQ(seen.okFrame, first ? 5 : 1);
        EXPECT_EQ(seen.cancelFrame, first ? 1 : 5);
    }
}

TEST_F(FrameTest, OnOffCyclesWithControlsAndAMessageBoxLeaveGuiObjectCountsUnchanged) {
    ControlTestForm form;
    Pump();
    const auto cycle = [&](int i) {
        SwitchOn();
        RedrawWindow(form.Hwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (i % 20 == 0) SendMessageW(form.button.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
        SwitchOff();
    };
    ExpectNoGuiObjectsLeft(cycle);

    // Message boxes opened and closed while skinned: their buttons are skinned and given
    // back with the box.
    SwitchOn();
    const auto openBox = [&](int) {
        MessageBoxSeen seen;
        {
            auto watch = WatchMessageBox(seen);
            MessageBoxW(form.Hwnd(), L"换肤循环", L"岚舟快速打开文件夹2.1", MB_OKCANCEL);
        }
        EXPECT_TRUE(seen.found);
        EXPECT_NE(seen.okFrame, 0) << "the OK button is skinned";
    };
    ExpectNoGuiObjectsLeft(openBox, 20);
    SwitchOff();
}

} // namespace
} // namespace qf::test
