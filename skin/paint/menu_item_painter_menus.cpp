// The items of native menus switched to owner-drawing and back, and the answers to the
// owner window's requests for them.
#include "skin/paint/menu_item_painter.h"

#include <algorithm>
#include <cwctype>
#include <unordered_set>

#include "skin/layout/menu_codes.h"
#include "skin/paint/skin_data.h"

namespace skin {

struct TOwnerDrawnMenu::Item {
    TOwnerDrawnMenu* menu = nullptr;
    // What the native item was.
    UINT type = 0;
    ULONG_PTR data = 0;
    HBITMAP bitmap = nullptr;
    MenuItemSource source;
};

namespace {

std::vector<TOwnerDrawnMenu*>& Menus() {
    // Never destroyed: skinners and controls leave it as late as the process's own
    // finalisers, after function-local statics made later would be gone.
    static auto* menus = new std::vector<TOwnerDrawnMenu*>;
    return *menus;
}

// The items switched now, by their item data (a request's itemData is checked here before
// it is taken for an item).
std::unordered_set<ULONG_PTR>& LiveItems() {
    // Never destroyed: skinners and controls leave it as late as the process's own
    // finalisers, after function-local statics made later would be gone.
    static auto* items = new std::unordered_set<ULONG_PTR>;
    return *items;
}

TOwnerDrawnMenu::Item* LiveItem(ULONG_PTR data) {
    return LiveItems().count(data) != 0 ? reinterpret_cast<TOwnerDrawnMenu::Item*>(data) : nullptr;
}

// The glyph list image of a window menu command: restore, maximise, minimise, close.
int SystemGlyphIndex(UINT id, HBITMAP bitmap) {
    switch (reinterpret_cast<std::intptr_t>(bitmap)) {
    case 9: // HBMMENU_POPUP_RESTORE
        return 0;
    case 10: // HBMMENU_POPUP_MAXIMIZE
        return 1;
    case 11: // HBMMENU_POPUP_MINIMIZE
        return 2;
    case 8: // HBMMENU_POPUP_CLOSE
        return 3;
    default:
        break;
    }
    switch (id & 0xFFF0u) {
    case kScRestore:
        return 0;
    case kScMaximize:
        return 1;
    case kScMinimize:
        return 2;
    case kScClose:
        return 3;
    default:
        return -1;
    }
}

struct NativeItem {
    UINT position = 0;
    MENUITEMINFOW info{};
    std::wstring text;
};

bool ReadItem(HMENU menu, UINT position, NativeItem& out) {
    out.position = position;
    out.info = MENUITEMINFOW{};
    out.info.cbSize = sizeof(out.info);
    out.info.fMask =
        MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_BITMAP | MIIM_STRING;
    if (!GetMenuItemInfoW(menu, position, TRUE, &out.info)) return false;
    out.text.clear();
    if (out.info.cch > 0) {
        std::vector<wchar_t> buffer(out.info.cch + 1);
        out.info.dwTypeData = buffer.data();
        out.info.cch = static_cast<UINT>(buffer.size());
        if (GetMenuItemInfoW(menu, position, TRUE, &out.info)) out.text = buffer.data();
    }
    out.info.dwTypeData = nullptr;
    return true;
}

} // namespace

TOwnerDrawnMenu::TOwnerDrawnMenu() {
    Menus().push_back(this);
}

TOwnerDrawnMenu::~TOwnerDrawnMenu() {
    Restore();
    std::erase(Menus(), this);
}

TOwnerDrawnMenu* TOwnerDrawnMenu::Find(HMENU menu) {
    if (!menu) return nullptr;
    for (TOwnerDrawnMenu* m : Menus())
        if (m->menu_ == menu) return m;
    return nullptr;
}

void TOwnerDrawnMenu::Convert(HMENU menu, TSkinData& data, MenuMeasure how, bool systemMenu,
                              const IMenuBackdrop* backdrop) {
    if (menu_ && menu_ != menu) Restore();
    const int count = GetMenuItemCount(menu);
    if (!menu || count <= 0) return;
    menu_ = menu;
    data_ = &data;
    how_ = how;
    backdrop_ = backdrop;

    // The native items, and the width of the menu's pictures (all of them share it).
    std::vector<NativeItem> natives;
    std::vector<MenuGlyph> glyphs;
    int imageWidth = systemMenu ? kMenuGlyphSize : 0;
    for (const auto& mine : items_)
        imageWidth = std::max(imageWidth, mine->source.glyph.Width());
    for (int i = 0; i < count; ++i) {
        NativeItem item;
        if (!ReadItem(menu, static_cast<UINT>(i), item)) continue;
        if ((item.info.fType & (MFT_OWNERDRAW | MFT_BITMAP)) != 0) continue;
        MenuGlyph glyph;
        const int systemGlyph = systemMenu || IsPlaceholderBitmap(item.info.hbmpItem)
                                    ? SystemGlyphIndex(item.info.wID, item.info.hbmpItem)
                                    : -1;
        if (systemGlyph >= 0)
            glyph = MenuGlyph::FromImageList(data.MenuGlyphs(), systemGlyph);
        else
            glyph = MenuGlyph::FromBitmap(item.info.hbmpItem);
        imageWidth = std::max(imageWidth, glyph.Width());
        natives.push_back(std::move(item));
        glyphs.push_back(std::move(glyph));
    }

    for (std::size_t n = 0; n < natives.size(); ++n) {
        const NativeItem& native = natives[n];
        auto item = std::make_unique<Item>();
        item->menu = this;
        item->type = native.info.fType;
        item->data = native.info.dwItemData;
        item->bitmap = native.info.hbmpItem;
        MenuItemSource& s = item->source;
        std::wstring text = native.text;
        const std::size_t tab = text.find(L'\t');
        if (tab != std::wstring::npos) {
            s.shortcut = text.substr(tab + 1);
            text.resize(tab);
        }
        s.separator = (native.info.fType & MFT_SEPARATOR) != 0;
        s.caption = s.separator ? std::wstring(L"-") : text;
        s.rightToLeft = (native.info.fType & MFT_RIGHTORDER) != 0;
        s.radio = (native.info.fType & MFT_RADIOCHECK) != 0;
        s.isDefault = (native.info.fState & MFS_DEFAULT) != 0;
        s.submenu = native.info.hSubMenu != nullptr;
        s.glyph = std::move(glyphs[n]);

        MENUITEMINFOW set{};
        set.cbSize = sizeof(set);
        set.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_BITMAP;
        set.fType = native.info.fType | MFT_OWNERDRAW;
        set.dwItemData = reinterpret_cast<ULONG_PTR>(item.get());
        set.hbmpItem = nullptr; // the painter draws the picture
        if (!SetMenuItemInfoW(menu, native.position, TRUE, &set)) continue;
        LiveItems().insert(reinterpret_cast<ULONG_PTR>(item.get()));
        items_.push_back(std::move(item));
    }
    for (auto& item : items_)
        item->source.imageWidth = imageWidth;
}

void TOwnerDrawnMenu::Restore() {
    if (items_.empty()) {
        menu_ = nullptr;
        return;
    }
    // One walk over the menu: an item is found by its data, wherever it is now.
    std::unordered_set<ULONG_PTR> mine;
    for (const auto& item : items_)
        mine.insert(reinterpret_cast<ULONG_PTR>(item.get()));
    const int count = menu_ ? GetMenuItemCount(menu_) : -1;
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_DATA;
        if (!GetMenuItemInfoW(menu_, static_cast<UINT>(i), TRUE, &info)) continue;
        if (mine.count(info.dwItemData) == 0) continue;
        const Item* item = reinterpret_cast<const Item*>(info.dwItemData);
        MENUITEMINFOW set{};
        set.cbSize = sizeof(set);
        set.fMask = MIIM_FTYPE | MIIM_DATA | MIIM_BITMAP;
        // The type as it is now (the program may have changed a column break meanwhile)
        // without the owner-drawing.
        set.fType = info.fType & ~static_cast<UINT>(MFT_OWNERDRAW);
        set.dwItemData = item->data;
        set.hbmpItem = item->bitmap;
        SetMenuItemInfoW(menu_, static_cast<UINT>(i), TRUE, &set);
    }
    for (const auto& item : items_)
        LiveItems().erase(reinterpret_cast<ULONG_PTR>(item.get()));
    items_.clear();
    menu_ = nullptr;
}

