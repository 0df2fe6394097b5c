// Editing the folder list through the real list box and menus; the tray
// mirror must follow every change.
#include "app/form_test_support.h"

#include "toolkit/file_io.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

using Strings = std::vector<std::wstring>;
using Ints = std::vector<int>;

struct ListEditing : ::testing::Test {
    FormFixture f;
    void SetUp() override {
        f.Start();
        f.SetList("A\r\nB\r\nC\r\nD\r\nE\r\n");
    }
};

TEST_F(ListEditing, CheckCommandsLeaveTheMirrorAlone) {
    f.Click(1, 6);
    EXPECT_TRUE(f.form->ClickMenu("mu_fanze"));
    EXPECT_EQ(f.Checks(), (Ints{1, 0, 1, 1, 1}));
    EXPECT_TRUE(f.form->ClickMenu("N55"));
    EXPECT_EQ(f.Checks(), (Ints{0, 0, 0, 0, 0}));
    EXPECT_TRUE(f.form->ClickMenu("mu_quanze"));
    EXPECT_EQ(f.Checks(), (Ints{1, 1, 1, 1, 1}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"A", L"B", L"C", L"D", L"E"}));
}

TEST_F(ListEditing, DeleteSelectedMovesTheSelectionToTheSuccessor) {
    f.Click(1);
    EXPECT_TRUE(f.form->ToolBar1.Click("ToolButton4"));
    EXPECT_EQ(f.ListTexts(), (Strings{L"A", L"C", L"D", L"E"}));
    EXPECT_EQ(f.MirrorCaptions(), f.ListTexts());
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 1);

    f.Click(3);
    f.form->N28Click();
    EXPECT_EQ(f.form->CheckListBox1.Selected(), -1); // the last one went
    f.form->N28Click();                              // nothing selected: nothing happens
    EXPECT_EQ(f.ListTexts(), (Strings{L"A", L"C", L"D"}));

    f.SetList("only\r\n");
    f.Click(0);
    f.form->N28Click();
    EXPECT_EQ(f.form->CheckListBox1.Count(), 0);
    EXPECT_TRUE(f.MirrorCaptions().empty());
}

TEST_F(ListEditing, DeleteUncheckedKeepsCheckedEntriesAndTheFiles) {
    f.Click(1, 6);
    f.Click(3, 6);
    f.form->BitBtn1.Click();
    EXPECT_EQ(f.ListTexts(), (Strings{L"B", L"D"}));
    EXPECT_EQ(f.Checks(), (Ints{1, 1}));
    EXPECT_EQ(f.MirrorCaptions(), f.ListTexts());

    std::wstring file = f.form->State().currentListFile;
    f.form->ClickMenu("N55");
    f.form->ClickMenu("N27");
    EXPECT_EQ(f.form->CheckListBox1.Count(), 0);
    EXPECT_TRUE(f.MirrorCaptions().empty());
    EXPECT_EQ(f.form->State().currentListFile, file);
    EXPECT_EQ(f.form->State().saveFile, file);
}

TEST_F(ListEditing, ClearAsksFirstAndForgetsTheFiles) {
    // The chimes of the system's own Windows folder, wherever that is.
    wchar_t windows[MAX_PATH];
    GetWindowsDirectoryW(windows, MAX_PATH);
    std::wstring chimes = std::wstring(windows) + L"\\Media\\chimes.wav";
    CreateDirectoryW((std::wstring(windows) + L"\\Media").c_str(), nullptr);
    if (!tk::FileExists(chimes)) tk::WriteFileAtomic(chimes, "RIFF");

    f.prompts.messageAnswers.push_back(IDCANCEL);
    f.form->BitBtn3.Click();
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_EQ(f.prompts.messages[0].text, L"你确信全部删除吗?");
    EXPECT_EQ(f.prompts.messages[0].caption, L"全部删除");
    EXPECT_EQ(f.prompts.messages[0].type,
              static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL));
    EXPECT_EQ(f.form->CheckListBox1.Count(), 5);
    EXPECT_TRUE(f.sound.played.empty());

    f.form->ClickMenu("qinkongliebiao");
    EXPECT_EQ(f.form->CheckListBox1.Count(), 0);
    EXPECT_TRUE(f.MirrorCaptions().empty());
    EXPECT_TRUE(f.form->State().saveFile.empty());
    EXPECT_TRUE(f.form->State().currentListFile.empty());
    EXPECT_EQ(f.sound.played, Strings{chimes});

    f.form->ClickMenu("qinkongliebiao"); // empty: no question, no sound
    EXPECT_EQ(f.prompts.messages.size(), 2u);
    EXPECT_EQ(f.sound.played.size(), 1u);
}

