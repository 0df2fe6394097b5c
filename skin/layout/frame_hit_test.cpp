#include "skin/layout/frame_hit_test.h"

#include <algorithm>

#include "skin/layout/window_styles.h"

namespace skin {

namespace {

// The sizing code at a point of a sizeable window's border bands, or HTNOWHERE off them.
int SizingCode(const FrameLayout& l, int x, int y) {
    const BorderMetrics& b = l.metrics.border;
    const int w = l.width, h = l.height, grip = std::max(l.cornerGrip, 0);
    const int topRows = std::min(kTopSizingRows, b.top);
    if (y < topRows) return x < grip ? kHtTopLeft : x >= w - grip ? kHtTopRight : kHtTop;
    if (x < b.left) return y < grip ? kHtTopLeft : y >= h - grip ? kHtBottomLeft : kHtLeft;
    if (x >= w - b.right) return y < grip ? kHtTopRight : y >= h - grip ? kHtBottomRight : kHtRight;
    if (y >= h - b.bottom)
        return x < grip ? kHtBottomLeft : x >= w - grip ? kHtBottomRight : kHtBottom;
    return kHtNowhere;
}

bool OnBorder(const FrameLayout& l, int x, int y) {
    const BorderMetrics& b = l.metrics.border;
    return y < std::min(kTopSizingRows, b.top) || x < b.left || x >= l.width - b.right ||
           y >= l.height - b.bottom;
}

} // namespace

int CaptionButtonAt(const FrameLayout& layout, int x, int y) {
    for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
        const CaptionButtonLayout& b = layout.buttons[i];
        if (b.visible && b.button->action >= 0 && b.rect.Contains(x, y)) return static_cast<int>(i);
    }
    return -1;
}

FrameHit HitTestFrame(const FrameLayout& l, int x, int y) {
    FrameHit hit;
    if (!l.skinned || l.minimised) {
        hit.code = kHtUseDefault;
        return hit;
    }
    if (x < 0 || y < 0 || x >= l.width || y >= l.height) return hit;
    if (l.client.Contains(x, y)) {
        hit.code = kHtClient;
        return hit;
    }
    hit.button = CaptionButtonAt(l, x, y);
    if (hit.button >= 0) {
        const CaptionButtonLayout& b = l.buttons[static_cast<std::size_t>(hit.button)];
        hit.code = b.inMenuBar ? kHtMenu : kHtCaption;
        hit.buttonCode = CaptionButtonHitCode(b.button->action);
        return hit;
    }
    if (!l.maximised) {
        if (l.sizeable) {
            const int code = SizingCode(l, x, y);
            if (code != kHtNowhere) {
                hit.code = code;
                return hit;
            }
        } else if (OnBorder(l, x, y)) {
            hit.code = kHtBorder;
            return hit;
        }
    }
    if (l.caption.Contains(x, y))
        hit.code = kHtCaption;
    else if (l.menuBar.Contains(x, y))
        hit.code = kHtMenu;
    else if (!l.maximised)
        hit.code = kHtBorder; // what is left of a frame smaller than its pieces
    return hit;
}

int NcButtonDownCode(int code, bool maximised, bool active) {
    return code == kHtCaption && maximised && active ? kHtMenu : code;
}

} // namespace skin
