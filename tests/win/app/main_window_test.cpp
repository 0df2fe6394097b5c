// The main window's start-up, layout and list box, driven in-process.
#include "app/form_test_support.h"

#include <gtest/gtest.h>

#include <array>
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
    EXPECT_GE(small.bottom - small.top, 277);
    HWND bar = f.form->ToolBar1.Hwnd();
    RECT lastButton{};
    SendMessageW(bar, TB_GETITEMRECT, SendMessageW(bar, TB_BUTTONCOUNT, 0, 0) - 1,
                 reinterpret_cast<LPARAM>(&lastButton));
    EXPECT_LE(lastButton.right, WidthOf(bar)) << "every tool bar button in view";
    EXPECT_GE(WidthOf(f.form->Memo1), 120);
    EXPECT_GE(f.form->CheckListBox1.Bounds().bottom - f.form->CheckListBox1.Bounds().top, 64);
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

} // namespace
} // namespace qf::test
