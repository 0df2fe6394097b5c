#pragma once
// The frame of a skin object's strip that a skinned control shows in each of its states,
// and the text colour that goes with it. Frames are counted from 1, as the drawing in
// frame_draw.h counts them; a frame beyond the strip's count is drawn as its last.
#include <cstdint>

#include "skin/data/colour.h"
#include "skin/data/skin_objects.h"

namespace skin {

// The state of a push button, a combo box's button, or a tool bar button.
struct ButtonLook {
    bool pressed = false;
    bool hot = false; // the mouse is over it
    bool focused = false;
    bool isDefault = false; // the dialog's default button
    bool disabled = false;
};

// Push buttons (the Buttons object's five frames): 1 normal, 2 pressed, 3 disabled,
// 4 hot, 5 focused or default. Disabled wins, then pressed, then hot.
int ButtonFrame(const ButtonLook& look);

// The caption colour of a push button shown in `frame`: the skin's colours where it gives
// them (normal, hot in frame 4, pressed in frame 2), else `own`; disabled text is grey
// (the system's button shadow).
Colour ButtonTextColour(const TDataSkinButton& buttons, int frame, Colour own);

enum class CheckState : std::uint8_t { Unchecked, Checked, Mixed };

// A check box's frame in a strip of `frameCount` frames. A strip of 12 holds unchecked,
// checked and mixed, each as normal, hot, pressed and disabled; a shorter one holds
// unchecked, checked, unchecked disabled and checked disabled, and shows a mixed box as
// checked (it has no picture for it).
int CheckBoxFrame(CheckState state, const ButtonLook& look, int frameCount);

// A radio button's frame: a strip of 8 holds unchecked and checked, each as normal, hot,
// pressed and disabled; a shorter one unchecked, checked, and the two disabled.
int RadioButtonFrame(bool checked, const ButtonLook& look, int frameCount);

// A combo box's button (ComboButton): 1 normal, 2 dropped down, 3 disabled, 4 hot or
// focused.
int ComboButtonFrame(const ButtonLook& look);

// Tool bar buttons drawn by custom draw, from the item state bits of NMCUSTOMDRAW: pressed
// (selected) 2, checked 2 unless grey or disabled, hot or focused 4, a default button that
// is neither grey nor disabled 1; 0 leaves the button to the tool bar.
int ToolBarButtonFrame(std::uint32_t itemState);

// Item state bits of custom draw (CDIS_*), as the Windows headers give them.
inline constexpr std::uint32_t kCdisSelected = 0x0001u;
inline constexpr std::uint32_t kCdisGrayed = 0x0002u;
inline constexpr std::uint32_t kCdisDisabled = 0x0004u;
inline constexpr std::uint32_t kCdisChecked = 0x0008u;
inline constexpr std::uint32_t kCdisFocus = 0x0010u;
inline constexpr std::uint32_t kCdisDefault = 0x0020u;
inline constexpr std::uint32_t kCdisHot = 0x0040u;

} // namespace skin
