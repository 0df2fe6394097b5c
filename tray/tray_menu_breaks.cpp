#include "tray/tray_menu_breaks.h"

#include "tray/tray_columns.h"

#include <algorithm>

namespace qf {

void ApplyTrayColumnBreaks(HMENU menu, int firstMirrorIndex, int columnOffset, int rowsPerColumn) {
    int count = GetMenuItemCount(menu);
    if (count <= 0 || firstMirrorIndex > count - 1) return;
    std::vector<int> breaks =
        TrayColumnBreaks(count, firstMirrorIndex, columnOffset, rowsPerColumn);
    for (int i = std::max(firstMirrorIndex, 0); i < count; ++i) {
        MENUITEMINFOW info{sizeof(info)};
        info.fMask = MIIM_FTYPE;
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
        UINT type = info.fType & ~(MFT_MENUBREAK | MFT_MENUBARBREAK);
        if (std::binary_search(breaks.begin(), breaks.end(), i)) type |= MFT_MENUBARBREAK;
        if (type == info.fType) continue;
        info.fType = type;
        SetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    }
}

} // namespace qf
