#include "skin/data/lzh.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>

namespace skin {

namespace {

constexpr int N = TLZH::N;
constexpr int F = TLZH::F;
constexpr int THRESHOLD = TLZH::THRESHOLD;
constexpr int N_CHAR = TLZH::N_CHAR;
constexpr int T = TLZH::T;
constexpr int R = TLZH::R;
constexpr int kRingStart = N - F; // first write position; the ring below it holds spaces

// The distance code: the upper six bits of a distance get a prefix code of 3
// to 8 bits (shorter for nearer matches), the lower six bits follow verbatim.
// d_code/d_len map the first 8 bits read to the upper bits and the code
// length; p_code/p_len are the encoder's view of the same code.
struct PositionCode {
    std::array<uint8_t, 256> d_code{};
    std::array<uint8_t, 256> d_len{};
    std::array<uint8_t, 64> p_code{};
    std::array<uint8_t, 64> p_len{};
};

constexpr PositionCode MakePositionCode() {
    PositionCode code;
    int prefix = 0;
    for (int upper = 0; upper < 64; ++upper) {
        const int length = upper < 1    ? 3
                           : upper < 4  ? 4
                           : upper < 12 ? 5
                           : upper < 24 ? 6
                           : upper < 48 ? 7
                                        : 8;
        code.p_code[upper] = static_cast<uint8_t>(prefix);
        code.p_len[upper] = static_cast<uint8_t>(length);
        for (int n = 0; n < (1 << (8 - length)); ++n, ++prefix) {
            code.d_code[prefix] = static_cast<uint8_t>(upper);
            code.d_len[prefix] = static_cast<uint8_t>(length);
        }
    }
    return code;
}

constexpr PositionCode kPosition = MakePositionCode();
static_assert(kPosition.d_code[0x1F] == 0 && kPosition.d_code[0x20] == 1);
static_assert(kPosition.d_code[0x50] == 4 && kPosition.d_code[0x90] == 12);
static_assert(kPosition.d_code[0xC0] == 24 && kPosition.d_code[0xF0] == 48);
static_assert(kPosition.d_code[0xFF] == 63 && kPosition.d_len[0xFF] == 8);
static_assert(kPosition.p_code[63] == 0xFF && kPosition.p_len[0] == 3);

// The adaptive Huffman tree shared by both directions. Nodes sit in
// positions ordered by frequency; leaves are marked by son >= T, and the two
// children of an inner node are always at son and son + 1.
class HuffmanTree {
  public:
    void Start() {
        for (int i = 0; i < N_CHAR; ++i) {
            freq_[i] = 1;
            son_[i] = i + T;
            prnt_[i + T] = i;
        }
        for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
            freq_[j] = freq_[i] + freq_[i + 1];
            son_[j] = i;
            prnt_[i] = prnt_[i + 1] = j;
        }
        freq_[T] = 0xFFFF; // stops the search for a swap partner
        prnt_[R] = 0;
    }

    int Son(int node) const { return son_[node]; }
    int Parent(int node) const { return prnt_[node]; }

    // Counts one more occurrence of `symbol`, keeping the positions sorted.
    void Update(int symbol) {
        if (freq_[R] == TLZH::MAX_FREQ) Rebuild();
        int c = prnt_[symbol + T];
        do {
            const unsigned k = ++freq_[c];
            if (k > freq_[c + 1]) {
                const int l = LastBelow(c + 1, k);
                freq_[c] = freq_[l];
                freq_[l] = k;

                const int i = son_[c];
                prnt_[i] = l;
                if (i < T) prnt_[i + 1] = l;

                const int j = son_[l];
                son_[l] = i;
                prnt_[j] = c;
                if (j < T) prnt_[j + 1] = c;
                son_[c] = j;

                c = l;
            }
        } while ((c = prnt_[c]) != 0);
    }

