// Decodes arbitrary bytes as an LZH stream, and checks that the same bytes
// taken as plain data come back unchanged through the encoder.
#include "skin/data/lzh.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> input(data, size);

    std::vector<uint8_t> out;
    if (skin::TLZH::Decode(input, out) == skin::LzhStatus::Ok) {
        const int64_t announced =
            static_cast<int32_t>(uint32_t{data[0]} | uint32_t{data[1]} << 8 |
                                 uint32_t{data[2]} << 16 | uint32_t{data[3]} << 24);
        const auto produced = static_cast<int64_t>(out.size());
        if (produced < announced || produced >= announced + skin::TLZH::F) std::abort();
        if (announced > skin::TLZH::MaxDecodedSize(size - 4)) std::abort();
    } else if (!out.empty()) {
        std::abort();
    }

    std::vector<uint8_t> stream;
    std::vector<uint8_t> back;
    if (skin::TLZH::Encode(input, stream) != skin::LzhStatus::Ok) std::abort();
    if (skin::TLZH::Decode(stream, back) != skin::LzhStatus::Ok) std::abort();
    if (back.size() != size || !std::equal(back.begin(), back.end(), input.begin())) std::abort();
    return 0;
}
