// The skinned window frame with the program's default skin: what skinning changes on a
// window and that switching off gives all of it back, which windows are skinned, the caption
// buttons, the hit test, a maximised window's frame, and the system's own frame code.
#include <gtest/gtest.h>

#include <shlobj.h>

#include <string>
#include <vector>

#include "skin/layout/frame_hit_test.h"
#include "skin/paint/frame_platform.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/win_skin_menu.h"
#include "skin_form_support.h"
#include "skin_test_support.h"
#include "toolkit/prompts.h"

namespace qf::test {
namespace {

using skin::TWinSkinForm;

COLORREF SkinFace(const skin::TSkinData& data) {
    return static_cast<COLORREF>(
        skin::ResolveColour(data.Definition().backgroundBrushColour, data.Metrics()) & 0xFFFFFFu);
}

struct RestoreCase {
    const char* name;
    FrameWindowOptions options;
    bool menuPainter;  // a menu bar factory is installed
    bool ownRegion;    // the window has a region of its own before skinning
    bool frameSkinned; // expected
};

TEST_F(FrameTest, SkinningChangesTheFrameAndSwitchingOffGivesEverythingBack) {
    FrameWindowOptions sizeable;
    FrameWindowOptions dialogLike;
    dialogLike.style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    dialogLike.exStyle = WS_EX_DLGMODALFRAME;
    FrameWindowOptions withMenu;
    withMenu.menu = true;
    FrameWindowOptions noCaption;
    noCaption.style = WS_POPUP | WS_THICKFRAME;
    const RestoreCase cases[] = {
        {"sizeable", sizeable, false, false, true},
        {"dialog frame", dialogLike, false, false, true},
        {"own region", sizeable, false, true, true},
        // Without the drawn menu bar a window with a menu keeps its own frame and menu.
        {"native menu, no menu bar", withMenu, false, false, false},
        {"native menu with the drawn menu bar", withMenu, true, false, true},
        {"no caption", noCaption, false, false, true},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.menuPainter) skin::SetFrameMenuBarFactory({});
        FrameTestWindow window(c.options);
        const HWND hwnd = window.Hwnd();
        if (c.ownRegion) SetWindowRgn(hwnd, CreateEllipticRgn(0, 0, 300, 200), TRUE);
        Pump();
        const WindowSnapshot before = Snapshot(hwnd);

        SwitchOn();
        TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->Started());
        EXPECT_EQ(SendMessageW(hwnd, skin::kSkinnedQueryMessage, 0, 0), 1);
        EXPECT_EQ(form->FrameSkinning(), c.frameSkinned);
        const WindowSnapshot skinned = Snapshot(hwnd);
        EXPECT_NE(skinned.proc, before.proc);
        EXPECT_EQ(skinned.client.cx, before.client.cx) << "the client area keeps its size";
        EXPECT_EQ(skinned.client.cy, before.client.cy) << "the client area keeps its size";
        EXPECT_EQ(skinned.erased, SkinFace(*data));
        const bool captioned = form->Facts().frameKind != skin::FrameKind::NoCaption;
        if (c.frameSkinned && captioned) {
            // The default skin's border pieces are transparent: the window is shaped.
            EXPECT_TRUE(skinned.hasRegion);
            EXPECT_EQ(skinned.menu, nullptr);
            RECT client{};
            GetClientRect(hwnd, &client);
            MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&client), 2);
            const skin::BorderMetrics& b = form->Metrics().border;
            EXPECT_EQ(client.left - skinned.window.left, b.left);
            EXPECT_EQ(client.top - skinned.window.top, b.top + form->Metrics().menuBarHeight);
            EXPECT_EQ(skinned.window.right - client.right, b.right);
            EXPECT_EQ(skinned.window.bottom - client.bottom, b.bottom);
        } else {
            EXPECT_EQ(skinned.menu, before.menu);
            EXPECT_TRUE(EqualRect(&skinned.window, &before.window));
        }

        SwitchOff();
        EXPECT_EQ(TWinSkinForm::FromHwnd(hwnd), nullptr);
        EXPECT_EQ(SendMessageW(hwnd, skin::kSkinnedQueryMessage, 0, 0), 0);
        ExpectSameWindow(before, Snapshot(hwnd));
        skin::InstallWinSkinMenus();
    }
}

