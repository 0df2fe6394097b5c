#pragma once
// Where the parts of a skinned control go, and what it draws as text.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "skin/data/pixel_buffer.h"

namespace skin {

// A push button's caption as drawn: the first "||" becomes a line break.
std::wstring ButtonCaptionText(std::wstring_view caption);

// A check box or radio button: the box, `boxWidth` x `boxHeight`, vertically centred at the
// left of the control (at the right when the text stands left of the box), and the text
// beside it, `gap` pixels away.
struct CheckBoxParts {
    Rect box;
    Rect text;
};
CheckBoxParts CheckBoxLayout(const Rect& control, int boxWidth, int boxHeight, bool textLeft,
                             int gap);

// A scroll bar's range as the platform reports it.
struct ScrollRange {
    int min = 0;
    int max = 0;
    int page = 0;
    friend constexpr bool operator==(const ScrollRange&, const ScrollRange&) = default;
};

// The position a dragged thumb stands for: the thumb `offset` pixels from the start of a
// track `trackLength` long, the thumb `thumbLength` long. Limited to min .. max - page + 1
// (min .. max without a page). Empty when the track leaves the thumb no room to move (or
// the range is empty): the drag then scrolls nothing.
std::optional<int> ThumbDragPosition(const ScrollRange& range, int offset, int trackLength,
                                     int thumbLength);

// The parts of one scroll bar: the arrow at the start (up, left), the arrow at the end
// (down, right), the track between them and the thumb on it. Arrows are squares of
// `arrowSize` along the bar, each half the bar when the bar is shorter than two of them
// (then there is no track). The thumb is as long as the page is of the range (at least
// `minThumb`, and the arrow size without a page) and stands where the position is: at the
// track's start for min, at its end for max - page + 1. No thumb (empty rectangle) when the
// range is empty, the page covers it, or the track has no room for the thumb.
struct ScrollBarParts {
    Rect startArrow;
    Rect endArrow;
    Rect track; // between the arrows
    Rect thumb; // empty when none shows
    bool vertical = true;
    // Along the bar, from the bar's start: where the track begins, and how long the track
    // and the thumb are (the thumb's length 0 without a thumb).
    int trackStart = 0;
    int trackLength = 0;
    int thumbOffset = 0; // from the track's start
    int thumbLength = 0;
    bool HasThumb() const { return !thumb.IsEmpty(); }
};
ScrollBarParts ScrollBarLayout(const Rect& bar, bool vertical, int arrowSize,
                               const ScrollRange& range, int position, int minThumb);

// Which part of a scroll bar a point is on.
enum class ScrollBarPart : std::uint8_t {
    None,
    StartArrow,
    EndArrow,
    TrackBefore, // the track between the start arrow and the thumb
    TrackAfter,  // between the thumb and the end arrow
    Thumb,
};
ScrollBarPart ScrollBarHit(const ScrollBarParts& parts, int x, int y);

// The frame of the Scrollbar strip (23 frames: arrows left 1, right 5, up 9, down 13, each
// normal, hot, pressed and disabled; grippers horizontal 17 and vertical 20, each normal,
// hot and dragged) for an arrow, and for the thumb's gripper.
struct PartLook {
    bool hot = false;
    bool pressed = false; // pressed, or being dragged
    bool disabled = false;
};
int ScrollArrowFrame(bool vertical, bool endArrow, const PartLook& look);
int ScrollGripperFrame(bool vertical, const PartLook& look);
// The track (VertScroll / HorzScroll, frames normal, pressed, disabled, hot) and the thumb
// (VertScrollThumb / HorzScrollThumb, frames normal, dragged, hot).
int ScrollTrackFrame(const PartLook& look);
int ScrollThumbFrame(const PartLook& look);

// A drop-down combo box: its button (`buttonWidth` wide, inset `inset` from the control's
// edge, at the right, or at the left for right-to-left combos) and the text area beside it
// (inset likewise). Never negative widths: a control too narrow for its button gives the
// button what there is and the text nothing.
struct ComboParts {
    Rect button;
    Rect text;
};
ComboParts ComboBoxLayout(const Rect& control, int buttonWidth, bool buttonLeft, int inset);

// Frame `frame` of a strip of `count` frames as it stands in the strip's mirror image (the
// frames run from the right there): count - frame + 1, within 1 .. count.
int MirroredFrame(int frame, int count);

} // namespace skin
