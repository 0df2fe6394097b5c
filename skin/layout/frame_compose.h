#pragma once
// Composition of a whole skinned frame into one pixel buffer of the window's size: border
// pieces, caption strip with the title background, caption buttons, menu bar background.
// The client area of the buffer is left as it is. Text and the window's own icon are drawn
// by the platform between and after these steps:
//
//   ComposeFrameBackground   borders, caption strip, title background, menu bar background
//   (caption text)           at layout.text.drawRect, in layout.text.colour, caption font
//   ComposeCaptionButtons    the visible caption buttons and MDI buttons
//   (window icon)            at layout.iconRect, when layout.iconVisible and an icon exists
//
// Border pieces are drawn opaquely: their magenta parts lie outside the window's shape
// (FrameRegionRects). The title background and the buttons are drawn with magenta
// transparent over what lies below them. A maximised window has no shape: its frame is
// filled with ButtonFace and the Top piece is drawn over it with magenta transparent.
#include <span>

#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/data/system_colours.h"
#include "skin/layout/caption_button_rules.h"
#include "skin/layout/frame_layout.h"

namespace skin {

// The frame of a border piece, the title background or the menu bar: 1 while the window is
// active or the strip has one frame, else 2.
int PieceFrame(int frameCount, bool active);

void ComposeFrameBackground(PixelBuffer& dst, const TSkinDefinition& def, const FrameLayout& layout,
                            const ISystemMetrics& system);

// `states` holds one state per entry of layout.buttons (missing entries are normal).
// `iconBitmap`, when given, is the window's icon bitmap (magenta background): it is drawn
// into the rectangle of each visible icon button, for a window without an icon of its own
// to show at layout.iconRect.
void ComposeCaptionButtons(PixelBuffer& dst, const FrameLayout& layout,
                           std::span<const ButtonState> states = {},
                           const PixelBuffer* iconBitmap = nullptr);

// Both steps: the whole frame without text.
void ComposeFrame(PixelBuffer& dst, const TSkinDefinition& def, const FrameLayout& layout,
                  const ISystemMetrics& system, std::span<const ButtonState> states = {},
                  const PixelBuffer* iconBitmap = nullptr);

} // namespace skin
