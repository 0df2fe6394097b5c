#include "skin/paint/skin_list_view.h"

#include <commctrl.h>

#include "skin/paint/skin_data.h"
#include "skin/paint/skin_header.h"
#include "skin/paint/win_skin_form.h"

namespace skin {

bool TSkinListView::Attaching() {
    SkinHeader();
    return TSkinScrollbar::Attaching();
}

void TSkinListView::SkinHeader() {
    if (!Form()) return;
    const auto header = reinterpret_cast<HWND>(SendMessageW(Hwnd(), LVM_GETHEADER, 0, 0));
    if (!header || Form()->ControlSkinned(header)) return;
    ControlSkinnerPtr skinner = MakeControlSkinnerOf<TSkinHeader>();
    if (skinner->AttachToWindow(header, Form(), Data())) Form()->AddControl(std::move(skinner));
}

void TSkinListView::Refresh() {
    SkinHeader();
    TSkinScrollbar::Refresh();
}

void TSkinListView::AfterMessage(Message& m) {
    switch (m.msg) {
    case LVM_INSERTCOLUMNW:
    case LVM_INSERTCOLUMNA:
    case WM_STYLECHANGED:
        // A report view makes its header on its first column.
        SkinHeader();
        break;
    default:
        break;
    }
    TSkinScrollbar::AfterMessage(m);
}

} // namespace skin
