// The main window's start-up, layout and list box, driven in-process.
#include "app/form_test_support.h"
#include "tray/single_instance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace qf::test {
namespace {

using Strings = std::vector<std::wstring>;

TEST(MainWindowStart, LoadsTheXpSampleAndItsMirror) {
    FormFixture f;
    f.Start();
    EXPECT_TRUE(f.prompts.messages.empty());
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", L"C:\\windows", L"我的电脑"}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"C:\\", L"windows", L"我的电脑"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(SendMessageW(f.form->CheckListBox1.Hwnd(), LB_GETITEMDATA, i, 0), 0);

    const WindowState& s = f.form->State();
    EXPECT_EQ(s.firstMirrorIndex, 6);
    EXPECT_EQ(tk::MenuPositionOf(f.Tray(), f.form->MenuId("lastmenu")), 5);
    EXPECT_EQ(s.currentListFile, f.folder.Path() + L"\\样例文件夹\\winxp.txt");
    EXPECT_EQ(s.saveFile, s.currentListFile);
    EXPECT_EQ(s.settingsFile, f.folder.Path() + L"\\set");
    EXPECT_EQ(s.soundFolder, f.folder.Path() + L"\\音效");
    EXPECT_EQ(s.trayRowsPerColumn, (GetSystemMetrics(SM_CYSCREEN) - 16) / 20);
    EXPECT_FALSE(s.layoutSuspended);
    EXPECT_FALSE(s.starting);
    EXPECT_EQ(f.form->CheckListBox1.Selected(), -1);
}

TEST(MainWindowStart, MissingSampleShowsTheErrorOnceAndLeavesTheListEmpty) {
    FormFixture f(/*withSamples=*/false);
    f.Start();
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(f.prompts.messages[0].text.empty());
    EXPECT_EQ(f.form->CheckListBox1.Count(), 0);
    EXPECT_TRUE(f.MirrorCaptions().empty()); // the placeholder's item is gone too
    EXPECT_TRUE(IsWindow(f.form->Hwnd()));
    // A missing file keeps its name as the save file: saving creates it.
    f.form->menusaveClick();
    EXPECT_EQ(ReadBytes(f.form->State().sampleXp), "");
}

TEST(MainWindowStart, MenusAreCompleteAndInOrder) {
    FormFixture f;
    f.Start();
    HMENU bar = f.form->MainMenu1();
    Strings top;
    for (int i = 0; i < GetMenuItemCount(bar); ++i)
        top.push_back(tk::MenuCaptionAt(bar, i));
    EXPECT_EQ(top, (Strings{L"  文件  ", L"编辑  ", L"设置  ", L"其他  ", L"系统操作  ", L"帮助  ",
                            L"友情链接"}));
    for (const char* name :
         {"menuopen", "menusave", "menulincun", "mu_quanze", "N42", "w1", "N22", "menutop",
          "xiansituopan", "cakanqidong", "N87", "xisikuozanmin", "readme", "N96", "my1"})
        EXPECT_NE(f.form->MenuId(name), 0u) << name;
    EXPECT_TRUE(tk::IsMenuChecked(bar, f.form->MenuId("xiansituopan")));
    EXPECT_FALSE(tk::IsMenuChecked(bar, f.form->MenuId("menutop")));
    EXPECT_EQ(GetMenuItemCount(f.form->PopupMenu1()), 8);
}

TEST(MainWindowLayout, ListAndSidePanelFollowTheWindow) {
    FormFixture f;
    f.Start();
    HWND w = f.form->Hwnd();
    auto height = [](HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        return static_cast<int>(r.bottom - r.top);
    };
    auto left = [](HWND h) {
        RECT r;
        GetWindowRect(h, &r);
        return static_cast<int>(r.left);
    };
    HWND panel1 = GetParent(f.form->CheckListBox1.Hwnd());
    HWND panel4 = GetParent(f.form->BitBtn1.Hwnd());
    HWND panel2 = GetParent(GetParent(f.form->Button2.Hwnd()));

    RECT before;
    GetWindowRect(w, &before);
    int memoBefore = f.form->Memo1.Bounds().right - f.form->Memo1.Bounds().left;
    int panel4Before = left(panel4);
    int newWidth = before.right - before.left + 120;
    SetWindowPos(w, nullptr, 0, 0, newWidth, before.bottom - before.top + 80,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();

    EXPECT_EQ(height(f.form->CheckListBox1.Hwnd()), height(panel1) - height(panel2) - 2);
    EXPECT_EQ(height(panel4), height(f.form->CheckListBox1.Hwnd()));
    EXPECT_EQ(height(panel2), 55);
    int moved = left(panel4) - panel4Before;
    EXPECT_EQ(moved, 120);
    EXPECT_EQ(f.form->BitBtn1.Bounds().left, 8);
    RECT p4;
    GetWindowRect(panel4, &p4);
    MapWindowPoints(HWND_DESKTOP, w, reinterpret_cast<POINT*>(&p4), 2);
    EXPECT_EQ(p4.left, newWidth - 32 - 45 - 5);
    EXPECT_EQ(f.form->Memo1.Bounds().right - f.form->Memo1.Bounds().left - memoBefore, moved);
}

using Bounds = std::vector<std::array<LONG, 4>>;

// The bounds of what the list drew over the window colour in `item`, left of `right`.
RECT DrawnBoxIn(HWND list, RECT item, int right) {
    RECT client;
    GetClientRect(list, &client);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), client.right, -client.bottom, 1, 32, BI_RGB};
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP picture = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(dc, picture);
    SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    COLORREF window = GetSysColor(COLOR_WINDOW);
    const DWORD background =
        (GetRValue(window) << 16) | (GetGValue(window) << 8) | GetBValue(window);
    RECT drawn{right, item.bottom, 0, item.top};
    const auto* pixels = static_cast<const DWORD*>(bits);
    for (int y = item.top; y < item.bottom; ++y)
        for (int x = 0; x < right; ++x)
            if ((pixels[y * client.right + x] & 0xFFFFFF) != background) {
                drawn.left = std::min<LONG>(drawn.left, x);
                drawn.right = std::max<LONG>(drawn.right, x + 1);
                drawn.top = std::min<LONG>(drawn.top, y);
                drawn.bottom = std::max<LONG>(drawn.bottom, y + 1);
            }
    SelectObject(dc, old);
    DeleteObject(picture);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return drawn;
}

