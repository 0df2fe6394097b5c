#include "skin/paint/skin_header.h"

#include <commctrl.h>

#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"

namespace skin {

bool TSkinHeader::CanPaint() const {
    const auto& bar = Data().Definition().headerbar;
    return bar && !bar->bitmap.IsEmpty();
}

int TSkinHeader::SectionAt(std::optional<POINT> at) const {
    if (!at) return -1;
    HDHITTESTINFO hit{};
    hit.pt = *at;
    const auto index =
        static_cast<int>(SendMessageW(Hwnd(), HDM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
    return (hit.flags & (HHT_ONHEADER | HHT_ONDIVIDER | HHT_ONDIVOPEN)) ? index : -1;
}

bool TSkinHeader::HotChanged(std::optional<POINT> from, std::optional<POINT> to) const {
    return SectionAt(from) != SectionAt(to);
}

int TSkinHeader::SectionFrame(int index) const {
    HDITEMW item{};
    item.mask = HDI_FORMAT;
    SendMessageW(Hwnd(), HDM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    HeaderLook look;
    look.disabled = !IsWindowEnabled(Hwnd());
    look.pressed = SectionAt(Press()) == index;
    look.hot = SectionAt(Mouse()) == index;
    look.sorted = (item.fmt & (HDF_SORTUP | HDF_SORTDOWN)) != 0;
    return HeaderFrame(look);
}

void TSkinHeader::AfterMessage(Message& m) {
    switch (m.msg) {
    case HDM_INSERTITEMW:
    case HDM_INSERTITEMA:
    case HDM_SETITEMW:
    case HDM_SETITEMA:
    case HDM_DELETEITEM:
        Repaint();
        break;
    default:
        TSkinPainted::AfterMessage(m);
    }
}

void TSkinHeader::PaintParts(CanvasLease& canvas, const RECT& r) {
    const TDataSkinObject& bar = *Data().Definition().headerbar;
    DrawObjectFrame(canvas.Pixels(), ToRect(r), bar, 1);
    const int count = static_cast<int>(SendMessageW(Hwnd(), HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT place{};
        if (!SendMessageW(Hwnd(), HDM_GETITEMRECT, static_cast<WPARAM>(i),
                          reinterpret_cast<LPARAM>(&place)) ||
            IsRectEmpty(&place))
            continue;
        const int frame = SectionFrame(i);
        DrawObjectFrame(canvas.Pixels(), ToRect(place), bar, frame);
        wchar_t text[260] = {};
        HDITEMW item{};
        item.mask = HDI_TEXT | HDI_FORMAT;
        item.pszText = text;
        item.cchTextMax = 259;
        SendMessageW(Hwnd(), HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        const UINT align = (item.fmt & HDF_JUSTIFYMASK) == HDF_CENTER  ? DT_CENTER
                           : (item.fmt & HDF_JUSTIFYMASK) == HDF_RIGHT ? DT_RIGHT
                                                                       : DT_LEFT;
        RECT textRect = place;
        InflateRect(&textRect, -6, 0);
        const COLORREF colour = ObjectTextColour(Data(), bar, 3, 2, frame, frame == 4);
        DrawLineText(canvas.Dc(), Hwnd(), item.pszText ? item.pszText : L"", textRect, align,
                     colour);
        GdiFlush();
    }
}

} // namespace skin
