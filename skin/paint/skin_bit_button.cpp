#include "skin/paint/skin_bit_button.h"

#include <string>

#include "skin/layout/bit_button_layout.h"
#include "skin/layout/control_layout.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

// The picture a button keeps, as DrawState draws it.
struct Glyph {
    HANDLE handle = nullptr;
    UINT kind = 0; // DST_ICON or DST_BITMAP
    SIZE size{};
};

SIZE BitmapSize(HBITMAP bitmap) {
    BITMAP info{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(info), &info)) return {};
    return {info.bmWidth, info.bmHeight};
}

Glyph ButtonGlyph(HWND button) {
    const DWORD style = tk::StyleOf(button);
    Glyph glyph;
    if (style & BS_ICON) {
        const auto icon = reinterpret_cast<HICON>(SendMessageW(button, BM_GETIMAGE, IMAGE_ICON, 0));
        ICONINFO info{};
        if (!icon || !GetIconInfo(icon, &info)) return {};
        // GetIconInfo hands out copies of the icon's bitmaps.
        tk::Bitmap colour(info.hbmColor), mask(info.hbmMask);
        if (colour) {
            glyph.size = BitmapSize(colour.Get());
        } else {
            // A monochrome icon: its mask holds the AND and XOR halves one above the other.
            glyph.size = BitmapSize(mask.Get());
            glyph.size.cy /= 2;
        }
        glyph.handle = icon;
        glyph.kind = DST_ICON;
    } else if (style & BS_BITMAP) {
        const auto bitmap =
            reinterpret_cast<HBITMAP>(SendMessageW(button, BM_GETIMAGE, IMAGE_BITMAP, 0));
        glyph.size = BitmapSize(bitmap);
        glyph.handle = bitmap;
        glyph.kind = DST_BITMAP;
    }
    if (glyph.size.cx <= 0 || glyph.size.cy <= 0) return {};
    return glyph;
}

} // namespace

void TSkinBitButton::PaintContent(CanvasLease& canvas, const RECT& r, const ButtonLook& look,
                                  int frame) {
    HDC dc = canvas.Dc();
    RECT face = r;
    InflateRect(&face, -2, -2);

    const std::wstring caption = ButtonCaptionText(tk::WindowText(Hwnd()));
    SIZE text{};
    if (!caption.empty()) {
        tk::SelectObjectScope font(dc, ControlFont(Hwnd()));
        RECT measured{0, 0, 0, 0};
        const bool lines = caption.find(L'\n') != std::wstring::npos;
        DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &measured,
                  DT_CALCRECT | DT_EXPANDTABS | (lines ? 0u : DT_SINGLELINE));
        text = {measured.right - measured.left, measured.bottom - measured.top};
    }
    const Glyph glyph = ButtonGlyph(Hwnd());

    BitButtonMetrics metrics;
    metrics.glyphWidth = glyph.size.cx;
    metrics.glyphHeight = glyph.size.cy;
    metrics.textWidth = text.cx;
    metrics.textHeight = text.cy;
    BitButtonParts parts = BitButtonLayout(ToRect(face), metrics);
    if (look.pressed && !look.disabled) {
        parts.glyph = parts.glyph.Offset(1, 1);
        parts.text = parts.text.Offset(1, 1);
    }

    if (glyph.handle) {
        // A picture button keeps one picture: a disabled button greys it.
        const GlyphChoice choice = BitButtonGlyph(look, 1);
        const UINT state = choice.greyed ? DSS_DISABLED : DSS_NORMAL;
        DrawStateW(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(glyph.handle), 0,
                   parts.glyph.left, parts.glyph.top, glyph.size.cx, glyph.size.cy,
                   glyph.kind | state);
    }
    if (!caption.empty()) DrawCaption(dc, ToRECT(parts.text), r, look, frame);
}

} // namespace skin
