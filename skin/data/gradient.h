#pragma once
// Gradient tables and gradient fills. Toolbars and similar surfaces ask for a gradient on
// every paint; a small cache keeps the last tables so that repeated paints of the same
// size and colours reuse them.
#include <array>
#include <optional>
#include <vector>

#include "skin/data/colour.h"
#include "skin/data/pixel_buffer.h"

namespace skin {

// The n colours from c1 to c2 (both plain colours). With d = n - 1 each component of entry
// i is c1 + floor((d / 2 + i x delta) / d), delta being that component of c2 minus that of
// c1, so entry 0 is c1 and entry n - 1 is c2 whether a component rises or falls. A table
// of one entry holds the midpoint: c1 + delta / 2 (truncated towards zero). n < 1 gives
// an empty table.
std::vector<Colour> MakeGradientTable(int n, Colour c1, Colour c2);

// Sixteen slots used in turn; a request whose size and colours match a slot returns that
// slot (searched from the last slot down). Not thread-safe: painting runs on one thread.
class GradientCache {
  public:
    static constexpr int kSlots = 16;

    // The table for (n, c1, c2). The reference stays valid until the slot is reused, that
    // is for at least the next kSlots - 1 calls.
    const std::vector<Colour>& Table(int n, Colour c1, Colour c2);

  private:
    struct Slot {
        int n = 0;
        Colour c1 = 0;
        Colour c2 = 0;
        std::vector<Colour> colours;
    };
    std::array<Slot, kSlots> slots_;
    int next_ = 0;
};

// The process-wide cache that painting uses.
GradientCache& SharedGradientCache();

// Fills `rect` with one-pixel lines from c1 at the first line towards c2 at the last: rows
// from top to bottom when `vertical`, else columns from left to right. System colours are
// resolved first. The line count is the rectangle's full height (or width), even where
// only part of it lies inside the buffer and `clip`; only those lines are drawn. Nothing
// is drawn when that extent is not positive.
void GradientFill(PixelBuffer& dst, const Rect& rect, Colour c1, bool vertical, Colour c2,
                  const ISystemMetrics& system, const std::optional<Rect>& clip = std::nullopt,
                  GradientCache& cache = SharedGradientCache());

} // namespace skin