  private:
    // The last position from `from` on whose count is below `k`, knowing that
    // freq_[from] is. Counts ascend with position (the sentinel at T is the
    // largest). Runs of equal counts are mostly short, so a few steps are
    // taken one by one; while all counts are still small, at the start of a
    // stream, a run spans hundreds of nodes and is crossed by doubling steps
    // and a binary search.
    int LastBelow(int from, unsigned k) const {
        for (int l = from + 1; l <= from + 8; ++l) {
            if (freq_[l] >= k) return l - 1;
        }
        int low = from + 8; // freq_[low] < k; from + 8 < T as freq_[T] >= k
        int high = low + 1;
        for (int step = 2; freq_[high] < k; step *= 2) {
            low = high;
            high = std::min(low + step, T);
        }
        while (high - low > 1) { // freq_[low] < k <= freq_[high]
            const int mid = (low + high) / 2;
            if (freq_[mid] < k) {
                low = mid;
            } else {
                high = mid;
            }
        }
        return low;
    }

    // Halves every leaf count (rounding up) and rebuilds the inner nodes by
    // sorted insertion, as the format defines; the codes change with it.
    void Rebuild() {
        int j = 0;
        for (int i = 0; i < T; ++i) {
            if (son_[i] >= T) {
                freq_[j] = (freq_[i] + 1) / 2;
                son_[j] = son_[i];
                ++j;
            }
        }
        for (int i = 0, node = N_CHAR; node < T; i += 2, ++node) {
            const unsigned f = freq_[i] + freq_[i + 1];
            freq_[node] = f;
            int k = node - 1;
            while (f < freq_[k])
                --k;
            ++k;
            // Through pointers: for the root k + 1 is one past the end of son_, where
            // nothing moves but indexing would still be out of range.
            const size_t moved = static_cast<size_t>(node - k);
            std::memmove(freq_.data() + k + 1, freq_.data() + k, moved * sizeof freq_[0]);
            freq_[k] = f;
            std::memmove(son_.data() + k + 1, son_.data() + k, moved * sizeof son_[0]);
            son_[k] = i;
        }
        for (int i = 0; i < T; ++i) {
            const int k = son_[i];
            if (k >= T) {
                prnt_[k] = i;
            } else {
                prnt_[k] = prnt_[k + 1] = i;
            }
        }
    }

    std::array<unsigned, T + 1> freq_{};
    std::array<int, T + N_CHAR> prnt_{};
    std::array<int, T> son_{};
};

// MSB-first bit reader over a span; past the end it yields zero bits. Bits
// are held left-aligned in a 64-bit word and refilled whole bytes at a time.
class BitReader {
  public:
    explicit BitReader(std::span<const uint8_t> input)
        : next_(input.data()), end_(input.data() + input.size()) {}

    // Tops the buffer up to at least 57 bits.
    void Refill() {
        if (end_ - next_ >= 8) {
            // Load 8 bytes and keep the whole bytes that fit. The bits of a
            // partly taken byte land below the valid ones and are OR-ed again,
            // with the same values, by the next refill.
            uint64_t word = 0;
            for (int i = 0; i < 8; ++i)
                word = (word << 8) | next_[i];
            buffer_ |= word >> count_;
            const int bytes = (63 - count_) >> 3;
            next_ += bytes;
            count_ += bytes * 8;
            return;
        }
        while (count_ <= 56) {
            const uint64_t byte = next_ < end_ ? *next_++ : 0;
            buffer_ |= byte << (56 - count_);
            count_ += 8;
        }
    }

    int Bit() {
        if (count_ == 0) Refill();
        const int bit = static_cast<int>(buffer_ >> 63);
        buffer_ <<= 1;
        --count_;
        return bit;
    }

    int Byte() {
        if (count_ < 8) Refill();
        const int byte = static_cast<int>(buffer_ >> 56);
        buffer_ <<= 8;
        count_ -= 8;
        return byte;
    }

  private:
    const uint8_t* next_;
    const uint8_t* end_;
    uint64_t buffer_ = 0;
    int count_ = 0;
};

int DecodePosition(BitReader& in) {
    int i = in.Byte();
    const int upper = kPosition.d_code[i];
    for (int extra = kPosition.d_len[i] - 2; extra > 0; --extra)
        i = (i << 1) + in.Bit();
    return (upper << 6) | (i & 0x3F);
}

// The ring below the first write position, as a match that reaches back
// before the start of the output sees it: spaces, and zeros in the few slots
// the ring's initial fill leaves untouched.
uint8_t InitialRingByte(int64_t index) {
    return index >= -kRingStart ? ' ' : 0;
}

// MSB-first bit writer appending to a vector; the last byte is zero-padded.
class BitWriter {
  public:
    explicit BitWriter(std::vector<uint8_t>& out) : out_(out) {}

