// Nothing the user made is lost: the save at log-off, a list file changed on disk
// while the program runs, a program folder that cannot be written, and lists in UTF-8.
#include "app/form_test_support.h"

#include "toolkit/file_io.h"
#include "toolkit/text.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

using Strings = std::vector<std::wstring>;

// Another program writes the file (Notepad through 编辑 当前列表框文件, say).
void WriteOutside(const std::wstring& path, const std::string& bytes) {
    tk::WriteFileAtomic(path, bytes);
}

void EndSession(HWND main) {
    EXPECT_EQ(SendMessageW(main, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    SendMessageW(main, WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
}

struct KeepingWork : ::testing::Test {
    FormFixture f;
    std::wstring list;
    void SetUp() override {
        f.Start();
        f.form->State().currentListFile = list =
            f.folder.Write(L"保存\\工作.txt", "C:\\\r\nD:\\a\r\n");
        f.form->menuopenmy();
    }
};

TEST_F(KeepingWork, LogOffSavesListAndSettingsWithoutAnyDialog) {
    f.form->List().Append("E:\\new");
    EndSession(f.form->Hwnd());
    EXPECT_EQ(ReadBytes(list), "C:\\\r\nD:\\a\r\nE:\\new\r\n");
    EXPECT_EQ(ReadBytes(f.folder.Path() + L"\\set"),
              "-1\r\n14\r\n\xCB\xCE\xCC\xE5\r\n-16777208\r\n");
    EXPECT_TRUE(f.prompts.messages.empty());
    EXPECT_TRUE(f.prompts.fileRequests.empty());
    EXPECT_TRUE(f.sound.played.empty());
    EXPECT_EQ(f.form->Hwnd(), nullptr) << "the window goes with the session";
}

TEST_F(KeepingWork, LogOffWithoutAFileKeepsANewListInTheSaveFolder) {
    f.prompts.messageAnswers.push_back(IDOK);
    f.form->ClickMenu("qinkongliebiao"); // the list forgets its file
    f.form->List().Append("F:\\made here");
    EndSession(f.form->Hwnd());
    EXPECT_EQ(ReadBytes(f.folder.Path() + L"\\保存\\未保存的列表.txt"), "F:\\made here\r\n");
    EXPECT_EQ(ReadBytes(list), "C:\\\r\nD:\\a\r\n");
    EXPECT_EQ(f.prompts.messages.size(), 1u); // only the clear's own question
}

TEST_F(KeepingWork, LogOffLeavesAListCutAtTheLimitUntouched) {
    std::string longer;
    for (int i = 0; i < 3002; ++i)
        longer += "D:\\" + std::to_string(i) + "\r\n";
    f.SetList(longer);
    f.prompts.messages.clear();
    EndSession(f.form->Hwnd());
    EXPECT_EQ(ReadBytes(f.folder.Path() + L"\\list.txt"), longer);
    EXPECT_FALSE(tk::FileExists(f.folder.Path() + L"\\保存\\未保存的列表.txt"));
    EXPECT_TRUE(f.prompts.messages.empty());
    EXPECT_TRUE(f.prompts.fileRequests.empty());
}

TEST_F(KeepingWork, AFileChangedOutsideIsKeptAndReadAgainWithTheMarks) {
    f.form->List().SetChecked(1, true);
    WriteOutside(list, "C:\\\r\nD:\\a\r\nG:\\added outside\r\n");
    f.form->menusaveClick(); // the list did not change: nothing written, the file shown
    EXPECT_EQ(ReadBytes(list), "C:\\\r\nD:\\a\r\nG:\\added outside\r\n");
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", L"D:\\a", L"G:\\added outside"}));
    EXPECT_EQ(f.Checks(), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(f.prompts.messages.empty());

    // Changed again while the window is away: read again when it comes back.
    WriteOutside(list, "H:\\only\r\n");
    SendMessageW(f.form->Hwnd(), WM_ACTIVATE, WA_ACTIVE, 0);
    EXPECT_EQ(f.ListTexts(), (Strings{L"H:\\only"}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"only"}));

    // The tray menu, opened without the window, mirrors the file as it is too.
    WriteOutside(list, "H:\\only\r\nK:\\tray\r\n");
    f.form->PopupMenu2Popup();
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"only", L"tray"}));

    // And a close with the list untouched leaves the file as it is.
    WriteOutside(list, "I:\\last\r\n");
    EXPECT_TRUE(f.form->FormClose());
    EXPECT_EQ(ReadBytes(list), "I:\\last\r\n");
}

