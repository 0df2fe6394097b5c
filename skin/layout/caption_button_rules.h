#pragma once
// The rules of one caption button: when it is shown and enabled, which frame of its image
// strip it shows, the hit-test code and hint text of its action.
#include <cstdint>
#include <functional>

#include "skin/data/skin_objects.h"
#include "skin/layout/frame_facts.h"

namespace skin {

// Actions with a fixed meaning.
inline constexpr int kActionClose = 0;
inline constexpr int kActionMaximise = 1; // maximise or restore
inline constexpr int kActionMinimise = 2;
inline constexpr int kActionIcon = 3; // the window icon; a click opens the system menu
inline constexpr int kActionHelp = 4;
inline constexpr int kActionMenuIcon = 11;
inline constexpr int kActionSystemMenu = 12;

// Visibility (and Visibility1) value of the MDI child buttons drawn in the menu bar.
inline constexpr int kVisibilityMdi = 100;
// Visibility values from this range ask the window (message 0x3515) whether to show.
inline constexpr int kVisibilityAskFirst = 1000;
inline constexpr int kVisibilityAskLast = 2000;

// The window's side of the decision.
struct ButtonVisibilityContext {
    bool maximised = false;
    bool active = true;
    std::uint8_t buttonSet = 0; // kButtonSet... bits
    FrameKind frameKind = FrameKind::Sizeable;
    bool dialog = false;
    // An MDI frame whose active child is maximised, and it has a menu bar.
    bool mdiChildMaximised = false;
    // The window's answer to 0x3515 (wParam visibility, lParam action) is positive. Not set:
    // no window answers.
    std::function<bool(int visibility, int action)> askWindow;
};

// Whether a Visibility (`first`) or Visibility1 value lets a button show.
bool VisibilityAllows(int value, bool first, int action, const ButtonVisibilityContext& ctx);

struct ButtonShow {
    bool visible = false;
    bool enabled = true;
};

// A button is shown when it has an image and both its values allow it, and its action does
// not hide it: close needs the system menu; the icon and system menu buttons are hidden on a
// dialog frame. Maximise is enabled with the maximise box and the system menu, minimise
// with the minimise box and the system menu.
ButtonShow CaptionButtonShow(const TDataSkinSysButton& button, bool hasImage,
                             const ButtonVisibilityContext& ctx);

// True for the actions that show the window icon instead of their image.
constexpr bool IsIconAction(int action) {
    return action == kActionIcon || action == kActionMenuIcon;
}

enum class ButtonState : int { Normal = 1, Pressed = 2, Hot = 3 };

// The frame (1-based) a button shows. In a normal state: frame 1 when the strip has fewer
// than 4 frames or the window is active and the button enabled, else frame 4 (inactive);
// the MDI buttons show frame 1. Pressed and hot show frames 2 and 3; a disabled button
// shows frame 4 when the strip has more than 3 frames, else 1; a hot MDI button shows 4.
int CaptionButtonFrame(int frameCount, int visibility, ButtonState state, bool enabled,
                       bool active);

// The system's hit-test code for a button's action (HTCLOSE, HTMAXBUTTON, HTMINBUTTON,
// HTSYSMENU, HTHELP); HTCAPTION for actions of the window's own.
int CaptionButtonHitCode(int action);

// The hover hint of a button's action ("Close", "Maximize", "Minimize", "Restore"), or
// nullptr for actions without one.
const char* CaptionButtonHint(int action);

} // namespace skin
