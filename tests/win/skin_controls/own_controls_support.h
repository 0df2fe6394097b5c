#pragma once
// Fixtures of the tests of the program's own skinned controls: a form holding a tool bar, a
// picture button, a memo, the system's edit, check boxes and radio buttons (foreign "Button"
// windows, as in the system's dialogs, and toolkit ones) and a group box; and what each of
// them is expected to show.
#include <windows.h>

#include <string>

#include "control_test_support.h"
#include "skin/data/pixel_buffer.h"
#include "skin/paint/skin_data.h"
#include "toolkit/common_controls.h"
#include "toolkit/tool_bar.h"

namespace qf::test {

class OwnControlsForm : public FrameTestWindow {
  public:
    OwnControlsForm();
    ~OwnControlsForm() override;

    tk::Panel panel;
    tk::ToolBar toolBar; // made without TBSTYLE_FLAT; its second button checked
    tk::PictureButton picture;
    tk::Memo memo;
    HWND edit = nullptr;                     // "EDIT" with a client edge
    HWND check = nullptr;                    // BS_AUTOCHECKBOX
    HWND triState = nullptr;                 // BS_AUTO3STATE
    HWND radio1 = nullptr, radio2 = nullptr; // BS_AUTORADIOBUTTON, one group
    tk::CheckBox ownCheck;
    tk::GroupBox group;
    // On a panel the skin leaves alone (Tag 99), in red: a transparent check box (Tag 5555)
    // and a plain one.
    tk::Panel redPanel;
    tk::CheckBox transparentCheck;
    tk::CheckBox opaqueCheck;
};

// The size of a control's window.
SIZE WindowSize(HWND hwnd);

// The skin's Buttons frame `frame` at `width` x `height` over `background` (the face colour,
// or magenta where what lies behind the frame is not known).
skin::PixelBuffer ExpectedButtonFrame(const skin::TSkinData& data, int width, int height, int frame,
                                      COLORREF background = kDefaultSkinFace);

// Whether the outer `depth` pixels of `painted` at `at` are those of `expected`; magenta
// pixels of `expected` are not compared.
bool SameBorder(const skin::PixelBuffer& painted, const skin::Rect& at,
                const skin::PixelBuffer& expected, int depth = 3);

// Whether the part `at` of `painted` shows exactly `expected`.
bool ShowsPicture(const skin::PixelBuffer& painted, const skin::Rect& at,
                  const skin::PixelBuffer& expected);

// The frame `frame` of a strip of `count` frames, drawn on the face colour (magenta
// transparent), as a picture of one frame.
skin::PixelBuffer StripFrame(const skin::PixelBuffer& strip, int count, int frame);

// The smallest rectangle holding every pixel where two pictures of one size differ.
skin::Rect DifferenceBounds(const skin::PixelBuffer& a, const skin::PixelBuffer& b);

// Writes a picture as a PPM file named `name` into the folder that the environment
// variable QF_TEST_PICTURES names, for looking at what a test painted; nothing without it.
void WritePpm(const skin::PixelBuffer& picture, const std::string& name);

} // namespace qf::test
