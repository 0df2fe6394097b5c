#include "skin/layout/menu_compose.h"

#include <algorithm>

#include "skin/data/colour.h"
#include "skin/data/frame_draw.h"
#include "skin/data/pixel_ops.h"

namespace skin {

namespace {

// The MenuItem strip's frames: 1 normal, 2 separator, 4 selected.
constexpr int kMenuItemFrames = 5;
constexpr int kSeparatorFrame = 2;

Pixel SystemPixel(int index, const ISystemMetrics& system) {
    return PixelFromColour(system.SysColour(index));
}

// A one-pixel frame on the edges of `r`.
void OutlineRect(PixelBuffer& dst, const Rect& r, Pixel colour) {
    if (r.IsEmpty()) return;
    dst.FillRect(Rect{r.left, r.top, r.right, r.top + 1}, colour);
    dst.FillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, colour);
    dst.FillRect(Rect{r.left, r.top, r.left + 1, r.bottom}, colour);
    dst.FillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, colour);
}

// Frame 2 of the MenuItem strip over a separator item: its left-margin part, right-margin
// part and middle part to the left, right and middle of the item, from the strip's bottom
// rows (as many as the item is high, bottom-aligned), magenta transparent.
void DrawSkinSeparator(PixelBuffer& dst, const Rect& item, const TDataSkinObject& m) {
    const Rect frame =
        FrameRect(m.bitmap.Width(), m.bitmap.Height(), false, kMenuItemFrames, kSeparatorFrame);
    const int fw = static_cast<int>(frame.Width());
    const int fh = static_cast<int>(frame.Height());
    const int w = static_cast<int>(item.Width());
    const int h = static_cast<int>(item.Height());
    if (fw <= 0 || fh <= 0 || w <= 0 || h <= 0) return;
    const int rows = std::min(h, fh);
    const int srcTop = frame.bottom - rows;
    const int dstTop = item.bottom - rows;
    const int ml = std::clamp(m.margins.left, 0, fw);
    const int mr = std::clamp(m.margins.right, 0, fw);
    const auto part = [&](int srcLeft, int srcRight, int dstLeft, int dstRight) {
        if (srcRight <= srcLeft || dstRight <= dstLeft) return;
        StretchPixels(dst, Rect{dstLeft, dstTop, dstRight, item.bottom}, m.bitmap,
                      Rect{frame.left + srcLeft, srcTop, frame.left + srcRight, frame.bottom}, item,
                      kMagentaPixel);
    };
    part(0, ml, item.left, item.left + ml);
    part(fw - mr, fw, item.right - mr, item.right);
    part(ml, fw - mr, item.left + ml, item.right - mr);
}

// The etched line of a separator: the shadow row, the highlight row below it.
void DrawEtch(PixelBuffer& dst, const Rect& etch, const ISystemMetrics& system) {
    if (etch.IsEmpty()) return;
    dst.FillRect(Rect{etch.left, etch.top, etch.right, etch.top + 1},
                 SystemPixel(kSysButtonShadow, system));
    dst.FillRect(Rect{etch.left, etch.top + 1, etch.right, etch.top + 2},
                 SystemPixel(kSysButtonHighlight, system));
}

// A checked item's glyph square: the dither of button highlight and button face, with a
// sunken inner edge (dark shadow above and left, light below and right) around it.
void DrawCheckedSquare(PixelBuffer& dst, const Rect& glyph, const ISystemMetrics& system) {
    const Pixel light = SystemPixel(kSysButtonHighlight, system);
    const Pixel face = SystemPixel(kSysButtonFace, system);
    const Rect square = glyph.Intersect(dst.Bounds());
    for (int y = square.top; y < square.bottom; ++y)
        for (int x = square.left; x < square.right; ++x)
            dst.Set(x, y, ((x + y) & 1) == 0 ? light : face);
    const Rect e{glyph.left - 1, glyph.top - 1, glyph.right + 1, glyph.bottom + 1};
    const Pixel dark = SystemPixel(kSys3dDarkShadow, system);
    const Pixel lightEdge = SystemPixel(kSys3dLight, system);
    dst.FillRect(Rect{e.left, e.top, e.right - 1, e.top + 1}, dark);
    dst.FillRect(Rect{e.left, e.top, e.left + 1, e.bottom - 1}, dark);
    dst.FillRect(Rect{e.left, e.bottom - 1, e.right, e.bottom}, lightEdge);
    dst.FillRect(Rect{e.right - 1, e.top, e.right, e.bottom}, lightEdge);
}

} // namespace

