#pragma once
// The data box's second command, offered where a user looks for it: a right click on a
// data box item (WM_MENURBUTTONUP) opens a small menu to load the list, as a click does,
// or to edit the file in the system's text editor.
#include <windows.h>

#include <functional>
#include <string>

namespace qf {

inline constexpr const wchar_t* kDataBoxLoadCaption = L"载入列表";
inline constexpr const wchar_t* kDataBoxEditCaption = L"用记事本编辑";

enum class DataBoxItemChoice { None, Load, Edit };

// The file name a generated item stands for: its caption with doubled '&' made single.
// Empty for a separator or a missing item.
std::wstring FileNameOfItem(HMENU menu, UINT position);

struct DataBoxRightClick {
    HWND owner = nullptr;
    HMENU dataBoxMenu = nullptr; // the menudakaisujuhe submenu
    std::function<void(const std::wstring&fileName)> load, edit;
    // Shows the small menu at `where` and returns the choice; empty: a real popup menu.
    std::function<DataBoxItemChoice(HWND owner, POINT where)> choose;
};

// For WM_MENURBUTTONUP (wParam: position, lParam: menu). True when the item was a data
// box file item; then the open menus are closed and the chosen command has run.
bool HandleDataBoxRightClick(const DataBoxRightClick& r, HMENU menu, UINT position);

} // namespace qf
