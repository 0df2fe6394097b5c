#pragma once
// What the control skinners paint with: an off-screen canvas per paint, the skin's face
// colour, the parent's background, skin object frames, centred text and focus rectangles.
// A control is composed on a canvas and copied to its window with one BitBlt, so it never
// flickers.
#include <windows.h>

#include <memory>
#include <string_view>

#include "skin/data/colour.h"
#include "skin/data/pixel_buffer.h"
#include "skin/data/skin_objects.h"

namespace skin {

class DibSurface;
class TSkinData;

// A 32-bit canvas of at least the size asked for, lent for one paint. Canvases come from a
// small pool that grows only as deep as paints nest (a control painting its parent's
// background may make the parent paint a control of its own), so painting never makes a
// bitmap once the pool is warm.
class CanvasLease {
  public:
    CanvasLease(int width, int height);
    CanvasLease(const CanvasLease&) = delete;
    CanvasLease& operator=(const CanvasLease&) = delete;
    ~CanvasLease();

    // False when no bitmap of that size could be made; nothing may be drawn then.
    explicit operator bool() const { return ok_; }
    HDC Dc() const;
    // The canvas's pixels, exactly the size asked for.
    PixelBuffer& Pixels();
    // Copies the canvas to `dc` at (x, y). GDI drawing on the canvas is flushed first.
    void CopyTo(HDC dc, int x = 0, int y = 0) const;

  private:
    DibSurface* surface_ = nullptr;
    int width_;
    int height_;
    bool ok_ = false;
};

// The skin's face colour (ButtonFace of its colour table), as a plain colour.
COLORREF FaceColour(const TSkinData& data);
// A colour of the skin's colour table (SkinColourIndex), resolved.
COLORREF SkinColour(const TSkinData& data, int index);
// A colour number (plain or system) resolved to a plain colour.
COLORREF PlainColour(const TSkinData& data, Colour colour);

// Fills `r` with the skin's face colour.
void FillFace(HDC dc, const RECT& r, const TSkinData& data);

// Draws what the control's parent shows behind the control into `dc`, whose origin is
// the control's top-left corner: the parent erases its background and paints its client
// area there (WM_ERASEBKGND, WM_PRINTCLIENT). Nothing when the control has no parent.
void PaintParentBackground(HWND control, HDC dc);

// Frame `frame` of a skin object's strip drawn by nine-slice into `target` of `pixels`,
// with the object's margins and tile setting, magenta transparent when the object says so.
// Nothing when the object has no image.
void DrawObjectFrame(PixelBuffer& pixels, const Rect& target, const TDataSkinObject& object,
                     int frame);

// Text centred in `r` on one line, tabs expanded; grey (the system's button shadow) when
// disabled. The background is left as it is.
void DrawCentredText(HDC dc, std::wstring_view text, const RECT& r, bool disabled);

// A focus rectangle around `text` as DrawText would place it in `r` with `format`
// (DT_CENTER / DT_RIGHT honoured), widened by 2 and heightened by 1 on each side, kept
// inside `bounds`.
void DrawFocusAroundText(HDC dc, std::wstring_view text, const RECT& r, UINT format,
                         const RECT& bounds);

// Whether the control should show focus rectangles now (the keyboard was used in its
// window, WM_QUERYUISTATE), and whether it should underline access keys.
bool ShowsFocusRect(HWND control);
bool ShowsAccessKeys(HWND control);

// The control's font (WM_GETFONT), or the default GUI font.
HFONT ControlFont(HWND control);

} // namespace skin
