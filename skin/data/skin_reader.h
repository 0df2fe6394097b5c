// Skin file (.skn) archive: a 4-byte decoded size and an LZHUF stream that
// decodes to the skin image, which is
//   header (16 bytes: version, names length L, two reserved words),
//   a version block whose size depends on the version (skipped),
//   the names text (L bytes, one name per line),
//   the sizes table (one signed 32-bit count per name),
//   the entry data (all entries back to back, in name order).
// All integers are little-endian. Names are held lower-cased (ASCII only) and
// otherwise as bytes (they may be GBK).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace skin {

// Where the reader's one user-visible message goes. The program shows it in a
// modal box; tests record it.
class ISkinMessages {
  public:
    virtual ~ISkinMessages() = default;
    virtual void OlderSkin(std::string_view message) = 0;
};

inline constexpr std::string_view kOlderSkinMessage =
    "This is Older Skin File\rPlease update to new version !";

// Size of the version block of a known version, or nullopt for any other.
std::optional<uint32_t> SkinVersionBlockSize(uint32_t version);

enum class SkinReadStatus {
    Ok,
    NotRead,        // ReadSkin has not been called
    BadCompression, // the LZH layer refused the stream
    ShortImage,     // the image ends inside the header, names text or sizes table
    UnknownVersion, // reported through ISkinMessages
    BadNamesLength, // negative names length
    TooManyEntries, // more names than the sizes table holds
    TooLarge,       // the file or the image it announces is over the limits of a skin
};

const char* SkinReadStatusText(SkinReadStatus status);

class TSkinReader {
  public:
    static constexpr int kMaxEntries = 1001;
    static constexpr size_t kHeaderSize = 16;

    // Decodes a skin file and reads its directory. Returns false when the
    // image is not understood; an unknown version also sends the older-skin
    // message to `messages` (when given). A failed read leaves no entries.
    // A file over kMaxSkinFileBytes, or one that announces an image over
    // kMaxSkinImageBytes, is refused before anything is decoded; the header and
    // version are checked on the first decoded bytes, before the rest is decoded;
    // the image is decoded once, into the reader's own storage.
    bool ReadSkin(std::span<const uint8_t> raw, ISkinMessages* messages = nullptr);

    // Reads an already decoded skin image (the part after the LZH layer), keeping a copy.
    bool ReadImage(std::span<const uint8_t> image, ISkinMessages* messages = nullptr);

    // Replaces `out` with the bytes of the first entry whose name equals
    // `name` lower-cased. `out` is left empty when there is no such entry or
    // the entry does not lie inside the entry data. Reuses out's storage.
    void ExtractByName(std::string_view name, std::vector<uint8_t>& out) const;

    // Replaces `out` with the bytes of the first entry whose (lower-case) name
    // contains `text`, and sets `name` to that entry's name. When no name
    // contains it, `out` is left empty and `name` unchanged. Returns whether
    // a name matched.
    bool ExtractFirstContaining(std::string_view text, std::vector<uint8_t>& out,
                                std::string& name) const;

    // Index of the first entry named `name` (lower-cased), if any.
    std::optional<size_t> FindEntry(std::string_view name) const;

    // The bytes of entry `index`, or nullopt when its size is negative or it
    // runs past the end of the entry data (such an entry counts as missing).
    std::optional<std::span<const uint8_t>> Entry(size_t index) const;

    SkinReadStatus Status() const { return status_; }
    uint32_t Version() const { return version_; }
    const std::vector<std::string>& Names() const { return names_; }
    // The size recorded for entry `index` (may be negative in a damaged
    // file); 0 past the last entry.
    int32_t EntrySize(size_t index) const { return index < sizes_.size() ? sizes_[index] : 0; }
    size_t EntryCount() const { return names_.size(); }
    size_t DataSize() const { return Data().size(); }

  private:
    bool Fail(SkinReadStatus status);
    // Reads the directory of the image held in image_.
    bool ReadDirectory(ISkinMessages* messages);
    // The version and names length at the image's start, as far as they can be told.
    SkinReadStatus CheckHeader(std::span<const uint8_t> start, ISkinMessages* messages);
    std::span<const uint8_t> Data() const {
        return std::span<const uint8_t>(image_).subspan(std::min(dataAt_, image_.size()));
    }

    std::vector<std::string> names_;
    std::vector<int32_t> sizes_;
    std::vector<int64_t> offsets_; // running offset of each entry into the entry data
    std::vector<uint8_t> image_;   // the whole decoded image
    size_t dataAt_ = 0;            // where the entry data starts in image_
    uint32_t version_ = 0;
    int32_t namesLength_ = 0;
    uint32_t reserved_[2] = {0, 0};
    SkinReadStatus status_ = SkinReadStatus::NotRead;
};

// ASCII-only lower-casing, as the archive's names use it (bytes >= 0x80 such
// as GBK lead bytes stay as they are).
std::string AsciiLower(std::string_view text);

// Splits a names text into lines: a line ends at CR, LF or CR LF, a NUL ends
// the text, and a break at the very end adds no empty last line.
std::vector<std::string> SplitNamesText(std::string_view text);

// One named entry of a skin archive to be written.
struct SkinArchiveEntry {
    std::string name;
    std::vector<uint8_t> data;
};

enum class SkinWriteStatus {
    Ok,
    UnknownVersion,
    TooManyEntries, // more than TSkinReader::kMaxEntries
    BadName,        // a name holding CR, LF or NUL
    TooLarge,       // an entry or the whole image does not fit the 32-bit fields
    OutOfMemory,
};

const char* SkinWriteStatusText(SkinWriteStatus status);

// Builds a skin image: names each followed by CR LF, a zero version block.
SkinWriteStatus BuildSkinImage(uint32_t version, std::span<const SkinArchiveEntry> entries,
                               std::vector<uint8_t>& image);

// Builds a whole skin file: the image above, LZH-encoded.
SkinWriteStatus BuildSkinFile(uint32_t version, std::span<const SkinArchiveEntry> entries,
                              std::vector<uint8_t>& file);

} // namespace skin
