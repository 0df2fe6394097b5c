#pragma once
// Applies the tray menu's column rule to a real menu: from the first mirror
// item on, every item loses its break, and the items that open a column get a
// break with a vertical bar between the columns.
#include <windows.h>

namespace qf {

void ApplyTrayColumnBreaks(HMENU menu, int firstMirrorIndex, int columnOffset, int rowsPerColumn);

} // namespace qf
