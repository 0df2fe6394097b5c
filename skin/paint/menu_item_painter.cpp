#include "skin/paint/menu_item_painter.h"

#include <algorithm>

#include "skin/layout/menu_compose.h"
#include "skin/paint/skin_data.h"
#include "toolkit/dib.h"

namespace skin {

// ---------------------------------------------------------------- glyphs

bool IsPlaceholderBitmap(HBITMAP bitmap) {
    const auto value = reinterpret_cast<std::intptr_t>(bitmap);
    return value == -1 || (value >= 0 && value <= 11);
}

namespace {

std::uint8_t Channel(Pixel p, int shift) {
    return static_cast<std::uint8_t>((p >> shift) & 0xFFu);
}

MenuGlyph GlyphFromArgb(const std::vector<Pixel>& argb, int width, int height, bool useAlpha) {
    MenuGlyph glyph;
    glyph.colour = PixelBuffer(width, height);
    glyph.alpha.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 255);
    bool anyAlpha = false;
    if (useAlpha)
        for (Pixel p : argb)
            if ((p >> 24) != 0) anyAlpha = true;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                  static_cast<std::size_t>(x);
            Pixel p = argb[i];
            const int a = anyAlpha ? Channel(p, 24) : 255;
            int r = Channel(p, 16), g = Channel(p, 8), b = Channel(p, 0);
            // Menus take premultiplied pictures; one with straight alpha is made so.
            if (r > a || g > a || b > a) {
                r = r * a / 255;
                g = g * a / 255;
                b = b * a / 255;
            }
            glyph.colour.Set(x, y, MakePixel(r, g, b));
            glyph.alpha[i] = static_cast<std::uint8_t>(a);
        }
    }
    return glyph;
}

} // namespace

MenuGlyph MenuGlyph::FromBitmap(HBITMAP bitmap) {
    if (!bitmap || IsPlaceholderBitmap(bitmap)) return {};
    DIBSECTION ds{};
    const int got = GetObjectW(bitmap, sizeof(ds), &ds);
    if (got < static_cast<int>(sizeof(BITMAP))) return {};
    const int width = ds.dsBm.bmWidth;
    const int height = std::abs(ds.dsBm.bmHeight);
    if (width <= 0 || height <= 0 || width > 256 || height > 256) return {};
    std::vector<Pixel> argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    if (got == static_cast<int>(sizeof(ds)) && ds.dsBm.bmBits && ds.dsBm.bmBitsPixel == 32) {
        // A DIB section: its bits are read directly (it may be selected into a DC).
        const bool topDown = ds.dsBmih.biHeight < 0;
        const auto* base = static_cast<const std::uint8_t*>(ds.dsBm.bmBits);
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const Pixel*>(
                base + static_cast<std::size_t>(topDown ? y : height - 1 - y) *
                           static_cast<std::size_t>(ds.dsBm.bmWidthBytes));
            std::copy(row, row + width, argb.begin() + static_cast<std::ptrdiff_t>(y) * width);
        }
    } else {
        BITMAPINFO info = tk::TopDownInfo32(width, height);
        HDC screen = GetDC(nullptr);
        const int lines = GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), argb.data(),
                                    &info, DIB_RGB_COLORS);
        ReleaseDC(nullptr, screen);
        if (lines != height) return {};
    }
    return GlyphFromArgb(argb, width, height, ds.dsBm.bmBitsPixel == 32);
}

