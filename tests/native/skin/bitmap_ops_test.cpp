// The pixel buffer, pixel transforms, and the copy and stretch operations.
#include <gtest/gtest.h>

#include <stdexcept>

#include "skin/data/pixel_ops.h"

namespace skin {
namespace {

// A buffer whose every pixel tells where it is: 0x00XXYY00 + tag.
PixelBuffer Numbered(int w, int h, Pixel tag = 0) {
    PixelBuffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.Set(x, y, static_cast<Pixel>((x << 16) | (y << 8)) + tag);
    return b;
}

TEST(BitmapBuffer, RefusesBadSizesAndOutOfRangeAccess) {
    EXPECT_THROW(PixelBuffer(-1, 1), std::length_error);
    EXPECT_THROW(PixelBuffer(1, PixelBuffer::kMaxDimension + 1), std::length_error);
    EXPECT_TRUE(PixelBuffer(0, 5).IsEmpty());
    PixelBuffer b(3, 2, 9);
    EXPECT_EQ(b.At(2, 1), 9u);
    EXPECT_THROW(b.At(3, 0), std::out_of_range);
    EXPECT_THROW(b.Set(0, -1, 0), std::out_of_range);
    EXPECT_THROW(b.Row(2), std::out_of_range);
}

TEST(BitmapBuffer, WrapsExternalMemoryAndCopiesIntoItsOwn) {
    Pixel memory[2 * 4] = {1, 2, 0xEE, 0xEE, 3, 4, 0xEE, 0xEE};
    PixelBuffer wrapped = PixelBuffer::Wrap(memory, 2, 2, 4);
    EXPECT_FALSE(wrapped.OwnsMemory());
    EXPECT_EQ(wrapped.At(1, 1), 4u);
    wrapped.FillRect(Rect{-5, 1, 5, 9}, 7); // clipped to the buffer, stride respected
    EXPECT_EQ(memory[4], 7u);
    EXPECT_EQ(memory[5], 7u);
    EXPECT_EQ(memory[6], 0xEEu);

    PixelBuffer copy = wrapped;
    EXPECT_TRUE(copy.OwnsMemory());
    copy.Set(0, 0, 99);
    EXPECT_EQ(memory[0], 1u);
    PixelBuffer moved = std::move(wrapped);
    EXPECT_EQ(moved.At(0, 0), 1u);
    EXPECT_TRUE(wrapped.IsEmpty()); // NOLINT(bugprone-use-after-move): moved-from is empty

    EXPECT_THROW(PixelBuffer::Wrap(memory, 3, 2, 2), std::invalid_argument);
    EXPECT_THROW(PixelBuffer::Wrap(nullptr, 3, 2, 3), std::invalid_argument);
}

TEST(BitmapOps, ReplaceMagentaChangesExactMagentaOnly) {
    ClassicSystemMetrics sys;
    PixelBuffer b(4, 1);
    b.Set(0, 0, kMagentaPixel);
    b.Set(1, 0, MakePixel(255, 1, 255));
    b.Set(2, 0, 0xAA000000 | kMagentaPixel); // the fourth byte does not matter
    b.Set(3, 0, MakePixel(254, 0, 255));
    ReplaceMagenta(b, SystemColour(kSysButtonFace), sys);
    const Pixel face = PixelFromColour(sys.SysColour(kSysButtonFace));
    EXPECT_EQ(b.At(0, 0), face);
    EXPECT_EQ(b.At(1, 0), MakePixel(255, 1, 255));
    EXPECT_EQ(b.At(2, 0), face);
    EXPECT_EQ(b.At(3, 0), MakePixel(254, 0, 255));
    ReplaceMagenta(b, MakeColour(1, 2, 3), sys);
    EXPECT_EQ(b.At(0, 0), face); // nothing magenta left
}

TEST(BitmapOps, MirrorFlipAndRotate) {
    const PixelBuffer src = Numbered(3, 2);
    PixelBuffer m = src;
    MirrorLeftRight(m);
    PixelBuffer f = src;
    FlipTopBottom(f);
    const PixelBuffer l = RotateLeft(src), r = RotateRight(src);
    ASSERT_EQ(l.Width(), 2);
    ASSERT_EQ(l.Height(), 3);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(m.At(x, y), src.At(2 - x, y));
            EXPECT_EQ(f.At(x, y), src.At(x, 1 - y));
        }
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) {
            EXPECT_EQ(l.At(x, y), src.At(2 - y, x)); // counter-clockwise
            EXPECT_EQ(r.At(x, y), src.At(y, 1 - x)); // clockwise
        }
    EXPECT_EQ(RotateRight(RotateLeft(src)), src);
}

