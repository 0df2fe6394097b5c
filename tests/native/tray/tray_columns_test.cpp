#include "tray/tray_columns.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

constexpr int kFirstMirror = 6, kOffset = 2;

TEST(TrayColumns, RowsPerColumnFollowTheScreenHeight) {
    EXPECT_EQ(TrayRowsPerColumn(768), 37);
    EXPECT_EQ(TrayRowsPerColumn(1024), 50);
    EXPECT_EQ(TrayRowsPerColumn(600), 29);
}

TEST(TrayColumns, BreaksFallOnEveryColumnStart) {
    struct Case {
        int items, rows;
        std::vector<int> breaks;
    } cases[] = {
        // 768 high: six static items and 33 mirror items fill the first column.
        {39, 37, {}},
        {40, 37, {39}},
        {120, 37, {39, 76, 113}},
        // 1024 high: the first break at 52, the next at 102.
        {52, 50, {}}, // fewer than 47 mirror items: one column
        {53, 50, {52}},
        {103, 50, {52, 102}},
        // No mirror items, or no menu at all.
        {6, 37, {}},
        {0, 37, {}},
        // A screen too low for one row must not divide by zero.
        {40, 0, {}},
        {40, -1, {}},
        // One row per column: every mirror item opens a column.
        {9, 1, {6, 7, 8}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrayColumnBreaks(c.items, kFirstMirror, kOffset, c.rows), c.breaks)
            << c.items << " items, " << c.rows << " rows";
    }
}

TEST(TrayColumns, PositionsBeforeTheMirrorAreNeverBroken) {
    // The static items keep their own layout even where the rule would fall.
    EXPECT_EQ(TrayColumnBreaks(10, 6, 2, 2), (std::vector<int>{6, 8}));
    EXPECT_EQ(TrayColumnBreaks(10, 6, 2, 3), (std::vector<int>{8}));
}

} // namespace
} // namespace qf
