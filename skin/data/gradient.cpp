#include "skin/data/gradient.h"

#include <algorithm>
#include <cstdint>

namespace skin {

namespace {

// Division rounding towards minus infinity (the step of a falling component is negative).
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Entry i of the n-entry gradient from c1 to c2.
Colour GradientEntry(std::int64_t i, std::int64_t n, Colour c1, Colour c2) {
    const int from[3] = {ColourRed(c1), ColourGreen(c1), ColourBlue(c1)};
    const int to[3] = {ColourRed(c2), ColourGreen(c2), ColourBlue(c2)};
    int comp[3];
    for (int k = 0; k < 3; ++k) {
        const int delta = to[k] - from[k];
        if (n == 1) {
            comp[k] = from[k] + delta / 2;
        } else {
            const std::int64_t d = n - 1;
            comp[k] = from[k] + static_cast<int>(FloorDiv(d / 2 + i * delta, d));
        }
    }
    return MakeColour(comp[0], comp[1], comp[2]);
}

} // namespace

std::vector<Colour> MakeGradientTable(int n, Colour c1, Colour c2) {
    std::vector<Colour> table;
    if (n < 1) return table;
    table.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        table[static_cast<std::size_t>(i)] = GradientEntry(i, n, c1, c2);
    return table;
}

const std::vector<Colour>& GradientCache::Table(int n, Colour c1, Colour c2) {
    for (int i = kSlots - 1; i >= 0; --i) {
        const Slot& s = slots_[static_cast<std::size_t>(i)];
        if (!s.colours.empty() && s.n == n && s.c1 == c1 && s.c2 == c2) return s.colours;
    }
    Slot& slot = slots_[static_cast<std::size_t>(next_)];
    next_ = (next_ + 1) % kSlots;
    slot.n = n;
    slot.c1 = c1;
    slot.c2 = c2;
    slot.colours = MakeGradientTable(n, c1, c2);
    return slot.colours;
}

GradientCache& SharedGradientCache() {
    static GradientCache cache;
    return cache;
}

void GradientFill(PixelBuffer& dst, const Rect& rect, Colour c1, bool vertical, Colour c2,
                  const ISystemMetrics& system, const std::optional<Rect>& clip,
                  GradientCache& cache) {
    const std::int64_t extent = vertical ? rect.Height() : rect.Width();
    if (extent <= 0 || rect.IsEmpty()) return;
    Rect visible = rect.Intersect(dst.Bounds());
    if (clip) visible = visible.Intersect(*clip);
    if (visible.IsEmpty()) return;
    c1 = ResolveColour(c1, system);
    c2 = ResolveColour(c2, system);
    // A table is as long as the whole extent. Only a rectangle far larger than any window
    // (and mostly off the buffer) would need more than this; its colours are computed per
    // line instead, so the table never grows without bound.
    constexpr std::int64_t kMaxTable = std::int64_t{4} * PixelBuffer::kMaxDimension;
    const std::vector<Colour>* table =
        extent <= kMaxTable ? &cache.Table(static_cast<int>(extent), c1, c2) : nullptr;
    const auto colourOf = [&](std::int64_t line) {
        return PixelFromColour(table ? (*table)[static_cast<std::size_t>(line)]
                                     : GradientEntry(line, extent, c1, c2));
    };
    for (int y = visible.top; y < visible.bottom; ++y) {
        Pixel* row = dst.RowUnchecked(y);
        if (vertical) {
            std::fill(row + visible.left, row + visible.right,
                      colourOf(std::int64_t{y} - rect.top));
        } else {
            for (int x = visible.left; x < visible.right; ++x)
                row[x] = colourOf(std::int64_t{x} - rect.left);
        }
    }
}

} // namespace skin
