// Opening one entry or every checked entry in Explorer; the shell launches
// are recorded, not performed.
#include "app/form_test_support.h"

#include "toolkit/text.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

constexpr const wchar_t* kComputer = L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";

struct Opening : ::testing::Test {
    FormFixture f;
    std::string existing; // a real folder, GBK
    void SetUp() override {
        f.Start();
        existing = tk::ToGbk(f.folder.Path() + L"\\保存");
        ShowWindow(f.form->Hwnd(), SW_SHOWNA);
    }
    void KeepOnTop(bool on) {
        tk::SetMenuChecked(f.form->MainMenu1(), f.form->MenuId("menutop"), on);
    }
    void DoubleClick(int index) {
        f.form->CheckListBox1.Select(index);
        f.form->CheckListBox1DblClick();
    }
};

TEST_F(Opening, ComputerOpensTheShellFolderAndMinimisesEvenOnTop) {
    f.SetList("\xBC\xC6\xCB\xE3\xBB\xFA\r\n"); // 计算机
    KeepOnTop(true);
    DoubleClick(0);
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].verb, L"open");
    EXPECT_EQ(f.shell.calls[0].file, L"explorer.exe");
    EXPECT_EQ(f.shell.calls[0].parameters, kComputer);
    EXPECT_EQ(f.shell.calls[0].show, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsIconic(f.form->Hwnd()));
}

TEST_F(Opening, FolderMinimisesUnlessKeptOnTop) {
    f.SetList(existing + "\r\n");
    KeepOnTop(true);
    DoubleClick(0);
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].file, L"Explorer.exe");
    EXPECT_EQ(f.shell.calls[0].parameters, L"/n," + tk::FromGbk(existing));
    EXPECT_FALSE(IsIconic(f.form->Hwnd()));

    KeepOnTop(false);
    DoubleClick(0);
    EXPECT_EQ(f.shell.calls.size(), 2u);
    EXPECT_TRUE(IsIconic(f.form->Hwnd()));
}

TEST_F(Opening, SpecialNamesOpenTheLookedUpPathsAndMissingFoldersAreReported) {
    f.SetList("\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5\r\nD:\\nowhere\\at all\r\n"); // 我的文档
    std::wstring documents = f.form->State().specialFolders[0];
    ASSERT_FALSE(documents.empty());
    DoubleClick(0);
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].parameters, L"/n," + documents);

    DoubleClick(1);
    EXPECT_EQ(f.shell.calls.size(), 1u);
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].text, L"文件夹路径不存在  D:\\nowhere\\at all");

    f.form->State().specialFolders[0].clear(); // the shell had no such folder
    DoubleClick(0);
    EXPECT_EQ(f.prompts.messages.back().text, L"文件夹路径不存在  ");
}

TEST_F(Opening, TrayMirrorItemOpensItsEntryWithoutMinimising) {
    f.SetList("x\r\n" + existing + "\r\n\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4\r\n"); // ..., 我的电脑
    HMENU tray = f.Tray();
    int first = f.form->State().firstMirrorIndex;
    SendMessageW(f.form->Hwnd(), WM_COMMAND, GetMenuItemID(tray, first + 1), 0);
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 1);
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].parameters, L"/n," + tk::FromGbk(existing));
    SendMessageW(f.form->Hwnd(), WM_COMMAND, GetMenuItemID(tray, first + 2), 0);
    EXPECT_EQ(f.shell.calls.back().parameters, kComputer);
    EXPECT_FALSE(IsIconic(f.form->Hwnd()));
}

TEST_F(Opening, BatchOpenReportsFailuresInTheMemo) {
    f.SetList(existing + "\r\nD:\\missing\r\n" + existing +
              "\r\nunchecked\r\n\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4\r\n");
    for (int i : {0, 1, 2, 4})
        f.form->List().SetChecked(static_cast<size_t>(i), true);
    f.form->ToolBar1.Click("ToolButton3");
    ASSERT_EQ(f.prompts.messages.size(), 2u);
    EXPECT_EQ(f.prompts.messages[0].caption, L"批量打开文件夹");
    EXPECT_EQ(f.prompts.messages[0].type,
              static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL));
    EXPECT_EQ(f.prompts.messages[1].text, L"打开有失败，请查看下方编辑框记录");
    EXPECT_EQ(f.prompts.messages[1].caption, L"批量打开文件夹记录");
    ASSERT_EQ(f.shell.calls.size(), 2u);
    EXPECT_EQ(f.shell.calls[0].parameters, L"/root," + tk::FromGbk(existing));
    EXPECT_EQ(f.form->Memo1.Text(), L"打开失败  D:\\missing\r\n打开失败  我的电脑\r\n");
    EXPECT_FALSE(IsIconic(f.form->Hwnd()));
}

TEST_F(Opening, BatchOpenSummariesAndCancel) {
    f.SetList(existing + "\r\n");
    f.form->Memo1.SetText(L"kept");
    f.prompts.messageAnswers.push_back(IDCANCEL);
    f.form->piliangdakaiClick();
    EXPECT_EQ(f.form->Memo1.Text(), L"kept");
    EXPECT_EQ(f.prompts.messages.size(), 1u);

    f.form->piliangdakaiClick(); // nothing checked: still asked
    EXPECT_EQ(f.prompts.messages.back().text, L"一个都没打开");
    EXPECT_EQ(f.form->Memo1.Text(), L"");

    f.form->List().SetChecked(0, true);
    f.form->piliangdakaiClick();
    EXPECT_EQ(f.prompts.messages.back().text, L"全部成功打开");

    f.form->List().Clear();
    f.form->piliangdakaiClick();
    EXPECT_EQ(f.prompts.messages.back().text, L"出错！列表框中无内容或文件，请先调入文件");
    EXPECT_EQ(f.prompts.messages.back().caption, L"出错");
}

} // namespace
} // namespace qf::test
