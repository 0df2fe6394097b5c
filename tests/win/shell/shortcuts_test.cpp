// Shortcut files made with the shell link object, resolved and started.
#include "shell/shell_commands.h"
#include "shell/shortcut_link.h"
#include "shell_test_support.h"
#include "toolkit/errors.h"

#include <gtest/gtest.h>

#include <thread>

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

TEST_F(ShortcutFixture, StartsTheTargetWithoutTheShortcutsArguments) {
    std::wstring target = app.Write(L"工具.exe", "MZ");
    MakeShortcut(folder + L"\\工具.lnk", target, L"--quiet /x", app.Path());
    EXPECT_EQ(ResolveShortcut(folder + L"\\工具.lnk", nullptr), target);

    StartShortcut(ctx, L"工具.lnk");
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].verb, L"open");
    EXPECT_EQ(shell.calls[0].file, target);
    EXPECT_EQ(shell.calls[0].parameters, L"");
    EXPECT_EQ(shell.calls[0].folder, L"");
    EXPECT_EQ(shell.calls[0].show, SW_SHOWNORMAL);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(ShortcutFixture, UnreadableShortcutsResolveToTheFixedText) {
    EXPECT_EQ(ResolveShortcut(folder + L"\\none.lnk", nullptr), L"unable to resolve link");
    app.Write(L"程序快捷方式总集\\text.lnk", "this is no shortcut");
    EXPECT_EQ(ResolveShortcut(folder + L"\\text.lnk", nullptr), L"unable to resolve link");

    // Started all the same: the shell fails on that text and nothing shows.
    StartShortcut(ctx, L"text.lnk");
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].file, L"unable to resolve link");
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

TEST_F(ShortcutFixture, ABrokenShortcutShowsNoMessage) {
    std::wstring target = app.Write(L"old.exe", "MZ");
    MakeShortcut(folder + L"\\old.lnk", target);
    DeleteFileW(target.c_str());
    StartShortcut(ctx, L"old.lnk");
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(shell.calls.size(), 1u); // the shell is asked, and finds nothing to start
    EXPECT_TRUE(shell.calls[0].file == target || shell.calls[0].file == kUnresolvedLink)
        << shell.calls[0].file;
}

TEST(Shortcuts, WithoutComTheLinkObjectErrorReachesTheCaller) {
    // A thread of its own, where COM was never initialised.
    std::wstring error;
    std::thread([&] {
        try {
            ResolveShortcut(L"C:\\x.lnk", nullptr);
        } catch (const tk::Error& e) {
            error = e.Message();
        }
    }).join();
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace qf
