#include "shell/folder_menus.h"

#include <windows.h>

namespace qf {
namespace {

bool EndsWithNoCase(const std::wstring& name, const std::wstring& tail) {
    if (name.size() < tail.size()) return false;
    return CompareStringOrdinal(name.c_str() + (name.size() - tail.size()),
                                static_cast<int>(tail.size()), tail.c_str(),
                                static_cast<int>(tail.size()), TRUE) == CSTR_EQUAL;
}

void AppendSeparator(HMENU menu, tk::CommandTable& commands) {
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_FTYPE | MIIM_ID;
    mii.fType = MFT_SEPARATOR;
    mii.wID = commands.Add({});
    InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &mii);
}

} // namespace

std::wstring DataBoxFolder(const std::wstring& dataFolder) {
    return dataFolder + L"\\" + kDataBoxFolderName;
}

std::wstring ShortcutFolder(const std::wstring& appFolder) {
    return appFolder + L"\\" + kShortcutFolderName;
}

std::vector<std::wstring> FindFolderEntries(const std::wstring& folder,
                                            const std::wstring& extension) {
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*" + extension).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        std::wstring name = found.cFileName;
        if (EndsWithNoCase(name, extension)) names.push_back(std::move(name));
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return names;
}

void FillFileMenu(HMENU menu, const std::vector<std::wstring>& names,
                  const FileItemHandler& onClick, tk::CommandTable& commands) {
    for (int i = GetMenuItemCount(menu) - 1; i >= 0; --i)
        tk::RemoveMenuItemAt(menu, i, commands);
    for (const std::wstring& name : names) {
        tk::InsertMenuCommand(
            menu, -1, tk::LiteralMenuText(name), [onClick, name] { onClick(name); }, commands);
        AppendSeparator(menu, commands);
    }
}

void BuildDataBoxMenu(HMENU menu, const std::wstring& dataFolder, const FileItemHandler& onClick,
                      tk::CommandTable& commands) {
    FillFileMenu(menu, FindFolderEntries(DataBoxFolder(dataFolder), L".txt"), onClick, commands);
}

void BuildShortcutMenus(HMENU mainMenu, HMENU trayMenu, const std::wstring& shortcutFolder,
                        const FileItemHandler& onClick, tk::CommandTable& commands) {
    std::vector<std::wstring> names = FindFolderEntries(shortcutFolder, L".lnk");
    FillFileMenu(mainMenu, names, onClick, commands);
    FillFileMenu(trayMenu, names, onClick, commands);
}

} // namespace qf
