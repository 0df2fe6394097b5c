#pragma once
// Owner-drawn menu items: how large an item is measured (WM_MEASUREITEM) and how it is drawn
// (WM_DRAWITEM), decided without a window.
//
// Drawing an item is composed in a bitmap of the item's size (ComposeMenuItem in
// menu_compose.h draws the background, the MenuItem frame, separators and the checked glyph
// square); the platform then draws the image or check mark, the caption and the shortcut at
// the places MenuItemPaint gives, and copies the bitmap to the item's place in the menu. All
// rectangles of MenuItemPaint are in the item bitmap's coordinates (its top-left is 0, 0).
#include <string>
#include <string_view>

#include "skin/data/colour.h"
#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/data/system_colours.h"

namespace skin {

// The border of a popup menu window around its items, in pixels on each side.
inline constexpr int kPopupBorder = 3;
// The height of a separator measured from native items (no text).
inline constexpr int kMenuSeparatorHeight = 8;
// The glyph square's least size (no image list, or a checked item).
inline constexpr int kMenuGlyphSize = 16;
// Between the glyph square and the caption.
inline constexpr int kMenuGlyphGap = 3;
// The shortcut text ends this far before the item's right edge; in a right-to-left menu it
// starts kMenuShortcutInsetRtl after the item's left edge.
inline constexpr int kMenuShortcutInset = 11;
inline constexpr int kMenuShortcutInsetRtl = 10;
// The etched line of a separator drawn as item content lies this far below the caption
// rectangle's top.
inline constexpr int kMenuEtchOffset = 4;
// Native item texts are read up to this many characters.

// Measuring additions.
inline constexpr int kFormItemExtra = 10;         // variant A
inline constexpr int kFormItemNoImagesExtra = 25; // variant A, item without image list
inline constexpr int kPopupItemExtra = 12;        // variant B
inline constexpr int kPopupItemNoImagesExtra = 23;

// The skin's MenuItem object, or null when items are drawn in flat colours: the skin has no
// MenuItem image, or it is not ready (a half-loaded skin is never drawn from).
const TDataSkinObject* MenuItemObject(const TSkinDefinition& def);

// The MenuItem object's left margin, 0 without one.
int MenuItemLeftMargin(const TSkinDefinition& def);

// The caption "-" marks a separator.
bool IsSeparatorCaption(std::wstring_view caption);

// The text to measure for a caption: an empty caption or "&" is measured as if a space
// followed it (so that the item keeps a height and the prefix a width).
std::wstring CaptionToMeasure(std::wstring_view caption);

struct MenuItemSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(const MenuItemSize&, const MenuItemSize&) = default;
};

// Variant A, the items of the form's menus: the item's own size + the MenuItem left margin +
// kFormItemExtra, and kFormItemNoImagesExtra more without an image list.
MenuItemSize MeasureFormItem(const TSkinDefinition& def, MenuItemSize own, bool hasImageList);

// Variant B, popup menus and the system menu copy: + the MenuItem left margin +
// kPopupItemExtra, and kPopupItemNoImagesExtra more without an image list.
MenuItemSize MeasurePopupItem(const TSkinDefinition& def, MenuItemSize own, bool hasImageList);

// What the painter knows of one item.
struct MenuItemFacts {
    std::wstring caption; // "-" for a separator
    int width = 0;        // the item's rectangle
    int height = 0;
    int imageWidth = 0;    // the image list's image width; 0 without image list
    bool hasImage = false; // an image index inside the image list
    bool checked = false;
    bool enabled = true;
    bool isDefault = false;
    bool selected = false;
    bool hasShortcut = false;
    int captionWidth = 0; // the measured caption (places the shortcut)
    bool rightToLeft = false;
};

enum class MenuItemBackdrop {
    Flat,  // filled with fillColour (no MenuItem object)
    Popup, // cut from the popup's background bitmap; fillColour where it has none
};

struct MenuItemPaint {
    int width = 0;
    int height = 0;
    bool separator = false;
    MenuItemBackdrop backdrop = MenuItemBackdrop::Flat;
    Colour fillColour = 0; // plain: Hilight or Menu (flat), Menu (popup)
    // The MenuItem strip drawn over the backdrop by nine-slice: frame 1 normal, 4 selected;
    // 0 for none.
    int skinFrame = 0;
    // A separator drawn from frame 2 of the MenuItem strip (its bottom rows).
    bool skinSeparator = false;
    // A separator drawn as an etched line (shadow, then highlight below), across `etch`.
    bool etched = false;
    Rect etch;
    // The glyph square; empty for separators.
    Rect glyph;
    bool drawImage = false;     // the item's image at the glyph square's top-left
    bool grayedImage = false;   // ... drawn grayed (a disabled item)
    bool checkedSquare = false; // a checked item with an image: dithered, sunken square
    bool drawCheckMark = false; // a checked item without image: the system's check mark
    Rect checkMark;             // its place: centred in the glyph square, and in the item
    // The caption (not for separators).
    Rect text;
    Colour textColour = 0; // plain
    bool bold = false;     // the default item
    unsigned textFlags = 0;
    // The shortcut text.
    bool drawShortcut = false;
    Rect shortcut;
    unsigned shortcutFlags = 0;
};

// The paint decisions for one item. The check mark's size is SM_CXMENUCHECK x SM_CYMENUCHECK.
MenuItemPaint LayoutMenuItem(const TSkinDefinition& def, const MenuItemFacts& item,
                             const ISystemMetrics& system);

} // namespace skin
