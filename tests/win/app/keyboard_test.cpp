// The main window and the about box from the keyboard alone: the way through
// the controls, the tool bar, the list's keys and type-ahead, the memo.
#include "app/about_box.h"
#include "app/form_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace qf::test {
namespace {

using Strings = std::vector<std::wstring>;

struct Keyboard : ::testing::Test {
    FormFixture f;
    void SetUp() override {
        f.Start();
        f.SetList("C:\\\r\nC:\\windows\r\nD:\\x\r\n");
        f.ShowFromTheTray();
        ASSERT_EQ(GetFocus(), f.form->CheckListBox1.Hwnd());
    }
    HWND List() const { return f.form->CheckListBox1.Hwnd(); }
    HWND ToolBar() const { return f.form->ToolBar1.Hwnd(); }
    int Hot() const { return static_cast<int>(SendMessageW(ToolBar(), TB_GETHOTITEM, 0, 0)); }
};

TEST_F(Keyboard, TabAndShiftTabGoRoundTheToolBarTheListTheMemoAndTheButtons) {
    const std::vector<HWND> round = {f.form->Memo1.Hwnd(),
                                     f.form->Button2.Hwnd(),
                                     f.form->BitBtn1.Hwnd(),
                                     f.form->BitBtn3.Hwnd(),
                                     ToolBar(),
                                     List()};
    for (HWND expected : round) {
        PressKey(VK_TAB);
        EXPECT_EQ(GetFocus(), expected);
    }
    for (auto it = round.rbegin() + 1; it != round.rend(); ++it) {
        PressKey(VK_TAB, /*shift=*/true);
        EXPECT_EQ(GetFocus(), *it);
    }
    PressKey(VK_TAB, true);
    EXPECT_EQ(GetFocus(), List());
}

TEST_F(Keyboard, TheFocusedToolBarMovesItsHotButtonWithArrowsAndPressesItWithEnter) {
    f.form->CheckListBox1.Select(1);
    PressKey(VK_TAB, /*shift=*/true);
    ASSERT_EQ(GetFocus(), ToolBar());
    EXPECT_EQ(Hot(), 0); // 保存
    PressKey(VK_RIGHT);
    PressKey(VK_RIGHT);
    EXPECT_EQ(Hot(), 4); // 修改 (separators stand between the buttons)

    f.prompts.folderAnswers = {L"E:\\new"};
    PressKey(VK_RETURN);
    ASSERT_EQ(f.prompts.folderRequests.size(), 1u);
    EXPECT_EQ(f.prompts.folderRequests[0].first, L"修改当前目录路径，请选择一个目录");
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", L"E:\\new", L"D:\\x"}));

    // Leaving takes the highlight away; coming back finds the same button.
    PressKey(VK_TAB);
    EXPECT_EQ(Hot(), -1);
    PressKey(VK_TAB, true);
    EXPECT_EQ(Hot(), 4);
    PressKey(VK_SPACE);
    EXPECT_EQ(f.prompts.folderRequests.size(), 2u);
}

TEST_F(Keyboard, EnterOpensDeleteDeletesCtrlAChecksAllSpaceChecksOne) {
    PressKey(VK_DOWN);
    PressKey(VK_UP);
    ASSERT_EQ(f.form->CheckListBox1.Selected(), 0);

    PressKey(VK_DELETE); // as 删除: the next entry takes the selection
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\windows", L"D:\\x"}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"windows", L"x"}));
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 0);

    PressKey(VK_SPACE);
    EXPECT_EQ(f.Checks(), (std::vector<int>{1, 0}));
    PressKey('A', false, /*ctrl=*/true);
    EXPECT_EQ(f.Checks(), (std::vector<int>{1, 1}));
    PressKey('A'); // without Ctrl: a letter for type-ahead
    EXPECT_EQ(f.Checks(), (std::vector<int>{1, 1}));

    PressKey(VK_RETURN); // as a double-click
    ASSERT_EQ(f.shell.calls.size(), 1u);
    EXPECT_EQ(f.shell.calls[0].parameters, L"/n,C:\\windows");
    EXPECT_TRUE(IsIconic(f.form->Hwnd())) << "minimised after opening, as a double-click does";
}

TEST_F(Keyboard, TypedLettersSelectTheEntryThatBeginsWithThem) {
    f.SetList("C:\\\r\nC:\\windows\r\nD:\\x\r\nC:"
              "\\wine\r\nwx\r\nwa\r\n\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4\r\n");
    auto selected = [&] { return f.form->CheckListBox1.Selected(); };
    Type(L"wa"); // the list box alone would look for "w", then for "a"
    EXPECT_EQ(selected(), 5);
    EXPECT_EQ(f.form->Memo1.Text(), L"wa") << "selected as a click selects";

    PumpAsTheProgram(1100); // a pause starts a new search
    Type(L"c:\\wi");
    EXPECT_EQ(selected(), 1);
    PumpAsTheProgram(1100);
    Type(L"c"); // one letter moves on to the next entry with it ...
    EXPECT_EQ(selected(), 3);
    Type(L"c"); // ... and again, round the end
    EXPECT_EQ(selected(), 0);

    PumpAsTheProgram(1100);
    Type(L"我");
    EXPECT_EQ(selected(), 6);
    PumpAsTheProgram(1100);
    Type(L"q"); // nothing begins with it: the selection stays
    EXPECT_EQ(selected(), 6);
}

TEST_F(Keyboard, TheMemoKeepsEnterAndTypingAndEscDoesNoHarm) {
    PressKey(VK_TAB);
    HWND memo = f.form->Memo1.Hwnd();
    ASSERT_EQ(GetFocus(), memo);
    Type(L"ab");
    PressKey(VK_RETURN);
    Type(L"c");
    EXPECT_EQ(f.form->Memo1.Text(), L"ab\r\nc");
    PressKey(VK_ESCAPE);
    EXPECT_TRUE(IsWindow(GetParent(memo))) << "the panel under the memo is still there";
    EXPECT_EQ(GetFocus(), memo);
}

TEST_F(Keyboard, EnterOnAButtonPressesIt) {
    f.form->Memo1.SetText(L"x");
    SetFocus(f.form->Button2.Hwnd());
    PressKey(VK_RETURN); // 清除
    EXPECT_EQ(f.form->Memo1.Text(), L"");
}

TEST(AboutBoxKeys, EnterAndEscCloseIt) {
    FormFixture f;
    f.Start();
    TAboutBox about(&f.shell);
    about.Create(f.form->Hwnd());
    for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
        about.Show();
        PumpAsTheProgram(50);
        ASSERT_TRUE(IsWindowVisible(about.Hwnd()));
        PressKey(key);
        EXPECT_FALSE(IsWindowVisible(about.Hwnd())) << key;
    }
}

} // namespace
} // namespace qf::test
