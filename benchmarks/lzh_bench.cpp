// LZH decoding throughput on skin-like data, beside a plain copy of the same
// output as the ceiling. Throughput is counted in decoded bytes.
#include "skin/data/lzh.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

class Lcg {
  public:
    explicit Lcg(uint32_t seed) : state_(seed) {}
    uint32_t Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return state_ >> 8;
    }

  private:
    uint32_t state_;
};

void AppendText(Bytes& out, size_t size, Lcg& lcg) {
    static const char* const kWords[] = {"[Form]\r\n",   "Title=title.bmp\r\n",
                                         "caption ",     "button ",
                                         "menu ",        "BorderWidth=4\r\n",
                                         "the ",         "skin ",
                                         "frame ",       "Colour=$00FF00FF\r\n",
                                         "transparent ", "folder ",
                                         "open ",        "window ",
                                         "\r\n",         "tray "};
    const size_t end = out.size() + size;
    while (out.size() < end) {
        const std::string word = kWords[lcg.Next() % 16];
        out.insert(out.end(), word.begin(), word.end());
    }
    out.resize(end);
}

// 24-bit pixels: a gradient with a little noise, as in a skin's artwork.
void AppendPixels(Bytes& out, size_t size, Lcg& lcg) {
    for (size_t i = 0; i < size; ++i) {
        const auto base = static_cast<uint32_t>((i / 3) % 256);
        out.push_back(static_cast<uint8_t>(base + (lcg.Next() % 16)));
    }
}

// Alternating text and pixel blocks.
Bytes MixedData(size_t size = 1u << 20) {
    Lcg lcg(12345);
    Bytes out;
    while (out.size() < size) {
        AppendText(out, 16 * 1024, lcg);
        AppendPixels(out, 16 * 1024, lcg);
    }
    out.resize(size);
    return out;
}

// 3 MiB of flat frames: rows of one colour with a short border, repeated.
Bytes RepetitiveData() {
    Bytes row;
    for (int x = 0; x < 400; ++x) {
        const bool border = x < 4 || x >= 396;
        row.push_back(border ? 0x40 : 0xD4);
        row.push_back(border ? 0x40 : 0xD0);
        row.push_back(border ? 0x40 : 0xC8);
    }
    Bytes out;
    while (out.size() < (3u << 20))
        out.insert(out.end(), row.begin(), row.end());
    out.resize(3u << 20);
    return out;
}

Bytes EncodeOrDie(const Bytes& data) {
    Bytes stream;
    if (skin::TLZH::Encode(data, stream) != skin::LzhStatus::Ok) std::abort();
    return stream;
}

void Decode(benchmark::State& state, const Bytes& data) {
    const Bytes stream = EncodeOrDie(data);
    Bytes out;
    for (auto _ : state) {
        if (skin::TLZH::Decode(stream, out) != skin::LzhStatus::Ok) std::abort();
        benchmark::DoNotOptimize(out.data());
    }
    if (out != data) std::abort();
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    state.counters["ratio"] = static_cast<double>(data.size()) / static_cast<double>(stream.size());
}

void Copy(benchmark::State& state, const Bytes& data) {
    Bytes out(data.size());
    for (auto _ : state) {
        std::memcpy(out.data(), data.data(), data.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_DecodeMixed1MiB(benchmark::State& state) {
    Decode(state, MixedData());
}
void BM_DecodeRepetitive3MiB(benchmark::State& state) {
    Decode(state, RepetitiveData());
}
void BM_CopyMixed1MiB(benchmark::State& state) {
    Copy(state, MixedData());
}
// A small skin: the start of a stream, while all counts are low, weighs more.
void BM_DecodeMixed64KiB(benchmark::State& state) {
    Decode(state, MixedData(64 * 1024));
}
void BM_CopyRepetitive3MiB(benchmark::State& state) {
    Copy(state, RepetitiveData());
}

void BM_EncodeMixed1MiB(benchmark::State& state) {
    const Bytes data = MixedData();
    Bytes stream;
    for (auto _ : state) {
        if (skin::TLZH::Encode(data, stream) != skin::LzhStatus::Ok) std::abort();
        benchmark::DoNotOptimize(stream.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

BENCHMARK(BM_DecodeMixed1MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyMixed1MiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeMixed64KiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeRepetitive3MiB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyRepetitive3MiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EncodeMixed1MiB)->Unit(benchmark::kMillisecond);

} // namespace
