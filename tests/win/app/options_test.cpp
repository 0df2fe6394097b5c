// The settings file, the window options and the tray icon as the main window
// uses them.
#include "app/about_box.h"
#include "app/form_test_support.h"
#include "skin/paint/win_skin_form.h"

#include "toolkit/file_io.h"
#include "tray/tray_columns.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

SIZE WindowSize(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return {r.right - r.left, r.bottom - r.top};
}

TEST(StartupScaling, FollowsTheScreen) {
    struct Case {
        SIZE screen, window;
    } cases[] = {
        {{800, 600}, {691, 525}}, {{640, 480}, {691, 525}},  {{1024, 768}, {884, 672}},
        {{800, 768}, {691, 672}}, {{1024, 480}, {884, 420}},
    };
    for (const auto& c : cases) {
        FormFixture f;
        f.screen = c.screen;
        f.Start();
        SIZE size = WindowSize(f.form->Hwnd());
        EXPECT_EQ(size.cx, c.window.cx) << c.screen.cx << "x" << c.screen.cy;
        EXPECT_EQ(size.cy, c.window.cy) << c.screen.cx << "x" << c.screen.cy;
        EXPECT_EQ(f.form->State().trayRowsPerColumn, (c.screen.cy - 16) / 20);
        if (c.window.cx == 691 && c.window.cy == 525) continue;
        // The layout rule was applied to the new size.
        HWND panel4 = GetParent(f.form->BitBtn1.Hwnd());
        EXPECT_EQ(WindowSize(panel4).cy, WindowSize(f.form->CheckListBox1.Hwnd()).cy);
        EXPECT_EQ(WindowSize(GetParent(f.form->CheckListBox1.Hwnd())).cy, c.window.cy - 92 - 64);
    }
}

std::string Gbk(const wchar_t* text) {
    int n = WideCharToMultiByte(936, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n - 1), '\0');
    WideCharToMultiByte(936, 0, text, -1, out.data(), n, nullptr, nullptr);
    return out;
}

