// Frame drawing speed: one frame of a skin strip drawn by nine-slice drawing over a whole
// 800 x 600 buffer (a window-sized composition), stretched, tiled and transparent; a
// caption-button-sized draw; and the region of a shaped 800 x 600 frame.
#include <benchmark/benchmark.h>

#include "skin/data/frame_draw.h"
#include "skin/data/region.h"

namespace {

using namespace skin;

// A strip of two 64 x 64 frames with a patterned border, a textured centre and magenta
// rounded corners, like a window background piece of a skin.
PixelBuffer MakeStrip() {
    PixelBuffer strip(128, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 128; ++x) {
            const int fx = x % 64;
            const bool border = fx < 8 || fx >= 56 || y < 24 || y >= 56;
            Pixel p =
                border ? MakePixel(40 + fx, 60 + y, 120) : MakePixel(200, 200, 190 + (x ^ y) % 8);
            if ((fx < 3 || fx >= 61) && (y < 3 || y >= 61)) p = kMagentaPixel;
            strip.Set(x, y, p);
        }
    return strip;
}

constexpr Margins kMargins{8, 24, 8, 8};

void NineSlice(benchmark::State& state, bool tile, bool transparent) {
    const PixelBuffer strip = MakeStrip();
    PixelBuffer dst(800, 600);
    for (auto _ : state) {
        DrawNineSlice(dst, dst.Bounds(), strip, false, tile, transparent, 2, 1, kMargins);
        benchmark::DoNotOptimize(dst.Data());
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}

void BM_NineSliceStretch(benchmark::State& s) {
    NineSlice(s, false, false);
}
void BM_NineSliceTile(benchmark::State& s) {
    NineSlice(s, true, false);
}
void BM_NineSliceStretchTransparent(benchmark::State& s) {
    NineSlice(s, false, true);
}

// For scale: filling the same buffer with one colour.
void BM_FillBaseline(benchmark::State& state) {
    PixelBuffer dst(800, 600);
    Pixel v = 0;
    for (auto _ : state) {
        dst.Fill(++v);
        benchmark::DoNotOptimize(dst.Data());
    }
    state.SetItemsProcessed(state.iterations() * 800 * 600);
}

void BM_NineSliceButton(benchmark::State& state) {
    const PixelBuffer strip = MakeStrip();
    PixelBuffer dst(800, 600);
    for (auto _ : state) {
        DrawNineSlice(dst, Rect{100, 100, 175, 123}, strip, false, false, true, 2, 2,
                      Margins{3, 3, 3, 3});
        benchmark::DoNotOptimize(dst.Data());
    }
}

void BM_RegionOfShapedFrame(benchmark::State& state) {
    const PixelBuffer built = BuildNineSlice(800, 600, MakeStrip(), kMargins, false, false, 2, 1);
    for (auto _ : state) {
        auto rects = RegionFromBitmap(built, 0, 0);
        benchmark::DoNotOptimize(rects.data());
    }
}

BENCHMARK(BM_NineSliceStretch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSliceTile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSliceStretchTransparent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NineSliceButton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RegionOfShapedFrame)->Unit(benchmark::kMicrosecond);

} // namespace