MenuGlyph MenuGlyph::FromImageList(HIMAGELIST list, int index) {
    int width = 0, height = 0;
    if (!list || index < 0 || index >= ImageList_GetImageCount(list) ||
        !ImageList_GetIconSize(list, &width, &height) || width <= 0 || height <= 0 || width > 256 ||
        height > 256)
        return {};
    DibSurface surface;
    if (!surface.Ensure(width, height)) return {};
    // The picture over black, then its mask (black where it covers) over white.
    PixelBuffer& view = surface.View();
    view.Fill(0);
    GdiFlush();
    ImageList_Draw(list, index, surface.Dc(), 0, 0, ILD_TRANSPARENT);
    GdiFlush();
    const PixelBuffer picture = view;
    view.Fill(0xFFFFFFu);
    GdiFlush();
    ImageList_Draw(list, index, surface.Dc(), 0, 0, ILD_MASK);
    GdiFlush();
    MenuGlyph glyph;
    glyph.colour = PixelBuffer(width, height);
    glyph.alpha.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool covered = PixelRed(view.At(x, y)) < 128;
            glyph.colour.Set(x, y, covered ? picture.At(x, y) & kRgbMask : 0);
            glyph.alpha[static_cast<std::size_t>(y * width + x)] = covered ? 255 : 0;
        }
    return glyph;
}

void BlendGlyph(PixelBuffer& dst, int x, int y, const MenuGlyph& glyph, bool grayed) {
    for (int gy = 0; gy < glyph.colour.Height(); ++gy) {
        for (int gx = 0; gx < glyph.colour.Width(); ++gx) {
            if (!dst.Contains(x + gx, y + gy)) continue;
            const int a = glyph.alpha[static_cast<std::size_t>(gy * glyph.colour.Width() + gx)];
            if (a == 0) continue;
            Pixel c = glyph.colour.At(gx, gy);
            int r = PixelRed(c), g = PixelGreen(c), b = PixelBlue(c);
            if (grayed) {
                // A disabled picture: its lightness, washed out towards white.
                const int lum = (r * 30 + g * 59 + b * 11) / 100; // premultiplied
                const int grey = a * 128 / 255 + lum / 2;
                r = g = b = std::min(grey, a);
            }
            const Pixel under = dst.At(x + gx, y + gy);
            const auto mix = [a](int top, int bottom) { return top + bottom * (255 - a) / 255; };
            dst.Set(x + gx, y + gy,
                    MakePixel(mix(r, PixelRed(under)), mix(g, PixelGreen(under)),
                              mix(b, PixelBlue(under))));
        }
    }
}

// ---------------------------------------------------------------- the painter

namespace {

// Between a caption and its shortcut text.
constexpr int kShortcutGap = 16;
// An item's height over its text, and over its picture.
constexpr int kTextPadding = 6;
constexpr int kGlyphPadding = 4;
// Caption drawing and measuring: one line, tabs expanded, accelerators underlined.
constexpr UINT kCaptionFlags = DT_SINGLELINE | DT_EXPANDTABS | DT_NOCLIP;

// Fonts and surfaces shared by every item painted; made when first needed and freed when
// the last skinned popup goes, so that a changed system menu font is picked up.
struct PainterResources {
    tk::Font normal;
    tk::Font bold;
    tk::MemoryDc measureDc;
    DibSurface item;
    DibSurface check;
};

PainterResources& Resources() {
    // Never destroyed: skinners and controls leave it as late as the process's own
    // finalisers, after function-local statics made later would be gone.
    static auto* resources = new PainterResources;
    return *resources;
}

HDC MeasureDc() {
    PainterResources& r = Resources();
    if (!r.measureDc) r.measureDc.Reset(CreateCompatibleDC(nullptr));
    return r.measureDc.Get();
}

SIZE TextExtent(HFONT font, const std::wstring& text, UINT flags = kCaptionFlags) {
    HDC dc = MeasureDc();
    if (!dc || text.empty()) return SIZE{0, 0};
    const HGDIOBJ old = SelectObject(dc, font);
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags | DT_CALCRECT);
    SelectObject(dc, old);
    return SIZE{r.right - r.left, r.bottom - r.top};
}