std::wstring ListFontFace(TForm1& form) {
    auto font = reinterpret_cast<HFONT>(SendMessageW(form.CheckListBox1.Hwnd(), WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    GetObjectW(font, sizeof(lf), &lf);
    return lf.lfFaceName;
}

TEST(SettingsFile, WithoutAFileTheStartValuesAreWritten) {
    FormFixture f;
    f.Start();
    EXPECT_TRUE(f.form->State().trayIconWanted);
    EXPECT_EQ(f.form->SaveDialog1.initialFolder, L"c:\\");
    EXPECT_EQ(ListFontFace(*f.form), L"MS Sans Serif");
    f.form->ClickMenu("mu_savesuxin");
    EXPECT_EQ(ReadBytes(f.form->State().settingsFile),
              "-1\r\n14\r\n" + Gbk(L"宋体") + "\r\n-16777208\r\n");
}

TEST(SettingsFile, AppliesTrayFlagFontAndDialogFolders) {
    FormFixture f;
    f.folder.Write(L"set", "0\r\n12\r\nCourier New\r\n16711680\r\n");
    f.Start();
    EXPECT_TRUE(f.prompts.messages.empty());
    EXPECT_FALSE(f.form->State().trayIconWanted);
    EXPECT_EQ(ListFontFace(*f.form), L"Courier New");
    EXPECT_EQ(f.form->SaveDialog1.initialFolder, f.folder.Path() + L"\\我的数据盒");
    EXPECT_EQ(f.form->OpenDialog1.initialFolder, f.folder.Path() + L"\\保存");

    // FormShow turns the icon off, since the file said so.
    f.form->Show();
    PumpMessages();
    EXPECT_FALSE(tk::IsMenuChecked(f.form->MainMenu1(), f.form->MenuId("xiansituopan")));
    EXPECT_FALSE(f.form->CnTrayIcon1->Active());
    f.form->mu_savesuxinClick();
    EXPECT_EQ(ReadBytes(f.form->State().settingsFile), "0\r\n12\r\nCourier New\r\n16711680\r\n");
}

TEST(SettingsFile, AnErrorKeepsTheFontAndTheFolders) {
    const char* bad[] = {"1 \r\n12\r\nx\r\n0\r\n", "\r\n12\r\nx\r\n0\r\n",
                         "0\r\n14abc\r\nx\r\n0\r\n"};
    for (const char* bytes : bad) {
        FormFixture f;
        f.folder.Write(L"set", bytes);
        f.Start();
        ASSERT_EQ(f.prompts.messages.size(), 1u) << bytes;
        EXPECT_EQ(f.prompts.messages[0].text, L"设置文件数据有错，无法读取");
        EXPECT_EQ(f.prompts.messages[0].caption, L"出错");
        EXPECT_EQ(ListFontFace(*f.form), L"MS Sans Serif");
        EXPECT_EQ(f.form->SaveDialog1.initialFolder, L"c:\\");
        EXPECT_EQ(f.form->State().listFontSize, 14);
    }
    // Line 1 read before the error stays read.
    FormFixture g;
    g.folder.Write(L"set", "0\r\n14abc\r\n");
    g.Start();
    EXPECT_FALSE(g.form->State().trayIconWanted);
}

TEST(WindowOptions, AlwaysOnTopToggles) {
    FormFixture f;
    f.Start();
    auto topmost = [&] {
        return (GetWindowLongW(f.form->Hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    };
    f.form->ClickMenu("menutop");
    EXPECT_TRUE(topmost());
    EXPECT_TRUE(tk::IsMenuChecked(f.form->MainMenu1(), f.form->MenuId("menutop")));
    f.form->ClickMenu("menutop");
    EXPECT_FALSE(topmost());
}

TEST(WindowOptions, FontDialogSetsTheListFontAndTheStoredValues) {
    FormFixture f;
    f.Start();
    f.form->ClickMenu("N67"); // cancelled
    ASSERT_EQ(f.prompts.fontRequests.size(), 1u);
    EXPECT_STREQ(f.prompts.fontRequests[0].first.lfFaceName, L"宋体");
    EXPECT_EQ(f.prompts.fontRequests[0].second, GetSysColor(COLOR_WINDOWTEXT));
    EXPECT_EQ(ListFontFace(*f.form), L"MS Sans Serif");

    LOGFONTW chosen = f.prompts.fontRequests[0].first;
    lstrcpyW(chosen.lfFaceName, L"Courier New");
    chosen.lfHeight = -MulDiv(20, GetDeviceCaps(GetDC(nullptr), LOGPIXELSY), 72);
    chosen.lfItalic = TRUE;
    f.prompts.fontAnswer = std::make_pair(chosen, RGB(0, 0, 255));
    f.form->ClickMenu("N67");
    EXPECT_EQ(ListFontFace(*f.form), L"Courier New");
    EXPECT_EQ(f.form->State().listFontName, L"Courier New");
    EXPECT_EQ(f.form->State().listFontSize, 20);
    EXPECT_EQ(f.form->State().listFontColour, 0x00FF0000u);
    EXPECT_FALSE(IsIconic(f.form->Hwnd()));
    f.form->ClickMenu("N67"); // the style chosen last time is preset
    EXPECT_TRUE(f.prompts.fontRequests.back().first.lfItalic);
}

TEST(TrayIcon, MinimiseHidesIntoTheTrayOnlyWhileTheIconIsOn) {
    FormFixture f;
    f.Start();
    HWND w = f.form->Hwnd();
    EXPECT_TRUE(f.form->CnTrayIcon1->Shown());
    // Shown as at start: the first activation minimises, which hides it.
    f.form->Show();
    PumpMessages(200);
    EXPECT_FALSE(IsWindowVisible(w));
    f.form->CnTrayIcon1Click();
    PumpMessages(200);
    EXPECT_TRUE(IsWindowVisible(w));
    EXPECT_FALSE(IsIconic(w));
    SendMessageW(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindowVisible(w));
    f.form->CnTrayIcon1Click();
    PumpMessages();

    f.form->ClickMenu("xiansituopan"); // icon off
    EXPECT_FALSE(f.form->CnTrayIcon1->Shown());
    EXPECT_FALSE(f.form->State().trayIconWanted);
    SendMessageW(w, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(w)); // on the task bar
    EXPECT_TRUE(IsIconic(w));
    f.form->ClickMenu("xiansituopan");
    EXPECT_TRUE(f.form->CnTrayIcon1->Shown());
}

TEST(TrayIcon, MirrorColumnsBreakForTheScreenHeight) {
    for (LONG height : {768L, 1024L}) {
        FormFixture f;
        f.screen = {1024, height};
        f.Start();
        std::string lines;
        for (int i = 0; i < 120; ++i)
            lines += "D:\\" + std::to_string(i) + "\r\n";
        f.SetList(lines);
        f.form->PopupMenu2Popup();
        int rows = (static_cast<int>(height) - 16) / 20;
        std::vector<int> breaks;
        for (int i = 0; i < GetMenuItemCount(f.Tray()); ++i)
            if (GetMenuState(f.Tray(), i, MF_BYPOSITION) & MF_MENUBARBREAK) breaks.push_back(i);
        std::vector<int> expected;
        for (int i = 6; i < 126; ++i)
            if ((i - 2) % rows == 0) expected.push_back(i);
        EXPECT_EQ(breaks, expected) << height;
        EXPECT_EQ(breaks.front(), height == 768 ? 39 : 52);
    }
}

TEST(WindowOptions, SkinStepSwitchesTheDefaultSkinOn) {
    {
        FormFixture f; // no skin folder: unskinned, and nothing said
        f.Start();
        EXPECT_FALSE(f.form->SkinData1->Active());
        EXPECT_TRUE(f.prompts.messages.empty());
    }
    FormFixture f;
    f.AddDefaultSkin();
    TAboutBox about(&f.shell);
    about.Create();
    f.Start();
    f.form->AboutBox = &about;
    EXPECT_TRUE(f.form->SkinData1->Active());
    EXPECT_FALSE(f.form->SkinData1->SkinNotReady());
    EXPECT_TRUE(f.prompts.messages.empty());

    // A quarter of a second later skinning is on: the windows shown from then on (the main
    // window coming back, the about box) get the skin's frame, and the main window draws
    // its menu bar in place of the native one.
    PumpMessages(400);
    ShowWindow(f.form->Hwnd(), SW_SHOW);
    f.form->ClickMenu("N56");
    skin::TWinSkinForm* aboutSkin = nullptr;
    skin::TWinSkinForm* mainSkin = nullptr;
    for (int i = 0; i < 30 && !(aboutSkin && mainSkin); ++i) {
        PumpMessages(100);
        aboutSkin = skin::TWinSkinForm::FromHwnd(about.Hwnd());
        mainSkin = skin::TWinSkinForm::FromHwnd(f.form->Hwnd());
    }
    ASSERT_NE(aboutSkin, nullptr);
    EXPECT_TRUE(aboutSkin->FrameSkinning());
    const HMENU mainMenu = f.form->MainMenu1();
    ASSERT_NE(mainSkin, nullptr);
    EXPECT_TRUE(mainSkin->FrameSkinning());
    EXPECT_NE(mainSkin->MenuBar(), nullptr);
    EXPECT_EQ(GetMenu(f.form->Hwnd()), nullptr);

    f.form->SkinData1->SetActive(false); // the about box gets its own window procedure back
    PumpMessages(300);
    EXPECT_EQ(GetWindowLongPtrW(about.Hwnd(), GWLP_WNDPROC),
              GetClassLongPtrW(about.Hwnd(), GCLP_WNDPROC));
    EXPECT_EQ(GetMenu(f.form->Hwnd()), mainMenu) << "the main window has its own menu back";
    f.form->AboutBox = nullptr;
}

TEST(WindowOptions, OsVersionTextIsComputedAtStart) {
    FormFixture f;
    f.Start();
    EXPECT_EQ(f.form->State().osVersionText.rfind(L"win", 0), 0u);
}

} // namespace
} // namespace qf::test
