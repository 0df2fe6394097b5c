#include "skin/data/skin_derived.h"

#include "skin/data/frame_draw.h"
#include "skin/data/gradient.h"
#include "skin/data/pixel_ops.h"
#include "skin/data/skin_definition.h"

namespace skin {

namespace {

constexpr int kComboFrameWidth = 50;
constexpr int kComboHeight = 21;
constexpr int kArrowSize = 17;

} // namespace

void BuildComboButton(TSkinDefinition& def, const ISystemMetrics& system) {
    if (!def.sunkEdge || !def.comboButton) return;
    TDataSkinObject& sunk = *def.sunkEdge;
    TDataSkinBorder& button = *def.comboButton;
    // The drop-down part is as wide as a scroll bar arrow plus its 2-pixel inset.
    const int w = system.Metric(kMetricCxHScroll) + 2;
    const int n = sunk.frameCount;
    if (n < 1) return;

    PixelBuffer strip(kComboFrameWidth * n, kComboHeight, kMagentaPixel);
    PixelBuffer work(kComboFrameWidth, kComboHeight, kMagentaPixel);
    const Rect whole = work.Bounds();
    const Rect drop{kComboFrameWidth - w, 0, kComboFrameWidth, kComboHeight};
    for (int k = 1; k <= n; ++k) {
        // Start each frame on magenta, so a transparent SunkEdge pixel never shows the
        // previous frame.
        work.Fill(kMagentaPixel);
        DrawNineSlice(work, whole, sunk.bitmap, false, sunk.tile != 0, sunk.trans != 0,
                      sunk.frameCount, k, sunk.margins);
        DrawNineSlice(work, drop, button.bitmap, false, button.tile != 0, true, button.frameCount,
                      k, button.margins);
        if (def.extraImages)
            DrawFrameCentred(work, drop, def.extraImages->bitmap, true, def.extraImages->frameCount,
                             k);
        // The edit area stays transparent: the combo box paints its own text there.
        work.FillRect(Rect{2, 2, kComboFrameWidth - 1 - w, kComboHeight - 3}, kMagentaPixel);
        CopyPixels(strip, (k - 1) * kComboFrameWidth, 0, work, whole);
    }

    button.style = 2;
    button.margins = Margins{2, sunk.margins.top, w + 2, sunk.margins.bottom};
    button.bitmap = strip;
    MirrorLeftRight(strip);
    sunk.bitmap = std::move(strip);
    sunk.margins.left = w + 2;
    sunk.margins.right = 2;
}

void BuildComboArrow(TSkinDefinition& def, const ISystemMetrics& system) {
    if (!def.comboButton) return;
    const TDataSkinBorder& button = *def.comboButton;
    if (!def.sunkEdge) {
        if (!def.comboxArrow) def.comboxArrow = std::make_unique<TDataSkinObject>("ComboxArrow");
        def.comboxArrow->bitmap = button.bitmap;
        ReplaceMagenta(def.comboxArrow->bitmap, def.colours[kColButtonFace], system);
        def.comboxArrow->frameCount = button.frameCount;
        return;
    }
    if (button.style != 2) return;
    const int n = def.sunkEdge->frameCount;
    if (n < 1) return;
    if (!def.comboxArrow) def.comboxArrow = std::make_unique<TDataSkinObject>("ComboxArrow");
    PixelBuffer arrow(kArrowSize * n, kArrowSize, kMagentaPixel);
    const int f = button.bitmap.Width() / n;
    for (int i = 0; i < n; ++i) {
        const int right = f * (i + 1) - 2;
        CopyPixels(arrow, kArrowSize * i, 0, button.bitmap,
                   Rect{right - kArrowSize, 2, right, 2 + kArrowSize});
    }
    def.comboxArrow->bitmap = std::move(arrow);
    def.comboxArrow->frameCount = n;
}

Colour FrameColour(const TSkinDefinition& def) {
    const PixelBuffer& top = def.top.bitmap;
    if (top.IsEmpty()) return def.colours[kColButtonFace];
    const int frames = def.top.frameCount > 0 ? def.top.frameCount : 1;
    const int x = top.Width() / 3;
    const int y = (top.Height() / frames) / 3;
    return ColourFromPixel(top.At(x, y));
}

void BuildToolbarBackground(TSkinDefinition& def, const ISystemMetrics& system) {
    if (!def.toolbar) def.toolbar = std::make_unique<TDataSkinObject>("Toolbar");
    const Colour frame = FrameColour(def);
    const Colour topColour = ColourMix(def.colours[kColButtonFace], kWhite, 150, system);
    Colour bottomColour = ColourMix(0x808080, frame, 150, system);
    const int s = SaturationValue(ResolveColour(frame, system));
    // A strongly coloured frame is lightened instead of greyed.
    if (s > 110) bottomColour = ColourMix(frame, kWhite, (5625 - 25 * s) / 140 + 50, system);
    PixelBuffer background(10, 40);
    GradientFill(background, background.Bounds(), topColour, true, bottomColour, system);
    def.toolbar->bitmap = std::move(background);
    def.toolbar->frameCount = 1;
    def.toolbarGradientTop = topColour;
    def.toolbarGradientBottom = bottomColour;
}

} // namespace skin
