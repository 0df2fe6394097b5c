#pragma once
// The back buffer the menu and control painters compose in.
#include <windows.h>

#include "skin/data/pixel_buffer.h"
#include "toolkit/handles.h"

namespace skin {

// A 32-bit top-down DIB section selected into a memory DC; the same bits seen as a
// PixelBuffer, so that skin composition and GDI text draw into one picture. Made again only
// when a larger size is asked for; View() is the asked size's part.
class DibSurface {
  public:
    DibSurface() = default;
    DibSurface(const DibSurface&) = delete;
    DibSurface& operator=(const DibSurface&) = delete;
    ~DibSurface() { Release(); }

    // False when no bitmap of that size can be made.
    bool Ensure(int width, int height);
    void Release();
    HDC Dc() const { return dc_.Get(); }
    PixelBuffer& View() { return view_; }

  private:
    tk::MemoryDc dc_;
    tk::Bitmap bitmap_;
    HGDIOBJ oldBitmap_ = nullptr;
    Pixel* bits_ = nullptr;
    int capacityWidth_ = 0;
    int capacityHeight_ = 0;
    PixelBuffer view_;
};

} // namespace skin
