#include "skin/data/skin_reader.h"

#include "skin/data/lzh.h"
#include "skin/data/skin_limits.h"

#include <algorithm>
#include <new>

namespace skin {

namespace {

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} | uint32_t{bytes[at + 1]} << 8 | uint32_t{bytes[at + 2]} << 16 |
           uint32_t{bytes[at + 3]} << 24;
}

void AppendU32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

} // namespace

std::optional<uint32_t> SkinVersionBlockSize(uint32_t version) {
    switch (version) {
    case 20000:
        return 0;
    case 30000:
        return 256;
    case 40000:
        return 80;
    case 50000:
        return 48;
    case 60000:
        return 117;
    case 70000:
        return 69;
    default:
        return std::nullopt;
    }
}

const char* SkinReadStatusText(SkinReadStatus status) {
    switch (status) {
    case SkinReadStatus::Ok:
        return "ok";
    case SkinReadStatus::NotRead:
        return "no skin read";
    case SkinReadStatus::BadCompression:
        return "compressed stream refused";
    case SkinReadStatus::ShortImage:
        return "skin image ends inside its directory";
    case SkinReadStatus::UnknownVersion:
        return "unknown skin version";
    case SkinReadStatus::BadNamesLength:
        return "negative names length";
    case SkinReadStatus::TooManyEntries:
        return "more than 1001 entries";
    case SkinReadStatus::TooLarge:
        return "larger than a skin may be";
    }
    return "unknown error";
}

std::string AsciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::vector<std::string> SplitNamesText(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        lines.emplace_back(text.substr(at, end - at));
        at = end;
        if (at < text.size() && text[at] == '\r') ++at;
        if (at < text.size() && text[at] == '\n') ++at;
    }
    return lines;
}

bool TSkinReader::Fail(SkinReadStatus status) {
    names_.clear();
    sizes_.clear();
    offsets_.clear();
    image_.clear();
    dataAt_ = 0;
    status_ = status;
    return false;
}

SkinReadStatus TSkinReader::CheckHeader(std::span<const uint8_t> start, ISkinMessages* messages) {
    if (start.size() < kHeaderSize) return SkinReadStatus::ShortImage;
    if (!SkinVersionBlockSize(ReadU32(start, 0))) {
        if (messages) messages->OlderSkin(kOlderSkinMessage);
        return SkinReadStatus::UnknownVersion;
    }
    if (static_cast<int32_t>(ReadU32(start, 4)) < 0) return SkinReadStatus::BadNamesLength;
    return SkinReadStatus::Ok;
}

bool TSkinReader::ReadSkin(std::span<const uint8_t> raw, ISkinMessages* messages) {
    Fail(SkinReadStatus::NotRead);
    if (raw.size() > kMaxSkinFileBytes) return Fail(SkinReadStatus::TooLarge);
    SkinReadStatus early = SkinReadStatus::Ok;
    LzhDecodeLimits limits;
    limits.maxDecodedSize = static_cast<int64_t>(kMaxSkinImageBytes);
    limits.checkAfter = kHeaderSize;
    limits.checkStart = [&](std::span<const uint8_t> start) {
        early = CheckHeader(start, messages);
        return early == SkinReadStatus::Ok;
    };
    switch (TLZH::Decode(raw, image_, limits)) {
    case LzhStatus::Ok:
        break;
    case LzhStatus::Refused:
        return Fail(early);
    case LzhStatus::OverLimit:
        return Fail(SkinReadStatus::TooLarge);
    default:
        return Fail(SkinReadStatus::BadCompression);
    }
    return ReadDirectory(nullptr); // the header was checked, and reported, above
}

bool TSkinReader::ReadImage(std::span<const uint8_t> image, ISkinMessages* messages) {
    Fail(SkinReadStatus::NotRead);
    if (image.size() > kMaxSkinImageBytes) return Fail(SkinReadStatus::TooLarge);
    try {
        image_.assign(image.begin(), image.end());
    } catch (const std::bad_alloc&) {
        return Fail(SkinReadStatus::TooLarge);
    }
    return ReadDirectory(messages);
}

bool TSkinReader::ReadDirectory(ISkinMessages* messages) {
    const std::span<const uint8_t> image(image_);
    if (SkinReadStatus header = CheckHeader(image, messages); header != SkinReadStatus::Ok)
        return Fail(header);
    version_ = ReadU32(image, 0);
    namesLength_ = static_cast<int32_t>(ReadU32(image, 4));
    reserved_[0] = ReadU32(image, 8);
    reserved_[1] = ReadU32(image, 12);

    // Every offset below is checked against the image before it is used.
    const size_t namesAt = kHeaderSize + *SkinVersionBlockSize(version_);
    const size_t namesLength = static_cast<size_t>(namesLength_);
    if (namesAt > image.size() || namesLength > image.size() - namesAt) {
        return Fail(SkinReadStatus::ShortImage);
    }
    const auto* namesBytes = reinterpret_cast<const char*>(image.data() + namesAt);
    std::vector<std::string> names;
    try {
        names = SplitNamesText(AsciiLower(std::string_view(namesBytes, namesLength)));
    } catch (const std::bad_alloc&) {
        return Fail(SkinReadStatus::TooLarge);
    }
    if (names.size() > static_cast<size_t>(kMaxEntries))
        return Fail(SkinReadStatus::TooManyEntries);

    const size_t sizesAt = namesAt + namesLength;
    if (names.size() * 4 > image.size() - sizesAt) return Fail(SkinReadStatus::ShortImage);
    dataAt_ = sizesAt + names.size() * 4;

    sizes_.reserve(names.size());
    offsets_.reserve(names.size());
    int64_t offset = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        sizes_.push_back(static_cast<int32_t>(ReadU32(image, sizesAt + 4 * i)));
        offsets_.push_back(offset);
        offset += sizes_.back();
    }
    names_ = std::move(names);
    status_ = SkinReadStatus::Ok;
    return true;
}

