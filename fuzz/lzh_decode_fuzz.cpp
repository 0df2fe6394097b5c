// Arbitrary bytes decoded as an LZH stream: a refused stream gives nothing, an accepted one
// gives its announced size (and at most the rest of its last match), and no stream announces
// more than its body could produce.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "check.h"
#include "skin/data/lzh.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> out;
    if (skin::TLZH::Decode(std::span(data, size), out) != skin::LzhStatus::Ok) {
        fuzz::Require(out.empty(), "decode: a refused stream gives no bytes");
        return 0;
    }
    const std::int64_t announced =
        static_cast<std::int32_t>(std::uint32_t{data[0]} | std::uint32_t{data[1]} << 8 |
                                  std::uint32_t{data[2]} << 16 | std::uint32_t{data[3]} << 24);
    const auto produced = static_cast<std::int64_t>(out.size());
    fuzz::Require(produced >= announced && produced < announced + skin::TLZH::F,
                  "decode: the announced size, and at most the rest of the last match");
    fuzz::Require(announced <= skin::TLZH::MaxDecodedSize(size - 4),
                  "decode: no more than the body can produce");
    return 0;
}