bool HasPopupBackground(const TSkinDefinition& def) {
    return !def.notReady && def.menuBackground && !def.menuBackground->bitmap.IsEmpty();
}

bool ComposePopupBackground(PixelBuffer& dst, const TSkinDefinition& def,
                            const ISystemMetrics& system) {
    if (!HasPopupBackground(def)) return false;
    const TDataSkinObject& b = *def.menuBackground;
    // Whatever a skin's margins leave uncovered shows the menu colour, not stale pixels.
    dst.Fill(PixelFromColour(ResolveColour(def.colours[kColMenu], system)));
    DrawNineSlice(dst, dst.Bounds(), b.bitmap, false, b.tile != 0, false, 1, 1, b.margins);
    return true;
}

Rect PopupItemsClip(int width, int height) {
    Rect r{kPopupBorder, kPopupBorder, width - kPopupBorder, height - kPopupBorder};
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

void ComposeMenuItem(PixelBuffer& dst, const MenuItemPaint& paint, const TSkinDefinition& def,
                     const ISystemMetrics& system, const PixelBuffer* popupBackground,
                     int backgroundX, int backgroundY) {
    const Rect item = Rect{0, 0, paint.width, paint.height}.Intersect(dst.Bounds());
    if (item.IsEmpty()) return;
    dst.FillRect(item, PixelFromColour(paint.fillColour));
    if (paint.backdrop == MenuItemBackdrop::Popup && popupBackground) {
        const Rect under =
            Rect{backgroundX, backgroundY, backgroundX + paint.width, backgroundY + paint.height};
        // Parts of the item beyond the background keep the fill.
        const Rect src = under.Intersect(popupBackground->Bounds());
        if (!src.IsEmpty())
            CopyPixels(dst, src.left - backgroundX, src.top - backgroundY, *popupBackground, src,
                       item);
    }

    const TDataSkinObject* m = MenuItemObject(def);
    if (m && paint.skinSeparator) {
        DrawSkinSeparator(dst, item, *m);
    } else if (m && paint.skinFrame > 0) {
        DrawNineSlice(dst, item, m->bitmap, false, m->tile != 0, m->trans != 0, m->frameCount,
                      paint.skinFrame, m->margins);
    }
    if (paint.etched) DrawEtch(dst, paint.etch.Intersect(item), system);
    if (paint.checkedSquare && !paint.glyph.IsEmpty()) DrawCheckedSquare(dst, paint.glyph, system);
}

void ComposeMenuBarItemFrame(PixelBuffer& dst, int originX, int originY,
                             const MenuBarLayout& layout, int index, ButtonState state,
                             const TSkinDefinition& def, const ISystemMetrics& system) {
    if (index < 0 || index >= static_cast<int>(layout.items.size())) return;
    if (!MenuBarItemFramed(state)) return;
    const Rect& r = layout.items[static_cast<std::size_t>(index)].rect;
    OutlineRect(dst, r.Offset(-originX, -originY),
                PixelFromColour(MenuBarFrameColour(def, system)));
}

void ComposeMenuBarItem(PixelBuffer& dst, int originX, int originY, const PixelBuffer& keptBar,
                        const MenuBarLayout& layout, int index, ButtonState state,
                        const TSkinDefinition& def, const ISystemMetrics& system) {
    if (index < 0 || index >= static_cast<int>(layout.items.size())) return;
    const Rect& r = layout.items[static_cast<std::size_t>(index)].rect;
    if (r.IsEmpty()) return;
    const Rect inBar = r.Offset(-layout.bar.left, -layout.bar.top);
    CopyPixels(dst, r.left - originX, r.top - originY, keptBar, inBar);
    ComposeMenuBarItemFrame(dst, originX, originY, layout, index, state, def, system);
}

} // namespace skin
