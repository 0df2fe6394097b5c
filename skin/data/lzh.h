// LZHUF codec of skin files: LZSS over a 4096-byte ring with adaptive Huffman
// coding of literals and match lengths and a fixed prefix code for the upper
// six bits of the match distance (the classic 1988 LZHUF format).
//
// Stream layout: a 4-byte little-endian signed decoded size, then the bit
// stream, most significant bit first. Past the end of the input the decoder
// reads zero bits, so a truncated stream still decodes to the announced size.
//
// Errors come back as an `LzhStatus`; nothing throws (allocation failure is
// reported as `OutOfMemory`).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

namespace skin {

enum class LzhStatus {
    Ok,
    MissingSize,  // fewer than 4 bytes: no decoded size to read
    NegativeSize, // the decoded size field is negative
    SizeTooLarge, // more bytes announced than the body could ever produce
    OutOfMemory,
    OverLimit, // more bytes announced than the caller accepts
    Refused,   // the caller's check of the first decoded bytes said no
};

// What a caller accepts of a stream, checked as early as possible: the announced size
// before anything is allocated, the first decoded bytes before the rest is decoded.
struct LzhDecodeLimits {
    std::int64_t maxDecodedSize = std::numeric_limits<std::int32_t>::max();
    // Runs once `checkAfter` bytes are decoded (all of them, when the stream is
    // shorter) on the bytes decoded so far; false ends the decoding with Refused.
    std::size_t checkAfter = 0;
    std::function<bool(std::span<const std::uint8_t>)> checkStart;
};

// A short English text for messages ("decoded size is negative", ...).
const char* LzhStatusText(LzhStatus status);

class TLZH {
  public:
    // Format parameters.
    static constexpr int N = 4096;                     // ring buffer size
    static constexpr int F = 60;                       // longest match
    static constexpr int THRESHOLD = 2;                // matches this short are sent as literals
    static constexpr int N_CHAR = 256 - THRESHOLD + F; // literals + match lengths
    static constexpr int T = N_CHAR * 2 - 1;           // Huffman table size
    static constexpr int R = T - 1;                    // root position
    static constexpr unsigned MAX_FREQ = 0x8000;       // root count that triggers a rebuild

    // A decoded symbol costs at least one bit and yields at most F bytes, and
    // a match also carries at least 9 distance bits: at most 6 bytes per bit.
    // The slack covers the final partial byte.
    static constexpr int64_t kMaxBytesPerInputByte = 48;
    static constexpr int64_t kSizeSlack = 64;

    // The largest decoded size accepted for a body of `bodyLength` bytes.
    static int64_t MaxDecodedSize(size_t bodyLength);

    // Decodes a whole stream (size field + body). On success `out` holds the
    // decoded bytes: at least the announced size, and up to F - 1 more when
    // the last match of a damaged stream runs past it (kept, as the format's
    // decoder writes every byte of a match). On failure `out` is empty.
    // Only as much memory is taken as the bytes decoded need: the first `checkAfter`
    // bytes' worth until the check has passed, then the announced size.
    static LzhStatus Decode(std::span<const uint8_t> stream, std::vector<uint8_t>& out,
                            const LzhDecodeLimits& limits = {});

    // Decodes a body whose size field has already been read.
    static LzhStatus DecodeBody(int32_t decodedSize, std::span<const uint8_t> body,
                                std::vector<uint8_t>& out, const LzhDecodeLimits& limits = {});

    // Encodes `data` as the standard LZHUF encoder does, size field first.
    // Inputs of 2 GiB or more cannot be described by the size field.
    static LzhStatus Encode(std::span<const uint8_t> data, std::vector<uint8_t>& out);
};

} // namespace skin
