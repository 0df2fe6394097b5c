#pragma once
// The menu bar a skinned frame draws in place of the window's native menu. It comes with the
// menu painter; until a factory is set, a window that has a native menu keeps its own frame
// and menu (see TWinSkinForm::Setup), so that its menu stays usable.
#include <windows.h>

#include <functional>
#include <memory>

#include "skin/data/pixel_buffer.h"

namespace skin {

class TNCObject;
class TWinSkinForm;

class IFrameMenuBar {
  public:
    virtual ~IFrameMenuBar() = default;
    // Takes the window's native menu over: the window no longer shows it.
    virtual void Build(HMENU nativeMenu) = 0;
    // Gives the native menu back to the window; `windowDying`: the window is being destroyed.
    virtual void Restore(bool windowDying) = 0;
    // Made again from the native menu (after the MDI client changed it).
    virtual void Rebuild() = 0;
    // Draws the items into the composed frame: `frame` and `frameDc` are the same back
    // buffer; `bar` is the menu bar's rectangle in window coordinates, its background drawn.
    virtual void Paint(PixelBuffer& frame, HDC frameDc, const Rect& bar, bool active) = 0;
    // The item with a caption under a point in window coordinates, or null.
    virtual TNCObject* ItemAt(int x, int y) = 0;
    // Opens the item under a screen point (message 0x3518).
    virtual void OpenItemAt(POINT screen) = 0;
};

using FrameMenuBarFactory = std::function<std::unique_ptr<IFrameMenuBar>(TWinSkinForm& form)>;

// Set by the menu painter; an empty function takes it away again.
void SetFrameMenuBarFactory(FrameMenuBarFactory factory);
// A menu bar for `form`, or null while no menu painter is installed.
std::unique_ptr<IFrameMenuBar> MakeFrameMenuBar(TWinSkinForm& form);

} // namespace skin
