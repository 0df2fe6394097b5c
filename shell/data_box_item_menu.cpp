#include "shell/data_box_item_menu.h"

#include "toolkit/handles.h"
#include "toolkit/menu.h"

namespace qf {
namespace {

DataBoxItemChoice ChooseFromPopup(HWND owner, POINT where) {
    tk::Menu popup(CreatePopupMenu());
    AppendMenuW(popup.Get(), MF_STRING, 1, kDataBoxLoadCaption);
    AppendMenuW(popup.Get(), MF_STRING, 2, kDataBoxEditCaption);
    // TPM_RECURSE: the data box menu is still open underneath.
    UINT chosen = static_cast<UINT>(
        TrackPopupMenuEx(popup.Get(), TPM_RECURSE | TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                         where.x, where.y, owner, nullptr));
    return chosen == 1   ? DataBoxItemChoice::Load
           : chosen == 2 ? DataBoxItemChoice::Edit
                         : DataBoxItemChoice::None;
}

} // namespace

std::wstring FileNameOfItem(HMENU menu, UINT position) {
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_FTYPE;
    if (!GetMenuItemInfoW(menu, position, TRUE, &mii) || (mii.fType & MFT_SEPARATOR)) return {};
    std::wstring caption = tk::MenuCaptionAt(menu, static_cast<int>(position)), name;
    for (size_t i = 0; i < caption.size(); ++i) {
        name.push_back(caption[i]);
        if (caption[i] == L'&' && i + 1 < caption.size() && caption[i + 1] == L'&') ++i;
    }
    return name;
}

bool HandleDataBoxRightClick(const DataBoxRightClick& r, HMENU menu, UINT position) {
    if (!menu || menu != r.dataBoxMenu) return false;
    std::wstring name = FileNameOfItem(menu, position);
    if (name.empty()) return false;
    POINT where;
    GetCursorPos(&where);
    DataBoxItemChoice choice =
        r.choose ? r.choose(r.owner, where) : ChooseFromPopup(r.owner, where);
    if (choice == DataBoxItemChoice::None) return true;
    EndMenu(); // the command runs with every menu closed, as a click's does
    if (choice == DataBoxItemChoice::Load && r.load) r.load(name);
    if (choice == DataBoxItemChoice::Edit && r.edit) r.edit(name);
    return true;
}

} // namespace qf
