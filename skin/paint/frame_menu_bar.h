#pragma once
// The menu bar a skinned frame draws in place of the window's native menu (TWinSkinMenu).
// The window skinner reaches it through this interface only; until a factory is set, a
// window that has a native menu keeps its own frame and menu (see TWinSkinForm::Setup), so
// that its menu stays usable.
#include <windows.h>

#include <functional>
#include <memory>

#include "skin/data/pixel_buffer.h"
#include "skin/layout/frame_layout.h"

namespace skin {

class TNCObject;
class TWinSkinForm;

class IFrameMenuBar {
  public:
    virtual ~IFrameMenuBar() = default;
    // Takes the window's native menu over: the window no longer shows it.
    virtual void Build(HMENU nativeMenu) = 0;
    // Gives the native menu back to the window; `windowDying`: the window is being destroyed
    // (it still gets its menu, which the system destroys with it).
    virtual void Restore(bool windowDying) = 0;
    // Made again from the window's native menu, when it has one again (after the MDI client
    // or the program changed it); the native menu is taken off the window again.
    virtual void Rebuild() = 0;
    // The menu font, the system's colours or the skin changed: the captions are measured and
    // laid out again before the next paint.
    virtual void Remeasure() = 0;
    // The rows the bar needs in a bar `barWidth` wide.
    virtual int RowsFor(int barWidth) = 0;
    // Draws the items into the composed frame: `frame` and `frameDc` are the same back
    // buffer; layout.menuBar is the bar's rectangle in window coordinates, its background
    // drawn.
    virtual void Paint(PixelBuffer& frame, HDC frameDc, const FrameLayout& layout) = 0;
    // Draws `item` again in its present state over the last composed frame (its part of
    // the bar's background first); false when the bar has no background kept for it.
    virtual bool PaintItem(PixelBuffer& frame, HDC frameDc, const TNCObject& item) = 0;
    // Every item back to its resting look (the frame is painted whole).
    virtual void ResetItems() = 0;
    // The item with a caption under a point in window coordinates, or null.
    virtual TNCObject* ItemAt(const FrameLayout& layout, int x, int y) = 0;
    // Opens the item under a screen point (message 0x3518).
    virtual void OpenItemAt(POINT screen) = 0;
    // WM_SYSCOMMAND with SC_KEYMENU for `key` (0: Alt or F10 alone): true when an item was
    // opened and the message is swallowed.
    virtual bool KeyMenu(wchar_t key) = 0;
    // The dialog-character notification the form left unhandled: true when an item with
    // that accelerator was opened.
    virtual bool DialogChar(wchar_t key) = 0;
};

using FrameMenuBarFactory = std::function<std::unique_ptr<IFrameMenuBar>(TWinSkinForm& form)>;

// Set by the menu painter; an empty function takes it away again.
void SetFrameMenuBarFactory(FrameMenuBarFactory factory);
// A menu bar for `form`, or null while no menu painter is installed.
std::unique_ptr<IFrameMenuBar> MakeFrameMenuBar(TWinSkinForm& form);

} // namespace skin
