// Loading a full list file (3001 lines) into the folder list and making the
// tray mirror captions, as the program does on every load.
#include "app/model/folder_list.h"
#include "app/model/gbk.h"
#include "app/model/list_file.h"

#include <benchmark/benchmark.h>

namespace {

std::string MakeListFile(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i)
        s += "D:\\\xD7\xCA\xC1\xCF\\\xD5\xD5\xC6\xAC\\project " + std::to_string(i) + "\\src\r\n";
    return s;
}

void BM_LoadListAndMirrorCaptions(benchmark::State& state) {
    const std::string bytes = MakeListFile(3001);
    qf::FolderList list;
    for (auto _ : state) {
        auto parsed = qf::ParseListFile(bytes, 3001);
        list.Assign(std::move(parsed.lines));
        size_t total = 0;
        for (const auto& e : list.Entries()) total += qf::MirrorCaption(e.text).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadListAndMirrorCaptions)->Unit(benchmark::kMicrosecond);

void BM_WriteList(benchmark::State& state) {
    qf::FolderList list;
    list.Assign(qf::ParseListFile(MakeListFile(3001), 3001).lines);
    for (auto _ : state) benchmark::DoNotOptimize(qf::FormatListFile(list.Texts()));
}
BENCHMARK(BM_WriteList)->Unit(benchmark::kMicrosecond);

} // namespace