TEST_F(KeepingWork, BothChangedAsksAndEveryAnswerKeepsOneWhole) {
    const std::string outside = "C:\\\r\nD:\\a\r\nG:\\outside\r\n";
    f.form->List().Append("E:\\mine");
    WriteOutside(list, outside);

    f.prompts.messageAnswers = {IDCANCEL};
    EXPECT_FALSE(f.form->FormClose()) << "cancel keeps the program open";
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].type, static_cast<UINT>(MB_YESNOCANCEL | MB_ICONWARNING));
    EXPECT_NE(f.prompts.messages[0].text.find(list), std::wstring::npos);
    EXPECT_EQ(ReadBytes(list), outside);
    EXPECT_FALSE(f.form->State().closing);

    f.prompts.messageAnswers = {IDNO}; // take the file's
    f.form->menusaveClick();
    EXPECT_EQ(ReadBytes(list), outside);
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", L"D:\\a", L"G:\\outside"}));

    f.form->List().Append("E:\\mine");
    WriteOutside(list, "J:\\\r\n");
    f.prompts.messageAnswers = {IDYES}; // keep mine
    f.form->menusaveClick();
    EXPECT_EQ(ReadBytes(list), "C:\\\r\nD:\\a\r\nG:\\outside\r\nE:\\mine\r\n");
    EXPECT_EQ(f.prompts.messages.size(), 3u);
}

TEST_F(KeepingWork, BothChangedAtLogOffTheFileWinsAndTheListGoesBesideIt) {
    f.form->List().Append("E:\\mine");
    WriteOutside(list, "G:\\outside\r\n");
    EndSession(f.form->Hwnd());
    EXPECT_EQ(ReadBytes(list), "G:\\outside\r\n");
    EXPECT_EQ(ReadBytes(list + L".未保存.txt"), "C:\\\r\nD:\\a\r\nE:\\mine\r\n");
    EXPECT_TRUE(f.prompts.messages.empty());
}

TEST_F(KeepingWork, AFileDeletedOutsideIsWrittenAgain) {
    DeleteFileW(list.c_str());
    f.form->menusaveClick();
    EXPECT_EQ(ReadBytes(list), "C:\\\r\nD:\\a\r\n");
}

TEST_F(KeepingWork, SaveAsAsksBeforeReplacingAFile) {
    f.form->ClickMenu("menulincun");
    ASSERT_EQ(f.prompts.fileRequests.size(), 1u);
    EXPECT_TRUE(f.prompts.fileRequests[0].overwritePrompt);
}

TEST(DataFolder, AProgramFolderThatCannotBeWrittenMovesTheFilesToTheUser) {
    ScratchFolder user;
    FormFixture f;
    f.folder.MakeFolder(L"我的数据盒");
    f.folder.Write(L"我的数据盒\\盒.txt", "C:\\box\r\n");
    f.folder.Write(L"set", "0\r\n12\r\nArial\r\n0\r\n");
    f.appFolderWritable = false;
    f.userDataFolder = user.Path() + L"\\QuickFolder";
    f.Start();
    const std::wstring data = f.userDataFolder;
    EXPECT_EQ(f.form->State().dataFolder, data);
    // Seeded with the shipped samples, the data box and the settings, which are read there.
    EXPECT_EQ(f.form->State().currentListFile, data + L"\\样例文件夹\\winxp.txt");
    EXPECT_EQ(f.ListTexts().size(), 3u);
    EXPECT_TRUE(tk::FileExists(data + L"\\我的数据盒\\盒.txt"));
    EXPECT_EQ(f.form->State().listFontName, L"Arial");
    HMENU box = tk::SubmenuOf(f.form->MainMenu1(), f.form->MenuId("menudakaisujuhe"));
    ASSERT_GE(GetMenuItemCount(box), 1);
    EXPECT_EQ(tk::MenuCaptionAt(box, 0), L"盒.txt");
    // Said once in the message area.
    wchar_t memo[512] = {};
    GetWindowTextW(f.form->Memo1.Hwnd(), memo, 512);
    EXPECT_NE(std::wstring(memo).find(data), std::wstring::npos) << tk::ToUtf8(memo);

    f.form->List().Append("Z:\\new");
    f.prompts.fileAnswers.push_back(std::nullopt);
    f.form->ClickMenu("menuopen");
    EXPECT_EQ(f.prompts.fileRequests.back().initialFolder, data + L"\\保存");
    EXPECT_TRUE(f.form->FormClose());
    // Everything written went to the user's folder; the program's folder is as it was.
    EXPECT_EQ(ReadBytes(f.folder.Path() + L"\\样例文件夹\\winxp.txt"),
              "C:\\\r\nC:\\windows\r\n\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4\r\n");
    EXPECT_EQ(ReadBytes(f.folder.Path() + L"\\set"), "0\r\n12\r\nArial\r\n0\r\n");
    EXPECT_EQ(ReadBytes(data + L"\\样例文件夹\\winxp.txt").substr(0, 4), "C:\\\r");
    EXPECT_NE(ReadBytes(data + L"\\样例文件夹\\winxp.txt").find("Z:\\new"), std::string::npos);

    // A second start finds the folder made: the user's files are not seeded over.
    DeleteFileW((data + L"\\我的数据盒\\盒.txt").c_str());
    FormFixture g;
    g.appFolderWritable = false;
    g.userDataFolder = data;
    g.Start();
    EXPECT_FALSE(tk::FileExists(data + L"\\我的数据盒\\盒.txt"));
    EXPECT_EQ(g.ListTexts().back(), L"Z:\\new");
}

