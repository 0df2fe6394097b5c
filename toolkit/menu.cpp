#include "toolkit/menu.h"

#include "toolkit/image_list.h"

#include <vector>

namespace tk {

UINT CommandTable::Add(std::function<void()> handler) {
    UINT id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = nextId_ <= kLastId ? nextId_++ : 0;
    }
    if (id) handlers_[id] = std::move(handler);
    return id;
}

void CommandTable::Remove(UINT id) {
    if (handlers_.erase(id)) freeIds_.push_back(id);
}

bool CommandTable::Invoke(UINT id) const {
    auto it = handlers_.find(id);
    if (it == handlers_.end()) return false;
    if (it->second) {
        auto handler = it->second; // the handler may remove its own item
        handler();
    }
    return true;
}

UINT CommandTable::IdOf(std::string_view name) const {
    auto it = names_.find(std::string(name));
    return it == names_.end() ? 0 : it->second;
}

namespace {

void ForgetItem(HMENU menu, int position, CommandTable& commands) {
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_ID | MIIM_SUBMENU;
    if (!GetMenuItemInfoW(menu, position, TRUE, &mii)) return;
    if (mii.hSubMenu)
        for (int i = GetMenuItemCount(mii.hSubMenu) - 1; i >= 0; --i)
            ForgetItem(mii.hSubMenu, i, commands);
    commands.Remove(mii.wID);
}

} // namespace

void BuildMenu(HMENU menu, std::span<const MenuItemSpec> items, CommandTable& commands,
               const Images* images) {
    std::vector<HMENU> parents{menu};
    for (size_t i = 0; i < items.size(); ++i) {
        const MenuItemSpec& item = items[i];
        parents.resize(static_cast<size_t>(item.depth) + 1);
        HMENU parent = parents.back();
        MENUITEMINFOW mii{sizeof(mii)};
        if (std::wstring_view(item.caption) == L"-") {
            mii.fMask = MIIM_FTYPE | MIIM_ID;
            mii.fType = MFT_SEPARATOR;
            mii.wID = commands.Add({});
        } else {
            mii.fMask = MIIM_STRING | MIIM_ID | MIIM_STATE;
            mii.dwTypeData = const_cast<wchar_t*>(item.caption);
            mii.wID = commands.Add(item.onClick);
            mii.fState = item.checked ? MFS_CHECKED : 0;
            if (images && item.image >= 0) {
                mii.fMask |= MIIM_BITMAP;
                mii.hbmpItem = images->MenuBitmap(item.image);
            }
        }
        bool hasChildren =
            item.submenu || (i + 1 < items.size() && items[i + 1].depth > item.depth);
        HMENU sub = nullptr;
        if (hasChildren) {
            sub = CreatePopupMenu();
            mii.fMask |= MIIM_SUBMENU;
            mii.hSubMenu = sub;
        }
        InsertMenuItemW(parent, GetMenuItemCount(parent), TRUE, &mii);
        if (item.name && *item.name) commands.Name(item.name, mii.wID);
        if (sub) parents.push_back(sub);
    }
}

std::wstring LiteralMenuText(std::wstring_view text) {
    std::wstring out;
    out.reserve(text.size());
    for (wchar_t c : text) {
        out.push_back(c);
        if (c == L'&') out.push_back(L'&');
    }
    return out;
}

UINT InsertMenuCommand(HMENU menu, int position, const std::wstring& caption,
                       std::function<void()> handler, CommandTable& commands) {
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_STRING | MIIM_ID;
    mii.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    mii.wID = commands.Add(std::move(handler));
    InsertMenuItemW(menu, position < 0 ? GetMenuItemCount(menu) : position, TRUE, &mii);
    return mii.wID;
}

void RemoveMenuItemAt(HMENU menu, int position, CommandTable& commands) {
    ForgetItem(menu, position, commands);
    DeleteMenu(menu, position, MF_BYPOSITION);
}

void SetMenuCaptionAt(HMENU menu, int position, const std::wstring& caption) {
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_STRING;
    mii.dwTypeData = const_cast<wchar_t*>(caption.c_str());
    SetMenuItemInfoW(menu, position, TRUE, &mii);
}

std::wstring MenuCaptionAt(HMENU menu, int position) {
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_STRING;
    if (!GetMenuItemInfoW(menu, position, TRUE, &mii)) return {};
    std::vector<wchar_t> buffer(mii.cch + 1);
    mii.dwTypeData = buffer.data();
    mii.cch = static_cast<UINT>(buffer.size());
    GetMenuItemInfoW(menu, position, TRUE, &mii);
    return std::wstring(buffer.data());
}

int MenuPositionOf(HMENU menu, UINT id) {
    int n = GetMenuItemCount(menu);
    for (int i = 0; i < n; ++i)
        if (GetMenuItemID(menu, i) == id) return i;
    // Items with submenus report -1 from GetMenuItemID; ask for their id directly.
    for (int i = 0; i < n; ++i) {
        MENUITEMINFOW mii{sizeof(mii)};
        mii.fMask = MIIM_ID;
        if (GetMenuItemInfoW(menu, i, TRUE, &mii) && mii.wID == id) return i;
    }
    return -1;
}

HMENU SubmenuOf(HMENU root, UINT id) {
    MENUITEMINFOW mii{sizeof(mii)};
    mii.fMask = MIIM_SUBMENU;
    return GetMenuItemInfoW(root, id, FALSE, &mii) ? mii.hSubMenu : nullptr;
}

bool IsMenuChecked(HMENU root, UINT id) {
    return (GetMenuState(root, id, MF_BYCOMMAND) & MF_CHECKED) != 0;
}

void SetMenuChecked(HMENU root, UINT id, bool checked) {
    CheckMenuItem(root, id, MF_BYCOMMAND | (checked ? MF_CHECKED : MF_UNCHECKED));
}

} // namespace tk