bool AnswerMenuOwnerDraw(UINT msg, WPARAM, LPARAM lp, LRESULT& result) {
    if (msg == WM_MEASUREITEM) {
        auto* measure = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
        if (!measure || measure->CtlType != ODT_MENU) return false;
        const TOwnerDrawnMenu::Item* item = LiveItem(measure->itemData);
        if (!item || !item->menu->Data()) return false;
        const MenuItemSize size =
            TMenuItemPainter::Measure(*item->menu->Data(), item->source, item->menu->How(),
                                      static_cast<int>(measure->itemHeight));
        measure->itemWidth = static_cast<UINT>(std::max(size.width, 0));
        measure->itemHeight = static_cast<UINT>(std::max(size.height, 1));
        result = TRUE;
        return true;
    }
    if (msg == WM_DRAWITEM) {
        const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lp);
        if (!draw || draw->CtlType != ODT_MENU) return false;
        const TOwnerDrawnMenu::Item* item = LiveItem(draw->itemData);
        if (!item || !item->menu->Data()) return false;
        TMenuItemPainter::Draw(*item->menu->Data(), item->source, *draw, item->menu->Backdrop());
        result = TRUE;
        return true;
    }
    return false;
}

LRESULT AnswerMenuChar(HMENU menu, wchar_t key, bool& handled) {
    handled = false;
    if (!TOwnerDrawnMenu::Find(menu)) return 0;
    const wchar_t wanted = static_cast<wchar_t>(std::towupper(key));
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        NativeItem item;
        if (!ReadItem(menu, static_cast<UINT>(i), item)) continue;
        if ((item.info.fType & MFT_SEPARATOR) != 0 || !NativeItemEnabled(item.info.fState))
            continue;
        const std::wstring& text = item.text;
        for (std::size_t p = 0; p + 1 < text.size(); ++p) {
            if (text[p] != L'&') continue;
            if (text[p + 1] == L'&') { // "&&" is a plain ampersand
                ++p;
                continue;
            }
            if (static_cast<wchar_t>(std::towupper(text[p + 1])) == wanted) {
                handled = true;
                return MAKELRESULT(i, item.info.hSubMenu ? MNC_SELECT : MNC_EXECUTE);
            }
            break;
        }
    }
    return 0;
}

} // namespace skin