TEST(Utf8Lists, LoadShowAndSaveBackByteForByte) {
    FormFixture f;
    f.Start();
    const std::string files[] = {
        "D:\\图片\\2024\r\n我的文档\r\nE:\\Tom & Jerry\r\n", // Notepad's UTF-8, no mark
        "\xEF\xBB\xBF"
        "D:\\图片\\2024\r\n我的文档\r\nE:\\Tom & Jerry\r\n",
    };
    for (const auto& bytes : files) {
        f.SetList(bytes);
        EXPECT_EQ(f.ListTexts(), (Strings{L"D:\\图片\\2024", L"我的文档", L"E:\\Tom & Jerry"}));
        // '&' in a folder name is shown, not taken as a hot key.
        EXPECT_EQ(f.MirrorCaptions(), (Strings{L"2024", L"我的文档", L"Tom && Jerry"}));
        f.form->menusaveClick();
        EXPECT_EQ(ReadBytes(f.folder.Path() + L"\\list.txt"), bytes);
    }
    // A special name in a UTF-8 list opens its folder.
    f.form->CheckListBox1.Select(1);
    f.form->CheckListBox1DblClick();
    ASSERT_FALSE(f.shell.calls.empty());
    EXPECT_EQ(f.shell.calls.back().parameters, L"/n," + f.form->State().specialFolders[0]);
}

TEST(Utf8Lists, AFolderGbkCannotWriteOffersUtf8) {
    FormFixture f;
    f.Start();
    // Neither a best-fit look-alike (ñ as n) nor a character outside GBK passes as GBK.
    bool lossless = true;
    tk::ToGbk(L"Año", &lossless);
    EXPECT_FALSE(lossless);
    const std::wstring folder = L"D:\\Año 😀";

    f.prompts.folderAnswers.push_back(folder);
    f.prompts.messageAnswers.push_back(IDNO);
    f.form->tianjiamuluClick();
    EXPECT_EQ(f.ListTexts().size(), 3u) << "declined: not added";
    EXPECT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));

    f.form->List().SetChecked(2, true);
    f.prompts.folderAnswers.push_back(folder);
    f.prompts.messageAnswers.push_back(IDYES);
    f.form->tianjiamuluClick();
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", L"C:\\windows", L"我的电脑", folder}));
    EXPECT_EQ(f.Checks(), (std::vector<int>{0, 0, 1, 0}));
    EXPECT_EQ(f.MirrorCaptions().back(), L"Año 😀");
    f.form->menusaveClick();
    EXPECT_EQ(ReadBytes(f.form->State().sampleXp),
              "\xEF\xBB\xBF"
              "C:\\\r\nC:\\windows\r\n我的电脑\r\nD:\\Año 😀\r\n");
    // 修改 to such a folder in a GBK list: the same offer, and the entry keeps its
    // mark and the selection though the whole list is written anew.
    f.SetList("C:\\\r\nD:\\\r\n");
    f.form->List().SetChecked(1, true);
    f.form->CheckListBox1.Select(1);
    f.prompts.folderAnswers.push_back(L"E:\\ñ");
    f.prompts.messageAnswers.push_back(IDYES);
    f.form->xiugailujinClick();
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", L"E:\\ñ"}));
    EXPECT_EQ(f.Checks(), (std::vector<int>{0, 1}));
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 1);
    EXPECT_EQ(f.form->List().Encoding(), TextEncoding::Utf8WithBom);

    // The next special folder is written in UTF-8 too, and still opens as one.
    f.form->ClickMenu("w1");
    EXPECT_EQ(f.ListTexts().back(), L"我的电脑");
    f.form->CheckListBox1DblClick();
    EXPECT_EQ(f.shell.calls.back().parameters, L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}");
}

TEST(Launching, PathsWithCommasAndBlanksAreQuotedForExplorer) {
    FormFixture f;
    f.Start();
    std::wstring odd = f.folder.MakeFolder(L"a,b c");
    f.SetList(tk::ToGbk(odd) + "\r\n");
    f.form->CheckListBox1.Select(0);
    f.form->CheckListBox1DblClick();
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].parameters, L"/n,\"" + odd + L"\"");
    f.form->List().SetChecked(0, true);
    f.form->piliangdakaiClick();
    ASSERT_EQ(f.shell.calls.size(), 2u);
    EXPECT_EQ(f.shell.calls[1].parameters, L"/root,\"" + odd + L"\"");
}

TEST(Launching, AShortcutThatFailsToStartSaysSoInTheMessageArea) {
    FormFixture f;
    f.folder.MakeFolder(L"程序快捷方式总集");
    f.folder.Write(L"程序快捷方式总集\\坏.lnk", "not a link");
    f.Start();
    f.shell.answer = false;
    f.form->menu_cenxvkuaijieClick(L"坏.lnk");
    wchar_t memo[256] = {};
    GetWindowTextW(f.form->Memo1.Hwnd(), memo, 256);
    EXPECT_EQ(std::wstring(memo), L"快捷方式启动失败  坏.lnk\r\n");
}

} // namespace
} // namespace qf::test
