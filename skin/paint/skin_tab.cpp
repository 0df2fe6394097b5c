#include "skin/paint/skin_tab.h"

#include <commctrl.h>

#include <string>

#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_up_down.h"
#include "skin/paint/win_rect.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

std::wstring TabText(HWND tab, int index) {
    wchar_t text[260] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = 259;
    if (!SendMessageW(tab, TCM_GETITEMW, static_cast<WPARAM>(index),
                      reinterpret_cast<LPARAM>(&item)))
        return {};
    return item.pszText ? std::wstring(item.pszText) : std::wstring();
}

int TabCount(HWND tab) {
    return static_cast<int>(SendMessageW(tab, TCM_GETITEMCOUNT, 0, 0));
}

bool ItemRect(HWND tab, int index, RECT* r) {
    return SendMessageW(tab, TCM_GETITEMRECT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(r)) != 0;
}

} // namespace

bool TSkinTab::CanPaint() const {
    const auto& tabs = Data().Definition().tabs;
    return tabs && !tabs->bitmap.IsEmpty();
}

bool TSkinTab::Attaching() {
    SkinScroller();
    return true;
}

void TSkinTab::SkinScroller() {
    if (!Form()) return;
    HWND scroller = FindWindowExW(Hwnd(), nullptr, UPDOWN_CLASSW, nullptr);
    if (!scroller || Form()->ControlSkinned(scroller)) return;
    ControlSkinnerPtr skinner = MakeControlSkinnerOf<TSkinUpDown>();
    if (skinner->AttachToWindow(scroller, Form(), Data())) Form()->AddControl(std::move(skinner));
}

void TSkinTab::AfterMessage(Message& m) {
    switch (m.msg) {
    case TCM_INSERTITEMW:
    case TCM_INSERTITEMA:
    case WM_SIZE:
    case WM_PARENTNOTIFY:
        // The scroller comes when the tabs no longer fit.
        SkinScroller();
        break;
    case WM_KEYDOWN:
    case TCM_SETCURSEL:
    case TCM_SETCURFOCUS:
        Repaint();
        break;
    default:
        break;
    }
    TSkinPainted::AfterMessage(m);
}

int TSkinTab::TabAt(std::optional<POINT> at) const {
    if (!at) return -1;
    TCHITTESTINFO hit{*at, 0};
    return static_cast<int>(SendMessageW(Hwnd(), TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

bool TSkinTab::HotChanged(std::optional<POINT> from, std::optional<POINT> to) const {
    return TabAt(from) != TabAt(to);
}

TabLook TSkinTab::LookOf(int index) const {
    TabLook look;
    look.selected = index == static_cast<int>(SendMessageW(Hwnd(), TCM_GETCURSEL, 0, 0));
    look.hot = index == TabAt(Mouse());
    look.focused = GetFocus() == Hwnd() &&
                   index == static_cast<int>(SendMessageW(Hwnd(), TCM_GETCURFOCUS, 0, 0));
    look.disabled = !IsWindowEnabled(Hwnd());
    return look;
}

int TSkinTab::TabFrameOf(int index) const {
    return TabFrame(LookOf(index));
}

void TSkinTab::PaintParts(CanvasLease& canvas, const RECT& r) {
    PaintPane(canvas, r);
    const int count = TabCount(Hwnd());
    const int selected = static_cast<int>(SendMessageW(Hwnd(), TCM_GETCURSEL, 0, 0));
    for (int i = 0; i < count; ++i) {
        RECT item{};
        if (i != selected && ItemRect(Hwnd(), i, &item)) PaintTab(canvas, i, item, r);
    }
    RECT item{};
    if (selected >= 0 && selected < count && ItemRect(Hwnd(), selected, &item))
        PaintTab(canvas, selected, item, r);
}

void TSkinTab::PaintPane(CanvasLease& canvas, const RECT& r) {
    if (tk::StyleOf(Hwnd()) & (TCS_BUTTONS | TCS_FLATBUTTONS)) return;
    // The pane starts under the row of tabs.
    int top = r.top;
    for (int i = 0, count = TabCount(Hwnd()); i < count; ++i) {
        RECT item{};
        if (ItemRect(Hwnd(), i, &item)) top = std::max(top, static_cast<int>(item.bottom));
    }
    const Rect pane{r.left, top, r.right, r.bottom};
    if (pane.IsEmpty()) return;
    const auto& object = Data().Definition().tabPane;
    if (object && !object->bitmap.IsEmpty()) {
        DrawObjectFrame(canvas.Pixels(), pane, *object, 1);
        return;
    }
    // Without a Tab.Pane image: the face with a border in the skin's shadow colour.
    tk::Brush shadow(CreateSolidBrush(SkinColour(Data(), kColButtonShadow)));
    const RECT box = ToRECT(pane);
    FrameRect(canvas.Dc(), &box, shadow.Get());
    GdiFlush();
}

void TSkinTab::PaintTab(CanvasLease& canvas, int index, const RECT& item, const RECT& r) {
    const TabLook look = LookOf(index);
    const int frame = TabFrame(look);
    const Rect place = TabDrawRect(ToRect(item), look.selected, ToRect(r));
    if (place.IsEmpty()) return;
    const TDataSkinBorder& tabs = *Data().Definition().tabs;
    DrawObjectFrame(canvas.Pixels(), place, tabs, frame);
    const COLORREF colour = ObjectTextColour(Data(), tabs, 4, 2, frame, look.disabled);
    RECT text = ToRECT(place);
    InflateRect(&text, -3, 0);
    DrawLineText(canvas.Dc(), Hwnd(), TabText(Hwnd(), index), text, DT_CENTER, colour);
    if (look.focused && ShowsFocusRect(Hwnd()) && !Has(Data().Options(), xoNoFocusRect)) {
        RECT focus = ToRECT(place);
        InflateRect(&focus, -3, -3);
        DrawFocusRect(canvas.Dc(), &focus);
    }
    GdiFlush();
}

bool TSkinTabBtn::CanPaint() const {
    return !Data().Definition().buttons.bitmap.IsEmpty();
}

void TSkinTabBtn::PaintPane(CanvasLease&, const RECT&) {}

void TSkinTabBtn::PaintTab(CanvasLease& canvas, int index, const RECT& item, const RECT&) {
    const TabLook tab = LookOf(index);
    ButtonLook look;
    look.pressed = tab.selected;
    look.hot = tab.hot;
    look.focused = tab.focused;
    look.disabled = tab.disabled;
    const int frame = ButtonFrame(look);
    const TDataSkinButton& buttons = Data().Definition().buttons;
    DrawObjectFrame(canvas.Pixels(), ToRect(item), buttons, frame);
    const COLORREF colour = PlainColour(
        Data(), ButtonTextColour(buttons, frame, Data().Definition().colours[kColButtonText]));
    DrawLineText(canvas.Dc(), Hwnd(), TabText(Hwnd(), index), item, DT_CENTER, colour);
    GdiFlush();
}

} // namespace skin