// Where the parts of the window stand, each in its parent.
Bounds PartsOf(const TForm1& form) {
    Bounds parts;
    HWND panel3 = GetParent(form.Button2.Hwnd());
    for (HWND part :
         {GetParent(form.CheckListBox1.Hwnd()), form.CheckListBox1.Hwnd(), GetParent(panel3),
          form.Memo1.Hwnd(), panel3, form.Button2.Hwnd(), GetParent(form.BitBtn1.Hwnd())}) {
        RECT r;
        GetWindowRect(part, &r);
        MapWindowPoints(HWND_DESKTOP, GetParent(part), reinterpret_cast<POINT*>(&r), 2);
        parts.push_back({r.left, r.top, r.right, r.bottom});
    }
    return parts;
}

int WidthOf(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return r.right;
}

int WidthOf(const tk::Control& control) {
    RECT r = control.Bounds();
    return r.right - r.left;
}

TEST(MainWindowLayout, AWindowMadeTooSmallAndLargeAgainLooksAsBefore) {
    FormFixture f;
    f.Start();
    HWND w = f.form->Hwnd();
    auto resize = [&](int width, int height) {
        SetWindowPos(w, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages();
    };
    resize(800, 600);
    const Bounds large = PartsOf(*f.form);
    EXPECT_EQ(WidthOf(f.form->Memo1), 800 - 233) << "the memo takes the extra width";

    resize(100, 80); // the window keeps a usable size
    RECT small;
    GetWindowRect(w, &small);
    EXPECT_GE(small.right - small.left, 353);
    EXPECT_GE(small.bottom - small.top, 424);
    HWND bar = f.form->ToolBar1.Hwnd();
    RECT lastButton{};
    SendMessageW(bar, TB_GETITEMRECT, SendMessageW(bar, TB_BUTTONCOUNT, 0, 0) - 1,
                 reinterpret_cast<LPARAM>(&lastButton));
    EXPECT_LE(lastButton.right, WidthOf(bar)) << "every tool bar button in view";
    EXPECT_GE(WidthOf(f.form->Memo1), 120);
    EXPECT_GE(f.form->CheckListBox1.Bounds().bottom - f.form->CheckListBox1.Bounds().top, 211);
    RECT panel4;
    GetClientRect(GetParent(f.form->BitBtn3.Hwnd()), &panel4);
    EXPECT_LE(f.form->BitBtn3.Bounds().bottom, panel4.bottom) << "both picture buttons in view";
    EXPECT_LE(f.form->Button2.Bounds().right, WidthOf(GetParent(f.form->Button2.Hwnd())))
        << "清除 in view";

    resize(800, 600);
    EXPECT_EQ(PartsOf(*f.form), large);
}

TEST(CheckListBox1, ClickOnTheBoxAndSpaceToggleTheCheck) {
    FormFixture f;
    f.Start();
    HWND box = f.form->CheckListBox1.Hwnd();
    RECT item;
    SendMessageW(box, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
    LPARAM onBox = MAKELPARAM(item.left + 6, item.top + 8);
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, onBox);
    SendMessageW(box, WM_LBUTTONUP, 0, onBox);
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 1);
    EXPECT_EQ(SendMessageW(box, LB_GETITEMDATA, 1, 0), 1);
    EXPECT_TRUE(f.form->List().At(1).checked);

    // A click on the text selects without toggling; space toggles the selection.
    LPARAM onText = MAKELPARAM(item.left + 80, item.top + 8);
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, onText);
    SendMessageW(box, WM_LBUTTONUP, 0, onText);
    EXPECT_TRUE(f.form->List().At(1).checked);
    SendMessageW(box, WM_CHAR, L' ', 0);
    EXPECT_EQ(SendMessageW(box, LB_GETITEMDATA, 1, 0), 0);
    EXPECT_FALSE(f.form->List().At(1).checked);
}