// One of the system's menu marks (check mark, bullet, submenu arrow) in `colour` at `at`:
// the platform draws it black on white, and its darkness is the mark's coverage.
void DrawMenuMark(PixelBuffer& dst, const Rect& at, Colour colour, UINT kind) {
    const int w = static_cast<int>(at.Width()), h = static_cast<int>(at.Height());
    DibSurface& surface = Resources().check;
    if (w <= 0 || h <= 0 || !surface.Ensure(w, h)) return;
    PixelBuffer& mark = surface.View();
    mark.Fill(0xFFFFFFu);
    GdiFlush();
    RECT r{0, 0, w, h};
    DrawFrameControl(surface.Dc(), &r, DFC_MENU, kind);
    GdiFlush();
    const Pixel ink = PixelFromColour(colour);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (!dst.Contains(at.left + x, at.top + y)) continue;
            const Pixel m = mark.At(x, y);
            const int cover = 255 - (PixelRed(m) + PixelGreen(m) + PixelBlue(m)) / 3;
            if (cover <= 0) continue;
            const Pixel under = dst.At(at.left + x, at.top + y);
            const auto mix = [cover](int top, int bottom) {
                return (top * cover + bottom * (255 - cover)) / 255;
            };
            dst.Set(at.left + x, at.top + y,
                    MakePixel(mix(PixelRed(ink), PixelRed(under)),
                              mix(PixelGreen(ink), PixelGreen(under)),
                              mix(PixelBlue(ink), PixelBlue(under))));
        }
    }
}

// A submenu arrow's place: a square of the check mark's size at the item's right end (left
// end in a right-to-left menu), vertically centred.
Rect ArrowRect(int width, int height, bool rightToLeft) {
    const int size = std::max(GetSystemMetrics(SM_CXMENUCHECK), 8);
    const int x = rightToLeft ? 2 : width - size - 2;
    const int y = (height - size) / 2;
    return Rect{x, y, x + size, y + size};
}

void DrawTextIn(HDC dc, const std::wstring& text, const Rect& rect, UINT flags) {
    if (text.empty() || rect.IsEmpty()) return;
    RECT r{rect.left, rect.top, rect.right, rect.bottom};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
}

} // namespace

HFONT TMenuItemPainter::MenuFont(bool bold) {
    PainterResources& r = Resources();
    tk::Font& font = bold ? r.bold : r.normal;
    if (!font) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof(metrics);
        LOGFONTW lf{};
        if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
            lf = metrics.lfMenuFont;
        else
            GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
        if (bold) lf.lfWeight = FW_BOLD;
        font.Reset(CreateFontIndirectW(&lf));
    }
    return font ? font.Get() : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void TMenuItemPainter::ReleaseResources() {
    PainterResources& r = Resources();
    r.item.Release();
    r.check.Release();
    r.measureDc.Reset();
    r.normal.Reset();
    r.bold.Reset();
}

MenuItemSize TMenuItemPainter::Measure(const TSkinData& data, const MenuItemSource& item,
                                       MenuMeasure how, int proposedHeight) {
    const TSkinDefinition& def = data.Definition();
    const HFONT font = MenuFont(item.isDefault);
    MenuItemSize own{0, kMenuSeparatorHeight};
    if (!item.separator) {
        const SIZE caption = TextExtent(font, CaptionToMeasure(item.caption));
        const int glyph = item.imageWidth > 0 ? std::max(item.imageWidth, 1) : kMenuGlyphSize;
        own.width = glyph + kMenuGlyphGap + static_cast<int>(caption.cx);
        if (!item.shortcut.empty())
            own.width += kShortcutGap + static_cast<int>(TextExtent(font, item.shortcut).cx);
        own.height =
            std::max({proposedHeight + kGlyphPadding, static_cast<int>(caption.cy) + kTextPadding,
                      std::max(glyph, kMenuGlyphSize) + kGlyphPadding});
    }
    const bool hasImageList = item.imageWidth > 0;
    return how == MenuMeasure::FormItem ? MeasureFormItem(def, own, hasImageList)
                                        : MeasurePopupItem(def, own, hasImageList);
}

