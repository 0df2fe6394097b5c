#include "skin/paint/frame_painter.h"

#include <algorithm>

#include "skin/data/colour.h"
#include "skin/data/frame_draw.h"
#include "skin/layout/frame_compose.h"
#include "skin/paint/frame_menu_bar.h"
#include "toolkit/dib.h"

namespace skin {

FramePainter::~FramePainter() {
    Release();
}

void FramePainter::Release() {
    // The DC's own bitmap goes back in before ours is deleted.
    if (dc_ && oldBitmap_) SelectObject(dc_.Get(), oldBitmap_);
    oldBitmap_ = nullptr;
    view_ = PixelBuffer();
    bitmap_.Reset();
    dc_.Reset();
}

bool FramePainter::Ensure(int width, int height) {
    if (width <= 0 || height <= 0 || !PixelBuffer::IsValidSize(width, height)) return false;
    if (bitmap_ && view_.Width() == width && view_.Height() == height) return true;
    if (!dc_) dc_.Reset(CreateCompatibleDC(nullptr));
    if (!dc_) return false;
    if (oldBitmap_) SelectObject(dc_.Get(), oldBitmap_);
    oldBitmap_ = nullptr;
    view_ = PixelBuffer();
    bitmap_.Reset();

    void* bits = nullptr;
    bitmap_.Reset(tk::CreateTopDownDib32(width, height, &bits));
    if (!bitmap_ || !bits) {
        bitmap_.Reset();
        return false;
    }
    oldBitmap_ = SelectObject(dc_.Get(), bitmap_.Get());
    view_ = PixelBuffer::Wrap(static_cast<Pixel*>(bits), width, height, width);
    return true;
}

bool FramePainter::Compose(const FrameScene& scene) {
    const FrameLayout& layout = *scene.layout;
    if (!layout.skinned || !Ensure(layout.width, layout.height)) return false;
    // GDI may still be writing into the bits from the last picture.
    GdiFlush();
    ComposeFrameBackground(view_, *scene.def, layout, *scene.system);
    if (scene.menuBar && !layout.menuBar.IsEmpty()) scene.menuBar->Paint(view_, dc_.Get(), layout);
    DrawCaptionText(scene);
    GdiFlush();
    ComposeCaptionButtons(view_, layout, scene.states);
    DrawIcons(scene);
    return true;
}

void FramePainter::DrawCaptionText(const FrameScene& scene) {
    const CaptionTextLayout& t = scene.layout->text;
    if (scene.text.empty() || t.drawRect.IsEmpty()) return;
    HDC dc = dc_.Get();
    const int saved = SaveDC(dc);
    // The caption strip is the limit: a long text never runs into the borders below it.
    const Rect& caption = scene.layout->caption;
    IntersectClipRect(dc, caption.left, caption.top, caption.right, caption.bottom);
    if (scene.font) SelectObject(dc, scene.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, static_cast<COLORREF>(ResolveColour(t.colour, *scene.system) & 0xFFFFFFu));
    RECT r{t.drawRect.left, t.drawRect.top, t.drawRect.right, t.drawRect.bottom};
    DrawTextW(dc, scene.text.data(), static_cast<int>(scene.text.size()), &r, t.drawTextFlags);
    RestoreDC(dc, saved);
}

void FramePainter::DrawIcons(const FrameScene& scene) {
    const FrameLayout& layout = *scene.layout;
    if (!layout.iconVisible) return;
    if (scene.icon) {
        const Rect& r = layout.iconRect;
        DrawIconEx(dc_.Get(), r.left, r.top, scene.icon, static_cast<int>(r.Width()),
                   static_cast<int>(r.Height()), 0, nullptr, DI_NORMAL);
        GdiFlush();
        return;
    }
    // No icon of the window's own: the icon buttons show the skin's picture.
    for (const CaptionButtonLayout& b : layout.buttons) {
        if (!b.visible || !b.icon || b.button->bitmap.IsEmpty()) continue;
        DrawFrameStretched(view_, b.rect, b.button->bitmap, true, b.button->frameCount, 1,
                           layout.caption);
    }
}

void FramePainter::Blit(HDC dc, const FrameLayout& layout, const Rect* only) const {
    if (!bitmap_ || view_.Width() != layout.width || view_.Height() != layout.height) return;
    const int saved = SaveDC(dc);
    const Rect& c = layout.client;
    if (!c.IsEmpty()) ExcludeClipRect(dc, c.left, c.top, c.right, c.bottom);
    if (only) IntersectClipRect(dc, only->left, only->top, only->right, only->bottom);
    BitBlt(dc, 0, 0, layout.width, layout.height, dc_.Get(), 0, 0, SRCCOPY);
    RestoreDC(dc, saved);
}

void FramePainter::CopyPart(HDC dc, const Rect& part) const {
    if (!bitmap_) return;
    const Rect r = part.Intersect(Rect{0, 0, view_.Width(), view_.Height()});
    if (r.IsEmpty()) return;
    BitBlt(dc, r.left, r.top, r.Width(), r.Height(), dc_.Get(), r.left, r.top, SRCCOPY);
}

SIZE MeasureCaptionText(HFONT font, std::wstring_view text) {
    SIZE size{0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    if (!dc) return size;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    RECT r{0, 0, 0, 0};
    DrawTextW(dc, text.data(), static_cast<int>(text.size()), &r,
              DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP | DT_CALCRECT);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    size.cx = r.right - r.left;
    size.cy = std::max<LONG>(r.bottom - r.top, tm.tmHeight);
    SelectObject(dc, old);
    DeleteDC(dc);
    return size;
}

} // namespace skin
