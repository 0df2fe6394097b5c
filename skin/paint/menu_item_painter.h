#pragma once
// Owner-drawn menu items while the skin is on.
//
// The program's menus are plain native menus (strings, MIIM_BITMAP pictures, separators,
// column breaks). While a skinned popup menu window shows one, its native items are switched
// to owner-drawing (TOwnerDrawnMenu) and switched back, exactly as they were, when the
// window goes. The measure and draw requests that the system sends to the menu's owner
// window are answered here (AnswerMenuOwnerDraw) by the menu item painter, which composes
// each item off screen from the skin (the popup's background under the item, the MenuItem
// frame, picture or check mark, caption, shortcut) and copies it to the menu in one blit.
// Every decision that needs no window is in skin/layout/menu_item_layout.h and
// menu_compose.h.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/data/pixel_buffer.h"
#include "skin/paint/dib_surface.h"
#include "skin/layout/menu_item_layout.h"
#include "toolkit/handles.h"

namespace skin {

class TSkinData;

// An item's picture: colour premultiplied by its coverage, and the coverage (0..255).
struct MenuGlyph {
    PixelBuffer colour;
    std::vector<std::uint8_t> alpha;

    bool IsEmpty() const { return colour.IsEmpty(); }
    int Width() const { return colour.Width(); }
    // A 32-bit picture with alpha (premultiplied, as menus take them), or an opaque one of
    // another depth. Empty for the system's placeholder values (HBMMENU_*).
    static MenuGlyph FromBitmap(HBITMAP bitmap);
    // Image `index` of a masked image list.
    static MenuGlyph FromImageList(HIMAGELIST list, int index);
};

// HBMMENU_CALLBACK and the HBMMENU_* values stand for pictures of the system, not bitmaps.
bool IsPlaceholderBitmap(HBITMAP bitmap);

// Draws `glyph` at (x, y) of `dst`; a grayed glyph is washed out to a light grey.
void BlendGlyph(PixelBuffer& dst, int x, int y, const MenuGlyph& glyph, bool grayed);

// How an item's size is made (menu_item_layout.h): variant A for the items of the program's
// menu bar drop-downs, variant B for its popup menus and the system menu.
enum class MenuMeasure { FormItem, Popup };

// What the painter knows of one item, read from the native item when it is switched over.
struct MenuItemSource {
    std::wstring caption;  // before the first tab; "-" for a separator
    std::wstring shortcut; // after it
    bool separator = false;
    bool rightToLeft = false;
    bool radio = false;   // a checked item shows a bullet
    bool submenu = false; // the item opens a submenu: the painter draws its arrow
    bool isDefault = false;
    int imageWidth = 0; // the width of the menu's pictures; 0 when it has none
    MenuGlyph glyph;    // empty without a picture
};

// Whatever shows a menu: where the items' background comes from.
class IMenuBackdrop {
  public:
    // The popup window's background as composed (window coordinates), or null.
    virtual const PixelBuffer* Background() const = 0;
    // The client area's top-left corner in window coordinates (items are given in client
    // coordinates; a system popup has a border, Wine's have none).
    virtual POINT ClientOffset() const = 0;

  protected:
    ~IMenuBackdrop() = default;
};

// The shared menu item painter.
class TMenuItemPainter {
  public:
    // WM_MEASUREITEM: `proposedHeight` is the height the system offers.
    static MenuItemSize Measure(const TSkinData& data, const MenuItemSource& item, MenuMeasure how,
                                int proposedHeight);
    // WM_DRAWITEM: composes the item and copies it to the request's DC.
    static void Draw(const TSkinData& data, const MenuItemSource& item, const DRAWITEMSTRUCT& draw,
                     const IMenuBackdrop* backdrop);
    // The system's menu font (bold for a default item); the painter's own copies.
    static HFONT MenuFont(bool bold);
    // Frees the painter's fonts and drawing surfaces (they are made again when needed).
    static void ReleaseResources();
};

// The items of one native menu switched to owner-drawing for the time a skinned popup shows
// it. Native items only: items that are owner-drawn already (by the program or by another
// painter) and old-style bitmap items are left alone. Each switched item keeps its text
// (keyboard mnemonics still find it); its type, item data and picture are put back by
// Restore, which the destructor also calls.
class TOwnerDrawnMenu {
  public:
    TOwnerDrawnMenu();
    TOwnerDrawnMenu(const TOwnerDrawnMenu&) = delete;
    TOwnerDrawnMenu& operator=(const TOwnerDrawnMenu&) = delete;
    ~TOwnerDrawnMenu();

    // Switches the native items of `menu`; called again it switches only items added since.
    // `systemMenu`: the items of the window menu, whose commands get the skin's glyphs.
    void Convert(HMENU menu, TSkinData& data, MenuMeasure how, bool systemMenu,
                 const IMenuBackdrop* backdrop);
    // Gives every switched item that is still in the menu its type, data and picture back.
    void Restore();

    HMENU Menu() const { return menu_; }
    std::size_t Count() const { return items_.size(); }
    TSkinData* Data() const { return data_; }
    MenuMeasure How() const { return how_; }
    const IMenuBackdrop* Backdrop() const { return backdrop_; }
    // The switched menu that is `menu`, or null.
    static TOwnerDrawnMenu* Find(HMENU menu);

    struct Item; // one switched item: what it was, and what the painter needs

  private:
    HMENU menu_ = nullptr;
    TSkinData* data_ = nullptr;
    MenuMeasure how_ = MenuMeasure::Popup;
    const IMenuBackdrop* backdrop_ = nullptr;
    std::vector<std::unique_ptr<Item>> items_;
};

// Answers WM_MEASUREITEM and WM_DRAWITEM for items switched by a TOwnerDrawnMenu; false (and
// nothing done) for any other request. The owner window of a skinned popup passes its
// requests here first.
bool AnswerMenuOwnerDraw(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);

// WM_MENUCHAR for a switched menu: the item whose caption has `key` as its accelerator
// (MNC_EXECUTE, or MNC_SELECT for an item with a submenu); `handled` false when the menu is
// not switched or no item has it.
LRESULT AnswerMenuChar(HMENU menu, wchar_t key, bool& handled);

} // namespace skin
