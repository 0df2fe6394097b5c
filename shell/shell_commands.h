#pragma once
// Commands of the main window that hand files, folders, programs and web pages to the
// shell: help texts, the program's own folders, the feedback form, shortcuts and data box
// files. They change no program state; messages go through the prompts, launches through
// the shell launcher, so tests can answer and record both.
#include "shell/shell_launcher.h"
#include "toolkit/prompts.h"

#include <span>
#include <string>

namespace qf {

struct ShellCommandContext {
    HWND owner = nullptr;   // the main window
    std::wstring appFolder; // without trailing backslash
    tk::Prompts* prompts = &tk::SystemPrompts::Instance();
    ShellLauncher* shell = &SystemShellLauncher::Instance();
    std::wstring title = L"岚舟快速打开文件夹2.1"; // caption of plain messages
    // Where the data box and the sample lists are; empty: appFolder.
    std::wstring dataFolder;

    const std::wstring& DataFolder() const { return dataFolder.empty() ? appFolder : dataFolder; }
};

inline constexpr const wchar_t* kHelpFolderName = L"帮助";
inline constexpr const wchar_t* kFileMissing = L"文件不存在  ";           // + full path
inline constexpr const wchar_t* kDataBoxFileMissing = L"文件路径不存在 "; // + full path
inline constexpr const wchar_t* kFeedbackFolderName = L"青鸟回音_用户反馈表";
inline constexpr const wchar_t* kFeedbackProgramName = L"用户反馈表.exe";
inline constexpr const wchar_t* kFeedbackFolderMissing =
    L"文件夹 青鸟回音_用户反馈表不存在，请手工启动";
inline constexpr const wchar_t* kThanksText = L"欢迎给我来信，我一定回复您，请指出问题。万分感谢！";
inline constexpr const wchar_t* kThanksCaption = L"欢迎给我来信";
inline constexpr const wchar_t* kErrorCaption = L"出错";

// The help menu's text files: each item opens appFolder\帮助\<file>.
struct HelpFileCommand {
    const char* item;    // menu item name
    const wchar_t* file; // file name in the help folder
};
std::span<const HelpFileCommand> HelpFileCommands();

// The "打开应用文件夹" commands and "查看本程序启动文件夹": Explorer on a folder of the program.
struct FolderCommand {
    const char* item;
    const wchar_t* folder; // below the application folder; empty: the application folder
    bool inDataFolder;     // below the data folder instead
};
std::span<const FolderCommand> FolderCommands();

// Opens appFolder\帮助\<fileName> maximised, or says "文件不存在  " + path.
void OpenHelpFile(const ShellCommandContext& ctx, const std::wstring& fileName);

// Starts Explorer on appFolder\<relative> ("" for the application folder), maximised.
// The folder is not tested: Explorer shows what it can.
void OpenProgramFolder(const ShellCommandContext& ctx, const std::wstring& relative);
// The same below the data folder (我的数据盒, 样例文件夹).
void OpenDataFolder(const ShellCommandContext& ctx, const std::wstring& relative);

// "欢迎给我来信": the thank-you message.
void ShowThanks(const ShellCommandContext& ctx);

// Opens a web page (or a mailto: address), shown normally; the shell's answer is not examined.
void OpenWebPage(const ShellCommandContext& ctx, const std::wstring& address);

// "青鸟回音_用户反馈表": starts the companion program from its own folder as the current
// folder, then makes the application folder current again.
void StartFeedbackForm(const ShellCommandContext& ctx);

// MyClick's check: true when a list file exists at `path` (dataFolder\我的数据盒\<name>);
// otherwise shows "文件路径不存在 " + path (caption "出错") and returns false.
bool DataBoxFileReady(const ShellCommandContext& ctx, const std::wstring& path);

// The data box's second command: opens dataFolder\我的数据盒\<fileName> maximised in the
// system's editor for .txt files, or says "文件不存在  " + path.
void EditDataBoxFile(const ShellCommandContext& ctx, const std::wstring& fileName);

// menu_cenxvkuaijieClick: opens appFolder\程序快捷方式总集\<fileName> itself, so that the
// shell starts it as a double-click in Explorer does: with the shortcut's arguments,
// working folder and show state, and for targets that are no file (a shell folder, a
// URL). Says "文件不存在  " + path when the .lnk file is gone. Returns false when the
// shell could not start it.
bool StartShortcut(const ShellCommandContext& ctx, const std::wstring& fileName);

} // namespace qf
