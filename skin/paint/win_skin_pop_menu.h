#pragma once
// TWinSkinPopMenu: the skinner of one popup menu window ("#32768") while it exists. The skin
// manager attaches it when the window is created and frees it when the window is destroyed.
//
// It paints the window's border and background from the skin's MenuBackground object, and
// the items over that background: as soon as the window shows which menu it holds (its
// creation under Wine, the system's sizing message on Windows, or the owner's
// WM_INITMENUPOPUP), the menu's native items are switched to owner-drawing
// (TOwnerDrawnMenu) and the owner window's measure and draw requests for them are answered
// by the menu item painter. When the window goes, the items get back exactly what they had.
//
// Paint: the window's background is composed once per size and kept (items cut their
// backgrounds from it). WM_NCPAINT copies its border strips (a system menu window has a
// 3-pixel frame; Wine's have none and draw their border in the client area). WM_PAINT,
// WM_PRINT and WM_PRINTCLIENT compose background and items off screen (the system prints
// the items into the picture, owner-drawn through the painter, and the background is put
// back around them, where the system would fill borders and gaps in its own colours; an
// etched line marks each column break) and copy the picture to the window in one blit.
// A menu too large for a picture, or one that scrolls, keeps the system's paint.
//
// A menu whose MENUINFO dwMenuData equals the skin data's DisableTag stays a plain system
// menu. While skinning is switched off every message goes to the window's own procedure;
// items switched already stay owner-drawn (and painted) until the window goes.
//
// Both windows (the menu's and its owner's) are subclassed through the program's one
// subclass chain (toolkit/subclass.h). User-interface thread only.
#include <windows.h>

#include <memory>
#include <vector>

#include "skin/data/pixel_buffer.h"
#include "skin/paint/menu_item_painter.h"
#include "skin/paint/window_skinner.h"
#include "toolkit/subclass.h"

namespace skin {

class TSkinData;

class TWinSkinPopMenu final : public IPopupSkinner,
                              public IMenuBackdrop,
                              public tk::SubclassTarget {
  public:
    TWinSkinPopMenu() = default;
    TWinSkinPopMenu(const TWinSkinPopMenu&) = delete;
    TWinSkinPopMenu& operator=(const TWinSkinPopMenu&) = delete;
    ~TWinSkinPopMenu() override;

    // IPopupSkinner: the manager's calls.
    void Attach(HWND menuWindow, TSkinData& skinData) override;
    void Detach() override;
    HWND Hwnd() const override { return hwnd_; }
    TSkinData* SkinData() const override { return data_; }
    void SetMenuBarPopup(bool menuBar) override { menuBarPopup_ = menuBar; }

    // IMenuBackdrop: for the items drawn over this window.
    const PixelBuffer* Background() const override;
    POINT ClientOffset() const override;

    bool Attached() const { return attached_; }
    bool MenuBarPopup() const { return menuBarPopup_; }
    // The menu the window shows, once known.
    HMENU Menu() const { return menu_; }
    // The menu's owner window, whose owner-draw requests the painter answers.
    HWND Owner() const { return owner_; }
    // The menu is tagged with DisableTag: the window is left as the system draws it.
    bool Plain() const { return plain_; }
    bool Drawn() const { return drawn_; }
    // How many of the menu's items are owner-drawn by this popup now.
    std::size_t OwnerDrawnItems() const { return items_.Count(); }

    // Services for the window skinners (menus they switch to owner-drawing themselves).
    // The live popup skinners, oldest first.
    static const std::vector<TWinSkinPopMenu*>& All();
    static TWinSkinPopMenu* FromHwnd(HWND hwnd);
    // Marks every popup skinner drawn (an owner-drawn item is being drawn).
    static void MarkAllDrawn();
    // The popup skinner showing `menu`, or null.
    static TWinSkinPopMenu* ShowingMenu(HMENU menu);
    // The owner window of a popup got WM_INITMENUPOPUP for `menu` (and has run it): items
    // added by its handler are switched too, and a popup that did not know its menu learns it.
    static void MenuOpening(HWND owner, HMENU menu);

    LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    LRESULT Message(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT CallPrev(UINT msg, WPARAM wp, LPARAM lp) const;
    // Finds the menu and its owner when the window knows them.
    void Prepare();
    void TakeMenu(HMENU menu);
    void SwitchItems();
    bool CanPaint() const;
    bool EnsureBackground(int width, int height) const;
    // Copies the background's border strips (outside the client area) to the window.
    bool PaintBorder();
    // Background and items composed into surface_, the window's size. False when the skin
    // has nothing to paint with.
    bool Compose();
    void DrawColumnLines(PixelBuffer& picture, const std::vector<Rect>& items,
                         const std::vector<bool>& breaks) const;

    HWND hwnd_ = nullptr;
    TSkinData* data_ = nullptr;
    bool attached_ = false;
    bool menuBarPopup_ = false;
    bool drawn_ = false;
    bool plain_ = false;
    bool prepared_ = false; // the menu is known
    HMENU menu_ = nullptr;
    HWND owner_ = nullptr;
    bool ownerHooked_ = false;
    TOwnerDrawnMenu items_;
    mutable PixelBuffer background_; // the window drawn from MenuBackground, window-sized
    DibSurface surface_;
};

// The popup skinner the manager makes (window_skinner.h's default factory).
std::unique_ptr<IPopupSkinner> MakeWinSkinPopMenu();

} // namespace skin
