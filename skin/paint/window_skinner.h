#pragma once
// What the skin manager needs of the skinners it attaches: the window skinner of a
// top-level window (or MDI child) and the popup skinner of a popup menu window. The
// manager makes them through factories, so that the frame and menu painters plug in
// without the manager knowing them, and tests can record what the manager does.
#include <windows.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace tk {
class Control;
}

namespace skin {

class ISkinForm;
class TSkinData;
class TSkinManage;

// The life of a window skinner.
enum class SkinnerState : std::int32_t {
    Attached = 0, // after set-up, before the skin-start message
    Running = 1,
    Refreshing = 3,  // re-applying colours after a skin change
    Closing = 4,     // the window is being destroyed, or the manager is
    FirstSizing = 5, // resizing the window to the skinned frame
    Dead = 6,        // the window is gone; the manager frees the skinner at its next purge
};

// Everything the manager hands a new window skinner.
struct WindowSkinnerSetup {
    HWND hwnd = nullptr;
    HINSTANCE moduleInstance = nullptr; // of the manager
    std::string className;              // of the window
    TSkinData* skinData = nullptr;      // never null
    ISkinForm* form = nullptr;          // the window's form, when it is one of the application's
    tk::Control* control = nullptr;     // else the toolkit control behind the window, if any
    TSkinManage* manager = nullptr;
};

// The skinner of one window. The manager owns it from creation until it frees it.
//
// Calls, all on the user-interface thread:
// - Setup once, right after creation; the manager then appends the skinner to its list and
//   posts kSkinStartMessage (wParam 0, lParam kSkinStartLParam) to the window, whose
//   receipt finishes the set-up. The skinner answers kSkinnedQueryMessage with 1 and
//   moves to Dead on WM_NCDESTROY.
// - Restore when skinning is switched off or the window is skinned again: the window gets
//   back exactly what it had (window procedure, style, menu, colour, client size, region).
//   The manager repaints the window afterwards and frees the skinner.
// - QuickDetach when the manager itself goes: give the window procedure back, drop the
//   control skinners without unskinning them.
// - DropCaptionButtons, then RebuildFrame, on a skin change (for every skinner of that skin
//   data), and after all of them ReapplyColours.
// A skinner may be freed after its window is destroyed; its destructor must not assume
// the window still exists.
class IWindowSkinner {
  public:
    virtual ~IWindowSkinner() = default;

    virtual void Setup(const WindowSkinnerSetup& setup) = 0;
    virtual HWND Hwnd() const = 0;
    virtual TSkinData* SkinData() const = 0;
    virtual SkinnerState State() const = 0;
    // Marks the skinner dead (the manager does this before re-skinning a window).
    virtual void MarkDead() = 0;

    virtual void Restore() = 0;
    virtual void QuickDetach() = 0;
    virtual void DropCaptionButtons() = 0;
    // Border metrics and caption buttons made again from the skin.
    virtual void RebuildFrame() = 0;
    virtual void ReapplyColours() = 0;

    // A control window created inside the skinned window that the creation hook hands on
    // (a size grip); the skinner attaches a control skinner chosen by its window class.
    virtual void AttachControlByClass(HWND /*control*/) {}
};

// The skinner of one popup menu window, attached while the window exists.
class IPopupSkinner {
  public:
    virtual ~IPopupSkinner() = default;
    virtual void Attach(HWND menuWindow, TSkinData& skinData) = 0;
    // Called when the menu window is destroyed, before the skinner is freed.
    virtual void Detach() = 0;
    virtual HWND Hwnd() const = 0;
    virtual TSkinData* SkinData() const = 0;
    // The popup belongs to a drop-down of the drawn menu bar.
    virtual void SetMenuBarPopup(bool menuBar) = 0;
};

using WindowSkinnerFactory = std::function<std::unique_ptr<IWindowSkinner>()>;
using PopupSkinnerFactory = std::function<std::unique_ptr<IPopupSkinner>()>;

// The factories the manager uses. Until the window frame painter exists the default makes
// no window skinner (a window is then left unskinned); the default popup skinner is
// TWinSkinPopMenu (win_skin_pop_menu.h). Setting an empty function brings the default back.
void SetWindowSkinnerFactory(WindowSkinnerFactory factory);
void SetPopupSkinnerFactory(PopupSkinnerFactory factory);
std::unique_ptr<IWindowSkinner> MakeWindowSkinner();
std::unique_ptr<IPopupSkinner> MakePopupSkinner();

} // namespace skin