    // Appends the low `count` bits of `code` (count <= 56).
    void Put(int count, uint64_t code) {
        buffer_ = (buffer_ << count) | (code & ((uint64_t{1} << count) - 1));
        count_ += count;
        while (count_ >= 8) {
            count_ -= 8;
            out_.push_back(static_cast<uint8_t>(buffer_ >> count_));
        }
    }

    void Flush() {
        if (count_ > 0) out_.push_back(static_cast<uint8_t>(buffer_ << (8 - count_)));
        count_ = 0;
    }

  private:
    std::vector<uint8_t>& out_;
    uint64_t buffer_ = 0;
    int count_ = 0;
};

// The standard LZHUF encoder: a binary search tree over the ring positions
// finds the longest (then nearest) match of up to F bytes.
class Encoder {
  public:
    Encoder(std::span<const uint8_t> input, std::vector<uint8_t>& out)
        : input_(input), writer_(out) {}

    void Run() {
        tree_.Start();
        InitTree();
        int s = 0;
        int r = kRingStart;
        std::fill(text_.begin(), text_.begin() + r, ' ');
        int len = 0;
        while (len < F && next_ < input_.size())
            text_[r + len++] = input_[next_++];
        for (int i = 1; i <= F; ++i)
            InsertNode(r - i);
        InsertNode(r);
        do {
            if (matchLength_ > len) matchLength_ = len;
            if (matchLength_ <= THRESHOLD) {
                matchLength_ = 1;
                EncodeChar(text_[r]);
            } else {
                EncodeChar(255 - THRESHOLD + matchLength_);
                EncodePosition(matchPosition_);
            }
            const int lastMatchLength = matchLength_;
            int i = 0;
            for (; i < lastMatchLength && next_ < input_.size(); ++i) {
                const uint8_t c = input_[next_++];
                DeleteNode(s);
                text_[s] = c;
                if (s < F - 1) text_[s + N] = c; // mirror so keys can run past the ring end
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                InsertNode(r);
            }
            while (i++ < lastMatchLength) {
                DeleteNode(s);
                s = (s + 1) & (N - 1);
                r = (r + 1) & (N - 1);
                if (--len) InsertNode(r);
            }
        } while (len > 0);
        writer_.Flush();
    }

  private:
    static constexpr int NIL = N;

    void InitTree() {
        std::fill(rson_.begin() + N + 1, rson_.end(), NIL);
        std::fill(dad_.begin(), dad_.begin() + N, NIL);
    }

    void InsertNode(int r) {
        int cmp = 1;
        const uint8_t* key = &text_[r];
        int p = N + 1 + key[0];
        rson_[r] = lson_[r] = NIL;
        matchLength_ = 0;
        for (;;) {
            if (cmp >= 0) {
                if (rson_[p] != NIL) {
                    p = rson_[p];
                } else {
                    rson_[p] = r;
                    dad_[r] = p;
                    return;
                }
            } else {
                if (lson_[p] != NIL) {
                    p = lson_[p];
                } else {
                    lson_[p] = r;
                    dad_[r] = p;
                    return;
                }
            }
            int i = 1;
            for (; i < F; ++i) {
                cmp = key[i] - text_[p + i];
                if (cmp != 0) break;
            }
            if (i > THRESHOLD) {
                const int distance = ((r - p) & (N - 1)) - 1;
                if (i > matchLength_) {
                    matchPosition_ = distance;
                    matchLength_ = i;
                    if (matchLength_ >= F) break;
                }
                if (i == matchLength_ && distance < matchPosition_) matchPosition_ = distance;
            }
        }
        // A full-length match: r replaces p in the tree.
        dad_[r] = dad_[p];
        lson_[r] = lson_[p];
        rson_[r] = rson_[p];
        dad_[lson_[p]] = r;
        dad_[rson_[p]] = r;
        if (rson_[dad_[p]] == p) {
            rson_[dad_[p]] = r;
        } else {
            lson_[dad_[p]] = r;
        }
        dad_[p] = NIL;
    }

