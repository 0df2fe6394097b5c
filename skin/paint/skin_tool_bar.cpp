#include "skin/paint/skin_tool_bar.h"

#include <commctrl.h>

#include "skin/layout/control_frames.h"
#include "skin/data/frame_draw.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/win_skin_form.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/tool_bar.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

// Themed bars (common controls 6) take the text colour of custom draw only with this flag.
constexpr LRESULT kUseCustomDrawColours = 0x00800000;

} // namespace

TSkinToolBar::~TSkinToolBar() {
    if (slot_) *slot_ = nullptr;
}

bool TSkinToolBar::Attaching() {
    const HWND hwnd = Hwnd();
    // The window style itself: the bar takes a change of it (WM_STYLECHANGED) as
    // TB_SETSTYLE would make it, and TB_SETSTYLE does not change it everywhere (Wine).
    const DWORD style = tk::StyleOf(hwnd);
    if (!(style & TBSTYLE_FLAT)) {
        SetWindowLongPtrW(hwnd, GWL_STYLE, static_cast<LONG_PTR>(style | TBSTYLE_FLAT));
        madeFlat_ = true;
    }
    bar_ = dynamic_cast<tk::ToolBar*>(Control());
    if (bar_ && !bar_->onCustomDraw) {
        slot_ = std::make_shared<TSkinToolBar*>(this);
        bar_->onCustomDraw = [slot = slot_](NMTBCUSTOMDRAW& draw, LRESULT& result) {
            return *slot && (*slot)->CustomDraw(draw, result);
        };
        hooked_ = true;
    }
    InvalidateRect(hwnd, nullptr, TRUE);
    return true;
}

bool TSkinToolBar::BeforeMessage(Message& m) {
    if (m.msg == kPaintControlToDcMessage && m.lp == kProtocolValue) {
        SendMessageW(Hwnd(), WM_PRINT, m.wp, PRF_NONCLIENT | PRF_CLIENT | PRF_ERASEBKGND);
        m.result = kProtocolValue;
        return false;
    }
    return TSkinBox::BeforeMessage(m);
}

void TSkinToolBar::Unskin() {
    const bool wasActive = SkinActive();
    TSkinBox::Unskin();
    if (Dead() || !IsWindow(Hwnd())) return;
    if (hooked_ && bar_) bar_->onCustomDraw = nullptr;
    hooked_ = false;
    if (madeFlat_) {
        const DWORD style = tk::StyleOf(Hwnd());
        SetWindowLongPtrW(Hwnd(), GWL_STYLE,
                          static_cast<LONG_PTR>(style & ~static_cast<DWORD>(TBSTYLE_FLAT)));
        madeFlat_ = false;
    }
    if (wasActive) RedrawWindow(Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

bool TSkinToolBar::CustomDraw(NMTBCUSTOMDRAW& draw, LRESULT& result) {
    if (!SkinActive() || Dead()) return false;
    const SkinOptionSet options = Data().Options();
    switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
        // Over the whole bar (the DC clips to what is being painted): the rectangle of the
        // notification may be just the part to repaint.
        if (!Has(options, xoToolbarBK)) DrawBackground(draw.nmcd.hdc, tk::ClientRectOf(Hwnd()));
        result = CDRF_NOTIFYITEMDRAW;
        return true;
    case CDDS_ITEMPREPAINT: {
        const TDataSkinButton& buttons = Data().Definition().buttons;
        if (Has(options, xoToolbarButton) || buttons.bitmap.IsEmpty()) return false;
        const int frame = ToolBarButtonFrame(draw.nmcd.uItemState);
        // The bar's own flat button, without the edges it gives hot and pressed ones.
        result = TBCDRF_NOEDGES;
        if (frame == 0) return true;
        DrawButtonFrame(draw.nmcd.hdc, draw.nmcd.rc, frame);
        const Colour own = draw.clrText;
        draw.clrText = PlainColour(Data(), ButtonTextColour(buttons, frame, own));
        result |= TBCDRF_NOBACKGROUND | kUseCustomDrawColours;
        return true;
    }
    default:
        return false;
    }
}

void TSkinToolBar::DrawButtonFrame(HDC dc, const RECT& button, int frame) {
    RECT r = button;
    InflateRect(&r, -1, -1);
    const int width = r.right - r.left, height = r.bottom - r.top;
    if (width <= 0 || height <= 0) return;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    // What the bar shows there already: the frame's transparent corners let it through.
    BitBlt(canvas.Dc(), 0, 0, width, height, dc, r.left, r.top, SRCCOPY);
    GdiFlush();
    DrawObjectFrame(canvas.Pixels(), Rect{0, 0, width, height}, Data().Definition().buttons, frame);
    canvas.CopyTo(dc, r.left, r.top);
}

void TSkinToolBar::DrawBackground(HDC dc, const RECT& bar) {
    const TDataSkinObject* picture = Data().Definition().toolbar.get();
    if (!picture || picture->bitmap.IsEmpty()) return;
    const int width = bar.right - bar.left, height = bar.bottom - bar.top;
    if (width <= 0 || height <= 0) return;
    CanvasLease canvas(width, height);
    if (!canvas) return;
    DrawFrameStretched(canvas.Pixels(), Rect{0, 0, width, height}, picture->bitmap, false,
                       picture->frameCount, 1);
    canvas.CopyTo(dc, bar.left, bar.top);
}

} // namespace skin
