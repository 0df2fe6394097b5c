#include "skin/paint/dib_surface.h"

#include <algorithm>

#include "toolkit/dib.h"

namespace skin {

bool DibSurface::Ensure(int width, int height) {
    if (width <= 0 || height <= 0 || !PixelBuffer::IsValidSize(width, height)) return false;
    if (!bitmap_ || width > capacityWidth_ || height > capacityHeight_) {
        const int w = std::max(width, capacityWidth_);
        const int h = std::max(height, capacityHeight_);
        Release();
        dc_.Reset(CreateCompatibleDC(nullptr));
        if (!dc_) return false;
        void* bits = nullptr;
        bitmap_.Reset(tk::CreateTopDownDib32(w, h, &bits));
        if (!bitmap_ || !bits) {
            Release();
            return false;
        }
        oldBitmap_ = SelectObject(dc_.Get(), bitmap_.Get());
        bits_ = static_cast<Pixel*>(bits);
        capacityWidth_ = w;
        capacityHeight_ = h;
    }
    if (view_.Width() != width || view_.Height() != height)
        view_ = PixelBuffer::Wrap(bits_, width, height, capacityWidth_);
    return true;
}

void DibSurface::Release() {
    // The DC's own bitmap goes back in before ours is deleted.
    if (dc_ && oldBitmap_) SelectObject(dc_.Get(), oldBitmap_);
    oldBitmap_ = nullptr;
    view_ = PixelBuffer();
    bitmap_.Reset();
    dc_.Reset();
    bits_ = nullptr;
    capacityWidth_ = capacityHeight_ = 0;
}

} // namespace skin