TEST_F(FrameTest, AFormWithTag99StaysUnskinned) {
    FrameWindowOptions options;
    options.tag = 99;
    FrameTestWindow kept(options);
    FrameTestWindow other;
    Pump();
    const WindowSnapshot before = Snapshot(kept.Hwnd());
    SwitchOn();
    SetForegroundWindow(kept.Hwnd()); // activation does not skin it either
    Pump();
    EXPECT_EQ(TWinSkinForm::FromHwnd(kept.Hwnd()), nullptr);
    EXPECT_NE(TWinSkinForm::FromHwnd(other.Hwnd()), nullptr);
    const WindowSnapshot now = Snapshot(kept.Hwnd());
    EXPECT_EQ(now.proc, before.proc);
    EXPECT_FALSE(now.hasRegion);
}

// What a dialog looked like while it was up.
struct DialogSeen {
    bool found = false;
    bool skinned = false;
    bool started = false;
    bool frameSkinning = false;
    skin::FrameKind frameKind = skin::FrameKind::Sizeable;
    RECT window{};
    RECT client{};
    skin::BorderMetrics border;
    bool hasRegion = false;
    int needWidth = 0; // what the caption text needs
    RECT firstChild{};
    bool ownerActive = true;
};

// Waits for a dialog of this thread to be skinned and started, looks at it, then closes it
// with `closeCommand`.
RepeatingTimer WatchDialog(DialogSeen& seen, WPARAM closeCommand) {
    return RepeatingTimer(50, [&seen, closeCommand, ticks = 0]() mutable {
        const HWND box = FindThreadDialog();
        if (!box) return ++ticks < 200;
        TWinSkinForm* form = TWinSkinForm::FromHwnd(box);
        if ((!form || !form->Started()) && ++ticks < 60) return true;
        seen.found = true;
        seen.skinned = form != nullptr;
        if (form) {
            seen.started = form->Started();
            seen.frameSkinning = form->FrameSkinning();
            seen.frameKind = form->Facts().frameKind;
            seen.border = form->Metrics().border;
            const skin::TDataSkinTitle& title = form->SkinData()->Definition().title;
            seen.needWidth = title.margins.left + form->CaptionExtent().cx + title.margins.right;
        }
        GetWindowRect(box, &seen.window);
        GetClientRect(box, &seen.client);
        MapWindowPoints(box, nullptr, reinterpret_cast<POINT*>(&seen.client), 2);
        WindowRegionRects(box, &seen.hasRegion);
        if (HWND child = GetWindow(box, GW_CHILD)) GetWindowRect(child, &seen.firstChild);
        if (TWinSkinForm* owner = TWinSkinForm::FromHwnd(GetWindow(box, GW_OWNER)))
            seen.ownerActive = owner->Active();
        PostMessageW(box, WM_COMMAND, closeCommand, 0);
        return false;
    });
}

void ExpectSkinnedDialog(const DialogSeen& seen) {
    ASSERT_TRUE(seen.found) << "no dialog came up";
    ASSERT_TRUE(seen.skinned);
    EXPECT_TRUE(seen.started);
    EXPECT_TRUE(seen.frameSkinning);
    EXPECT_EQ(seen.frameKind, skin::FrameKind::Dialog);
    EXPECT_EQ(seen.client.left - seen.window.left, seen.border.left);
    EXPECT_EQ(seen.client.top - seen.window.top, seen.border.top);
    EXPECT_EQ(seen.window.right - seen.client.right, seen.border.right);
    EXPECT_EQ(seen.window.bottom - seen.client.bottom, seen.border.bottom);
    EXPECT_TRUE(seen.hasRegion);
}

TEST_F(FrameTest, AMessageBoxIsSkinnedAndWidenedForALongCaption) {
    FrameTestWindow owner;
    Pump();
    SwitchOn();
    DialogSeen seen;
    {
        auto watch = WatchDialog(seen, IDOK);
        // A caption far wider than its text: the skinned box grows to show it.
        MessageBoxW(owner.Hwnd(), L"短",
                    L"岚舟快速打开文件夹2.1 — 一个比消息本身宽得多的标题，用来检查加宽", MB_OK);
    }
    ExpectSkinnedDialog(seen);
    EXPECT_GE(seen.window.right - seen.window.left, seen.needWidth);
    EXPECT_FALSE(seen.ownerActive) << "the owner of a modal box shows inactive";
}

