// An MDI frame and its children: the frame and each child get skinners, a child skinned as
// it is created; the caption buttons of a child act on it; switching off restores them all.
#include <gtest/gtest.h>

#include "skin/paint/private_messages.h"
#include "skin_form_support.h"
#include "skin_test_support.h"

namespace qf::test {
namespace {

using skin::TWinSkinForm;

// An MDI frame of the program, registered as a form.
class MdiFrame : public tk::Window, public skin::ISkinForm {
  public:
    MdiFrame() {
        RegisterClassOnce(L"QfFrameTestMdi", 0, nullptr, GetSysColorBrush(COLOR_APPWORKSPACE));
        CreateHwnd(L"QfFrameTestMdi", L"多文档", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 60, 60,
                   600, 440, nullptr, nullptr);
        CLIENTCREATESTRUCT ccs{nullptr, 1000};
        client_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                                  WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 100, 100, Hwnd(),
                                  nullptr, GetModuleHandleW(nullptr), &ccs);
        skin::TSkinForms::Add(this);
        ShowWindow(Hwnd(), SW_SHOW);
    }
    ~MdiFrame() override { skin::TSkinForms::Remove(this); }
    HWND FormHwnd() const override { return Hwnd(); }
    HWND Client() const { return client_; }

    HWND NewChild(const wchar_t* title) {
        WNDCLASSEXW wc{sizeof(wc)};
        if (!GetClassInfoExW(GetModuleHandleW(nullptr), L"QfFrameTestMdiChild", &wc)) {
            wc = WNDCLASSEXW{sizeof(wc)};
            wc.lpfnWndProc = DefMDIChildProcW;
            wc.hInstance = GetModuleHandleW(nullptr);
            wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
            wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
            wc.lpszClassName = L"QfFrameTestMdiChild";
            RegisterClassExW(&wc);
        }
        MDICREATESTRUCTW mcs{
            L"QfFrameTestMdiChild", title, GetModuleHandleW(nullptr), 20, 20, 260, 180,
            WS_OVERLAPPEDWINDOW,    0};
        return reinterpret_cast<HWND>(
            SendMessageW(client_, WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&mcs)));
    }

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_SIZE && client_) {
            MoveWindow(client_, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
            return 0;
        }
        return DefFrameProcW(Hwnd(), client_, msg, wp, lp);
    }

  private:
    HWND client_ = nullptr;
};

TEST_F(FrameTest, AnMdiFrameAndItsChildrenAreSkinnedAndRestored) {
    MdiFrame frame;
    Pump();
    const WindowSnapshot frameBefore = Snapshot(frame.Hwnd());
    const LONG_PTR clientProc = GetWindowLongPtrW(frame.Client(), GWLP_WNDPROC);
    SwitchOn();
    TWinSkinForm* skinnedFrame = TWinSkinForm::FromHwnd(frame.Hwnd());
    ASSERT_NE(skinnedFrame, nullptr);
    EXPECT_EQ(skinnedFrame->Facts().windowKind, skin::WindowKind::MdiFrame);
    EXPECT_NE(GetWindowLongPtrW(frame.Client(), GWLP_WNDPROC), clientProc);

    // A child made now is skinned as it is created.
    const HWND child = frame.NewChild(L"子窗口");
    ASSERT_NE(child, nullptr);
    Pump();
    TWinSkinForm* skinnedChild = TWinSkinForm::FromHwnd(child);
    ASSERT_NE(skinnedChild, nullptr);
    EXPECT_EQ(skinnedChild->Facts().windowKind, skin::WindowKind::MdiChild);
    EXPECT_TRUE(skinnedChild->Started());
    RECT w{}, c{};
    GetWindowRect(child, &w);
    GetClientRect(child, &c);
    MapWindowPoints(child, nullptr, reinterpret_cast<POINT*>(&c), 2);
    EXPECT_EQ(c.left - w.left, skinnedChild->Metrics().border.left);
    bool shaped = false;
    WindowRegionRects(child, &shaped);
    EXPECT_TRUE(shaped);

    // The child's maximise button maximises it; the engine knows a child is maximised, and
    // the child's frame is the system's again (it lies beyond the MDI client).
    const std::optional<skin::Rect> maximise = ButtonRect(child, skin::kActionMaximise);
    ASSERT_TRUE(maximise);
    const POINT p = ScreenCentre(child, *maximise);
    SendMessageW(child, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(p.x, p.y));
    SendMessageW(child, WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(p.x, p.y));
    Pump(50);
    EXPECT_TRUE(IsZoomed(child));
    EXPECT_TRUE(Manager().mdiMaximised);
    WindowRegionRects(child, &shaped);
    EXPECT_FALSE(shaped);

    SendMessageW(frame.Client(), WM_MDIRESTORE, reinterpret_cast<WPARAM>(child), 0);
    SendMessageW(frame.Client(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(child), 0);
    Pump();
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(Manager().mdiMaximised);

    SwitchOff();
    EXPECT_EQ(GetWindowLongPtrW(frame.Client(), GWLP_WNDPROC), clientProc);
    ExpectSameWindow(frameBefore, Snapshot(frame.Hwnd()));
}

} // namespace
} // namespace qf::test
