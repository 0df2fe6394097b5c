#include "shell/shell_commands.h"

#include "shell/folder_menus.h"
#include "toolkit/file_io.h"

namespace qf {
namespace {

constexpr HelpFileCommand kHelpFiles[] = {
    {"readme", L"帮助.txt"},        {"mu_ge", L"个人介绍.txt"}, {"N23", L"接受定做软件.txt"},
    {"N1001", L"100%杀毒软件.txt"}, {"N94", L"主动防御.txt"},   {"N96", L"保护你的账号.txt"},
    {"my7", L"dudi详情.txt"},       {"my9", L"广告位招租.txt"},
};

constexpr FolderCommand kFolders[] = {
    {"cakanqidong", L"", false},
    {"N83", L"程序快捷方式总集", false},
    {"N85", L"我的数据盒", true},
    {"N87", L"样例文件夹", true},
};

void SayFileMissing(const ShellCommandContext& ctx, const std::wstring& path) {
    ctx.prompts->Message(ctx.owner, kFileMissing + path, ctx.title, MB_OK);
}

// Opens an existing file with the verb "open", or reports it missing.
void OpenFileOrSay(const ShellCommandContext& ctx, const std::wstring& path, int show) {
    if (tk::FileExists(path))
        ctx.shell->Execute(ctx.owner, L"open", path, L"", L"", show);
    else
        SayFileMissing(ctx, path);
}

} // namespace

std::span<const HelpFileCommand> HelpFileCommands() {
    return kHelpFiles;
}
std::span<const FolderCommand> FolderCommands() {
    return kFolders;
}

void OpenHelpFile(const ShellCommandContext& ctx, const std::wstring& fileName) {
    OpenFileOrSay(ctx, ctx.appFolder + L"\\" + kHelpFolderName + L"\\" + fileName,
                  SW_SHOWMAXIMIZED);
}

namespace {

void OpenFolderBelow(const ShellCommandContext& ctx, const std::wstring& base,
                     const std::wstring& relative) {
    std::wstring folder = relative.empty() ? base : base + L"\\" + relative;
    ctx.shell->Execute(ctx.owner, L"open", L"Explorer.exe", ExplorerSwitch(L"/n,", folder), L"",
                       SW_SHOWMAXIMIZED);
}

} // namespace

void OpenProgramFolder(const ShellCommandContext& ctx, const std::wstring& relative) {
    OpenFolderBelow(ctx, ctx.appFolder, relative);
}

void OpenDataFolder(const ShellCommandContext& ctx, const std::wstring& relative) {
    OpenFolderBelow(ctx, ctx.DataFolder(), relative);
}

void ShowThanks(const ShellCommandContext& ctx) {
    ctx.prompts->Message(ctx.owner, kThanksText, kThanksCaption, MB_OK);
}

void OpenWebPage(const ShellCommandContext& ctx, const std::wstring& address) {
    ctx.shell->Execute(ctx.owner, L"open", address, L"", L"", SW_SHOWNORMAL);
}

void StartFeedbackForm(const ShellCommandContext& ctx) {
    std::wstring folder = ctx.appFolder + L"\\" + kFeedbackFolderName;
    if (!SetCurrentDirectoryW(folder.c_str())) {
        ctx.prompts->Message(ctx.owner, kFeedbackFolderMissing, kErrorCaption, MB_OK);
        return;
    }
    // The program may look for its files in the current folder; it is started from there.
    OpenFileOrSay(ctx, folder + L"\\" + kFeedbackProgramName, SW_SHOWNORMAL);
    SetCurrentDirectoryW(ctx.appFolder.c_str());
}

bool DataBoxFileReady(const ShellCommandContext& ctx, const std::wstring& path) {
    if (tk::FileExists(path)) return true;
    ctx.prompts->Message(ctx.owner, kDataBoxFileMissing + path, kErrorCaption, MB_OK);
    return false;
}

void EditDataBoxFile(const ShellCommandContext& ctx, const std::wstring& fileName) {
    OpenFileOrSay(ctx, DataBoxFolder(ctx.DataFolder()) + L"\\" + fileName, SW_SHOWMAXIMIZED);
}

bool StartShortcut(const ShellCommandContext& ctx, const std::wstring& fileName) {
    std::wstring link = ShortcutFolder(ctx.appFolder) + L"\\" + fileName;
    if (!tk::FileExists(link)) {
        SayFileMissing(ctx, link);
        return true;
    }
    // The default verb of a .lnk is its target's, run with the shortcut's own
    // arguments, working folder and show state (SW_SHOWNORMAL lets that state rule).
    return ctx.shell->Execute(ctx.owner, L"", link, L"", L"", SW_SHOWNORMAL);
}

} // namespace qf
