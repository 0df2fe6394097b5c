#include "skin/paint/skin_menu_button.h"

#include <commctrl.h>

#include "skin/layout/control_parts.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_painted.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

constexpr int kInset = 2;

int DropWidth() {
    return GetSystemMetrics(SM_CXVSCROLL);
}

} // namespace

bool TSkinMenuButton::DropDownPushed() const {
    return (SendMessageW(Hwnd(), BM_GETSTATE, 0, 0) & BST_DROPDOWNPUSHED) != 0;
}

bool TSkinMenuButton::MouseOverDropDown() const {
    if (!Hot()) return false;
    POINT at{};
    GetCursorPos(&at);
    ScreenToClient(Hwnd(), &at);
    const MenuButtonParts parts =
        MenuButtonLayout(ToRect(tk::ClientRectOf(Hwnd())), DropWidth(), kInset);
    return parts.dropDown.Contains(at.x, at.y);
}

int TSkinMenuButton::DropDownFrame() const {
    ButtonLook look;
    look.disabled = !IsWindowEnabled(Hwnd());
    look.pressed = DropDownPushed();
    look.hot = MouseOverDropDown();
    return ArrowButtonFrame(look);
}

void TSkinMenuButton::AfterMessage(Message& m) {
    // The part's pushed state comes and goes with the menu.
    if (m.msg == BCM_SETDROPDOWNSTATE) {
        Repaint();
        return;
    }
    TSkinButton::AfterMessage(m);
}

void TSkinMenuButton::PaintContent(CanvasLease& canvas, const RECT& r, const ButtonLook& look,
                                   int frame) {
    const MenuButtonParts parts = MenuButtonLayout(ToRect(r), DropWidth(), kInset);
    if (DropDownPushed() && frame == 2) {
        // The part is pushed, not the face: the face as it is without the press.
        ButtonLook unpressed = look;
        unpressed.pressed = false;
        frame = ButtonFrame(unpressed);
        DrawObjectFrame(canvas.Pixels(), ToRect(r), Data().Definition().buttons, frame);
    }
    if (!parts.divider.IsEmpty()) {
        RECT divider = ToRECT(parts.divider);
        InflateRect(&divider, 0, -2);
        tk::Brush shadow(CreateSolidBrush(SkinColour(Data(), kColButtonShadow)));
        FillRect(canvas.Dc(), &divider, shadow.Get());
        GdiFlush();
    }
    if (!parts.dropDown.IsEmpty()) {
        const auto& arrow = Data().Definition().extraImages;
        if (arrow && !arrow->bitmap.IsEmpty()) {
            DrawCentredGlyph(canvas.Pixels(), parts.dropDown, arrow->bitmap, arrow->frameCount,
                             DropDownFrame());
        } else {
            // Without ExtraImages: a small triangle in the caption colour.
            const COLORREF ink =
                look.disabled ? GetSysColor(COLOR_BTNSHADOW) : SkinColour(Data(), kColButtonText);
            const int cx = static_cast<int>(parts.dropDown.left + parts.dropDown.Width() / 2);
            const int cy = static_cast<int>(parts.dropDown.top + parts.dropDown.Height() / 2);
            tk::Brush brush(CreateSolidBrush(ink));
            for (int row = 0; row < 3; ++row) {
                RECT line{cx - 3 + row, cy - 1 + row, cx + 4 - row, cy + row};
                FillRect(canvas.Dc(), &line, brush.Get());
            }
            GdiFlush();
        }
    }
    if (parts.caption.IsEmpty()) return;
    DrawCaption(canvas.Dc(), ToRECT(parts.caption), r, look, frame);
}

} // namespace skin
