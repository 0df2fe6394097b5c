// The main window's shell commands: Explorer's options read at start and
// switched from either menu, the data box and shortcut menus, help files and
// the about box.
#include "app/about_box.h"
#include "app/form_test_support.h"

#include "shell/explorer_registry.h"
#include "toolkit/text.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

std::optional<DWORD> ReadAdvanced(const wchar_t* name) {
    DWORD value = 0, size = sizeof(value);
    if (RegGetValueW(HKEY_CURRENT_USER, kExplorerAdvancedKey, name, RRF_RT_REG_DWORD, nullptr,
                     &value, &size))
        return std::nullopt;
    return value;
}

void WriteAdvanced(const wchar_t* name, DWORD value) {
    HKEY key;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kExplorerAdvancedKey, 0, nullptr, 0, KEY_WRITE,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof(value));
    RegCloseKey(key);
}

TEST(ExplorerOptions, MarksFollowTheRegistryAndBothMenusSwitchTogether) {
    WriteAdvanced(L"HideFileExt", 0);
    WriteAdvanced(L"ShowSuperHidden", 0);
    WriteAdvanced(L"Hidden", 2);
    FormFixture f;
    f.Start();
    HMENU bar = f.form->MainMenu1(), tray = f.Tray();
    auto mark = [&](HMENU m, const char* name) {
        return tk::IsMenuChecked(m, f.form->MenuId(name));
    };
    EXPECT_TRUE(mark(bar, "xisikuozanmin"));
    EXPECT_TRUE(mark(tray, "xisikuozanmin2"));
    EXPECT_FALSE(mark(bar, "xiansiyincang"));
    EXPECT_FALSE(mark(tray, "xiansiyincang2"));
    EXPECT_TRUE(f.sound.played.empty()); // the key opened: no sound

    // The tray twin turns extensions off; the main item follows.
    f.form->ClickMenu("xisikuozanmin2");
    EXPECT_FALSE(mark(bar, "xisikuozanmin"));
    EXPECT_FALSE(mark(tray, "xisikuozanmin2"));
    EXPECT_EQ(ReadAdvanced(L"HideFileExt"), 1u);

    f.form->ClickMenu("xiansiyincang"); // hidden and protected files shown
    EXPECT_TRUE(mark(tray, "xiansiyincang2"));
    EXPECT_EQ(ReadAdvanced(L"Hidden"), 1u);
    EXPECT_EQ(ReadAdvanced(L"ShowSuperHidden"), 1u);
    EXPECT_TRUE(f.prompts.messages.empty());
}

TEST(FolderMenus, DataBoxFilesLoadFromTheMenu) {
    FormFixture f;
    f.folder.MakeFolder(L"我的数据盒");
    f.folder.Write(L"我的数据盒\\工作.txt", "C:\\\r\n");
    f.folder.Write(L"我的数据盒\\not a list.doc", "x");
    f.Start();
    HMENU box = tk::SubmenuOf(f.form->MainMenu1(), f.form->MenuId("menudakaisujuhe"));
    ASSERT_EQ(GetMenuItemCount(box), 2); // the item, then a separator
    EXPECT_EQ(tk::MenuCaptionAt(box, 0), L"工作.txt");
    SendMessageW(f.form->Hwnd(), WM_COMMAND, GetMenuItemID(box, 0), 0);
    EXPECT_EQ(f.ListTexts(), std::vector<std::wstring>{L"C:\\"});
    EXPECT_EQ(f.form->State().currentListFile, f.folder.Path() + L"\\我的数据盒\\工作.txt");

    // Saving a new list into the data box puts it in the menu.
    f.prompts.fileAnswers.push_back(f.folder.Path() + L"\\我的数据盒\\新.txt");
    f.form->menulincunClick();
    EXPECT_EQ(GetMenuItemCount(box), 4);
}

TEST(FolderMenus, ShortcutsAppearInBothMenusAndStartTheirTargets) {
    FormFixture f;
    f.folder.MakeFolder(L"程序快捷方式总集");
    std::wstring target = f.folder.Path() + L"\\音效\\保存.wav";
    MakeShortcut(f.folder.Path() + L"\\程序快捷方式总集\\声音.lnk", target);
    f.Start();
    HMENU main = tk::SubmenuOf(f.form->MainMenu1(), f.form->MenuId("menu_cenxvkuaijie"));
    HMENU tray = tk::SubmenuOf(f.Tray(), f.form->MenuId("tuo_cenxvkuaijie"));
    ASSERT_EQ(GetMenuItemCount(main), 2);
    ASSERT_EQ(GetMenuItemCount(tray), 2);
    EXPECT_EQ(tk::MenuCaptionAt(tray, 0), L"声音.lnk");
    SendMessageW(f.form->Hwnd(), WM_COMMAND, GetMenuItemID(tray, 0), 0);
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].file, f.folder.Path() + L"\\程序快捷方式总集\\声音.lnk");

    f.folder.Write(L"程序快捷方式总集\\second.lnk", "not a link");
    f.form->ClickMenu("genxincenxvkuaijie"); // rebuilt, not appended
    EXPECT_EQ(GetMenuItemCount(main), 4);
    EXPECT_EQ(GetMenuItemCount(tray), 4);
}

TEST(HelpAndAbout, MissingHelpFileIsReportedAndTheAboutBoxIsOne) {
    FormFixture f;
    f.Start();
    f.form->ClickMenu("readme");
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].text, L"文件不存在  " + f.folder.Path() + L"\\帮助\\帮助.txt");

    f.folder.MakeFolder(L"帮助");
    f.folder.Write(L"帮助\\帮助.txt", "help");
    f.form->ClickMenu("readme");
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].show, SW_SHOWMAXIMIZED);

    f.form->ClickMenu("N85");
    EXPECT_EQ(f.shell.calls.back().parameters, L"/n," + f.folder.Path() + L"\\我的数据盒");

    TAboutBox about(&f.shell);
    about.Create();
    f.form->AboutBox = &about;
    f.form->ClickMenu("N56");
    f.form->ClickMenu("N56");
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(about.Hwnd()));
    int boxes = 0;
    for (HWND w = FindWindowExW(nullptr, nullptr, TAboutBox::kClassName, nullptr); w;
         w = FindWindowExW(nullptr, w, TAboutBox::kClassName, nullptr))
        boxes += IsWindowVisible(w) ? 1 : 0;
    EXPECT_EQ(boxes, 1);
    f.form->AboutBox = nullptr;
}

} // namespace
} // namespace qf::test
