#pragma once
// The skin engine's private window messages. Their numbers are fixed; they are sent or
// posted only inside the process.
#include <cstdint>

namespace skin {

// Posted to a window right after its skinner is attached (wParam 0, lParam
// kSkinStartLParam); the skinner completes its set-up on receipt.
inline constexpr unsigned kSkinStartMessage = 0x3503;
inline constexpr std::intptr_t kSkinStartLParam = 1000;
// Sent to any window or control: one that is already skinned answers 1.
inline constexpr unsigned kSkinnedQueryMessage = 0x3523;
// Posted by an MDI child skinner to the MDI client window.
inline constexpr unsigned kMdiChildNotifyMessage = 0x3516;
// Handled by the window skinner: repaint the frame.
inline constexpr unsigned kRepaintFrameMessage = 0x3502;
// Handled by the window skinner: a control's window (wParam) was re-created.
inline constexpr unsigned kControlRecreatedMessage = 0x3517;
// Handled by the window skinner: open the menu-bar item under the screen point in lParam.
inline constexpr unsigned kOpenMenuBarItemMessage = 0x3518;

} // namespace skin
