// Loading skins, hostile ones included: a definition of many repeated section headers
// (linear now: every key is one lookup), the largest definition a skin may hold, and the
// refusal of a large stream of an unknown version (the header is checked first).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "skin/data/lzh.h"
#include "skin/data/skin_definition.h"
#include "skin/data/skin_limits.h"
#include "skin/data/skin_reader.h"

namespace {

using namespace skin;
using Bytes = std::vector<std::uint8_t>;

Bytes SkinFile(const std::string& ini) {
    std::vector<SkinArchiveEntry> entries{{"skin.ini", Bytes(ini.begin(), ini.end())}};
    Bytes file;
    BuildSkinFile(20000, entries, file);
    return file;
}

// A first [Button1] of 3000 keys, then the same header `repeats` times.
std::string RepeatedSections(int repeats) {
    std::string ini = "[Button1]\nAction=1\nXcoord=10\n";
    for (int i = 0; i < 3000; ++i) {
        ini += 'k';
        ini += std::to_string(i);
        ini += "=1\n";
    }
    for (int i = 0; i < repeats; ++i)
        ini += "[Button1]\n";
    return ini;
}

void BM_LoadRepeatedSections(benchmark::State& state) {
    const Bytes file = SkinFile(RepeatedSections(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        TSkinDefinition def;
        benchmark::DoNotOptimize(LoadSkin(def, file, ClassicMetrics()));
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_LoadRepeatedSections)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

// A definition of the largest size a skin may have, all of it keys of one section.
void BM_LoadLargestDefinition(benchmark::State& state) {
    std::string ini = "[Personality]\n";
    for (int i = 0; ini.size() + 32 < kMaxDefinitionBytes; ++i) {
        const std::string number = std::to_string(i);
        ini.append("Key").append(number).append("=").append(number).append("\n");
    }
    const Bytes file = SkinFile(ini);
    for (auto _ : state) {
        TSkinDefinition def;
        benchmark::DoNotOptimize(LoadSkin(def, file, ClassicMetrics()));
    }
}
BENCHMARK(BM_LoadLargestDefinition)->Unit(benchmark::kMillisecond);

// An 8 MiB image of an unknown version: refused after its first bytes.
void BM_RefuseUnknownVersion8MiB(benchmark::State& state) {
    Bytes image(8 << 20, 'x');
    image[0] = 0x39;
    image[1] = 0x30; // version 12345
    for (int i = 2; i < 16; ++i)
        image[static_cast<size_t>(i)] = 0;
    Bytes file;
    TLZH::Encode(image, file);
    for (auto _ : state) {
        TSkinReader reader;
        benchmark::DoNotOptimize(reader.ReadSkin(file));
    }
}
BENCHMARK(BM_RefuseUnknownVersion8MiB)->Unit(benchmark::kMicrosecond);

} // namespace
