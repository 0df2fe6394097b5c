// Shortcuts of the collection are started through the shortcut file itself.
#include "shell/shell_commands.h"
#include "shell_test_support.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

using test::MakeShortcut;
using test::RecordingPrompts;
using test::RecordingShell;
using test::ScratchFolder;

struct ShortcutFixture : ::testing::Test {
    ScratchFolder app;
    RecordingPrompts prompts;
    RecordingShell shell;
    ShellCommandContext ctx;
    std::wstring folder;

    void SetUp() override {
        ctx = {nullptr, app.Path(), &prompts, &shell};
        folder = app.MakeFolder(L"程序快捷方式总集");
    }
};

TEST_F(ShortcutFixture, TheShellIsHandedTheShortcutFileWithItsDefaultVerb) {
    MakeShortcut(folder + L"\\工具.lnk", app.Write(L"工具.exe", "MZ"), L"--quiet /x", app.Path());
    EXPECT_TRUE(StartShortcut(ctx, L"工具.lnk"));
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].verb, L"");
    EXPECT_EQ(shell.calls[0].file, folder + L"\\工具.lnk");
    EXPECT_EQ(shell.calls[0].parameters, L"");
    EXPECT_EQ(shell.calls[0].show, SW_SHOWNORMAL);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ShortcutFixture, AMissingShortcutFileIsReported) {
    StartShortcut(ctx, L"gone.lnk");
    EXPECT_TRUE(shell.calls.empty());
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, L"文件不存在  " + folder + L"\\gone.lnk");
    EXPECT_EQ(prompts.messages[0].caption, L"岚舟快速打开文件夹2.1");
    EXPECT_EQ(prompts.messages[0].type, static_cast<UINT>(MB_OK));
}

// The real shell starts the target with the shortcut's arguments in its working folder:
// cmd.exe writes a file named by its argument into the folder it runs in.
TEST_F(ShortcutFixture, TheRealShellKeepsArgumentsAndWorkingFolder) {
    std::wstring work = app.MakeFolder(L"工作 目录");
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    MakeShortcut(folder + L"\\cmd.lnk", std::wstring(system) + L"\\cmd.exe",
                 L"/c echo ran> \"shortcut ran.txt\"", work);
    ctx.shell = &SystemShellLauncher::Instance();
    ASSERT_TRUE(StartShortcut(ctx, L"cmd.lnk"));
    std::wstring expected = work + L"\\shortcut ran.txt";
    for (int i = 0; i < 100 && GetFileAttributesW(expected.c_str()) == INVALID_FILE_ATTRIBUTES; ++i)
        Sleep(100);
    EXPECT_NE(GetFileAttributesW(expected.c_str()), INVALID_FILE_ATTRIBUTES)
        << "the shortcut's command did not run in its working folder";
}

TEST_F(ShortcutFixture, AShortcutTheShellCannotStartIsAFailure) {
    app.Write(L"程序快捷方式总集\\text.lnk", "this is no shortcut");
    ctx.shell = &SystemShellLauncher::Instance();
    EXPECT_FALSE(StartShortcut(ctx, L"text.lnk"));
}

} // namespace
} // namespace qf
