#pragma once
// Column breaks of the tray menu: the folder mirror is long, so the menu is
// cut into columns that fit the screen's height.
#include <vector>

namespace qf {

// The positions, counted over the whole menu of `itemCount` items, that open
// a new column. Only positions from `firstMirrorIndex` on are considered
// (the static items above keep their own breaks): position i opens a column
// when (i - columnOffset) is a multiple of `rowsPerColumn`. A screen too low
// for even one row (rowsPerColumn <= 0) gets no breaks: one column.
std::vector<int> TrayColumnBreaks(int itemCount, int firstMirrorIndex, int columnOffset,
                                  int rowsPerColumn);

// Rows that fit one column on a screen `screenHeight` pixels high.
constexpr int TrayRowsPerColumn(int screenHeight) {
    return (screenHeight - 16) / 20;
}

} // namespace qf
