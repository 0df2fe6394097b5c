// Arbitrary bytes encoded as the skin files' LZH stream and decoded again: the same bytes come
// back. Inputs beyond the 4 KB ring make the encoder delete nodes from its match tree, and
// long ones make both sides rebuild the adaptive Huffman tree; the seeds are that long.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "check.h"
#include "skin/data/lzh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> input(data, size);
    std::vector<std::uint8_t> stream;
    fuzz::Require(skin::TLZH::Encode(input, stream) == skin::LzhStatus::Ok, "encode: succeeds");
    std::vector<std::uint8_t> back;
    fuzz::Require(skin::TLZH::Decode(stream, back) == skin::LzhStatus::Ok,
                  "encode: the stream decodes");
    fuzz::Require(std::ranges::equal(back, input), "encode: the same bytes come back");
    return 0;
}