    void DeleteNode(int p) {
        if (dad_[p] == NIL) return;
        int q;
        if (rson_[p] == NIL) {
            q = lson_[p];
        } else if (lson_[p] == NIL) {
            q = rson_[p];
        } else {
            q = lson_[p];
            if (rson_[q] != NIL) {
                do {
                    q = rson_[q];
                } while (rson_[q] != NIL);
                rson_[dad_[q]] = lson_[q];
                dad_[lson_[q]] = dad_[q];
                lson_[q] = lson_[p];
                dad_[lson_[p]] = q;
            }
            rson_[q] = rson_[p];
            dad_[rson_[p]] = q;
        }
        dad_[q] = dad_[p];
        if (rson_[dad_[p]] == p) {
            rson_[dad_[p]] = q;
        } else {
            lson_[dad_[p]] = q;
        }
        dad_[p] = NIL;
    }

    // The code of a symbol is the path from the root to its leaf; a node at
    // an odd position is its parent's "1" child.
    void EncodeChar(int symbol) {
        // Tree depth stays far below 56: a leaf at depth d needs a root
        // count of at least the (d + 1)-th Fibonacci number, and the root
        // never exceeds MAX_FREQ.
        uint64_t code = 0;
        int length = 0;
        int k = tree_.Parent(symbol + T);
        do {
            code |= static_cast<uint64_t>(k & 1) << length;
            ++length;
        } while ((k = tree_.Parent(k)) != R);
        writer_.Put(length, code);
        tree_.Update(symbol);
    }

    void EncodePosition(int position) {
        const int upper = position >> 6;
        const int length = kPosition.p_len[upper];
        writer_.Put(length, kPosition.p_code[upper] >> (8 - length));
        writer_.Put(6, static_cast<uint64_t>(position & 0x3F));
    }

    std::span<const uint8_t> input_;
    size_t next_ = 0;
    BitWriter writer_;
    HuffmanTree tree_;
    int matchPosition_ = 0;
    int matchLength_ = 0;
    // Zero-filled like the original's static buffers: the bytes past the end
    // of the input take part in match searches (and so in the output).
    std::array<uint8_t, N + F - 1> text_{};
    std::array<int, N + 1> lson_{};
    std::array<int, N + 257> rson_{};
    std::array<int, N + 1> dad_{};
};

} // namespace

const char* LzhStatusText(LzhStatus status) {
    switch (status) {
    case LzhStatus::Ok:
        return "ok";
    case LzhStatus::MissingSize:
        return "stream too short to hold its decoded size";
    case LzhStatus::NegativeSize:
        return "decoded size is negative";
    case LzhStatus::SizeTooLarge:
        return "decoded size is larger than the stream can produce";
    case LzhStatus::OutOfMemory:
        return "out of memory";
    case LzhStatus::OverLimit:
        return "decoded size is over the limit";
    case LzhStatus::Refused:
        return "decoded data refused at its start";
    }
    return "unknown error";
}

int64_t TLZH::MaxDecodedSize(size_t bodyLength) {
    // Bodies are bounded by what fits in memory; cap before multiplying.
    const int64_t length = static_cast<int64_t>(std::min<size_t>(bodyLength, size_t{1} << 40));
    return length * kMaxBytesPerInputByte + kSizeSlack;
}

LzhStatus TLZH::Decode(std::span<const uint8_t> stream, std::vector<uint8_t>& out,
                       const LzhDecodeLimits& limits) {
    out.clear();
    if (stream.size() < 4) return LzhStatus::MissingSize;
    const uint32_t raw = uint32_t{stream[0]} | uint32_t{stream[1]} << 8 |
                         uint32_t{stream[2]} << 16 | uint32_t{stream[3]} << 24;
    return DecodeBody(static_cast<int32_t>(raw), stream.subspan(4), out, limits);
}