TEST(BitmapOps, StretchPicksThePixelsGdiPicks) {
    // Source index per destination index, as StretchBlt (COLORONCOLOR) gives them.
    struct Case {
        int s, d;
        bool columns;
        std::vector<int> expected;
    } cases[] = {
        {3, 7, true, {0, 0, 1, 1, 1, 2, 2}},
        {4, 10, false, {0, 0, 0, 1, 1, 2, 2, 2, 3, 3}}, // ties go to the lower pixel
        {5, 3, true, {1, 2, 4}},
        {5, 3, false, {0, 2, 3}},
        {10, 4, true, {2, 4, 7, 9}},
        {10, 4, false, {0, 3, 5, 8}},
        {5, 1, true, {3}},
        {5, 1, false, {0}},
        {6, 6, true, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.s << "->" << c.d << (c.columns ? " x" : " y"));
        std::vector<int> got;
        for (int i = 0; i < c.d; ++i)
            got.push_back(StretchSourceIndex(i, c.s, c.d, c.columns));
        EXPECT_EQ(got, c.expected);
    }
}

TEST(BitmapOps, StretchKeepsItsMappingWhenClipped) {
    const PixelBuffer src = Numbered(5, 5);
    PixelBuffer whole(7, 3);
    StretchPixels(whole, Rect{0, 0, 7, 3}, src, Rect{0, 0, 5, 5});
    // The same stretch placed partly off the buffer and clipped on the right.
    PixelBuffer part(7, 3, 0xEE);
    StretchPixels(part, Rect{-2, -1, 5, 2}, src, Rect{0, 0, 5, 5}, Rect{0, 0, 4, 3});
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 7; ++x) {
            const bool drawn = x < 4 && y < 2;
            EXPECT_EQ(part.At(x, y), drawn ? whole.At(x + 2, y + 1) : 0xEEu) << x << "," << y;
        }
}

TEST(BitmapOps, StretchSkipsKeyPixelsAndSourceOutsideTheBitmap) {
    PixelBuffer src = Numbered(2, 1, 1);
    src.Set(1, 0, kMagentaPixel | 0x7F000000);
    PixelBuffer dst(4, 1, 0xEE);
    StretchPixels(dst, Rect{0, 0, 4, 1}, src, Rect{0, 0, 2, 1}, std::nullopt, kMagentaPixel);
    EXPECT_EQ(dst.At(0, 0), src.At(0, 0));
    EXPECT_EQ(dst.At(1, 0), src.At(0, 0));
    EXPECT_EQ(dst.At(2, 0), 0xEEu);
    EXPECT_EQ(dst.At(3, 0), 0xEEu);
    // A source rectangle reaching past the bitmap: those pixels are not drawn.
    PixelBuffer d2(4, 1, 0xEE);
    StretchPixels(d2, Rect{0, 0, 4, 1}, src, Rect{-1, 0, 3, 1});
    EXPECT_EQ(d2.At(0, 0), 0xEEu);
    EXPECT_EQ(d2.At(1, 0), src.At(0, 0));
    EXPECT_EQ(d2.At(2, 0), src.At(1, 0));
    EXPECT_EQ(d2.At(3, 0), 0xEEu);

    // Enlarged, so that rows repeat: the columns whose source lies outside keep each
    // row's own pixels, not those of the row above.
    const PixelBuffer small = Numbered(2, 2, 1);
    PixelBuffer d3 = Numbered(8, 8, 2);
    StretchPixels(d3, Rect{0, 0, 8, 8}, small, Rect{0, 0, 4, 4});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(d3.At(x, y),
                      x < 4 && y < 4 ? small.At(x / 2, y / 2) : Numbered(8, 8, 2).At(x, y))
                << x << "," << y;
}

TEST(BitmapOps, TransparentCopyLeavesKeyPixelsAndCoversOnlyTheSource) {
    PixelBuffer src = Numbered(3, 2, 1);
    src.Set(1, 0, kMagentaPixel);
    PixelBuffer dst(6, 4, 0xEE);
    TransparentCopy(dst, Rect{2, 1, 6, 4}, src); // the target is larger than the source
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3 && !(x == 3 && y == 1);
            EXPECT_EQ(dst.At(x, y), inside ? src.At(x - 2, y - 1) : 0xEEu) << x << "," << y;
        }
    // Another key colour (magenta is then copied), and a target partly off the buffer.
    PixelBuffer d2(2, 2, 0xEE);
    TransparentCopy(d2, Rect{-1, 0, 2, 2}, src, ColourFromPixel(src.At(1, 1)));
    EXPECT_EQ(d2.At(0, 0), kMagentaPixel);
    EXPECT_EQ(d2.At(0, 1), 0xEEu);
    EXPECT_EQ(d2.At(1, 0), src.At(2, 0));
    EXPECT_EQ(d2.At(1, 1), src.At(2, 1));
}

TEST(BitmapOps, CopyPixelsClipsBothSides) {
    const PixelBuffer src = Numbered(4, 3);
    PixelBuffer dst(3, 3, 0xEE);
    CopyPixels(dst, -1, 1, src, Rect{1, 0, 5, 2});
    EXPECT_EQ(dst.At(0, 1), src.At(2, 0));
    EXPECT_EQ(dst.At(1, 2), src.At(3, 1));
    EXPECT_EQ(dst.At(2, 2), 0xEEu); // source column 4 does not exist
    EXPECT_EQ(dst.At(0, 0), 0xEEu);
}

} // namespace
} // namespace skin
