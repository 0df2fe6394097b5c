#pragma once
// Where the parts of a skinned control go, and what it draws as text.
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
};

// The position a dragged thumb stands for: the thumb `offset` pixels from the start of a
// track `trackLength` long, the thumb `thumbLength` long. Limited to min .. max - page + 1
// (min .. max without a page). Empty when the track leaves the thumb no room to move (or
// the range is empty): the drag then scrolls nothing.
std::optional<int> ThumbDragPosition(const ScrollRange& range, int offset, int trackLength,
                                     int thumbLength);

} // namespace skin