TEST_F(ListEditing, SortKeepsCheckPositionsAndShowsWholePathsInTheMirror) {
    f.SetList("C:\\b\r\nc:\\A\r\n");
    f.Click(0, 6);
    f.form->ClickMenu("N42");
    EXPECT_EQ(f.ListTexts(), (Strings{L"c:\\A", L"C:\\b"}));
    EXPECT_EQ(f.Checks(), (Ints{1, 0}));
    EXPECT_EQ(f.MirrorCaptions(), f.ListTexts());
    f.form->List().Append("C:\\0"); // later entries are appended, not sorted in
    EXPECT_EQ(f.ListTexts().back(), L"C:\\0");
}

TEST_F(ListEditing, ClickShowsTheEntryInTheHintAndMemo) {
    f.Click(2);
    EXPECT_EQ(f.form->Memo1.Text(), L"C");
    EXPECT_EQ(f.form->Hints.Get(f.form->CheckListBox1.Hwnd()), L"C");
    EXPECT_EQ(f.form->State().currentEntryText, "C");
    f.form->Button2.Click();
    EXPECT_EQ(f.form->Memo1.Text(), L"");
}

TEST_F(ListEditing, ShiftRangeChecksFromTheAnchor) {
    HWND box = f.form->CheckListBox1.Hwnd();
    auto shift = [&](bool down) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = down ? 0x80 : 0;
        SetKeyboardState(keys);
        SendMessageW(box, down ? WM_KEYDOWN : WM_KEYUP, VK_SHIFT, 0);
    };
    shift(true); // Shift held with the anchor at 0
    f.Click(2, 6);
    shift(false);
    EXPECT_EQ(f.Checks(), (Ints{1, 1, 1, 0, 0}));

    f.form->ClickMenu("N55");
    f.Click(1, 6); // the anchor moves to 1
    shift(true);
    f.Click(3, 6);
    shift(false);
    EXPECT_EQ(f.Checks(), (Ints{0, 1, 1, 1, 0}));
    EXPECT_EQ(f.form->RangeChecking().Anchor(), 1);
}

TEST_F(ListEditing, DragLandsBeforeTheTargetInBothDirections) {
    f.Click(4, 6); // E checked: other entries keep their marks
    f.Drag(1, 3);
    EXPECT_EQ(f.ListTexts(), (Strings{L"A", L"C", L"B", L"D", L"E"}));
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 2);
    EXPECT_EQ(f.Checks(), (Ints{0, 0, 0, 0, 1}));
    EXPECT_EQ(f.MirrorCaptions(), f.ListTexts());

    f.Drag(3, 1); // D onto C
    EXPECT_EQ(f.ListTexts(), (Strings{L"A", L"D", L"C", L"B", L"E"}));
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 1);
    EXPECT_EQ(f.MirrorCaptions(), f.ListTexts());

    f.Drag(0, -1); // below the last entry: nothing moves
    EXPECT_EQ(f.ListTexts(), (Strings{L"A", L"D", L"C", L"B", L"E"}));

    f.Click(2); // a plain click is no drag
    EXPECT_EQ(f.ListTexts(), (Strings{L"A", L"D", L"C", L"B", L"E"}));
}

} // namespace
} // namespace qf::test
