#pragma once
// Fixtures of the skinned control tests: a form of the program holding toolkit controls on a
// panel, the picture a skinned control paints of itself, and the skinner behind a control.
#include <windows.h>

#include <functional>
#include <memory>

#include "skin/data/pixel_buffer.h"
#include "skin/paint/control_skinner.h"
#include "skin/paint/win_skin_form.h"
#include "skin_form_support.h"
#include "toolkit/panel.h"
#include "toolkit/simple_controls.h"

namespace qf::test {

// The main window's arrangement in small: a panel with a push button, a button the skin must
// leave alone (Tag 99), a memo and a picture button.
class ControlTestForm : public FrameTestWindow {
  public:
    explicit ControlTestForm(const FrameWindowOptions& options = Options());
    static FrameWindowOptions Options();

    tk::Panel panel;
    tk::Button button;
    tk::Button untouched; // Tag 99
    tk::Memo memo;
    tk::PictureButton picture;
};

// The skinner a skinned window keeps for `control`, or null.
skin::TSkinControl* SkinnerOf(HWND control);
template <class T> T* SkinnerAs(HWND control) {
    return dynamic_cast<T*>(SkinnerOf(control));
}

// The picture a control paints of itself into a memory DC: through the skinner's
// 0xBC4A when `skinned`, else through WM_PRINT (the control's own painting).
skin::PixelBuffer PaintedPicture(HWND control, bool skinned = true);

// The colour at (x, y) of a picture, as a COLORREF.
COLORREF PixelAt(const skin::PixelBuffer& picture, int x, int y);

// Whether two pictures differ anywhere.
bool SamePicture(const skin::PixelBuffer& a, const skin::PixelBuffer& b);

// The skin's face colour (246, 249, 242 in the default skin).
constexpr COLORREF kDefaultSkinFace = RGB(246, 249, 242);

// Runs `look` on this thread's dialog once the skin has started on it (after five seconds
// on whatever dialog there is), then closes the dialog with IDCANCEL; nothing when none
// shows. Start it before the call that opens the dialog and keep it until that returns.
RepeatingTimer WhenDialogSkinned(std::function<void(HWND dialog)> look);

} // namespace qf::test
