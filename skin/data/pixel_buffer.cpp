#include "skin/data/pixel_buffer.h"

#include <algorithm>
#include <stdexcept>

namespace skin {

Rect Rect::Intersect(const Rect& other) const {
    Rect r{std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
           std::min(bottom, other.bottom)};
    return r.IsEmpty() ? Rect{} : r;
}

Rect Rect::Offset(int dx, int dy) const {
    return Rect{left + dx, top + dy, right + dx, bottom + dy};
}

bool PixelBuffer::IsValidSize(int width, int height) {
    return width >= 0 && height >= 0 && width <= kMaxDimension && height <= kMaxDimension;
}

PixelBuffer::PixelBuffer(int width, int height, Pixel fill) {
    if (!IsValidSize(width, height)) throw std::length_error("pixel buffer size out of range");
    if (width == 0 || height == 0) return;
    owned_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), fill);
    data_ = owned_.data();
    width_ = width;
    height_ = height;
    stride_ = width;
}

PixelBuffer PixelBuffer::Wrap(Pixel* pixels, int width, int height, int stride) {
    if (!IsValidSize(width, height) || stride < width)
        throw std::invalid_argument("pixel buffer size or stride out of range");
    if (pixels == nullptr && width > 0 && height > 0)
        throw std::invalid_argument("pixel buffer memory missing");
    PixelBuffer b;
    if (width == 0 || height == 0) return b;
    b.data_ = pixels;
    b.width_ = width;
    b.height_ = height;
    b.stride_ = stride;
    b.owns_ = false;
    return b;
}

PixelBuffer::PixelBuffer(const PixelBuffer& other) : PixelBuffer(other.width_, other.height_) {
    for (int y = 0; y < height_; ++y)
        std::copy_n(other.RowUnchecked(y), width_, RowUnchecked(y));
}

PixelBuffer& PixelBuffer::operator=(const PixelBuffer& other) {
    if (this != &other) *this = PixelBuffer(other);
    return *this;
}

PixelBuffer::PixelBuffer(PixelBuffer&& other) noexcept
    : owned_(std::move(other.owned_)), data_(other.data_), width_(other.width_),
      height_(other.height_), stride_(other.stride_), owns_(other.owns_) {
    // A moved vector keeps its storage, so data_ still points into owned_.
    other.owned_.clear();
    other.data_ = nullptr;
    other.width_ = other.height_ = other.stride_ = 0;
    other.owns_ = true;
}

PixelBuffer& PixelBuffer::operator=(PixelBuffer&& other) noexcept {
    if (this != &other) {
        owned_ = std::move(other.owned_);
        data_ = other.data_;
        width_ = other.width_;
        height_ = other.height_;
        stride_ = other.stride_;
        owns_ = other.owns_;
        other.owned_.clear();
        other.data_ = nullptr;
        other.width_ = other.height_ = other.stride_ = 0;
        other.owns_ = true;
    }
    return *this;
}

Pixel PixelBuffer::At(int x, int y) const {
    if (!Contains(x, y)) throw std::out_of_range("pixel outside the buffer");
    return RowUnchecked(y)[x];
}

void PixelBuffer::Set(int x, int y, Pixel value) {
    if (!Contains(x, y)) throw std::out_of_range("pixel outside the buffer");
    RowUnchecked(y)[x] = value;
}

Pixel* PixelBuffer::Row(int y) {
    if (y < 0 || y >= height_) throw std::out_of_range("row outside the buffer");
    return RowUnchecked(y);
}

const Pixel* PixelBuffer::Row(int y) const {
    if (y < 0 || y >= height_) throw std::out_of_range("row outside the buffer");
    return RowUnchecked(y);
}

void PixelBuffer::Fill(Pixel value) {
    FillRect(Bounds(), value);
}

void PixelBuffer::FillRect(const Rect& rect, Pixel value, const std::optional<Rect>& clip) {
    Rect r = rect.Intersect(Bounds());
    if (clip) r = r.Intersect(*clip);
    if (r.IsEmpty()) return;
    for (int y = r.top; y < r.bottom; ++y)
        std::fill(RowUnchecked(y) + r.left, RowUnchecked(y) + r.right, value);
}

PixelBuffer PixelBuffer::Copy(const Rect& rect) const {
    const Rect r = rect.Intersect(Bounds());
    if (r.IsEmpty()) return PixelBuffer();
    PixelBuffer out(r.right - r.left, r.bottom - r.top);
    for (int y = r.top; y < r.bottom; ++y)
        std::copy(RowUnchecked(y) + r.left, RowUnchecked(y) + r.right, out.RowUnchecked(y - r.top));
    return out;
}

bool PixelBuffer::operator==(const PixelBuffer& other) const {
    if (width_ != other.width_ || height_ != other.height_) return false;
    for (int y = 0; y < height_; ++y)
        if (!std::equal(RowUnchecked(y), RowUnchecked(y) + width_, other.RowUnchecked(y)))
            return false;
    return true;
}

} // namespace skin