// However the window went away and came back, the control that had the focus has it again.
TEST(MainWindowFocus, ComesBackToTheControlThatHadIt) {
    FormFixture f;
    f.Start();
    f.ShowFromTheTray();
    HWND w = f.form->Hwnd();
    EXPECT_EQ(GetFocus(), f.form->CheckListBox1.Hwnd()) << "the list at first";

    WNDCLASSW plain{};
    plain.lpfnWndProc = DefWindowProcW;
    plain.hInstance = GetModuleHandleW(nullptr);
    plain.lpszClassName = L"QfOtherWindow";
    RegisterClassW(&plain);
    HWND other = CreateWindowExW(0, plain.lpszClassName, L"other", WS_OVERLAPPEDWINDOW, 0, 0, 200,
                                 100, nullptr, nullptr, plain.hInstance, nullptr);
    ASSERT_NE(other, nullptr);
    TCnTrayIcon& tray = *f.form->CnTrayIcon1;
    struct Way {
        const char* name;
        std::function<void()> leave, comeBack;
    } ways[] = {
        {"the tray icon", [&] { f.form->CnTrayIcon1Click(); }, [&] { f.form->CnTrayIcon1Click(); }},
        {"a second start", [&] { tray.HideApplication(); },
         [&] { SendMessageW(w, SingleInstance::ShowRunningMessage(), 0, 0); }},
        {"another window",
         [&] {
             ShowWindow(other, SW_SHOW);
             SetForegroundWindow(other);
         },
         [&] { SetForegroundWindow(w); }},
        {"the task bar",
         [&] {
             f.form->xiansituopanClick(); // the icon off: the window minimises to the task bar
             SendMessageW(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
         },
         [&] { SendMessageW(w, WM_SYSCOMMAND, SC_RESTORE, 0); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        SetFocus(f.form->Memo1.Hwnd());
        way.leave();
        PumpAsTheProgram(100);
        ASSERT_TRUE(IsIconic(w) || GetForegroundWindow() != w) << "it went";
        way.comeBack();
        PumpAsTheProgram(100);
        ASSERT_TRUE(IsWindowVisible(w) && !IsIconic(w));
        EXPECT_EQ(GetFocus(), f.form->Memo1.Hwnd());
    }
    DestroyWindow(other);
}

// The rows of a list in a large font are as high as the text, the check box grows with it and
// stays in the middle of its row, and a click on any part of it checks the entry.
TEST(CheckListBox1, RowsFollowTheListFontAtStartAndFromTheFontDialog) {
    const int dpi = [] {
        HDC screen = GetDC(nullptr);
        int d = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
        return d;
    }();
    const std::string songti = "\xCB\xCE\xCC\xE5";
    struct Case {
        const char* name;
        int points;
        bool fromDialog;
    } cases[] = {{"the design's font", 0, false},
                 {"28 points in the settings file", 28, false},
                 {"28 points from the font dialog", 28, true},
                 {"9 points from the font dialog", 9, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FormFixture f;
        if (c.points && !c.fromDialog)
            f.folder.Write(L"set", "-1\r\n" + std::to_string(c.points) + "\r\n" + songti +
                                       "\r\n-16777208\r\n");
        f.Start();
        if (c.fromDialog) {
            LOGFONTW font{};
            font.lfHeight = -MulDiv(c.points, dpi, 72);
            lstrcpyW(font.lfFaceName, L"宋体");
            f.prompts.fontAnswer = std::make_pair(font, RGB(0, 0, 0));
            f.form->ClickMenu("N67");
        }
        HWND box = f.form->CheckListBox1.Hwnd();
        auto rowHeight = static_cast<int>(SendMessageW(box, LB_GETITEMHEIGHT, 0, 0));
        HDC dc = GetDC(box);
        HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(box, WM_GETFONT, 0, 0)));
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        SelectObject(dc, old);
        ReleaseDC(box, dc);
        if (c.points == 0 || c.points == 9)
            EXPECT_EQ(rowHeight, 20) << "never lower than the design's rows";
        else
            EXPECT_GE(rowHeight, MulDiv(c.points, dpi, 72)) << "the text fits its row";
        EXPECT_GE(rowHeight, tm.tmHeight);

        // The box as drawn (without the focus rectangle): where the pixels beside the text
        // differ from the window colour.
        SetFocus(f.form->Memo1.Hwnd());
        RECT item{};
        SendMessageW(box, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item));
        const int size = f.form->CheckListBox1.CheckBoxSize();
        RECT drawn = DrawnBoxIn(box, item, 2 + size + 1);
        EXPECT_EQ(drawn.bottom - drawn.top, size);
        EXPECT_LE(std::abs((drawn.top - item.top) - (item.bottom - drawn.bottom)), 1)
            << "in the middle of its row";
        const int em = tm.tmHeight - tm.tmInternalLeading;
        EXPECT_GE(size, std::min(13 * em / 16, rowHeight - 2)) << "as the design's to its font";

        LPARAM onBoxEdge = MAKELPARAM(item.left + 2 + size - 1, item.top + rowHeight / 2);
        SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, onBoxEdge);
        SendMessageW(box, WM_LBUTTONUP, 0, onBoxEdge);
        EXPECT_EQ(f.Checks().front(), 1);
    }
}

} // namespace
} // namespace qf::test
