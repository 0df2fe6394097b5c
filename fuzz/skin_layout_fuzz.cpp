// A loaded skin through the frame and menu decisions the skinned window makes: frame metrics,
// the first sizing, the frame layout of several windows at several sizes, its composition,
// shape and hit test, and the menu bar and menu items.
//
// The input is a skin in any of its forms, so that a .skn put into the seed folder is a seed:
// a decoded skin image or a whole skin file when it reads as one, else a definition text
// packed with the target's images.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "skin/layout/frame_compose.h"
#include "skin/layout/frame_hit_test.h"
#include "skin/layout/frame_layout.h"
#include "skin/layout/frame_metrics.h"
#include "skin/layout/frame_region.h"
#include "skin/layout/menu_bar_layout.h"
#include "skin/layout/menu_compose.h"
#include "skin/layout/menu_item_layout.h"
#include "skin/layout/window_styles.h"
#include "skin_archive.h"

namespace {

using namespace skin;
using fuzz::Require;

const ISystemMetrics& System() {
    return ClassicMetrics();
}

bool LoadInput(TSkinDefinition& def, std::span<const std::uint8_t> input) {
    TSkinReader reader;
    if (!reader.ReadImage(input) && !reader.ReadSkin(input) &&
        !reader.ReadImage(fuzz::PackDefinition(input)))
        return false;
    return fuzz::LoadDefinition(def, reader);
}

constexpr std::uint32_t kOverlapped =
    kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox | kWsMaximizeBox;

// The windows the program and its dialogs show, in the states they pass through.
struct Window {
    std::uint32_t style;
    std::uint32_t exStyle;
    const char* className;
    int showCmd;
    bool hasMdiClient;
    bool menu;
    bool active;
};
constexpr Window kWindows[] = {
    {kOverlapped, 0, "TMainForm", 1, false, true, true},
    {kOverlapped, kWsExContextHelp, "TMainForm", kSwShowMaximized, false, true, false},
    {kOverlapped, 0, "TMainForm", kSwShowMinimized, false, true, true},
    {kWsCaption | kWsSysMenu | kDsModalFrame, 0, "#32770", 1, false, false, false},
    {kWsPopup | kWsCaption | kWsSysMenu, kWsExLeftScrollbar, "TForm", 1, false, true, true},
    {kOverlapped, kWsExMdiChild, "TChild", 1, false, false, true},
    {kOverlapped, 0, "TFrame", kSwShowMaximized, true, true, true},
    {kWsPopup, 0, "TTip", 1, false, false, true},
};

struct Size {
    int width, height;
};
constexpr Size kSizes[] = {{0, 0}, {1, 1}, {37, 23}, {160, 120}, {884, 672}};
// Composing a buffer of every size would take most of the time; these are enough.
constexpr int kMaxComposedPixels = 160 * 120;

// Captions measured as the platform would, a hidden item, a disabled one and one wider than
// any bar.
std::vector<MenuBarItem> MainMenu() {
    return {
        {L"文件", 28, true, true, true},  {L"&Edit", 35, true, true, true},
        {L"", 0, false, true, false},     {L"设置(&S)", 52, true, false, true},
        {L"Help", 30, true, true, false}, {L"Wide", 5000, true, true, true},
    };
}

void CheckHitTest(const FrameLayout& l) {
    const int w = l.width, h = l.height;
    for (int i = 0; i <= 8; ++i) {
        for (int j = 0; j <= 8; ++j) {
            const int x = -1 + static_cast<int>(std::int64_t{w + 1} * i / 8);
            const int y = -1 + static_cast<int>(std::int64_t{h + 1} * j / 8);
            const FrameHit hit = HitTestFrame(l, x, y);
            if (!l.skinned || l.minimised) {
                Require(hit.code == kHtUseDefault, "hit test: the system's own when not skinned");
                continue;
            }
            if (x < 0 || y < 0 || x >= w || y >= h)
                Require(hit.code == kHtNowhere, "hit test: nowhere outside the window");
            else if (l.client.Contains(x, y))
                Require(hit.code == kHtClient, "hit test: the client area");
            if (hit.button >= 0) {
                const CaptionButtonLayout& b = l.buttons[static_cast<std::size_t>(hit.button)];
                Require(b.visible && b.rect.Contains(x, y), "hit test: a button under the point");
            }
        }
    }
}

// The shape depends only on the pieces' places; windows that share them share it, and it is
// checked once for each.
struct ShapeKey {
    bool skinned, maximised;
    int width, height;
    Rect left, top, right, bottom;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

void CheckRegion(const TSkinDefinition& def, const FrameLayout& l, std::vector<ShapeKey>& done) {
    const ShapeKey key{l.skinned,   l.maximised, l.width,      l.height,
                       l.leftPiece, l.topPiece,  l.rightPiece, l.bottomPiece};
    if (std::find(done.begin(), done.end(), key) != done.end()) return;
    done.push_back(key);
    const std::vector<Rect> shape = FrameRegionRects(def, l);
    fuzz::RequireBanded(shape);
    for (const Rect& r : shape)
        Require(r.left >= 0 && r.top >= 0 && r.right <= l.width && r.bottom <= l.height,
                "region: inside the window");
    const std::vector<Rect> mirrored = FrameRegionRects(def, l, true);
    fuzz::RequireBanded(mirrored);
    Require(MirrorRects(mirrored, l.width) == shape, "region: mirrored twice is the shape");
}

// The frame composed into a buffer whose client area must stay as it was. Returns the buffer.
PixelBuffer CheckCompose(const TSkinDefinition& def, const FrameLayout& l) {
    constexpr Pixel kUntouched = 0x5A123456; // no skin or system colour has this top byte
    PixelBuffer dst(l.width, l.height, kUntouched);
    std::vector<ButtonState> states;
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        states.push_back(static_cast<ButtonState>(1 + i % 3));
    const PixelBuffer icon(16, 16, kMagentaPixel);
    ComposeFrame(dst, def, l, System(), states, &icon);
    const Rect client = l.client.Intersect(dst.Bounds());
    for (int y = client.top; y < client.bottom; ++y)
        for (int x = client.left; x < client.right; ++x)
            Require(dst.At(x, y) == kUntouched, "compose: the client area is left as it is");
    return dst;
}

void CheckMenuBar(const TSkinDefinition& def, const FrameLayoutInput& in, const FrameLayout& l,
                  const PixelBuffer* composed) {
    const std::vector<MenuBarItem> items = MainMenu();
    const int rowHeight = System().Metric(kMetricCyMenu);
    for (const bool rtl : {false, true}) {
        MenuBarOptions options;
        options.rightToLeft = rtl;
        options.mdiButtonsLeft = MdiButtonsLeft(l);
        const int width =
            MenuBarWidth(Rect{0, 0, l.width, l.height}, l.metrics, l.maximised, l.insets);
        const int rows = MenuBarRows(def, items, width, options);
        Require(rows >= 1, "menu bar: at least one row");
        // The frame made as high as the bar needs, and the bar laid out in it.
        FrameLayoutInput fitted = in;
        fitted.metrics = FitMenuBarRows(in.metrics, rows, rowHeight);
        const FrameLayout frame = LayoutFrame(def, fitted);
        const MenuBarLayout bar =
            LayoutMenuBar(def, frame.menuBar, rowHeight, items, System(), options);
        Require(bar.items.size() == items.size(), "menu bar: one layout per item");
        if (frame.menuBar.Width() == width)
            Require(bar.rows == rows, "menu bar: the rows it was made high for");
        for (std::size_t i = 0; i < bar.items.size(); ++i) {
            const Rect& r = bar.items[i].rect;
            if (!items[i].visible || r.IsEmpty()) continue;
            Require(MenuBarItemAt(bar, r.left, r.top) == static_cast<int>(i),
                    "menu bar: an item is found at its own corner");
        }
        if (!composed || rtl || !(l.menuBar.Intersect(composed->Bounds()) == l.menuBar)) continue;

        // An item repainted in its normal state is the bar as it was composed.
        const PixelBuffer keptBar = composed->Copy(l.menuBar);
        const MenuBarLayout shown = LayoutMenuBar(def, l.menuBar, rowHeight, items, System());
        for (std::size_t i = 0; i < shown.items.size(); ++i) {
            PixelBuffer dst = *composed;
            dst.FillRect(shown.items[i].rect.Intersect(l.menuBar), 0x5A000000);
            ComposeMenuBarItem(dst, 0, 0, keptBar, shown, static_cast<int>(i), ButtonState::Normal,
                               def, System());
            Require(dst == *composed, "menu bar: a normal item repaints as the bar was");
            ComposeMenuBarItem(dst, 0, 0, keptBar, shown, static_cast<int>(i),
                               static_cast<ButtonState>(2 + i % 2), def, System());
        }
    }
}

void CheckMenuItems(const TSkinDefinition& def) {
    (void)MeasureFormItem(def, {40, 18}, false);
    (void)MeasurePopupItem(def, {40, 18}, true);
    PixelBuffer popup(160, 120);
    const bool background = ComposePopupBackground(popup, def, System());
    Require(background == HasPopupBackground(def), "popup: composed when the skin has one");
    for (int k = 0; k < 12; ++k) {
        MenuItemFacts item;
        item.caption = k % 4 == 0 ? L"-" : L"打开(&O)\tCtrl+O";
        item.width = k == 5 ? 0 : 20 + 13 * k;
        item.height = k == 7 ? 1 : 18;
        item.imageWidth = k % 5 == 1 ? 0 : 16 + k;
        item.hasImage = k % 2 == 0;
        item.checked = k % 3 == 1;
        item.enabled = k % 4 != 2;
        item.isDefault = k == 3;
        item.selected = k % 2 == 1;
        item.hasShortcut = k % 3 != 2;
        item.captionWidth = 30 + k;
        item.rightToLeft = k >= 8;
        const MenuItemPaint paint = LayoutMenuItem(def, item, System());
        Require(paint.text.right >= paint.text.left, "menu item: the caption is not inverted");
        if (paint.width <= 0 || paint.height <= 0) continue;
        PixelBuffer dst(paint.width, paint.height);
        ComposeMenuItem(dst, paint, def, System(), background ? &popup : nullptr, 3, 3 + 18 * k);
    }
}

void CheckWindow(const TSkinDefinition& def, const Window& w, std::vector<ShapeKey>& shapes) {
    WindowFactsInput factsIn;
    factsIn.style = w.style;
    factsIn.exStyle = w.exStyle;
    factsIn.className = w.className;
    factsIn.showCmd = w.showCmd;
    factsIn.hasMdiClient = w.hasMdiClient;
    factsIn.hasOwner = true;
    const FrameFacts facts = DeriveFrameFacts(factsIn);
    const FrameMetrics metrics = ComputeFrameMetrics(def, facts, w.menu, System());

    FirstSizingInput first;
    first.clientWidth = 300;
    first.clientHeight = 200;
    first.clientIncludesMenu = w.menu;
    first.dialog = facts.dialog;
    first.captionTextWidth = 120;
    (void)ComputeFirstSizing(def, metrics, first);
    (void)RestoredWindowSize({884, 672}, {16, 38}, metrics.border);
    const Rect far = NcCalcSizeClientRect(
        {-2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647}, metrics, facts.Maximised());
    Require(far.right >= far.left && far.bottom >= far.top, "client: never inverted");

    for (const Size& size : kSizes) {
        FrameLayoutInput in;
        in.width = size.width;
        in.height = size.height;
        in.facts = facts;
        in.active = w.active;
        in.metrics = metrics;
        in.maximisedInsets = MaximisedInsets({-4, -4, size.width - 4, size.height - 4},
                                             {0, 0, size.width - 8, size.height - 30}, kEdgeBottom);
        in.captionTextWidth = 40 + size.width / 3;
        in.captionTextHeight = 12;
        in.iconBitmap = {16, 16};
        in.mdiChildMaximised = w.hasMdiClient;
        in.askWindow = [](int visibility, int action) { return ((visibility ^ action) & 1) != 0; };
        const FrameLayout l = LayoutFrame(def, in);
        Require(l.client.right >= l.client.left && l.client.bottom >= l.client.top,
                "layout: the client area is never inverted");
        Require(l.buttons.size() == (l.skinned ? def.captionButtons.size() : 0),
                "layout: one place per button of a skinned frame");
        CheckHitTest(l);
        CheckRegion(def, l, shapes);
        PixelBuffer composed;
        const bool compose = size.width * size.height <= kMaxComposedPixels;
        if (compose) composed = CheckCompose(def, l);
        CheckMenuBar(def, in, l, compose && l.metrics.hasMenuBar ? &composed : nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TSkinDefinition def;
    if (!LoadInput(def, std::span(data, size))) return 0;
    std::vector<ShapeKey> shapes;
    for (const Window& w : kWindows)
        CheckWindow(def, w, shapes);
    CheckMenuItems(def);
    return 0;
}
