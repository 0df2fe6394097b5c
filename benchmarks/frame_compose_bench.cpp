// The skinned main window's frame (884 x 672, the default skin, with its menu bar): the
// layout, the composition of the whole frame into one buffer (borders, caption strip, title
// background, caption buttons, menu bar background), the window shape, and one hit test.
// The platform then draws the caption text and blits the buffer once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "skin/data/skin_definition.h"
#include "skin/layout/frame_compose.h"
#include "skin/layout/frame_hit_test.h"
#include "skin/layout/frame_region.h"
#include "skin/layout/window_styles.h"

namespace {

using namespace skin;

constexpr int kWidth = 884, kHeight = 672;

// The default skin as the build packs it; null when it has not been built.
const TSkinDefinition* DefaultSkin() {
    static const std::unique_ptr<TSkinDefinition> def = [] {
        std::unique_ptr<TSkinDefinition> loaded;
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(QF_DEFAULT_SKIN_DIR, ec)) {
            if (entry.path().extension() != ".skn") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
            loaded = std::make_unique<TSkinDefinition>();
            if (!LoadSkin(*loaded, bytes, ClassicMetrics())) loaded.reset();
            break;
        }
        return loaded;
    }();
    return def.get();
}

FrameLayoutInput MainWindow(const TSkinDefinition& def, bool active) {
    WindowFactsInput facts;
    facts.style = kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox | kWsMaximizeBox;
    facts.exStyle = kWsExAppWindow;
    facts.className = "TForm1";
    FrameLayoutInput in;
    in.width = kWidth;
    in.height = kHeight;
    in.facts = DeriveFrameFacts(facts);
    in.active = active;
    in.metrics = ComputeFrameMetrics(def, in.facts, true, ClassicMetrics());
    in.captionTextWidth = 170; // " 岚舟快速打开文件夹2.1  " in a 9-point caption font
    in.captionTextHeight = 14;
    return in;
}

#define REQUIRE_SKIN(state, def)                                                                   \
    const TSkinDefinition* def = DefaultSkin();                                                    \
    if (!def) {                                                                                    \
        state.SkipWithError("default skin not built (scripts/build.sh native)");                   \
        return;                                                                                    \
    }

void BM_LayoutMainFrame(benchmark::State& state) {
    REQUIRE_SKIN(state, def);
    const FrameLayoutInput in = MainWindow(*def, true);
    for (auto _ : state) {
        FrameLayout l = LayoutFrame(*def, in);
        benchmark::DoNotOptimize(l.buttons.data());
    }
}

void ComposeMainFrame(benchmark::State& state, bool active) {
    REQUIRE_SKIN(state, def);
    const FrameLayout l = LayoutFrame(*def, MainWindow(*def, active));
    PixelBuffer frame(kWidth, kHeight);
    for (auto _ : state) {
        ComposeFrame(frame, *def, l, ClassicMetrics());
        benchmark::DoNotOptimize(frame.Data());
    }
    state.SetItemsProcessed(state.iterations() * (std::int64_t{kWidth} * kHeight -
                                                  l.client.Width() * l.client.Height()));
}

void BM_ComposeMainFrameActive(benchmark::State& s) {
    ComposeMainFrame(s, true);
}
void BM_ComposeMainFrameInactive(benchmark::State& s) {
    ComposeMainFrame(s, false);
}

// What one WM_NCPAINT computes before drawing the text: layout and composition.
void BM_LayoutAndComposeMainFrame(benchmark::State& state) {
    REQUIRE_SKIN(state, def);
    const FrameLayoutInput in = MainWindow(*def, true);
    PixelBuffer frame(kWidth, kHeight);
    for (auto _ : state) {
        const FrameLayout l = LayoutFrame(*def, in);
        ComposeFrame(frame, *def, l, ClassicMetrics());
        benchmark::DoNotOptimize(frame.Data());
    }
}

// Once per window size.
void BM_MainFrameRegion(benchmark::State& state) {
    REQUIRE_SKIN(state, def);
    const FrameLayout l = LayoutFrame(*def, MainWindow(*def, true));
    std::size_t rects = 0;
    for (auto _ : state) {
        const std::vector<Rect> region = FrameRegionRects(*def, l);
        rects = region.size();
        benchmark::DoNotOptimize(region.data());
    }
    state.counters["rects"] = static_cast<double>(rects);
}

void BM_MainFrameHitTest(benchmark::State& state) {
    REQUIRE_SKIN(state, def);
    const FrameLayout l = LayoutFrame(*def, MainWindow(*def, true));
    int x = 0;
    for (auto _ : state) {
        x = (x + 37) % kWidth;
        benchmark::DoNotOptimize(HitTestFrame(l, x, 12));
    }
}

BENCHMARK(BM_LayoutMainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeMainFrameActive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeMainFrameInactive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutAndComposeMainFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainFrameRegion)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MainFrameHitTest)->Unit(benchmark::kNanosecond);

} // namespace
