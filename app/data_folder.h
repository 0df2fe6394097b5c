#pragma once
// Where the program keeps the files it writes: beside the program as it always
// has, or, when the program's folder cannot be written (installed under Program
// Files, where the manifest's asInvoker level turns file virtualisation off and
// every save would fail), in a folder of the user's own.
#include <string>

namespace qf {

// The folders below the data folder that the program writes to.
inline constexpr const wchar_t* kWritableFolders[] = {L"样例文件夹", L"我的数据盒", L"保存"};

struct DataFolder {
    std::wstring path;  // without trailing backslash
    bool moved = false; // not the program's folder
};

// `appFolder` when `writable` says so; else `userFolder` (empty: %APPDATA%\QuickFolder),
// made on first use and seeded with what the program's folder holds in the folders
// above and its settings file. A user folder that cannot be made leaves appFolder.
DataFolder ChooseDataFolder(const std::wstring& appFolder, bool writable,
                            std::wstring userFolder = {});

} // namespace qf