TEST_F(FrameTest, TheFolderPickerIsSkinned) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    FrameTestWindow owner;
    Pump();
    SwitchOn();
    DialogSeen seen;
    {
        auto watch = WatchDialog(seen, IDCANCEL);
        tk::SystemPrompts::Instance().BrowseForFolder(nullptr, L"选择文件夹", L"");
    }
    ExpectSkinnedDialog(seen);
    CoUninitialize();
}

void ClickButton(HWND hwnd, int action) {
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form, nullptr);
    const skin::FrameLayout layout = form->Layout();
    const skin::CaptionButtonLayout* button = FindButton(layout, action);
    ASSERT_NE(button, nullptr) << "no visible button for action " << action;
    const POINT p = ScreenCentre(hwnd, button->rect);
    const LPARAM lp = MAKELPARAM(p.x, p.y);
    // The system never sees a button of its own there.
    EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, lp), HTCAPTION);
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, lp);
    EXPECT_EQ(GetCapture(), hwnd) << "a pressed button holds the mouse";
    SendMessageW(hwnd, WM_NCLBUTTONUP, HTCAPTION, lp);
    EXPECT_NE(GetCapture(), hwnd);
    Pump(50);
}

TEST_F(FrameTest, CaptionButtonsMinimiseMaximiseRestoreAndClose) {
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    Pump();
    SwitchOn();
    RECT client{};
    GetClientRect(hwnd, &client);

    ClickButton(hwnd, skin::kActionMinimise);
    EXPECT_TRUE(IsIconic(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
    SetForegroundWindow(hwnd);
    Pump(50);
    EXPECT_FALSE(IsIconic(hwnd));

    ClickButton(hwnd, skin::kActionMaximise);
    ASSERT_TRUE(IsZoomed(hwnd));
    {
        // The caption starts at the top of the work area and the client fills the rest.
        TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
        RECT bounds{};
        GetWindowRect(hwnd, &bounds);
        const RECT work = skin::WorkAreaNear(bounds);
        RECT c{};
        GetClientRect(hwnd, &c);
        MapWindowPoints(hwnd, nullptr, reinterpret_cast<POINT*>(&c), 2);
        EXPECT_EQ(c.top, work.top + form->Metrics().border.top);
        EXPECT_EQ(c.left, work.left);
        EXPECT_EQ(c.right, work.right);
        EXPECT_EQ(c.bottom, work.bottom);
        // Dragging the caption of a maximised window moves nothing.
        const skin::FrameLayout layout = form->Layout();
        EXPECT_EQ(skin::NcButtonDownCode(HTCAPTION, layout.maximised, true), HTMENU);
        // The restore button shows instead of the maximise button.
        ASSERT_NE(FindButton(layout, skin::kActionMaximise), nullptr);
        EXPECT_EQ(FindButton(layout, skin::kActionMaximise)->button->visibility, 1);
    }

    ClickButton(hwnd, skin::kActionMaximise); // the restore button, at the same place
    EXPECT_FALSE(IsZoomed(hwnd));
    RECT after{};
    GetClientRect(hwnd, &after);
    EXPECT_EQ(after.right, client.right);
    EXPECT_EQ(after.bottom, client.bottom);

    ClickButton(hwnd, skin::kActionClose);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(FrameTest, APressIsCalledOffWhenTheMouseIsLetGoElsewhere) {
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    Pump();
    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    const std::optional<skin::Rect> close = ButtonRect(hwnd, skin::kActionClose);
    ASSERT_TRUE(close);
    const POINT p = ScreenCentre(hwnd, *close);
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(p.x, p.y));
    SendMessageW(hwnd, WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(p.x - 200, p.y));
    Pump(50);
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(form->HotObject(), nullptr);
}

TEST_F(FrameTest, HitTestFollowsTheSkinsFrame) {
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    Pump();
    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    const skin::FrameLayout l = form->Layout();
    const skin::BorderMetrics& b = l.metrics.border;
    RECT w{};
    GetWindowRect(hwnd, &w);
    struct Probe {
        int x, y;
        LRESULT code;
    };
    const Probe probes[] = {
        {l.width / 2, b.top / 2 + 4, HTCAPTION},
        {l.width / 2, 1, HTTOP},
        {1, l.height / 2, HTLEFT},
        {l.width - 1, l.height / 2, HTRIGHT},
        {l.width / 2, l.height - 1, HTBOTTOM},
        {l.width - 1, l.height - 1, HTBOTTOMRIGHT},
        {l.width / 2, l.height / 2, HTCLIENT},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(w.left + p.x, w.top + p.y)),
                  p.code)
            << "at " << p.x << "," << p.y;
    // The private protocol.
    EXPECT_EQ(SendMessageW(hwnd, skin::kProtocolQueryMessage, 0, skin::kProtocolValue),
              skin::kProtocolValue);
    EXPECT_EQ(SendMessageW(hwnd, skin::kProtocolQueryMessage, 0, 0), 1);
}

// Compares the screen with the frame the skinner composed last, on a grid of points of the
// caption strip: where the picture is magenta the window's shape must let the desktop show,
// elsewhere the screen must show the picture. Returns how many points differ; `compared`
// counts the points looked at.
int CaptionDifferences(HWND hwnd, int* compared, std::string* first = nullptr) {
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    const skin::PixelBuffer& frame = form->LastFrame();
    const skin::FrameLayout l = form->Layout();
    RECT window{};
    GetWindowRect(hwnd, &window);
    HDC screen = GetDC(nullptr);
    int differ = 0;
    *compared = 0;
    for (int y = 1; y < l.caption.bottom; y += 2)
        for (int x = 1; x < l.width - 1; x += 5) {
            const COLORREF shown = GetPixel(screen, window.left + x, window.top + y);
            if (shown == CLR_INVALID || !frame.Contains(x, y)) continue;
            ++*compared;
            const skin::Pixel composed = frame.At(x, y);
            const bool cut = skin::SameRgb(composed, skin::kMagentaPixel);
            const bool wrong =
                cut ? shown == RGB(255, 0, 255) : shown != skin::ColourFromPixel(composed);
            if (wrong && differ++ == 0 && first)
                *first = std::to_string(x) + "," + std::to_string(y) + ": shown " +
                         std::to_string(shown) + ", composed " +
                         std::to_string(skin::ColourFromPixel(composed));
        }
    ReleaseDC(nullptr, screen);
    return differ;
}

TEST_F(FrameTest, TheSystemsFrameCodeNeverDrawsOverTheSkin) {
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    SetForegroundWindow(hwnd);
    Pump();
    SwitchOn();
    Pump(50);
    int compared = 0;
    const auto check = [&](const char* after) {
        Pump();
        std::string first;
        EXPECT_EQ(CaptionDifferences(hwnd, &compared, &first), 0)
            << "after " << after << ": " << first;
        EXPECT_GT(compared, 100) << "after " << after;
    };
    check("skinning");
    SetWindowTextW(hwnd, L"新的标题");
    check("WM_SETTEXT");
    HICON icon = LoadIconW(nullptr, IDI_WARNING);
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    check("WM_SETICON");
    SendMessageW(hwnd, WM_NCACTIVATE, FALSE, 0);
    check("WM_NCACTIVATE");
    EXPECT_FALSE(TWinSkinForm::FromHwnd(hwnd)->Active());
    SendMessageW(hwnd, WM_NCACTIVATE, TRUE, 0);
    EXPECT_EQ(SendMessageW(hwnd, skin::kThemedCaptionMessage, 0, 0), 0);
    EXPECT_EQ(SendMessageW(hwnd, skin::kThemedFrameMessage, 0, 0), 0);
    check("the themed caption messages");
    HMENU system = GetSystemMenu(hwnd, FALSE);
    EnableMenuItem(system, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    check("a change of the window menu");
    EnableMenuItem(system, SC_CLOSE, MF_BYCOMMAND | MF_ENABLED);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    check("a frame redraw");
    // A press on a button: the system neither tracks nor draws a button of its own.
    const std::optional<skin::Rect> minimise = ButtonRect(hwnd, skin::kActionMinimise);
    ASSERT_TRUE(minimise);
    const POINT p = ScreenCentre(hwnd, *minimise);
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(p.x, p.y));
    check("a press on a caption button");
    SendMessageW(hwnd, WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(p.x, p.y + 400));
    check("the press called off");
    EXPECT_FALSE(IsIconic(hwnd));
    SendMessageW(hwnd, WM_SETTINGCHANGE, SPI_SETNONCLIENTMETRICS, 0);
    check("a change of the system's metrics");
    SendMessageW(hwnd, WM_SYSCOLORCHANGE, 0, 0);
    SendMessageW(hwnd, WM_THEMECHANGED, 0, 0);
    check("a change of colours and theme");
}

// The frame of a right-to-left window is painted unmirrored and its shape is handed over
// mirrored, as the system mirrors such a window's region. (Wine 8 clips the window's DC
// with a region mirrored otherwise than its shape, so only a symmetric skin, as the
// program's is, can be checked against the screen here.)
TEST_F(FrameTest, ARightToLeftWindowIsShapedAsItIsPainted) {
    FrameWindowOptions options;
    options.exStyle = WS_EX_LAYOUTRTL | WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
    FrameTestWindow window(options);
    const HWND hwnd = window.Hwnd();
    SetForegroundWindow(hwnd);
    Pump();
    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Facts().rightToLeft);
    EXPECT_NE(form->Layout().text.drawTextFlags & DT_RTLREADING, 0u);
    int compared = 0;
    std::string first;
    EXPECT_EQ(CaptionDifferences(hwnd, &compared, &first), 0) << first;
    EXPECT_GT(compared, 100);
}

