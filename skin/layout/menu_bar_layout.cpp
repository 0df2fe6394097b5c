#include "skin/layout/menu_bar_layout.h"

#include <algorithm>
#include <limits>

#include "skin/layout/menu_codes.h"
#include "skin/layout/window_styles.h"

namespace skin {

namespace {

// Widths beyond any screen are cut here, so that sums of them cannot overflow.
constexpr int kMaxCaptionWidth = 1 << 20;

struct Placement {
    bool placed = false; // a visible item
    int left = 0;        // from the bar's left edge
    int right = 0;
    int row = 0;
};

// Places the items in rows of a bar `barWidth` wide. Returns the number of rows.
int PlaceItems(const TSkinDefinition& def, std::span<const MenuBarItem> items, int barWidth,
               const MenuBarOptions& options, std::vector<Placement>* out) {
    const bool image = HasMenuBarImage(def);
    const Margins m = image ? def.menuBar->margins : Margins{};
    const int start = MenuBarStartOffset(def, barWidth, options.rightToLeft);
    const bool mdi = options.mdiButtonsLeft >= 0;

    // The starting edge of every row and the edge no item may pass (while another item is in
    // the row: an item wider than the bar stays alone in its row).
    int rowStart = 0;
    int limit = 0;
    if (!options.rightToLeft) {
        rowStart = start;
        limit = barWidth - std::max(m.right, 0);
        if (mdi) limit = std::min(limit, options.mdiButtonsLeft - kMenuBarMdiGap);
    } else {
        rowStart = barWidth - start;
        if (mdi) rowStart = std::min(rowStart, options.mdiButtonsLeft - kMenuBarMdiGap);
        limit = std::max(m.left, 0);
    }

    int row = 0;
    int x = rowStart;
    bool rowEmpty = true;
    for (const MenuBarItem& item : items) {
        Placement p;
        if (item.visible) {
            p.placed = true;
            const int w = MenuBarItemWidth(item.captionWidth);
            if (!options.rightToLeft) {
                if (options.wrap && w > 0 && !rowEmpty && x + w > limit) {
                    ++row;
                    x = rowStart;
                }
                p.left = x;
                p.right = x + w;
                x = p.right;
            } else {
                if (options.wrap && w > 0 && !rowEmpty && x - w < limit) {
                    ++row;
                    x = rowStart;
                }
                p.left = x - w;
                p.right = x;
                x = p.left;
            }
            p.row = row;
            if (w > 0) rowEmpty = false;
        }
        if (out) out->push_back(p);
    }
    return row + 1;
}

} // namespace

bool HasMenuBarImage(const TSkinDefinition& def) {
    return def.menuBar && !def.menuBar->bitmap.IsEmpty();
}

int MenuBarItemWidth(int captionWidth) {
    if (captionWidth <= 0) return 0;
    return std::min(captionWidth, kMaxCaptionWidth) + kMenuBarItemPadding;
}

int MenuBarStartOffset(const TSkinDefinition& def, int barWidth, bool rightToLeft) {
    if (!HasMenuBarImage(def)) return kMenuBarPlainStart;
    const Margins& m = def.menuBar->margins;
    const int offset =
        rightToLeft ? m.right + kMenuBarImageStartRtl : m.left + kMenuBarImageStartLtr;
    return barWidth < offset ? kMenuBarNarrowStart : offset;
}

int MenuBarRows(const TSkinDefinition& def, std::span<const MenuBarItem> items, int barWidth,
                const MenuBarOptions& options) {
    return PlaceItems(def, items, barWidth, options, nullptr);
}

int MenuBarWidth(const Rect& window, const FrameMetrics& metrics, bool maximised,
                 const FrameInsets& insets) {
    const Rect client = NcCalcSizeClientRect(window, metrics, maximised, insets);
    return static_cast<int>(
        std::min<std::int64_t>(client.Width(), std::numeric_limits<int>::max()));
}

FrameMetrics FitMenuBarRows(FrameMetrics metrics, int rows, int rowHeight) {
    if (!metrics.hasMenuBar) return metrics;
    const std::int64_t height = std::int64_t{std::max(rows, 1)} * std::max(rowHeight, 0);
    metrics.menuBarHeight =
        static_cast<int>(std::min<std::int64_t>(height, PixelBuffer::kMaxDimension));
    return metrics;
}

MenuBarLayout LayoutMenuBar(const TSkinDefinition& def, const Rect& bar, int rowHeight,
                            std::span<const MenuBarItem> items, const ISystemMetrics& system,
                            const MenuBarOptions& options) {
    MenuBarLayout l;
    l.bar = bar;
    l.rowHeight = std::max(rowHeight, 0);
    l.rightToLeft = options.rightToLeft;
    const int barWidth =
        static_cast<int>(std::clamp<std::int64_t>(bar.Width(), 0, kMaxCaptionWidth));
    std::vector<Placement> places;
    places.reserve(items.size());
    l.rows = PlaceItems(def, items, barWidth, options, &places);

    const Colour enabled = ResolveColour(def.colours[kColMenuBarText], system);
    const Colour disabled = ResolveColour(SystemColour(kSysButtonShadow), system);
    l.items.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        MenuBarItemLayout placed;
        placed.item = items[i];
        const Placement& p = places[i];
        if (p.placed) {
            const int top = bar.top + p.row * l.rowHeight;
            placed.rect = Rect{bar.left + p.left, top, bar.left + p.right, top + l.rowHeight - 1};
            placed.row = p.row;
        }
        placed.textColour = items[i].enabled ? enabled : disabled;
        placed.textFlags = kDtCenter | kDtVCenter | kDtSingleLine;
        l.items.push_back(std::move(placed));
    }
    return l;
}

int MdiButtonsLeft(const FrameLayout& frame) {
    int left = -1;
    for (const CaptionButtonLayout& b : frame.buttons) {
        if (!b.visible || !b.inMenuBar) continue;
        const int x = b.rect.left - frame.menuBar.left;
        if (left < 0 || x < left) left = std::max(x, 0);
    }
    return left;
}

int MenuBarItemAt(const MenuBarLayout& layout, int x, int y) {
    for (std::size_t i = 0; i < layout.items.size(); ++i) {
        const MenuBarItemLayout& placed = layout.items[i];
        if (placed.item.visible && placed.rect.Contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

bool OpensDropDown(const MenuBarItemLayout& placed) {
    const MenuBarItem& item = placed.item;
    return item.visible && !placed.rect.IsEmpty() && item.enabled && item.hasSubmenu;
}

bool MenuBarItemFramed(ButtonState state) {
    return state == ButtonState::Hot || state == ButtonState::Pressed;
}

Colour MenuBarFrameColour(const TSkinDefinition& def, const ISystemMetrics& system) {
    return ResolveColour(def.colours[kColButtonHilight], system);
}

} // namespace skin
