#include "skin/paint/skin_track_bar.h"

#include <commctrl.h>

#include <vector>

#include "skin/paint/control_painting.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/win_rect.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace skin {
namespace {

const TDataSkinObject* Usable(const std::unique_ptr<TDataSkinObject>& object) {
    return object && !object->bitmap.IsEmpty() ? object.get() : nullptr;
}

} // namespace

bool TSkinTrackBar::Vertical() const {
    return (tk::StyleOf(Hwnd()) & TBS_VERT) != 0;
}

const TDataSkinObject* TSkinTrackBar::Thumb() const {
    const DWORD style = tk::StyleOf(Hwnd());
    const TSkinDefinition& def = Data().Definition();
    const TDataSkinObject* object = nullptr;
    switch (TrackThumbShape(Vertical(), (style & TBS_TOP) != 0, (style & TBS_BOTH) != 0)) {
    case ThumbShape::Horz:
        object = Usable(def.thumbHorz);
        break;
    case ThumbShape::Vert:
        object = Usable(def.thumbVert);
        break;
    case ThumbShape::Up:
        object = Usable(def.thumbUp);
        break;
    case ThumbShape::Down:
        object = Usable(def.thumbDown);
        break;
    case ThumbShape::Left:
        object = Usable(def.thumbLeft);
        break;
    case ThumbShape::Right:
        object = Usable(def.thumbRight);
        break;
    }
    // A skin with only the plain thumbs: the one of the orientation.
    if (!object) object = Usable(Vertical() ? def.thumbVert : def.thumbHorz);
    return object;
}

const TDataSkinObject* TSkinTrackBar::Channel() const {
    return Usable(Vertical() ? Data().Definition().trackVert : Data().Definition().track);
}

bool TSkinTrackBar::CanPaint() const {
    return Thumb() != nullptr && Channel() != nullptr;
}

RECT TSkinTrackBar::ThumbRect() const {
    RECT thumb{};
    SendMessageW(Hwnd(), TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    return thumb;
}

bool TSkinTrackBar::InThumb(std::optional<POINT> at) const {
    if (!at) return false;
    const RECT thumb = ThumbRect();
    return PtInRect(&thumb, *at) != 0;
}

bool TSkinTrackBar::HotChanged(std::optional<POINT> from, std::optional<POINT> to) const {
    return InThumb(from) != InThumb(to);
}

bool TSkinTrackBar::BeforeMessage(Message& m) {
    if (m.msg == WM_LBUTTONDOWN || m.msg == WM_LBUTTONDBLCLK) {
        // Asked before the bar moves the thumb: a press on the channel pages, one on the
        // thumb drags it.
        onThumb_ =
            InThumb(POINT{static_cast<short>(LOWORD(m.lp)), static_cast<short>(HIWORD(m.lp))});
    }
    return TSkinPainted::BeforeMessage(m);
}

int TSkinTrackBar::ThumbFrame() const {
    ButtonLook look;
    look.disabled = !IsWindowEnabled(Hwnd());
    look.pressed = onThumb_ && Press();
    look.hot = InThumb(Mouse());
    look.focused = GetFocus() == Hwnd();
    return TrackThumbFrame(look);
}

void TSkinTrackBar::PaintParts(CanvasLease& canvas, const RECT& r) {
    const DWORD style = tk::StyleOf(Hwnd());
    const bool vertical = Vertical();
    RECT channel{};
    SendMessageW(Hwnd(), TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    // The system reports a vertical bar's channel as if the bar lay flat.
    if (vertical && channel.right - channel.left > channel.bottom - channel.top)
        channel = RECT{channel.top, channel.left, channel.bottom, channel.right};
    const TDataSkinObject& track = *Channel();
    const int thickness = vertical ? track.FrameWidth() : track.bitmap.Height();
    const Rect place =
        TrackChannelRect(ToRect(channel), vertical, std::min(thickness, 8), ToRect(r));
    if (!place.IsEmpty()) DrawObjectFrame(canvas.Pixels(), place, track, 1);

    const RECT thumb = ThumbRect();
    if (!(style & TBS_NOTICKS)) {
        // The tick marks: the ends of the range and every tick the bar keeps, on the tick side.
        tk::Brush ink(CreateSolidBrush(SkinColour(Data(), kColButtonShadow)));
        const int count = static_cast<int>(SendMessageW(Hwnd(), TBM_GETNUMTICS, 0, 0));
        const int half = vertical ? (thumb.bottom - thumb.top) / 2 : (thumb.right - thumb.left) / 2;
        std::vector<int> at;
        if (vertical) {
            at = {static_cast<int>(channel.top) + half,
                  static_cast<int>(channel.bottom) - half - 1};
        } else {
            at = {static_cast<int>(channel.left) + half,
                  static_cast<int>(channel.right) - half - 1};
        }
        // The ticks between the ends, placed from their values: Wine's TBM_GETTICPOS measures
        // along the channel's width even for a vertical bar (dlls/comctl32/trackbar.c).
        const auto minimum = static_cast<long long>(SendMessageW(Hwnd(), TBM_GETRANGEMIN, 0, 0));
        const auto maximum = static_cast<long long>(SendMessageW(Hwnd(), TBM_GETRANGEMAX, 0, 0));
        const long long start = at[0];
        const long long length = static_cast<long long>(at[1]) - start;
        for (int i = 0; i + 2 < count && maximum > minimum; ++i) {
            const auto tic =
                static_cast<long long>(SendMessageW(Hwnd(), TBM_GETTIC, static_cast<WPARAM>(i), 0));
            if (tic < minimum || tic > maximum) continue;
            at.push_back(static_cast<int>(start + length * (tic - minimum) / (maximum - minimum)));
        }
        const bool before = (style & (TBS_TOP | TBS_BOTH)) != 0;
        const bool after = (style & TBS_TOP) == 0 || (style & TBS_BOTH) != 0;
        for (int p : at) {
            if (vertical) {
                if (before) {
                    RECT tick{thumb.left - 4, p, thumb.left - 1, p + 1};
                    FillRect(canvas.Dc(), &tick, ink.Get());
                }
                if (after) {
                    RECT tick{thumb.right + 1, p, thumb.right + 4, p + 1};
                    FillRect(canvas.Dc(), &tick, ink.Get());
                }
            } else {
                if (before) {
                    RECT tick{p, thumb.top - 4, p + 1, thumb.top - 1};
                    FillRect(canvas.Dc(), &tick, ink.Get());
                }
                if (after) {
                    RECT tick{p, thumb.bottom + 1, p + 1, thumb.bottom + 4};
                    FillRect(canvas.Dc(), &tick, ink.Get());
                }
            }
        }
        GdiFlush();
    }
    if (!(style & TBS_NOTHUMB) && !IsRectEmpty(&thumb))
        DrawObjectFrame(canvas.Pixels(), ToRect(thumb), *Thumb(), ThumbFrame());
}

} // namespace skin
