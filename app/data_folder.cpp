#include "app/data_folder.h"

#include "toolkit/file_io.h"

#include <shlobj.h>

namespace qf {

DataFolder ChooseDataFolder(const std::wstring& appFolder, bool writable, std::wstring userFolder) {
    if (writable) return {appFolder, false};
    if (userFolder.empty()) {
        wchar_t base[MAX_PATH] = {};
        if (FAILED(SHGetFolderPathW(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr,
                                    SHGFP_TYPE_CURRENT, base)))
            return {appFolder, false};
        userFolder = std::wstring(base) + L"\\QuickFolder";
    }
    if (!CreateDirectoryW(userFolder.c_str(), nullptr)) {
        // Made on an earlier start: seeded then, and the user's own since.
        if (tk::DirectoryExists(userFolder)) return {userFolder, true};
        return {appFolder, false};
    }
    for (const wchar_t* name : kWritableFolders) {
        std::wstring to = userFolder + L"\\" + name;
        CreateDirectoryW(to.c_str(), nullptr);
        tk::CopyMissingFiles(appFolder + L"\\" + name, to);
    }
    CopyFileW((appFolder + L"\\set").c_str(), (userFolder + L"\\set").c_str(), TRUE);
    return {userFolder, true};
}

} // namespace qf