TEST_F(FrameTest, SwitchingOffWhileAMenuIsOpenIsHarmless) {
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    const LONG_PTR own = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    SetForegroundWindow(hwnd);
    Pump();
    // Switches off from inside the menu's loop, then closes the menu.
    const auto switchOffThenClose = [this]() {
        return RepeatingTimer(60, [this, step = 0]() mutable {
            if (step++ == 0) {
                data->SetActive(false);
                Manager().OnTimer();
                return true;
            }
            EndMenu();
            return false;
        });
    };

    // A popup menu of the window's own.
    SwitchOn();
    ASSERT_NE(TWinSkinForm::FromHwnd(hwnd), nullptr);
    HMENU popup = CreatePopupMenu();
    AppendMenuW(popup, MF_STRING, 100, L"项目");
    {
        auto timer = switchOffThenClose();
        TrackPopupMenu(popup, TPM_RETURNCMD, 100, 100, 0, hwnd, nullptr);
    }
    DestroyMenu(popup);
    EXPECT_EQ(TWinSkinForm::FromHwnd(hwnd), nullptr);
    // The popup menu's skinner subclassed the window above the frame's while the menu was
    // open; once it has gone, the next message gives the window its own procedure back.
    SendMessageW(hwnd, WM_NULL, 0, 0);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), own);

    // The window menu, opened by the skinner itself: its handler is still running when the
    // skinner is let go.
    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form, nullptr);
    const POINT caption = ScreenCentre(hwnd, form->Layout().caption);
    {
        auto timer = switchOffThenClose();
        SendMessageW(hwnd, WM_NCRBUTTONDOWN, HTCAPTION, MAKELPARAM(caption.x, caption.y));
    }
    Pump(50);
    EXPECT_EQ(TWinSkinForm::FromHwnd(hwnd), nullptr);
    SendMessageW(hwnd, WM_NULL, 0, 0);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), own);
    EXPECT_TRUE(IsWindow(hwnd));
    // The window goes on as before.
    SetWindowTextW(hwnd, L"之后");
    RedrawWindow(hwnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    SwitchOn();
    EXPECT_NE(TWinSkinForm::FromHwnd(hwnd), nullptr);
}

