// Loading and saving list files through the main window's commands.
#include "app/form_test_support.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

using Strings = std::vector<std::wstring>;

std::string Lines(int n) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += "D:\\" + std::to_string(i) + "\r\n";
    return s;
}

TEST(ListFiles, OpenReplacesTheListAndAppliesTheCaptionRule) {
    FormFixture f;
    f.Start();
    std::wstring file =
        f.folder.Write(L"保存\\a.txt", "C:\\\nD:\\\xD7\xCA\xC1\xCF\\\xD5\xD5\xC6\xAC\n\n");
    f.prompts.fileAnswers.push_back(file);
    f.form->menuopenClick();
    ASSERT_EQ(f.prompts.fileRequests.size(), 1u);
    EXPECT_EQ(f.prompts.fileRequests[0].initialFolder, f.folder.Path() + L"\\保存");
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", L"D:\\资料\\照片", L""}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"C:\\", L"照片", L""}));
    EXPECT_EQ(f.form->State().currentListFile, file);
    EXPECT_EQ(f.form->State().saveFile, file);

    // Cancel changes nothing.
    f.form->menuopenClick();
    EXPECT_EQ(f.ListTexts().size(), 3u);
}

TEST(ListFiles, SaveWritesCrLfAndReloadLosesChecks) {
    FormFixture f;
    f.Start();
    std::wstring file = f.folder.Write(L"lf.txt", "a\nb\n");
    f.prompts.fileAnswers.push_back(file);
    f.form->menuopenClick();
    f.form->List().SetChecked(0, true);
    f.form->menusaveClick();
    EXPECT_EQ(ReadBytes(file), "a\r\nb\r\n");
    EXPECT_EQ(f.sound.played, Strings{f.folder.Path() + L"\\音效\\保存.wav"});
    f.form->genxinzairuClick();
    EXPECT_FALSE(f.form->List().At(0).checked);
    EXPECT_EQ(SendMessageW(f.form->CheckListBox1.Hwnd(), LB_GETITEMDATA, 0, 0), 0);
}

TEST(ListFiles, LineLimitKeeps3001EntriesAndProtectsTheLongerFile) {
    FormFixture f;
    f.Start();
    std::wstring whole = f.folder.Write(L"3001.txt", Lines(3001));
    f.prompts.fileAnswers.push_back(whole);
    f.form->menuopenClick();
    EXPECT_EQ(f.form->CheckListBox1.Count(), 3001);
    EXPECT_TRUE(f.prompts.messages.empty());

    std::string longer = Lines(3002);
    std::wstring cut = f.folder.Write(L"3002.txt", longer);
    f.prompts.fileAnswers.push_back(cut);
    f.form->menuopenClick();
    EXPECT_EQ(f.form->CheckListBox1.Count(), 3001);
    EXPECT_EQ(static_cast<int>(f.MirrorCaptions().size()), 3001);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].text, L"文本太多>3000，装不下,建议立刻清空或部分删除");
    EXPECT_EQ(f.prompts.messages[0].caption, TForm1::kTitle);

    // Save asks for a name (cancelled here) instead of cutting the user's file.
    f.form->menusaveClick();
    EXPECT_EQ(f.prompts.fileRequests.size(), 3u);
    EXPECT_EQ(ReadBytes(cut), longer);
    f.form->FormClose();
    EXPECT_EQ(ReadBytes(cut), longer);
}

TEST(ListFiles, UnreadableFileIsNotOverwrittenAtClose) {
    FormFixture f;
    f.Start();
    std::wstring file = f.folder.Write(L"locked.txt", "keep\r\n");
    HANDLE lock = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              0, nullptr);
    ASSERT_NE(lock, INVALID_HANDLE_VALUE);
    f.prompts.fileAnswers.push_back(file);
    EXPECT_TRUE(f.form->ClickMenu("menuopen"));
    CloseHandle(lock);
    ASSERT_EQ(f.prompts.messages.size(), 1u); // the standard error box
    EXPECT_EQ(f.form->CheckListBox1.Count(), 0);
    EXPECT_EQ(f.form->State().currentListFile, file);
    EXPECT_TRUE(f.form->State().saveFile.empty());
    f.form->FormClose(); // asks for a file name; cancelled
    EXPECT_EQ(ReadBytes(file), "keep\r\n");
}

TEST(ListFiles, FailedSaveLeavesTheOldFileWhole) {
    FormFixture f;
    f.Start();
    std::wstring file = f.form->State().saveFile;
    std::string before = ReadBytes(file);
    // The new content cannot be written (its temporary name is taken by a folder).
    ASSERT_TRUE(CreateDirectoryW((file + L".saving").c_str(), nullptr));
    f.form->List().Append("extra");
    EXPECT_TRUE(f.form->ClickMenu("menusave"));
    RemoveDirectoryW((file + L".saving").c_str());
    EXPECT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_TRUE(f.sound.played.empty());
    EXPECT_EQ(ReadBytes(file), before);
}

TEST(ListFiles, CloseWithoutSaveFileAsksAndCancelWritesNothing) {
    FormFixture f;
    f.Start();
    f.form->State().saveFile.clear();
    f.form->FormClose();
    EXPECT_EQ(f.prompts.fileRequests.size(), 1u);
    EXPECT_TRUE(f.sound.played.empty());

    // With a save file, the close saves silently.
    FormFixture g;
    g.Start();
    g.form->List().Append("new");
    g.form->FormClose();
    EXPECT_EQ(ReadBytes(g.form->State().sampleXp),
              "C:\\\r\nC:\\windows\r\n\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4\r\nnew\r\n");
    EXPECT_TRUE(g.sound.played.empty());
}

TEST(ListFiles, SaveAsThenShowNameAndEdit) {
    FormFixture f;
    f.Start();
    std::wstring target = f.folder.Path() + L"\\我的数据盒.txt";
    f.prompts.fileAnswers.push_back(target);
    f.form->menulincunClick();
    EXPECT_EQ(ReadBytes(target), ReadBytes(f.form->State().sampleXp));
    EXPECT_TRUE(f.sound.played.empty());
    f.form->xiansiwenjianminClick();
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].text, L"当前文件名为    " + target);

    f.form->bianjidangqianClick();
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].verb, L"open");
    EXPECT_EQ(f.shell.calls[0].file, target);
    EXPECT_EQ(f.shell.calls[0].show, SW_SHOWMAXIMIZED);

    DeleteFileW(target.c_str());
    f.form->bianjidangqianClick();
    EXPECT_EQ(f.prompts.messages.back().text, L"文件不存在  " + target);
    f.form->State().currentListFile.clear();
    f.form->bianjidangqianClick();
    EXPECT_EQ(f.prompts.messages.back().text, L"文件未保存，请先保存");
    f.form->xiansiwenjianminClick();
    EXPECT_EQ(f.prompts.messages.back().text, L"当前文件名为空，请先保存");
    f.form->genxinzairuClick(); // nothing to reload
    EXPECT_EQ(f.form->CheckListBox1.Count(), 3);
    EXPECT_EQ(f.shell.calls.size(), 1u);
}

TEST(ListFiles, SamplesLoadByMenu) {
    FormFixture f;
    f.Start();
    EXPECT_TRUE(f.form->ClickMenu("menuopen3"));
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\ProgramData", L"C:\\Users"}));
    EXPECT_TRUE(f.form->ClickMenu("menudakaiwenjianjia"));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"Users"}));
    EXPECT_TRUE(f.form->ClickMenu("mu_dakaiyangli"));
    EXPECT_EQ(f.form->CheckListBox1.Count(), 3);
}

} // namespace
} // namespace qf::test