void TMenuItemPainter::Draw(const TSkinData& data, const MenuItemSource& item,
                            const DRAWITEMSTRUCT& draw, const IMenuBackdrop* backdrop) {
    const RECT& rc = draw.rcItem;
    const int width = rc.right - rc.left, height = rc.bottom - rc.top;
    if (width <= 0 || height <= 0) return;
    const TSkinDefinition& def = data.Definition();
    const ISystemMetrics& system = data.Metrics();
    const bool isDefault = item.isDefault || (draw.itemState & ODS_DEFAULT) != 0;
    const HFONT font = MenuFont(isDefault);

    MenuItemFacts facts;
    facts.caption = item.separator ? std::wstring(L"-") : item.caption;
    facts.width = width;
    facts.height = height;
    facts.imageWidth = item.imageWidth;
    facts.hasImage = !item.glyph.IsEmpty();
    facts.checked = (draw.itemState & ODS_CHECKED) != 0;
    facts.enabled = (draw.itemState & (ODS_GRAYED | ODS_DISABLED)) == 0;
    facts.isDefault = isDefault;
    facts.selected = (draw.itemState & ODS_SELECTED) != 0 && !item.separator;
    facts.hasShortcut = !item.shortcut.empty();
    facts.captionWidth =
        facts.hasShortcut ? static_cast<int>(TextExtent(font, item.caption).cx) : 0;
    facts.rightToLeft = item.rightToLeft;
    const MenuItemPaint paint = LayoutMenuItem(def, facts, system);

    DibSurface& surface = Resources().item;
    if (!surface.Ensure(width, height)) return;
    PixelBuffer& view = surface.View();
    GdiFlush(); // GDI may still be writing into the bits from the last item
    const PixelBuffer* background = backdrop ? backdrop->Background() : nullptr;
    const POINT offset = backdrop ? backdrop->ClientOffset() : POINT{0, 0};
    ComposeMenuItem(view, paint, def, system, background, rc.left + offset.x, rc.top + offset.y);
    if (paint.drawImage) {
        // A picture narrower than the menu's pictures sits in the middle of the square.
        const int x =
            paint.glyph.left + (static_cast<int>(paint.glyph.Width()) - item.glyph.Width()) / 2;
        BlendGlyph(view, x, paint.glyph.top, item.glyph, paint.grayedImage);
    }
    if (paint.drawCheckMark)
        DrawMenuMark(view, paint.checkMark, system.SysColour(kSysButtonText),
                     item.radio ? DFCS_MENUBULLET : DFCS_MENUCHECK);
    const Rect arrow = item.submenu ? ArrowRect(width, height, item.rightToLeft) : Rect{};
    if (!arrow.IsEmpty())
        DrawMenuMark(view, arrow, paint.textColour,
                     item.rightToLeft ? DFCS_MENUARROWRIGHT : DFCS_MENUARROW);

    if (!paint.separator) {
        HDC dc = surface.Dc();
        const int saved = SaveDC(dc);
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, static_cast<COLORREF>(paint.textColour & 0xFFFFFFu));
        DrawTextIn(dc, item.caption, paint.text, paint.textFlags);
        if (paint.drawShortcut)
            DrawTextIn(dc, item.shortcut, paint.shortcut, paint.shortcutFlags | DT_NOPREFIX);
        RestoreDC(dc, saved);
    }
    GdiFlush();
    BitBlt(draw.hDC, rc.left, rc.top, width, height, surface.Dc(), 0, 0, SRCCOPY);
    // The system draws a submenu's arrow into the same DC after this, in its own colours:
    // the item's place is taken out of the DC's clipping so that only the painter's shows.
    if (item.submenu) ExcludeClipRect(draw.hDC, rc.left, rc.top, rc.right, rc.bottom);
}

} // namespace skin
