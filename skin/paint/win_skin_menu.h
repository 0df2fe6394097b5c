#pragma once
// TWinSkinMenu: the menu bar a skinned frame draws in place of the window's native menu, and
// its items (TMenuBtn).
//
// Build takes the native menu off the window (SetMenu with none) and keeps it: the bar's
// items are made from its top-level items, and their drop-downs are the native submenus,
// opened with TrackPopupMenuEx and drawn by the popup menu skinner. Restore puts the native
// menu back. The bar is drawn into the frame's back buffer while the frame is composed:
// the frame composition draws its background, the bar draws the items' frames (hot and
// pressed) and captions over it. The bar keeps that background, so that a hover draws the
// one item again over the last frame picture and copies only the item to the window.
//
// While one of the bar's drop-downs is open a message-filter hook (WH_MSGFILTER, MSGF_MENU)
// watches the menu's modal loop: the left and right arrow keys and the mouse moving onto
// another item move to that item's drop-down, wrapping around the bar's ends. Moving ends
// the open menu (EndMenu) and opens the other item once TrackPopupMenuEx has returned, so
// that no two menu loops are ever nested. Alt or F10 alone opens the first item, Alt and an
// accelerator the item it marks, also when a control of the window has the focus (the
// toolkit's dialog-character notification). Every decision that needs no window is in
// skin/layout/menu_bar_layout.h and menu_keys.h.
//
// One drop-down is open at a time in the process; the tracking state lives from opening a
// drop-down to the return of TrackPopupMenuEx, and the hook is installed for that time only.
// User-interface thread only.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "skin/layout/menu_bar_layout.h"
#include "skin/paint/frame_menu_bar.h"
#include "skin/paint/nc_object.h"

namespace skin {

class TSkinData;
class TWinSkinMenu;

// One top-level item of the bar.
class TMenuBtn final : public TNCObject {
  public:
    TMenuBtn(TWinSkinForm& form, TWinSkinMenu& bar, int index)
        : TNCObject(form), bar_(bar), index_(index) {}
    // A click opens the item's drop-down (or sends its command).
    void Press() override;
    void Paint() override;
    int Index() const { return index_; }

    std::wstring caption; // with '&' marking the accelerator
    int captionWidth = 0; // measured in the menu font
    HMENU submenu = nullptr;
    UINT command = 0;

  private:
    TWinSkinMenu& bar_;
    int index_;
};

class TWinSkinMenu final : public IFrameMenuBar {
  public:
    explicit TWinSkinMenu(TWinSkinForm& form);
    TWinSkinMenu(const TWinSkinMenu&) = delete;
    TWinSkinMenu& operator=(const TWinSkinMenu&) = delete;
    ~TWinSkinMenu() override;

    // IFrameMenuBar
    void Build(HMENU nativeMenu) override;
    void Restore(bool windowDying) override;
    void Rebuild() override;
    void Remeasure() override { measured_ = placed_ = false; }
    int RowsFor(int barWidth) override;
    void Paint(PixelBuffer& frame, HDC frameDc, const FrameLayout& layout) override;
    bool PaintItem(PixelBuffer& frame, HDC frameDc, const TNCObject& item) override;
    void ResetItems() override;
    TNCObject* ItemAt(const FrameLayout& layout, int x, int y) override;
    void OpenItemAt(POINT screen) override;
    bool KeyMenu(wchar_t key) override;
    bool DialogChar(wchar_t key) override;

    // Opens item `index`: sends its command, and shows its drop-down when it has one; then
    // follows the user along the bar until no drop-down is open any more. Returns at once
    // while another drop-down of the process is open.
    void OpenItem(int index);

    HMENU NativeMenu() const { return nativeMenu_; }
    std::size_t ItemCount() const { return buttons_.size(); }
    TMenuBtn& Item(std::size_t index) const { return *buttons_[index]; }
    // The bar as last laid out (window coordinates).
    const MenuBarLayout& BarLayout() const { return layout_; }
    bool RightToLeft() const { return rightToLeft_; }
    // The bar item whose drop-down is open in this process, and the bar it belongs to.
    static TWinSkinMenu* OpenBar();
    static int OpenIndex();

  private:
    void ReadItems(HMENU menu);
    void Measure();
    std::vector<MenuBarItem> BarItems() const;
    // Lays the items out in the frame's bar and gives them their rectangles.
    void Place(const FrameLayout& layout);
    // Draws item `index` (frame and caption) into the frame's picture.
    void DrawItem(PixelBuffer& frame, HDC frameDc, std::size_t index) const;
    // Shows the drop-down of item `index`; the item to go on with (a switch along the bar),
    // or -1. `self` is cleared when the bar is freed meanwhile.
    static int TrackItem(TWinSkinMenu*& self, int index);

    TWinSkinForm& form_;
    TSkinData* data_;
    HMENU nativeMenu_ = nullptr;
    bool rightToLeft_ = false;
    bool measured_ = false;
    bool placed_ = false;    // layout_ holds the items laid out in layout_.bar
    int placedMdiLeft_ = -1; // with the MDI buttons there
    std::vector<std::unique_ptr<TMenuBtn>> buttons_;
    MenuBarLayout layout_;
    // The bar's background as the last whole frame drew it, for item repaints.
    PixelBuffer background_;
    Rect backgroundRect_;
};

// Lets skinned frames draw menu bars (TWinSkinMenu) in place of native menus. Called once
// at start, with InstallWinSkinForms.
void InstallWinSkinMenus();

} // namespace skin
