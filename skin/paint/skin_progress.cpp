#include "skin/paint/skin_progress.h"

#include <commctrl.h>

#include "skin/layout/control_parts.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/window_info.h"

namespace skin {

bool TSkinProgress::CanPaint() const {
    const auto& progress = Data().Definition().progress;
    return progress && !progress->bitmap.IsEmpty();
}

void TSkinProgress::PaintParts(CanvasLease& canvas, const RECT& r) {
    const DWORD style = tk::StyleOf(Hwnd());
    const bool vertical = (style & PBS_VERTICAL) != 0;
    const TDataSkinBorder& progress = *Data().Definition().progress;
    DrawObjectFrame(canvas.Pixels(), ToRect(r), progress, ProgressFrame(vertical));
    if (style & PBS_MARQUEE) return;
    const auto& chunk = Data().Definition().progressChunk;
    PBRANGE range{};
    SendMessageW(Hwnd(), PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range));
    const auto position = static_cast<int>(SendMessageW(Hwnd(), PBM_GETPOS, 0, 0));
    const Rect fill = ProgressFill(ProgressInside(ToRect(r), progress.margins), range.iLow,
                                   range.iHigh, position, vertical);
    if (fill.IsEmpty()) return;
    if (chunk && !chunk->bitmap.IsEmpty()) {
        DrawObjectFrame(canvas.Pixels(), fill, *chunk, 1);
    } else {
        // Without a chunk picture: the skin's highlight colour.
        const RECT box = ToRECT(fill);
        FillRect(canvas.Dc(), &box, GetSysColorBrush(COLOR_HIGHLIGHT));
        GdiFlush();
    }
}

void TSkinProgress::AfterMessage(Message& m) {
    switch (m.msg) {
    case PBM_SETPOS:
    case PBM_DELTAPOS:
    case PBM_STEPIT:
    case PBM_SETRANGE:
    case PBM_SETRANGE32:
        // The bar may only animate towards the new position: show it at once.
        Repaint();
        break;
    default:
        TSkinPainted::AfterMessage(m);
    }
}

} // namespace skin
