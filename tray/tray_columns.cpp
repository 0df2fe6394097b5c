#include "tray/tray_columns.h"

#include <algorithm>

namespace qf {

std::vector<int> TrayColumnBreaks(int itemCount, int firstMirrorIndex, int columnOffset,
                                  int rowsPerColumn) {
    std::vector<int> breaks;
    if (rowsPerColumn <= 0) return breaks;
    for (int i = std::max(firstMirrorIndex, 0); i < itemCount; ++i) {
        if ((i - columnOffset) % rowsPerColumn == 0) breaks.push_back(i);
    }
    return breaks;
}

} // namespace qf
