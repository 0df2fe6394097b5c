#pragma once
// Menus filled from folders beside the program: the data box of list files (*.txt) and
// the shortcut collection (*.lnk). Each found file gives an item captioned with its name,
// followed by a separator.
#include "toolkit/menu.h"

#include <functional>
#include <string>
#include <vector>

namespace qf {

inline constexpr const wchar_t* kDataBoxFolderName = L"我的数据盒";
inline constexpr const wchar_t* kShortcutFolderName = L"程序快捷方式总集";

std::wstring DataBoxFolder(const std::wstring& dataFolder); // dataFolder\我的数据盒
std::wstring ShortcutFolder(const std::wstring& appFolder); // appFolder\程序快捷方式总集

// Names of the entries in `folder` whose names end in `extension` (".txt"), in the order
// the directory search returns them: every kind of entry, folders, hidden and system
// entries included. A missing folder gives none. Names that only match through their
// short 8.3 form ("notes.txt1" as NOTES~1.TXT) are left out.
std::vector<std::wstring> FindFolderEntries(const std::wstring& folder,
                                            const std::wstring& extension);

// The handler of a generated item; it receives the file name the item stands for.
using FileItemHandler = std::function<void(const std::wstring& fileName)>;

// Removes every item of `menu` (forgetting their commands), then appends an item and a
// separator for each name. An '&' in a name is shown as itself, not as a hot key.
void FillFileMenu(HMENU menu, const std::vector<std::wstring>& names,
                  const FileItemHandler& onClick, tk::CommandTable& commands);

// The data box submenu (menudakaisujuhe): its items load the list file (MyClick).
void BuildDataBoxMenu(HMENU menu, const std::wstring& dataFolder, const FileItemHandler& onClick,
                      tk::CommandTable& commands);

// Both shortcut collection submenus (menu_cenxvkuaijie in the main menu and
// tuo_cenxvkuaijie in the tray menu), rebuilt together with the same items.
void BuildShortcutMenus(HMENU mainMenu, HMENU trayMenu, const std::wstring& shortcutFolder,
                        const FileItemHandler& onClick, tk::CommandTable& commands);

} // namespace qf