std::optional<size_t> TSkinReader::FindEntry(std::string_view name) const {
    const std::string lower = AsciiLower(name);
    const auto it = std::find(names_.begin(), names_.end(), lower);
    if (it == names_.end()) return std::nullopt;
    return static_cast<size_t>(it - names_.begin());
}

std::optional<std::span<const uint8_t>> TSkinReader::Entry(size_t index) const {
    if (index >= names_.size()) return std::nullopt;
    const int64_t offset = offsets_[index];
    const int64_t size = sizes_[index];
    const std::span<const uint8_t> data = Data();
    const auto available = static_cast<int64_t>(data.size());
    if (size < 0 || offset < 0 || offset > available || size > available - offset) {
        return std::nullopt;
    }
    return data.subspan(static_cast<size_t>(offset), static_cast<size_t>(size));
}

void TSkinReader::ExtractByName(std::string_view name, std::vector<uint8_t>& out) const {
    out.clear();
    const std::optional<size_t> index = FindEntry(name);
    if (!index) return;
    if (const auto bytes = Entry(*index)) out.assign(bytes->begin(), bytes->end());
}

bool TSkinReader::ExtractFirstContaining(std::string_view text, std::vector<uint8_t>& out,
                                         std::string& name) const {
    out.clear();
    for (size_t i = 0; i < names_.size(); ++i) {
        if (names_[i].find(text) == std::string::npos) continue;
        if (const auto bytes = Entry(i)) out.assign(bytes->begin(), bytes->end());
        name = names_[i];
        return true;
    }
    return false;
}

const char* SkinWriteStatusText(SkinWriteStatus status) {
    switch (status) {
    case SkinWriteStatus::Ok:
        return "ok";
    case SkinWriteStatus::UnknownVersion:
        return "unknown skin version";
    case SkinWriteStatus::TooManyEntries:
        return "more than 1001 entries";
    case SkinWriteStatus::BadName:
        return "entry name holds a line break or NUL";
    case SkinWriteStatus::TooLarge:
        return "skin image too large";
    case SkinWriteStatus::OutOfMemory:
        return "out of memory";
    }
    return "unknown error";
}

SkinWriteStatus BuildSkinImage(uint32_t version, std::span<const SkinArchiveEntry> entries,
                               std::vector<uint8_t>& image) {
    image.clear();
    const std::optional<uint32_t> block = SkinVersionBlockSize(version);
    if (!block) return SkinWriteStatus::UnknownVersion;
    if (entries.size() > static_cast<size_t>(TSkinReader::kMaxEntries)) {
        return SkinWriteStatus::TooManyEntries;
    }
    std::string names;
    uint64_t total = TSkinReader::kHeaderSize + *block;
    for (const SkinArchiveEntry& entry : entries) {
        if (entry.name.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos) {
            return SkinWriteStatus::BadName;
        }
        if (entry.data.size() > static_cast<size_t>(INT32_MAX)) return SkinWriteStatus::TooLarge;
        names += entry.name;
        names += "\r\n";
        total += entry.name.size() + 2 + 4 + entry.data.size();
    }
    if (total > static_cast<uint64_t>(INT32_MAX)) return SkinWriteStatus::TooLarge;

    try {
        image.reserve(static_cast<size_t>(total));
        AppendU32(image, version);
        AppendU32(image, static_cast<uint32_t>(names.size()));
        AppendU32(image, 0);
        AppendU32(image, 0);
        image.insert(image.end(), *block, 0);
        image.insert(image.end(), names.begin(), names.end());
        for (const SkinArchiveEntry& entry : entries) {
            AppendU32(image, static_cast<uint32_t>(entry.data.size()));
        }
        for (const SkinArchiveEntry& entry : entries) {
            image.insert(image.end(), entry.data.begin(), entry.data.end());
        }
    } catch (const std::bad_alloc&) {
        image = {};
        return SkinWriteStatus::OutOfMemory;
    }
    return SkinWriteStatus::Ok;
}

SkinWriteStatus BuildSkinFile(uint32_t version, std::span<const SkinArchiveEntry> entries,
                              std::vector<uint8_t>& file) {
    file.clear();
    std::vector<uint8_t> image;
    const SkinWriteStatus status = BuildSkinImage(version, entries, image);
    if (status != SkinWriteStatus::Ok) return status;
    if (TLZH::Encode(image, file) != LzhStatus::Ok) return SkinWriteStatus::OutOfMemory;
    return SkinWriteStatus::Ok;
}

} // namespace skin