TEST_F(FrameTest, ASkinChangeRebuildsTheFrameAndKeepsTheClientArea) {
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    Pump();
    SwitchOn();
    RECT before{};
    GetClientRect(hwnd, &before);
    // A plain skin without transparent pieces: borders of other sizes, no shape.
    TempFile plain(
        L"plain.skn",
        MakeSkinFile("[Personality]\r\nLeft=l.bmp\r\nRight=l.bmp\r\nBottom=l.bmp\r\n"
                     "Top=t.bmp\r\nLeftTrans=0\r\nRightTrans=0\r\nTopTrans=0\r\n"
                     "BottomTrans=0\r\n",
                     {{"l.bmp", SolidBmp(7, 7, 0x808080)}, {"t.bmp", SolidBmp(20, 22, 0x3366AA)}}));
    data->SetSkinFile(plain.Path());
    ASSERT_FALSE(data->SkinNotReady());
    Manager().OnTimer(); // action 3: skin changed
    Pump();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Metrics().border.left, 7);
    EXPECT_EQ(form->Metrics().border.top, 22);
    RECT after{};
    GetClientRect(hwnd, &after);
    EXPECT_EQ(after.right, before.right);
    EXPECT_EQ(after.bottom, before.bottom);
    // Without transparent pieces the region is the plain window rectangle.
    bool hasRegion = false;
    const std::vector<RECT> region = WindowRegionRects(hwnd, &hasRegion);
    RECT w{};
    GetWindowRect(hwnd, &w);
    ASSERT_EQ(region.size(), 1u);
    EXPECT_EQ(region[0].right - region[0].left, w.right - w.left);
    EXPECT_EQ(region[0].bottom - region[0].top, w.bottom - w.top);
}

