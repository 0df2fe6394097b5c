// Loading a full list file (3001 lines) into the folder list and making the
// tray mirror captions, as the program does on every load.
#include "app/model/folder_list.h"
#include "app/model/gbk.h"
#include "app/model/list_file.h"

#include <benchmark/benchmark.h>

namespace {

// 资料\照片 in GBK, or in UTF-8 (which makes the whole file be checked as UTF-8).
std::string MakeListFile(int lines, bool utf8 = false) {
    std::string s;
    const char* folders = utf8 ? "\xE8\xB5\x84\xE6\x96\x99\\\xE7\x85\xA7\xE7\x89\x87"
                               : "\xD7\xCA\xC1\xCF\\\xD5\xD5\xC6\xAC";
    for (int i = 0; i < lines; ++i)
        s += std::string("D:\\") + folders + "\\project " + std::to_string(i) + "\\src\r\n";
    return s;
}

void BM_LoadListAndMirrorCaptions(benchmark::State& state) {
    const std::string bytes = MakeListFile(3001, state.range(0) != 0);
    qf::FolderList list;
    for (auto _ : state) {
        auto parsed = qf::ParseListFile(bytes, 3001);
        list.Load(std::move(parsed.lines), parsed.encoding);
        size_t total = 0;
        for (const auto& e : list.Entries())
            total += qf::MirrorCaption(e.text, list.Encoding()).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadListAndMirrorCaptions)
    ->ArgName("utf8")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

void BM_WriteList(benchmark::State& state) {
    qf::FolderList list;
    list.Assign(qf::ParseListFile(MakeListFile(3001), 3001).lines);
    for (auto _ : state)
        benchmark::DoNotOptimize(qf::FormatListFile(list.Texts()));
}
BENCHMARK(BM_WriteList)->Unit(benchmark::kMicrosecond);

// The look the program takes each time its window comes back or the tray menu opens:
// has the list changed since it was loaded or saved? (The file bytes of the list, compared.)
void BM_ListChangedCheck(benchmark::State& state) {
    qf::FolderList list;
    list.Assign(qf::ParseListFile(MakeListFile(3001), 3001).lines);
    const std::string baseline = qf::FormatListFile(list.Texts());
    for (auto _ : state)
        benchmark::DoNotOptimize(qf::FormatListFile(list.Texts()) != baseline);
}
BENCHMARK(BM_ListChangedCheck)->Unit(benchmark::kMicrosecond);

} // namespace
