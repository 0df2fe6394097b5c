#pragma once
// The back buffer of a skinned frame: a 32-bit top-down DIB section of the window's size,
// kept selected in a memory DC and made again only when the size changes. The frame is
// composed in it by the portable frame composition (which sees the DIB's bits as a
// PixelBuffer), the caption text and the window icon are drawn into the same bits with GDI,
// and the result reaches the window with one BitBlt, the client area left out. Nothing is
// drawn straight onto the screen, so the frame never flickers.
#include <windows.h>

#include <span>
#include <string_view>

#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_definition.h"
#include "skin/data/system_colours.h"
#include "skin/layout/caption_button_rules.h"
#include "skin/layout/frame_layout.h"
#include "toolkit/handles.h"

namespace skin {

class IFrameMenuBar;

// Everything one frame picture is made of.
struct FrameScene {
    const TSkinDefinition* def = nullptr;
    const FrameLayout* layout = nullptr;
    const ISystemMetrics* system = nullptr;
    // One state per entry of layout->buttons (missing entries are normal).
    std::span<const ButtonState> states;
    std::wstring_view text; // the caption as drawn: " " + window text + "  "
    HFONT font = nullptr;   // the caption font
    // The window's icon at small-icon size, drawn at layout->iconRect when an icon button
    // shows; without one the icon buttons show their own skin image.
    HICON icon = nullptr;
    IFrameMenuBar* menuBar = nullptr; // draws its items into layout->menuBar
};

class FramePainter {
  public:
    FramePainter() = default;
    FramePainter(const FramePainter&) = delete;
    FramePainter& operator=(const FramePainter&) = delete;
    ~FramePainter();

    // Composes the whole frame into the back buffer. False when no buffer of the window's
    // size can be made (the frame then stays as it was).
    bool Compose(const FrameScene& scene);
    // Copies the composed frame to `dc`, a DC whose origin is the window's top-left corner,
    // leaving the client area alone; only inside `only` when given.
    void Blit(HDC dc, const FrameLayout& layout, const Rect* only = nullptr) const;

    // The composed picture (empty before the first Compose).
    const PixelBuffer& Picture() const { return view_; }
    // The same picture and the DC its bitmap is selected in, for a part drawn again over
    // it (a menu bar item); CopyPart then brings that part to the window.
    PixelBuffer& Surface() { return view_; }
    HDC SurfaceDc() const { return dc_.Get(); }
    // Copies `part` of the picture to `dc` (origin at the window's top-left corner).
    void CopyPart(HDC dc, const Rect& part) const;
    // Frees the back buffer; the next Compose makes it again.
    void Release();

  private:
    bool Ensure(int width, int height);
    void DrawCaptionText(const FrameScene& scene);
    void DrawIcons(const FrameScene& scene);

    tk::MemoryDc dc_;
    tk::Bitmap bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
    PixelBuffer view_; // the DIB's bits
};

// The extent of a caption text in `font`, as drawn on one line without prefix processing.
SIZE MeasureCaptionText(HFONT font, std::wstring_view text);

} // namespace skin
