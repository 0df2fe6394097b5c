// The help, folder, feedback-form and data box commands, with the shell and the message
// boxes recorded.
#include "shell/links.h"
#include "shell/shell_commands.h"
#include "shell_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace qf {
namespace {

using test::CurrentFolder;
using test::RecordingPrompts;
using test::RecordingShell;
using test::ScratchFolder;

struct CommandFixture : ::testing::Test {
    ScratchFolder app;
    RecordingPrompts prompts;
    RecordingShell shell;
    ShellCommandContext ctx;
    std::wstring startFolder = CurrentFolder();

    void SetUp() override { ctx = {nullptr, app.Path(), &prompts, &shell}; }
    void TearDown() override { SetCurrentDirectoryW(startFolder.c_str()); }
};

TEST_F(CommandFixture, HelpFilesOpenMaximisedOrAreReportedMissing) {
    for (const HelpFileCommand& c : HelpFileCommands()) {
        prompts.messages.clear();
        OpenHelpFile(ctx, c.file);
        ASSERT_EQ(prompts.messages.size(), 1u) << c.item;
        EXPECT_EQ(prompts.messages[0].text, L"文件不存在  " + app.Path() + L"\\帮助\\" + c.file);
        EXPECT_EQ(prompts.messages[0].caption, L"岚舟快速打开文件夹2.1");
    }
    EXPECT_TRUE(shell.calls.empty());

    app.MakeFolder(L"帮助");
    std::wstring path = app.Write(L"帮助\\100%杀毒软件.txt");
    OpenHelpFile(ctx, L"100%杀毒软件.txt");
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].verb, L"open");
    EXPECT_EQ(shell.calls[0].file, path);
    EXPECT_EQ(shell.calls[0].show, SW_SHOWMAXIMIZED);
}

TEST_F(CommandFixture, FolderCommandsStartExplorerMaximised) {
    // The data box and the samples live in the data folder, when that is elsewhere.
    ctx.dataFolder = L"D:\\用户";
    std::vector<std::wstring> parameters;
    for (const FolderCommand& c : FolderCommands())
        (c.inDataFolder ? OpenDataFolder : OpenProgramFolder)(ctx, c.folder);
    for (const test::Launch& l : shell.calls) {
        EXPECT_EQ(l.file, L"Explorer.exe");
        EXPECT_EQ(l.show, SW_SHOWMAXIMIZED);
        parameters.push_back(l.parameters);
    }
    const std::wstring& a = app.Path();
    EXPECT_EQ(parameters,
              (std::vector<std::wstring>{L"/n," + a, L"/n," + a + L"\\程序快捷方式总集",
                                         L"/n,D:\\用户\\我的数据盒", L"/n,D:\\用户\\样例文件夹"}));
}

TEST(ExplorerSwitch, QuotesPathsThatExplorerWouldSplit) {
    struct Case {
        const wchar_t *path, *expected;
    } cases[] = {
        {L"C:\\", L"/n,C:\\"},
        {L"C:\\资料\\", L"/n,C:\\资料\\"}, // nothing to split: as it is
        {L"C:\\a,b c", L"/n,\"C:\\a,b c\""},
        {L"C:\\Program Files\\", L"/n,\"C:\\Program Files\""}, // no \" at the end
        {L"\\\\server\\my share", L"/n,\"\\\\server\\my share\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExplorerSwitch(L"/n,", c.path), c.expected);
}

TEST_F(CommandFixture, FeedbackFormStartsFromItsOwnFolder) {
    // No folder: the error box, and nothing else.
    StartFeedbackForm(ctx);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, L"文件夹 青鸟回音_用户反馈表不存在，请手工启动");
    EXPECT_EQ(prompts.messages[0].caption, L"出错");
    EXPECT_TRUE(shell.calls.empty());

    // The folder without its program: "文件不存在  ", and the current folder is set back.
    std::wstring folder = app.MakeFolder(L"青鸟回音_用户反馈表");
    prompts.messages.clear();
    StartFeedbackForm(ctx);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, L"文件不存在  " + folder + L"\\用户反馈表.exe");
    EXPECT_EQ(CurrentFolder(), app.Path());

    std::wstring program = app.Write(L"青鸟回音_用户反馈表\\用户反馈表.exe", "MZ");
    prompts.messages.clear();
    StartFeedbackForm(ctx);
    EXPECT_TRUE(prompts.messages.empty());
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].file, program);
    EXPECT_EQ(shell.calls[0].show, SW_SHOWNORMAL);
    EXPECT_EQ(shell.calls[0].currentFolder, folder) << "started from its own folder";
    EXPECT_EQ(CurrentFolder(), app.Path());
}

TEST_F(CommandFixture, DataBoxFilesAreCheckedAndCanBeEdited) {
    app.MakeFolder(L"我的数据盒");
    std::wstring list = app.Write(L"我的数据盒\\家.txt");
    std::wstring folderNamedTxt = app.MakeFolder(L"我的数据盒\\x.txt");
    EXPECT_TRUE(DataBoxFileReady(ctx, list));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_FALSE(DataBoxFileReady(ctx, folderNamedTxt));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, L"文件路径不存在 " + folderNamedTxt);
    EXPECT_EQ(prompts.messages[0].caption, L"出错");

    EditDataBoxFile(ctx, L"家.txt");
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].file, list);
    EXPECT_EQ(shell.calls[0].show, SW_SHOWMAXIMIZED);
    EditDataBoxFile(ctx, L"gone.txt");
    EXPECT_EQ(prompts.messages.back().text,
              L"文件不存在  " + app.Path() + L"\\我的数据盒\\gone.txt");
    EXPECT_EQ(shell.calls.size(), 1u);
}

TEST_F(CommandFixture, ThanksAndWebPages) {
    ShowThanks(ctx);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, L"欢迎给我来信，我一定回复您，请指出问题。万分感谢！");
    EXPECT_EQ(prompts.messages[0].caption, L"欢迎给我来信");

    OpenWebPage(ctx, kUpgradePage);
    ASSERT_EQ(shell.calls.size(), 1u);
    EXPECT_EQ(shell.calls[0].file, kUpgradePage);
    EXPECT_EQ(shell.calls[0].show, SW_SHOWNORMAL);

    // The links menu: my2 to my10 once each, each a web page or one of the help texts.
    std::set<std::string> items;
    std::set<std::wstring> helpFiles;
    for (const HelpFileCommand& c : HelpFileCommands())
        helpFiles.insert(c.file);
    for (const LinkItem& link : LinkItems()) {
        EXPECT_TRUE(items.insert(link.item).second) << link.item;
        EXPECT_NE(link.address == nullptr, link.helpFile == nullptr) << link.item;
        if (link.address) {
            EXPECT_EQ(std::wstring(link.address).rfind(L"https://", 0), 0u) << link.item;
        } else {
            EXPECT_TRUE(helpFiles.count(link.helpFile)) << link.item;
        }
    }
    EXPECT_EQ(items, (std::set<std::string>{"my2", "my3", "my4", "my5", "my6", "my7", "my8", "my9",
                                            "my10"}));
}

} // namespace
} // namespace qf
