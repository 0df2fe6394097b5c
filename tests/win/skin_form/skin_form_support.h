#pragma once
// Fixtures of the window frame tests: windows of the program that register as forms, the
// default skin switched on and off through the manager, what a window looks like from the
// outside (to compare before and after skinning), and the skinned frame's geometry on screen.
#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skin/paint/frame_menu_bar.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_forms.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/window.h"

namespace qf::test {

// The program's default skin, as the build packs it.
std::wstring DefaultSkinPath();

struct FrameWindowOptions {
    DWORD style = WS_OVERLAPPEDWINDOW;
    DWORD exStyle = 0;
    int tag = 0;
    bool menu = false; // a native menu bar
    int x = 40, y = 40, width = 360, height = 260;
    const wchar_t* title = L"皮肤测试";
    bool show = true;
};

// A top-level window of the program, registered with the engine as a form. Its class has
// the program's icon and the system's button face as background.
class FrameTestWindow : public tk::Window, public skin::ISkinForm {
  public:
    explicit FrameTestWindow(const FrameWindowOptions& options = {});
    ~FrameTestWindow() override;
    HWND FormHwnd() const override { return Hwnd(); }
    int Tag() const override { return tag_; }

    std::vector<WPARAM> customActions; // wParam of each 0x3514 received
    LRESULT askAnswer = 0;             // the answer to 0x3515

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    int tag_;
};

// The program's skin component as SkinData1, with the default skin loaded; the manager's
// actions run straight from the timer's tick.
class FrameTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { skin::InstallWinSkinForms(); }
    void SetUp() override;
    void TearDown() override;
    skin::TSkinManage& Manager() { return *skin::TSkinManage::Instance(); }
    void SwitchOn();
    void SwitchOff();

    std::unique_ptr<skin::TSkinData> data;
};

// What a window shows the outside, compared before skinning and after switching off.
struct WindowSnapshot {
    LONG_PTR proc = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    HMENU menu = nullptr;
    SIZE client{};
    RECT window{};
    bool hasRegion = false;
    std::vector<RECT> region;
    COLORREF erased = 0; // what WM_ERASEBKGND paints
};
WindowSnapshot Snapshot(HWND hwnd);
void ExpectSameWindow(const WindowSnapshot& before, const WindowSnapshot& after);

// What WM_ERASEBKGND paints, read back from a memory DC.
COLORREF ErasedColour(HWND hwnd);

// The rectangles of a window's region (empty without one).
std::vector<RECT> WindowRegionRects(HWND hwnd, bool* hasRegion = nullptr);

// A visible standard dialog ("#32770") of this thread, or null.
HWND FindThreadDialog();

// The screen point at the centre of a rectangle in `hwnd`'s window coordinates.
POINT ScreenCentre(HWND hwnd, const skin::Rect& rect);

// The visible caption button of `action` in `layout`, or null.
const skin::CaptionButtonLayout* FindButton(const skin::FrameLayout& layout, int action);
// The place (window coordinates) of the visible caption button of `action` in the skinned
// window's present layout; nullopt when none shows.
std::optional<skin::Rect> ButtonRect(HWND hwnd, int action);

// Runs `tick` every `interval` ms from a thread timer (so also inside modal loops) until it
// returns false or the object goes.
class RepeatingTimer {
  public:
    RepeatingTimer(UINT interval, std::function<bool()> tick);
    ~RepeatingTimer();
    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  private:
    static void CALLBACK Proc(HWND, UINT, UINT_PTR id, DWORD);
    UINT_PTR id_ = 0;
    std::function<bool()> tick_;
};

} // namespace qf::test
