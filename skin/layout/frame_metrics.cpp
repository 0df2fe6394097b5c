#include "skin/layout/frame_metrics.h"

#include <algorithm>
#include <limits>

namespace skin {

namespace {

// One frame's extent of a strip of `extent` pixels; a frame count below 1 counts as 1.
int FrameExtent(int extent, int frameCount) {
    return extent / std::max(frameCount, 1);
}

} // namespace

BorderMetrics SkinBorderMetrics(const TSkinDefinition& def, FrameKind frameKind) {
    if (frameKind == FrameKind::NoCaption) return {};
    return BorderMetrics{
        FrameExtent(def.left.bitmap.Width(), def.left.frameCount),
        FrameExtent(def.top.bitmap.Height(), def.top.frameCount),
        FrameExtent(def.right.bitmap.Width(), def.right.frameCount),
        FrameExtent(def.bottom.bitmap.Height(), def.bottom.frameCount),
    };
}

FrameMetrics ComputeFrameMetrics(const TSkinDefinition& def, const FrameFacts& facts,
                                 bool hasNativeMenu, const ISystemMetrics& system) {
    FrameMetrics m;
    m.border = SkinBorderMetrics(def, facts.frameKind);
    if (facts.frameKind == FrameKind::NoCaption || !facts.frameSkinning) return m;
    if (facts.windowKind == WindowKind::MdiChild) {
        const int least = system.Metric(kMetricCyCaption) + system.Metric(kMetricCxFrame);
        if (m.border.top < least) m.menuBarHeight = least - m.border.top;
    } else if (hasNativeMenu) {
        m.menuBarHeight = system.Metric(kMetricCyMenu);
        m.hasMenuBar = true;
    }
    return m;
}

bool NcCalcSizeKeepsDefault(const FrameFacts& facts) {
    if (facts.frameKind == FrameKind::NoCaption) return true;
    return facts.windowKind == WindowKind::MdiChild &&
           (facts.show == ShowState::Maximised || facts.show == ShowState::Minimised);
}

Rect NcCalcSizeClientRect(const Rect& window, const FrameMetrics& metrics, bool maximised,
                          const FrameInsets& insets) {
    const BorderMetrics& b = metrics.border;
    // Sums in 64 bits: a proposed rectangle can lie anywhere in the coordinate space.
    std::int64_t left, top, right, bottom;
    if (maximised) {
        left = std::int64_t{window.left} + insets.left;
        top = std::int64_t{window.top} + insets.top + b.top + metrics.menuBarHeight;
        right = std::int64_t{window.right} - insets.right;
        bottom = std::int64_t{window.bottom} - insets.bottom;
    } else {
        left = std::int64_t{window.left} + b.left;
        top = std::int64_t{window.top} + b.top + metrics.menuBarHeight;
        right = std::int64_t{window.right} - b.right;
        bottom = std::int64_t{window.bottom} - b.bottom;
    }
    // A window smaller than its frame (minimised, or sized by a program) must not get an
    // inverted client rectangle: the system would take it as a client of negative size.
    left = std::min<std::int64_t>(left, std::max(window.left, window.right));
    top = std::min<std::int64_t>(top, std::max(window.top, window.bottom));
    right = std::max(right, left);
    bottom = std::max(bottom, top);
    const auto clampInt = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    };
    return Rect{clampInt(left), clampInt(top), clampInt(right), clampInt(bottom)};
}

FrameInsets MaximisedInsets(const Rect& window, const Rect& workArea, unsigned autoHideEdges) {
    FrameInsets in{std::max(workArea.left - window.left, 0), std::max(workArea.top - window.top, 0),
                   std::max(window.right - workArea.right, 0),
                   std::max(window.bottom - workArea.bottom, 0)};
    if (autoHideEdges & kEdgeLeft) in.left += kAutoHideReserve;
    if (autoHideEdges & kEdgeTop) in.top += kAutoHideReserve;
    if (autoHideEdges & kEdgeRight) in.right += kAutoHideReserve;
    if (autoHideEdges & kEdgeBottom) in.bottom += kAutoHideReserve;
    return in;
}

FirstSizing ComputeFirstSizing(const TSkinDefinition& def, const FrameMetrics& metrics,
                               const FirstSizingInput& in) {
    const BorderMetrics& b = metrics.border;
    const int clientHeight = in.clientHeight - (in.clientIncludesMenu ? metrics.menuBarHeight : 0);
    FirstSizing out;
    out.size.width = in.clientWidth + b.left + b.right;
    out.size.height = clientHeight + b.top + b.bottom + metrics.menuBarHeight;
    if (in.dialog) {
        // The caption text needs its shift from the left and the right clip beside it.
        const int needed = def.title.margins.left + in.captionTextWidth + def.title.margins.right;
        if (needed > out.size.width) {
            out.childShift = (needed - out.size.width) / 2;
            out.size.width = needed;
        }
    }
    return out;
}

FrameSize RestoredWindowSize(FrameSize current, FrameSize standardFrame,
                             const BorderMetrics& border) {
    return FrameSize{current.width + standardFrame.width - border.left - border.right,
                     current.height + standardFrame.height - border.top - border.bottom};
}

} // namespace skin
