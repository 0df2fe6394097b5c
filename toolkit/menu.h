#pragma once
// Menus built from tables. Every item gets a command id; handlers are kept in
// a command table owned by the window, and named items can be found by name.
#include "toolkit/handles.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tk {

class Images;

class CommandTable {
  public:
    UINT Add(std::function<void()> handler);
    void Remove(UINT id);
    // Runs the handler of `id`; false when the id is unknown.
    bool Invoke(UINT id) const;
    bool Has(UINT id) const { return handlers_.count(id) != 0; }

    void Name(std::string name, UINT id) { names_[std::move(name)] = id; }
    UINT IdOf(std::string_view name) const; // 0 when unknown

  private:
    static constexpr UINT kFirstId = 1000;
    static constexpr UINT kLastId = 0xEFFF; // below the system command range
    std::unordered_map<UINT, std::function<void()>> handlers_;
    std::unordered_map<std::string, UINT> names_;
    std::vector<UINT> freeIds_;
    UINT nextId_ = kFirstId;
};

struct MenuItemSpec {
    int depth; // 0 for items of the menu itself, 1 for items of their submenu, ...
    const char* name;
    const wchar_t* caption; // L"-" for a separator
    std::function<void()> onClick = {};
    int image = -1;
    bool checked = false;
    bool submenu = false; // has a submenu even without items (filled at run time)
};

// Appends the items to `menu`; an item followed by deeper items gets a submenu.
void BuildMenu(HMENU menu, std::span<const MenuItemSpec> items, CommandTable& commands,
               const Images* images);

// A caption that shows `text` as it is: each '&' doubled, so that none becomes a
// hot-key underline ("Tom & Jerry" would show as "Tom  Jerry").
std::wstring LiteralMenuText(std::wstring_view text);

// Inserts one command item at `position` (-1 appends); returns its id.
UINT InsertMenuCommand(HMENU menu, int position, const std::wstring& caption,
                       std::function<void()> handler, CommandTable& commands);
// Removes the item at `position` and forgets its handler (submenus are destroyed).
void RemoveMenuItemAt(HMENU menu, int position, CommandTable& commands);
void SetMenuCaptionAt(HMENU menu, int position, const std::wstring& caption);
std::wstring MenuCaptionAt(HMENU menu, int position);
int MenuPositionOf(HMENU menu, UINT id); // -1 when not a top-level item of `menu`
HMENU SubmenuOf(HMENU root, UINT id);    // the submenu of item `id`, searched in depth

bool IsMenuChecked(HMENU root, UINT id);
void SetMenuChecked(HMENU root, UINT id, bool checked);

} // namespace tk