// A skin whose background is the system's button face follows the system when it changes.
TEST_F(FrameTest, TheBackgroundFollowsASystemColourChange) {
    TempFile plain(L"plain.skn", MakeSkinFile("[Personality]\r\nTop=t.bmp\r\n",
                                              {{"t.bmp", SolidBmp(20, 22, 0x3366AA)}}));
    data->SetSkinFile(plain.Path());
    ASSERT_FALSE(data->SkinNotReady());
    FrameTestWindow window;
    Pump();
    SwitchOn();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    ASSERT_EQ(ErasedColour(window.Hwnd()), face);

    const int element = COLOR_BTNFACE;
    const COLORREF changed = RGB(12, 140, 60);
    ASSERT_TRUE(SetSysColors(1, &element, &changed));
    Pump(50);
    EXPECT_EQ(ErasedColour(window.Hwnd()), changed);
    SetSysColors(1, &element, &face);
    Pump(50);
    EXPECT_EQ(ErasedColour(window.Hwnd()), face);
}

TEST_F(FrameTest, OnlyTheActiveWindowShowsAnActiveCaption) {
    FrameTestWindow first;
    FrameWindowOptions options;
    options.x = 420;
    FrameTestWindow second(options); // shown last: the active one
    Pump();
    SwitchOn();
    ASSERT_NE(TWinSkinForm::FromHwnd(first.Hwnd()), nullptr);
    EXPECT_FALSE(TWinSkinForm::FromHwnd(first.Hwnd())->Active());
    EXPECT_TRUE(TWinSkinForm::FromHwnd(second.Hwnd())->Active());
    SetForegroundWindow(first.Hwnd());
    Pump();
    EXPECT_TRUE(TWinSkinForm::FromHwnd(first.Hwnd())->Active());
    EXPECT_FALSE(TWinSkinForm::FromHwnd(second.Hwnd())->Active());
}

TEST_F(FrameTest, ACaptionButtonShowsItsHintWhileTheMouseRestsOnIt) {
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    SetForegroundWindow(hwnd);
    Pump();
    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    const std::optional<skin::Rect> close = ButtonRect(hwnd, skin::kActionClose);
    ASSERT_TRUE(close);
    const POINT p = ScreenCentre(hwnd, *close);
    SetCursorPos(p.x, p.y);
    SendMessageW(hwnd, WM_NCMOUSEMOVE, HTCAPTION, MAKELPARAM(p.x, p.y));
    ASSERT_NE(form->HotObject(), nullptr);
    EXPECT_EQ(form->HotObject()->state, skin::ButtonState::Hot);
    Pump(2 * skin::kHintPause + 300);
    EXPECT_TRUE(data->CaptionHintShowing());
    EXPECT_EQ(data->CaptionHint().Text(), L"Close");
    // The mouse leaves: the button is reset and the hint goes.
    SetCursorPos(p.x - 150, p.y + 150);
    Pump(400);
    EXPECT_EQ(form->HotObject(), nullptr);
    EXPECT_FALSE(data->CaptionHintShowing());
}

