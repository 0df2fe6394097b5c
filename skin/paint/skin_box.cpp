#include "skin/paint/skin_box.h"

#include <algorithm>

#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_painted.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

// Fills the window's client area with the skin's face colour; the erase is then done.
bool EraseWithFace(HWND hwnd, HDC dc, const TSkinData& data) {
    if (!dc) return false;
    FillFace(dc, tk::ClientRectOf(hwnd), data);
    return true;
}

} // namespace

bool TSkinBoxH::BeforeMessage(Message& m) {
    if (m.msg == WM_ERASEBKGND && EraseWithFace(Hwnd(), reinterpret_cast<HDC>(m.wp), Data())) {
        // Erased: answering 0 here would make the system erase again (flicker).
        m.result = 1;
        return false;
    }
    return TSkinControl::BeforeMessage(m);
}

void TSkinBoxH::AfterMessage(Message& m) {
    if (m.msg == WM_CTLCOLORSTATIC || m.msg == WM_CTLCOLORDLG) {
        SetBkColor(reinterpret_cast<HDC>(m.wp), FaceColour(Data()));
        if (HBRUSH brush = Data().BackgroundBrush()) m.result = reinterpret_cast<LRESULT>(brush);
        return;
    }
    TSkinControl::AfterMessage(m);
}

bool TSkinTabSheet::BeforeMessage(Message& m) {
    if (m.msg == WM_ERASEBKGND && EraseWithFace(Hwnd(), reinterpret_cast<HDC>(m.wp), Data())) {
        m.result = 1;
        return false;
    }
    return TSkinControl::BeforeMessage(m);
}

// The texts on the sheet were painted in the colour they had; the sheet clips its children,
// so they are not repainted with it unless asked.
bool TSkinTabSheet::Attaching() {
    RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    return TSkinControl::Attaching();
}

void TSkinTabSheet::Unskin() {
    TSkinControl::Unskin();
    if (!Dead())
        RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TSkinTabSheet::AfterMessage(Message& m) {
    if (m.msg == WM_CTLCOLORSTATIC || m.msg == WM_CTLCOLORBTN) {
        SetBkColor(reinterpret_cast<HDC>(m.wp), FaceColour(Data()));
        if (HBRUSH brush = Data().BackgroundBrush()) m.result = reinterpret_cast<LRESULT>(brush);
        return;
    }
    TSkinControl::AfterMessage(m);
}

bool TSkinSizer::BeforeMessage(Message& m) {
    if (PaintInstead(m)) return false;
    return TSkinControl::BeforeMessage(m);
}

void TSkinSizer::Paint(HDC dc, const RECT& r) {
    FillFace(dc, r, Data());
    DrawSkinGrip(dc, r, Data());
}

} // namespace skin
