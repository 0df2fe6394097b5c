#include "skin/layout/menu_item_layout.h"

#include <algorithm>

#include "skin/layout/menu_codes.h"
#include "skin/layout/window_styles.h"

namespace skin {

namespace {

// Sizes come from the platform and from skins; sums of them stay far from overflowing here.
constexpr int kMaxExtent = 1 << 20;

int Clamp(int v) {
    return std::clamp(v, 0, kMaxExtent);
}

MenuItemSize Grow(MenuItemSize own, int extra) {
    return MenuItemSize{Clamp(own.width) + extra, own.height};
}

// The caption colour: selected, enabled, or the disabled rule (ButtonShadow, unless it looks
// like MenuText: then the system's ButtonShadow, so that disabled items stay distinct).
Colour CaptionColour(const TSkinDefinition& def, const MenuItemFacts& item,
                     const ISystemMetrics& system) {
    if (item.selected) return ResolveColour(def.colours[kColHilightText], system);
    const Colour menuText = ResolveColour(def.colours[kColMenuText], system);
    if (item.enabled) return menuText;
    const Colour shadow = ResolveColour(def.colours[kColButtonShadow], system);
    if (shadow == menuText) return ResolveColour(SystemColour(kSysButtonShadow), system);
    return shadow;
}

} // namespace

const TDataSkinObject* MenuItemObject(const TSkinDefinition& def) {
    if (def.notReady || !def.menuItem || def.menuItem->bitmap.IsEmpty()) return nullptr;
    return def.menuItem.get();
}

int MenuItemLeftMargin(const TSkinDefinition& def) {
    const TDataSkinObject* m = MenuItemObject(def);
    return m ? Clamp(m->margins.left) : 0;
}

bool IsSeparatorCaption(std::wstring_view caption) {
    return caption == L"-";
}

std::wstring CaptionToMeasure(std::wstring_view caption) {
    std::wstring text(caption);
    if (text.empty() || text == L"&") text += L' ';
    return text;
}

MenuItemSize MeasureFormItem(const TSkinDefinition& def, MenuItemSize own, bool hasImageList) {
    return Grow(own, MenuItemLeftMargin(def) + kFormItemExtra +
                         (hasImageList ? 0 : kFormItemNoImagesExtra));
}

MenuItemSize MeasurePopupItem(const TSkinDefinition& def, MenuItemSize own, bool hasImageList) {
    return Grow(own, MenuItemLeftMargin(def) + kPopupItemExtra +
                         (hasImageList ? 0 : kPopupItemNoImagesExtra));
}

MenuItemPaint LayoutMenuItem(const TSkinDefinition& def, const MenuItemFacts& item,
                             const ISystemMetrics& system) {
    MenuItemPaint p;
    p.width = Clamp(item.width);
    p.height = Clamp(item.height);
    p.separator = IsSeparatorCaption(item.caption);
    const TDataSkinObject* skinItem = MenuItemObject(def);
    const int margin = MenuItemLeftMargin(def);
    const bool rtl = item.rightToLeft;

    // Backdrop and MenuItem frame.
    if (!skinItem) {
        p.backdrop = MenuItemBackdrop::Flat;
        p.fillColour = ResolveColour(def.colours[item.selected ? kColHilight : kColMenu], system);
        p.etched = p.separator;
    } else {
        p.backdrop = MenuItemBackdrop::Popup;
        p.fillColour = ResolveColour(def.colours[kColMenu], system);
        if (p.separator) {
            p.skinSeparator = true;
        } else {
            p.skinFrame = item.selected ? 4 : 1;
            p.etched = p.separator;
        }
    }

    // The glyph square (none for separators) and the caption rectangle beside it.
    if (p.separator) {
        p.text = rtl ? Rect{1, 0, p.width - 1 - margin, p.height}
                     : Rect{1 + margin, 0, p.width - 1, p.height};
    } else {
        int size = item.imageWidth > 0 ? Clamp(item.imageWidth) : kMenuGlyphSize;
        if (item.checked) size = std::max(size, kMenuGlyphSize);
        const int left = rtl ? p.width - 1 - margin - size : 1 + margin;
        p.glyph = Rect{left, 1, left + size, 1 + size};
        p.text = rtl ? Rect{1, 0, p.glyph.left - kMenuGlyphGap, p.height}
                     : Rect{p.glyph.right + kMenuGlyphGap, 0, p.width - 1, p.height};
    }
    p.text.right = std::max(p.text.right, p.text.left);

    if (p.etched) {
        const int y = p.text.top + kMenuEtchOffset;
        p.etch = Rect{p.text.left, y, p.text.right, y + 2};
    }
    if (p.separator) return p;

    // Image or check mark.
    if (item.imageWidth > 0 && item.hasImage) {
        p.drawImage = true;
        p.grayedImage = !item.enabled;
        p.checkedSquare = item.checked;
    } else if (item.checked) {
        p.drawCheckMark = true;
        const int cw = std::max(system.Metric(kMetricCxMenuCheck), 0);
        const int ch = std::max(system.Metric(kMetricCyMenuCheck), 0);
        const int x = p.glyph.left + (static_cast<int>(p.glyph.Width()) - cw) / 2;
        const int y = (p.height - ch) / 2;
        p.checkMark = Rect{x, y, x + cw, y + ch};
    }

    // Caption and shortcut.
    p.textColour = CaptionColour(def, item, system);
    p.bold = item.isDefault;
    p.textFlags = kDtSingleLine | kDtExpandTabs | kDtVCenter;
    if (rtl) p.textFlags |= kDtRight | kDtRtlReading;
    if (item.hasShortcut) {
        p.drawShortcut = true;
        const int caption = Clamp(item.captionWidth);
        if (!rtl) {
            p.shortcut = Rect{p.text.left + caption, 0, p.width - kMenuShortcutInset, p.height};
            p.shortcutFlags = kDtSingleLine | kDtVCenter | kDtRight;
        } else {
            p.shortcut = Rect{kMenuShortcutInsetRtl, 0, p.text.right - caption, p.height};
            p.shortcutFlags = kDtSingleLine | kDtVCenter | kDtRtlReading;
        }
        p.shortcut.right = std::max(p.shortcut.right, p.shortcut.left);
    }
    return p;
}

} // namespace skin
