#include "skin/data/lzh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace skin {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// A small deterministic generator so the inputs are the same on every run.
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

Bytes RandomBytes(size_t size, uint32_t seed) {
    Lcg lcg(seed);
    Bytes out(size);
    for (uint8_t& b : out)
        b = static_cast<uint8_t>(lcg.Next());
    return out;
}

Bytes WordText(size_t size, uint32_t seed) {
    static const char* const kWords[] = {"skin ",   "frame ", "caption ", "button ", "menu ",
                                         "bitmap ", "the ",   "of ",      "\r\n",    "folder "};
    Lcg lcg(seed);
    Bytes out;
    while (out.size() < size) {
        const std::string word = kWords[lcg.Next() % 10];
        out.insert(out.end(), word.begin(), word.end());
    }
    out.resize(size);
    return out;
}

uint64_t Fnv1a(const Bytes& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes)
        hash = (hash ^ b) * 1099511628211ull;
    return hash;
}

Bytes Encode(const Bytes& data) {
    Bytes out;
    EXPECT_EQ(TLZH::Encode(data, out), LzhStatus::Ok);
    return out;
}

Bytes Decode(const Bytes& stream, LzhStatus expected = LzhStatus::Ok) {
    Bytes out;
    EXPECT_EQ(TLZH::Decode(stream, out), expected);
    return out;
}

// Worked out from the initial tree: inner node 314 + k has the children 2k
// and 2k + 1, so the code of a symbol is read off the parities of the
// positions on its way up to the root (626).
TEST(Lzh, DecodesHandWorkedStreams) {
    // 'A' (65): positions 65, 346, 487, 557, 592, 610, 619, 623, 625 give the
    // code 111001101, padded to E6 80.
    EXPECT_EQ(Decode({0x01, 0x00, 0x00, 0x00, 0xE6, 0x80}), FromText("A"));
    // A first symbol that is a match: length 3 (symbol 256, code 10001100),
    // distance 0 (nine zero bits), copied from the space-filled ring.
    EXPECT_EQ(Decode({0x03, 0x00, 0x00, 0x00, 0x8C, 0x00, 0x00}), FromText("   "));
    // The size field is little-endian and the whole last match is written
    // even when it runs past the announced size.
    EXPECT_EQ(Decode({0x01, 0x00, 0x00, 0x00, 0x8C, 0x00, 0x00}), FromText("   "));
}

TEST(Lzh, EncodesAsTheStandardEncoder) {
    EXPECT_EQ(Encode({}), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(Encode(FromText("A")), (Bytes{0x01, 0x00, 0x00, 0x00, 0xE6, 0x80}));
    // Pinned output over enough symbols for four tree rebuilds, literals and
    // matches on both sides of them; the stream was checked against a
    // separately written decoder.
    Bytes mixed = RandomBytes(50000, 5);
    const Bytes text = WordText(100000, 6);
    const Bytes tail = RandomBytes(30000, 8);
    mixed.insert(mixed.end(), text.begin(), text.end());
    mixed.insert(mixed.end(), tail.begin(), tail.end());
    const Bytes stream = Encode(mixed);
    EXPECT_EQ(stream.size(), 99025u);
    EXPECT_EQ(Fnv1a(stream), 0x28820d6a2a48ea36ull);
    EXPECT_EQ(Decode(stream), mixed);
}

TEST(Lzh, RoundTrips) {
    Bytes allValues;
    for (int round = 0; round < 3; ++round) {
        for (int v = 0; v < 256; ++v)
            allValues.push_back(static_cast<uint8_t>(v));
    }
    Bytes runs(5000, 'x');
    runs.insert(runs.end(), 100000, 0);
    runs.insert(runs.end(), 3, 'y');
    const struct {
        const char* name;
        Bytes data;
    } cases[] = {
        {"empty", {}},
        {"one byte", {0x7F}},
        {"spaces", Bytes(70, ' ')},
        {"text", FromText("Folder list, tray icon and skins; skins, folders and lists.")},
        {"binary", RandomBytes(3000, 1)},
        {"long runs", runs},
        {"text over the ring size", WordText(20000, 2)},
        {"all byte values", allValues},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Decode(Encode(c.data)), c.data);
    }
}

TEST(Lzh, TruncatedStreamDecodesZeroBitsToTheAnnouncedSize) {
    const Bytes text = WordText(8000, 4);
    Bytes stream = Encode(text);
    stream.resize(4 + (stream.size() - 4) / 2);
    const Bytes out = Decode(stream);
    ASSERT_GE(out.size(), text.size());
    ASSERT_LT(out.size(), text.size() + TLZH::F);
    // What the kept half of the stream holds decodes as before.
    EXPECT_TRUE(std::equal(text.begin(), text.begin() + 2000, out.begin()));

    // Nothing but zero bits: a body-less stream may announce up to the slack.
    const size_t fromZeros = Decode({static_cast<uint8_t>(TLZH::kSizeSlack), 0, 0, 0}).size();
    EXPECT_GE(fromZeros, static_cast<size_t>(TLZH::kSizeSlack));
    EXPECT_LT(fromZeros, static_cast<size_t>(TLZH::kSizeSlack + TLZH::F));
}

TEST(Lzh, RefusesImpossibleSizesWithoutDecoding) {
    const Bytes body(10, 0xAB);
    const int64_t bound = TLZH::MaxDecodedSize(body.size());
    EXPECT_EQ(bound, 10 * TLZH::kMaxBytesPerInputByte + TLZH::kSizeSlack);
    Bytes out{1, 2, 3};
    EXPECT_EQ(TLZH::DecodeBody(static_cast<int32_t>(bound + 1), body, out),
              LzhStatus::SizeTooLarge);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(TLZH::DecodeBody(static_cast<int32_t>(bound), body, out), LzhStatus::Ok);
    EXPECT_GE(out.size(), static_cast<size_t>(bound));

    Decode({0xFF, 0xFF, 0xFF, 0xFF, 1, 2}, LzhStatus::NegativeSize);
    Decode({0x00, 0x00, 0x00, 0x7F}, LzhStatus::SizeTooLarge);
    Decode({0x01, 0x00, 0x00}, LzhStatus::MissingSize);
    // Size 0: nothing is written, whatever follows.
    EXPECT_TRUE(Decode({0, 0, 0, 0, 0xFF, 0xFF}).empty());
}

} // namespace
} // namespace skin
