#include "skin/layout/frame_layout.h"

#include <algorithm>

#include "skin/layout/window_styles.h"

namespace skin {

namespace {

// Sizes the window reports (its size, the measured caption text) lie in this range. With
// the skin's numbers clamped where the definition is loaded, no sum below can overflow.
constexpr int kLayoutSizeLimit = 1 << 20;

int ClampSize(int value) {
    return std::clamp(value, 0, kLayoutSizeLimit);
}

// A rectangle whose right and bottom are moved up to its left and top when it is inverted.
Rect NotInverted(Rect r) {
    r.right = std::max(r.right, r.left);
    r.bottom = std::max(r.bottom, r.top);
    return r;
}

// The image size a caption button shows: one frame of its strip; an icon button without an
// image of its own takes the window's icon bitmap.
FrameSize ButtonImageSize(const TDataSkinSysButton& b, FrameSize iconBitmap) {
    if (IsIconAction(b.action) && b.bitmap.IsEmpty()) return iconBitmap;
    return FrameSize{b.bitmap.Width() / std::max(b.frameCount, 1), b.bitmap.Height()};
}

// The caption text: its rectangle by the title's alignment, limited at the right, and how
// it is drawn.
CaptionTextLayout PlaceCaptionText(const TSkinDefinition& def, const FrameLayoutInput& in,
                                   const Rect& caption, int span) {
    const TDataSkinTitle& title = def.title;
    const int shift = title.margins.left;
    const int shiftVert = title.margins.top;
    const int rightClip = title.margins.right;
    const int captionWidth = static_cast<int>(caption.Width());
    const int width = in.captionTextWidth + title.textBackLeft + title.textBackRight;
    const bool rtl = in.facts.rightToLeft;

    int x = shift;
    switch (title.textAlignment) {
    case 1:
        x = rtl ? (captionWidth - span - width) / 2 : (captionWidth - width) / 2;
        break;
    case 2:
        x = rtl ? shift : captionWidth - rightClip - width;
        break;
    default: // 0, and values no skin should use
        x = rtl ? captionWidth - span - width : shift;
        break;
    }
    const int y = (static_cast<int>(caption.Height()) - in.captionTextHeight) / 2 + shiftVert / 2;
    Rect r{x, y, x + width, y + in.captionTextHeight};

    if (rtl) {
        r = r.Offset(kRtlTextPush, 0);
    } else if (in.facts.popup) {
        if (span > 5) r.right = std::min(r.right, captionWidth - span - 5);
    } else {
        r.right = std::min(r.right, captionWidth - rightClip);
    }
    if (in.facts.frameKind == FrameKind::Dialog && title.textAlignment == 0)
        r = r.Offset(-kDialogTextPull, 0);
    r = NotInverted(r).Offset(caption.left, caption.top);

    CaptionTextLayout text;
    text.rect = r;
    text.drawRect = NotInverted(
        Rect{r.left + title.textBackLeft, r.top, r.right - title.textBackRight, r.bottom});
    if (!title.bitmap.IsEmpty())
        text.backgroundRect = Rect{r.left, caption.top, r.right, caption.bottom};
    text.colour = def.colours[in.active ? kColTitleTextActive : kColTitleTextNoActive];
    text.drawTextFlags = kDtSingleLine | kDtNoPrefix | kDtEndEllipsis;
    if (rtl) text.drawTextFlags |= kDtRight | kDtRtlReading;
    return text;
}

// The place of a caption button's image.
Rect PlaceButton(const TSkinDefinition& def, const FrameLayout& layout, const TDataSkinSysButton& b,
                 FrameSize image) {
    const Rect& caption = layout.caption;
    int x = caption.left + b.xcoord;
    int y = caption.top + b.ycoord;
    switch (b.align) {
    case 1:
        x = caption.right - b.xcoord;
        break;
    case 2:
    case 8:
        x = layout.text.rect.left - image.width - b.xcoord;
        break;
    case 3:
    case 9:
        x = layout.text.rect.right + b.xcoord;
        break;
    case 100: {
        const Rect& bar = layout.menuBar;
        x = bar.right - b.xcoord - (def.menuBar ? def.menuBar->margins.left : 0);
        y = bar.top + (static_cast<int>(bar.Height()) - image.height) / 2;
        break;
    }
    default: // 0, and values no skin should use
        break;
    }
    return Rect{x, y, x + image.width, y + image.height};
}

} // namespace

FrameLayout LayoutFrame(const TSkinDefinition& def, const FrameLayoutInput& given) {
    FrameLayoutInput in = given;
    in.captionTextWidth = ClampSize(in.captionTextWidth);
    in.captionTextHeight = ClampSize(in.captionTextHeight);
    FrameLayout l;
    const FrameFacts& f = in.facts;
    l.width = ClampSize(in.width);
    l.height = ClampSize(in.height);
    l.maximised = f.Maximised();
    l.minimised = f.Minimised();
    l.active = in.active;
    l.sizeable = f.sizeable;
    l.metrics = in.metrics;
    l.cornerGrip = in.cornerGrip;
    l.skinned = f.frameSkinning && !NcCalcSizeKeepsDefault(f);
    const Rect window{0, 0, l.width, l.height};
    if (!l.skinned) {
        l.shown = l.client = window;
        return l;
    }

    const BorderMetrics& b = in.metrics.border;
    const int menuRows = in.metrics.menuBarHeight;
    if (l.maximised) {
        l.insets = in.maximisedInsets;
        l.shown = NotInverted(Rect{l.insets.left, l.insets.top, l.width - l.insets.right,
                                   l.height - l.insets.bottom});
        l.caption = Rect{l.shown.left, l.shown.top, l.shown.right, l.shown.top + b.top};
        l.topPiece = l.caption;
    } else {
        l.shown = window;
        l.caption = Rect{0, 0, l.width, b.top};
        l.leftPiece = Rect{0, 0, b.left, l.height};
        l.rightPiece = Rect{l.width - b.right, 0, l.width, l.height};
        l.topPiece = Rect{b.left, 0, l.width - b.right, b.top};
        l.bottomPiece = Rect{b.left, l.height - b.bottom, l.width - b.right, l.height};
    }
    l.client = NcCalcSizeClientRect(window, in.metrics, l.maximised, l.insets);
    if (menuRows > 0)
        l.menuBar = Rect{l.client.left, l.client.top - menuRows, l.client.right, l.client.top};

    // Visibility first: the text's place depends on the right-aligned buttons shown.
    ButtonVisibilityContext ctx;
    ctx.maximised = l.maximised;
    ctx.active = in.active;
    ctx.buttonSet = f.buttonSet;
    ctx.frameKind = f.frameKind;
    ctx.dialog = f.dialog;
    ctx.mdiChildMaximised =
        in.mdiChildMaximised && f.windowKind == WindowKind::MdiFrame && in.metrics.hasMenuBar;
    ctx.askWindow = in.askWindow;
    std::vector<FrameSize> images;
    images.reserve(def.captionButtons.size());
    l.buttons.reserve(def.captionButtons.size());
    for (const auto& button : def.captionButtons) {
        const FrameSize image = ButtonImageSize(*button, in.iconBitmap);
        const bool hasImage = image.width > 0 && image.height > 0;
        const ButtonShow show = CaptionButtonShow(*button, hasImage, ctx);
        CaptionButtonLayout bl;
        bl.button = button.get();
        bl.visible = show.visible;
        bl.enabled = show.enabled;
        bl.inMenuBar = button->align == 100;
        bl.icon = IsIconAction(button->action);
        if (bl.visible && button->align == 1)
            l.rightButtonSpan = std::max(l.rightButtonSpan, button->xcoord);
        l.buttons.push_back(bl);
        images.push_back(image);
    }

    l.text = PlaceCaptionText(def, in, l.caption, l.rightButtonSpan);
    for (std::size_t i = 0; i < l.buttons.size(); ++i) {
        l.buttons[i].rect = PlaceButton(def, l, *l.buttons[i].button, images[i]);
        if (l.buttons[i].visible && l.buttons[i].icon) l.iconVisible = true;
    }
    const Rect& t = l.text.rect;
    const int iconTop = t.top + (static_cast<int>(t.Height()) - in.smallIcon.height) / 2;
    l.iconRect =
        Rect{l.caption.left + kIconLeft, iconTop, l.caption.left + kIconLeft + in.smallIcon.width,
             iconTop + in.smallIcon.height};
    return l;
}

} // namespace skin
