#include "skin/layout/frame_compose.h"

#include "skin/data/colour.h"
#include "skin/data/frame_draw.h"

namespace skin {

namespace {

// One border piece by nine-slice drawing, with its margins, stretched or tiled.
void DrawPiece(PixelBuffer& dst, const Rect& target, const TDataSkinObject& piece, bool vertical,
               bool transparent, bool active) {
    DrawNineSlice(dst, target, piece.bitmap, vertical, piece.tile != 0, transparent,
                  piece.frameCount, PieceFrame(piece.frameCount, active), piece.margins);
}

// The frame less the client area, filled with one colour.
void FillFrame(PixelBuffer& dst, const FrameLayout& l, Pixel colour) {
    const Rect& c = l.client;
    dst.FillRect(Rect{0, 0, l.width, c.top}, colour);
    dst.FillRect(Rect{0, c.bottom, l.width, l.height}, colour);
    dst.FillRect(Rect{0, c.top, c.left, c.bottom}, colour);
    dst.FillRect(Rect{c.right, c.top, l.width, c.bottom}, colour);
}

void DrawMenuBarBackground(PixelBuffer& dst, const TSkinDefinition& def, const FrameLayout& l,
                           const ISystemMetrics& system) {
    const Rect& bar = l.menuBar;
    if (bar.IsEmpty()) return;
    if (!l.metrics.hasMenuBar) {
        // Rows kept free above an MDI child's client area: the window background.
        dst.FillRect(bar, PixelFromColour(ResolveColour(def.backgroundBrushColour, system)));
    } else if (def.menuBar && !def.menuBar->bitmap.IsEmpty()) {
        const TDataSkinObject& m = *def.menuBar;
        DrawNineSlice(dst, bar, m.bitmap, false, m.tile == 1, false, m.frameCount,
                      PieceFrame(m.frameCount, l.active), m.margins);
    } else {
        dst.FillRect(bar, PixelFromColour(ResolveColour(def.colours[kColMenubar], system)));
    }
}

} // namespace

int PieceFrame(int frameCount, bool active) {
    return active || frameCount <= 1 ? 1 : 2;
}

void ComposeFrameBackground(PixelBuffer& dst, const TSkinDefinition& def, const FrameLayout& l,
                            const ISystemMetrics& system) {
    if (!l.skinned) return;
    if (l.maximised) {
        FillFrame(dst, l, PixelFromColour(ResolveColour(def.colours[kColButtonFace], system)));
        DrawPiece(dst, l.topPiece, def.top, true, def.top.trans != 0, l.active);
    } else {
        DrawPiece(dst, l.leftPiece, def.left, false, false, l.active);
        DrawPiece(dst, l.rightPiece, def.right, false, false, l.active);
        DrawPiece(dst, l.bottomPiece, def.bottom, true, false, l.active);
        DrawPiece(dst, l.topPiece, def.top, true, false, l.active);
    }
    if (!l.text.backgroundRect.IsEmpty()) {
        const TDataSkinTitle& t = def.title;
        DrawNineSlice(dst, l.text.backgroundRect, t.bitmap, false, t.tile != 0, true, t.frameCount,
                      PieceFrame(t.frameCount, l.active),
                      Margins{t.textBackLeft, 0, t.textBackRight, 0}, l.caption);
    }
    DrawMenuBarBackground(dst, def, l, system);
}

void ComposeCaptionButtons(PixelBuffer& dst, const FrameLayout& l,
                           std::span<const ButtonState> states, const PixelBuffer* iconBitmap) {
    if (!l.skinned) return;
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        const CaptionButtonLayout& b = l.buttons[i];
        if (!b.visible) continue;
        // Buttons stay inside the strip they belong to.
        const Rect& clip = b.inMenuBar ? l.menuBar : l.caption;
        if (b.icon) {
            if (iconBitmap && !iconBitmap->IsEmpty())
                DrawFrameStretched(dst, b.rect, *iconBitmap, true, 1, 1, clip);
            continue;
        }
        const ButtonState state = i < states.size() ? states[i] : ButtonState::Normal;
        const TDataSkinSysButton& s = *b.button;
        const int frame =
            CaptionButtonFrame(s.frameCount, s.visibility, state, b.enabled, l.active);
        DrawFrameStretched(dst, b.rect, s.bitmap, true, s.frameCount, frame, clip);
    }
}

void ComposeFrame(PixelBuffer& dst, const TSkinDefinition& def, const FrameLayout& layout,
                  const ISystemMetrics& system, std::span<const ButtonState> states,
                  const PixelBuffer* iconBitmap) {
    ComposeFrameBackground(dst, def, layout, system);
    ComposeCaptionButtons(dst, layout, states, iconBitmap);
}

} // namespace skin
