#pragma once
// A 32-bit pixel buffer: the surface every skin drawing operation reads and writes.
//
// Layout is that of a top-down 32-bit DIB: rows from the top, each pixel four bytes
// B, G, R, X in memory, i.e. the value 0x00RRGGBB on a little-endian machine. The top byte
// is not alpha: decoding writes 0 there, GDI text drawing may change it, and every
// comparison of colours ignores it (see SameRgb).
//
// A buffer either owns its memory or wraps memory it is given (the Windows layer wraps
// the bits of a DIB section, so GDI and these operations draw into the same frame).
// Copying always makes an owning deep copy; moving keeps the memory.
#include <cstdint>
#include <optional>
#include <vector>

namespace skin {

using Pixel = std::uint32_t;

constexpr Pixel kRgbMask = 0x00FFFFFFu;
// Magenta, the transparent colour of all skin images (the same value as a colour number).
constexpr Pixel kMagentaPixel = 0x00FF00FFu;

constexpr Pixel MakePixel(int r, int g, int b) {
    return static_cast<Pixel>(((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF));
}
constexpr int PixelRed(Pixel p) {
    return static_cast<int>((p >> 16) & 0xFF);
}
constexpr int PixelGreen(Pixel p) {
    return static_cast<int>((p >> 8) & 0xFF);
}
constexpr int PixelBlue(Pixel p) {
    return static_cast<int>(p & 0xFF);
}
constexpr bool SameRgb(Pixel a, Pixel b) {
    return ((a ^ b) & kRgbMask) == 0;
}

// Conversions between pixels and plain colour numbers (0x00BBGGRR). A system colour must be
// resolved first (ResolveColour in colour.h); its top byte is dropped here.
constexpr Pixel PixelFromColour(std::uint32_t colour) {
    return ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
constexpr std::uint32_t ColourFromPixel(Pixel p) {
    return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// A rectangle with exclusive right and bottom edges, as the platform's RECT.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Extents in 64 bits: coordinates come from skins and windows and may be far apart.
    constexpr std::int64_t Width() const { return std::int64_t{right} - left; }
    constexpr std::int64_t Height() const { return std::int64_t{bottom} - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x < right && y >= top && y < bottom;
    }
    // The common part; an empty rectangle when there is none.
    Rect Intersect(const Rect& other) const;
    Rect Offset(int dx, int dy) const;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

class PixelBuffer {
  public:
    // Largest width and height accepted; a 16384 x 16384 buffer is already 1 GiB.
    static constexpr int kMaxDimension = 16384;

    // True when a buffer of this size can exist: both extents 0..kMaxDimension.
    static bool IsValidSize(int width, int height);

    PixelBuffer() = default;
    // An owning buffer filled with `fill`. Throws std::length_error for a size that
    // IsValidSize refuses. A width or height of 0 gives an empty buffer.
    PixelBuffer(int width, int height, Pixel fill = 0);
    // A buffer over memory the caller keeps alive: `stride` pixels from one row to the next
    // (at least `width`). Throws std::invalid_argument for a bad size, stride or null memory.
    static PixelBuffer Wrap(Pixel* pixels, int width, int height, int stride);

    PixelBuffer(const PixelBuffer& other);
    PixelBuffer& operator=(const PixelBuffer& other);
    PixelBuffer(PixelBuffer&& other) noexcept;
    PixelBuffer& operator=(PixelBuffer&& other) noexcept;
    ~PixelBuffer() = default;

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return stride_; } // in pixels
    bool IsEmpty() const { return width_ == 0 || height_ == 0; }
    bool OwnsMemory() const { return owns_; }
    Rect Bounds() const { return Rect{0, 0, width_, height_}; }
    bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

    // Checked access: throws std::out_of_range outside the buffer.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Pixel value);
    Pixel* Row(int y);
    const Pixel* Row(int y) const;

    // Unchecked access for loops that have clipped their ranges already.
    Pixel* Data() { return data_; }
    const Pixel* Data() const { return data_; }
    Pixel* RowUnchecked(int y) { return data_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    const Pixel* RowUnchecked(int y) const {
        return data_ + static_cast<std::ptrdiff_t>(y) * stride_;
    }

    void Fill(Pixel value);
    // Fills the part of `rect` that lies inside the buffer (and inside `clip` when given).
    void FillRect(const Rect& rect, Pixel value, const std::optional<Rect>& clip = std::nullopt);
    // An owning copy of the part of `rect` inside the buffer (empty when none).
    PixelBuffer Copy(const Rect& rect) const;

    // Same size and the same pixel values (all 32 bits).
    bool operator==(const PixelBuffer& other) const;

  private:
    std::vector<Pixel> owned_;
    Pixel* data_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    bool owns_ = true;
};

} // namespace skin