// A modeless standard dialog with a caption much wider than itself, and one static control.
HWND MakeNarrowDialog() {
    std::vector<WORD> t; // the in-memory template, field after field
    const auto dword = [&t](DWORD v) {
        t.push_back(LOWORD(v));
        t.push_back(HIWORD(v));
    };
    const auto text = [&t](const wchar_t* s) {
        for (; *s; ++s)
            t.push_back(static_cast<WORD>(*s));
        t.push_back(0);
    };
    dword(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT);
    dword(0);
    t.push_back(1); // one control
    for (WORD v : {10, 10, 60, 40})
        t.push_back(v);
    t.push_back(0); // no menu
    t.push_back(0); // the standard dialog class
    text(L"一个比对话框本身宽得多的标题文字");
    t.push_back(9);
    text(L"MS Shell Dlg");
    if (t.size() % 2) t.push_back(0); // controls start on a DWORD boundary
    dword(WS_CHILD | WS_VISIBLE);
    dword(0);
    for (WORD v : {5, 5, 40, 10})
        t.push_back(v);
    t.push_back(100); // the control's identifier
    t.push_back(0xFFFF);
    t.push_back(0x0082); // static
    text(L"短");
    t.push_back(0); // no creation data
    return CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), reinterpret_cast<const DLGTEMPLATE*>(t.data()), nullptr,
        [](HWND, UINT msg, WPARAM, LPARAM) -> INT_PTR { return msg == WM_INITDIALOG; }, 0);
}

TEST_F(FrameTest, AWidenedDialogGetsItsSizeAndItsControlsPlacesBack) {
    FrameTestWindow other;
    const HWND dialog = MakeNarrowDialog();
    ASSERT_NE(dialog, nullptr);
    ShowWindow(dialog, SW_SHOW);
    SetForegroundWindow(other.Hwnd());
    Pump();
    const WindowSnapshot before = Snapshot(dialog);
    RECT control{};
    GetWindowRect(GetDlgItem(dialog, 100), &control);
    POINT inClient{control.left, control.top};
    ScreenToClient(dialog, &inClient);

    SwitchOn();
    SetForegroundWindow(dialog); // standard dialogs are skinned as they are activated
    Pump();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(dialog);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->Started());
    RECT wide{}, moved{};
    GetWindowRect(dialog, &wide);
    GetWindowRect(GetDlgItem(dialog, 100), &moved);
    const skin::TDataSkinTitle& title = data->Definition().title;
    const int need = title.margins.left + form->CaptionExtent().cx + title.margins.right;
    EXPECT_EQ(wide.right - wide.left, need);
    const int shift =
        (need - (before.client.cx + form->Metrics().border.left + form->Metrics().border.right)) /
        2;
    EXPECT_GT(shift, 0);
    // The control keeps its place in the client area, moved right by the shift.
    EXPECT_EQ(moved.left - (wide.left + form->Metrics().border.left), inClient.x + shift);

    SwitchOff();
    ExpectSameWindow(before, Snapshot(dialog));
    RECT back{};
    GetWindowRect(GetDlgItem(dialog, 100), &back);
    EXPECT_TRUE(EqualRect(&back, &control));
    DestroyWindow(dialog);
}

TEST_F(FrameTest, CustomButtonsAskTheWindowAndPostTheirAction) {
    // A button of the window's own (action 42), and one shown only when the window says so.
    TempFile custom(L"custom.skn",
                    MakeSkinFile("[Personality]\r\nTop=top.bmp\r\nTopTrans=0\r\n"
                                 "[Button.Own]\r\nAction=42\r\nAlign=1\r\nXcoord=40\r\n"
                                 "Ycoord=2\r\nFrame=1\r\nButtonImage=b.bmp\r\n"
                                 "[Button.Asked]\r\nAction=43\r\nAlign=1\r\nXcoord=80\r\n"
                                 "Ycoord=2\r\nVisibility=1500\r\nFrame=1\r\nButtonImage=b.bmp\r\n",
                                 {{"top.bmp", SolidBmp(20, 24, 0x3366AA)},
                                  {"b.bmp", SolidBmp(16, 16, 0xCC3333)}}));
    data->SetSkinFile(custom.Path());
    ASSERT_FALSE(data->SkinNotReady());
    FrameTestWindow window;
    const HWND hwnd = window.Hwnd();
    Pump();
    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(ButtonRect(hwnd, 43)) << "the window did not ask for it";
    window.askAnswer = 1;
    EXPECT_TRUE(ButtonRect(hwnd, 43));

    const std::optional<skin::Rect> own = ButtonRect(hwnd, 42);
    ASSERT_TRUE(own);
    const POINT p = ScreenCentre(hwnd, *own);
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(p.x, p.y));
    SendMessageW(hwnd, WM_NCLBUTTONUP, HTCAPTION, MAKELPARAM(p.x, p.y));
    Pump();
    EXPECT_EQ(window.customActions, std::vector<WPARAM>{42});
}

} // namespace
} // namespace qf::test
