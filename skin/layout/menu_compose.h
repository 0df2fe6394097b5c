#pragma once
// Composition of skinned menus into pixel buffers: the popup menu window's background and
// border, one owner-drawn item (all but its image, check mark and texts), and the repaint of
// one item of the drawn menu bar (all but its caption). The platform draws the rest with GDI
// into the same memory and copies the buffer to the window once:
//
//   popup window (WM_NCPAINT, WM_PRINT)  ComposePopupBackground into a window-sized buffer;
//                                        kept: items cut their backgrounds from it
//   menu item (WM_DRAWITEM)              ComposeMenuItem into an item-sized buffer, then the
//                                        image or check mark, caption and shortcut
//                                        (MenuItemPaint), then copied to the item's place
//   menu bar (frame painting)            ComposeFrameBackground draws the bar's background;
//                                        the captions at each item's rect; keep the bar's
//                                        part of the buffer for item repaints
//   menu bar item (state change)         ComposeMenuBarItem, then the caption
#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/data/system_colours.h"
#include "skin/layout/caption_button_rules.h"
#include "skin/layout/menu_bar_layout.h"
#include "skin/layout/menu_item_layout.h"

namespace skin {

// True when popup menu windows get the skin's border and background: the skin is ready and
// its MenuBackground object has an image. Otherwise they keep the system's.
bool HasPopupBackground(const TSkinDefinition& def);

// Draws the popup window's background and border into `dst` (the window's size): the
// MenuBackground object by nine-slice with its margins, tiled or stretched by its tile value.
// Returns false, drawing nothing, when HasPopupBackground is false.
bool ComposePopupBackground(PixelBuffer& dst, const TSkinDefinition& def,
                            const ISystemMetrics& system);

// The part of a popup window of this size where its items lie (WM_PRINT clips the items'
// printing to it): the window less kPopupBorder on each side.
Rect PopupItemsClip(int width, int height);

// Composes one item into `dst`, a buffer of the item's size (paint.width x paint.height):
// the backdrop (flat colour, or the part of `popupBackground` under the item, whose top-left
// pixel is (backgroundX, backgroundY) there: the item's place in the menu + the window's
// border, kPopupBorder on the system's menus), the MenuItem frame or the separator, the
// etched separator line, the checked item's dithered, sunken glyph square.
void ComposeMenuItem(PixelBuffer& dst, const MenuItemPaint& paint, const TSkinDefinition& def,
                     const ISystemMetrics& system, const PixelBuffer* popupBackground = nullptr,
                     int backgroundX = 0, int backgroundY = 0);

// Repaints bar item `index` in `state` into `dst`, whose pixel (0, 0) is the window point
// (originX, originY): the item's part of `keptBar` (the bar's background as last composed,
// the size of layout.bar), then the frame of a hot or pressed item.
void ComposeMenuBarItem(PixelBuffer& dst, int originX, int originY, const PixelBuffer& keptBar,
                        const MenuBarLayout& layout, int index, ButtonState state,
                        const TSkinDefinition& def, const ISystemMetrics& system);

// Only the frame of a hot or pressed item (nothing in the normal state), for a bar composed
// afresh while an item is hot or its drop-down open.
void ComposeMenuBarItemFrame(PixelBuffer& dst, int originX, int originY,
                             const MenuBarLayout& layout, int index, ButtonState state,
                             const TSkinDefinition& def, const ISystemMetrics& system);

} // namespace skin