LzhStatus TLZH::DecodeBody(int32_t decodedSize, std::span<const uint8_t> body,
                           std::vector<uint8_t>& out, const LzhDecodeLimits& limits) {
    out.clear();
    if (decodedSize < 0) return LzhStatus::NegativeSize;
    if (decodedSize > MaxDecodedSize(body.size())) return LzhStatus::SizeTooLarge;
    if (decodedSize > limits.maxDecodedSize) return LzhStatus::OverLimit;
    const int64_t size = decodedSize;
    // The check runs once this many bytes are there; until then only they are allocated,
    // so that a stream refused at its start never costs its announced size.
    const int64_t checkAt =
        limits.checkStart ? std::min<int64_t>(static_cast<int64_t>(limits.checkAfter), size) : -1;
    if (size == 0) {
        if (checkAt == 0 && !limits.checkStart({})) return LzhStatus::Refused;
        return LzhStatus::Ok;
    }

    std::unique_ptr<HuffmanTree> tree;
    // Room for a last match that runs past what is wanted.
    auto grow = [&out](int64_t wanted) {
        try {
            out.resize(static_cast<size_t>(wanted + F));
            return true;
        } catch (const std::bad_alloc&) {
            out = {};
            return false;
        }
    };
    try {
        tree = std::make_unique<HuffmanTree>();
    } catch (const std::bad_alloc&) {
        return LzhStatus::OutOfMemory;
    }
    int64_t allocated = checkAt >= 0 ? checkAt : size;
    if (!grow(allocated)) return LzhStatus::OutOfMemory;
    tree->Start();

    BitReader in(body);
    int64_t count = 0;
    bool checked = checkAt < 0;
    while (count < size) {
        if (!checked && count >= checkAt) {
            if (!limits.checkStart(
                    std::span<const uint8_t>(out.data(), static_cast<size_t>(count)))) {
                out = {};
                return LzhStatus::Refused;
            }
            checked = true;
            if (!grow(allocated = size)) return LzhStatus::OutOfMemory;
        }
        uint8_t* const dst = out.data();
        const int64_t stop = checked ? size : std::min(size, allocated);
        while (count < stop) {
            in.Refill();
            int node = tree->Son(R);
            while (node < T)
                node = tree->Son(node + in.Bit());
            const int symbol = node - T;
            tree->Update(symbol);
            if (symbol < 256) {
                dst[count++] = static_cast<uint8_t>(symbol);
                continue;
            }
            const int length = symbol - 255 + THRESHOLD;
            const int64_t distance = DecodePosition(in) + 1;
            const int64_t from = count - distance;
            if (from >= 0 && distance >= length) {
                std::memcpy(dst + count, dst + from, static_cast<size_t>(length));
            } else if (from >= 0) {
                // Overlapping copy: the match repeats the bytes it is producing.
                for (int k = 0; k < length; ++k)
                    dst[count + k] = dst[from + k];
            } else {
                for (int k = 0; k < length; ++k) {
                    const int64_t at = from + k;
                    dst[count + k] = at >= 0 ? dst[at] : InitialRingByte(at);
                }
            }
            count += length;
        }
    }
    if (!checked &&
        !limits.checkStart(std::span<const uint8_t>(out.data(), static_cast<size_t>(count)))) {
        out = {};
        return LzhStatus::Refused;
    }
    out.resize(static_cast<size_t>(count));
    return LzhStatus::Ok;
}

LzhStatus TLZH::Encode(std::span<const uint8_t> data, std::vector<uint8_t>& out) {
    out.clear();
    if (data.size() > static_cast<size_t>(INT32_MAX)) return LzhStatus::SizeTooLarge;
    try {
        const auto size = static_cast<uint32_t>(data.size());
        out.reserve(data.size() / 2 + 16);
        for (int shift = 0; shift < 32; shift += 8)
            out.push_back(static_cast<uint8_t>(size >> shift));
        if (data.empty()) return LzhStatus::Ok;
        auto encoder = std::make_unique<Encoder>(data, out);
        encoder->Run();
    } catch (const std::bad_alloc&) {
        out = {};
        return LzhStatus::OutOfMemory;
    }
    return LzhStatus::Ok;
}

} // namespace skin
