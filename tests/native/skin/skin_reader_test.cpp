#include "skin/data/skin_reader.h"

#include "skin/data/lzh.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skin {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes FromText(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

class RecordedMessages : public ISkinMessages {
  public:
    void OlderSkin(std::string_view message) override { messages.emplace_back(message); }
    std::vector<std::string> messages;
};

// Builds a skin image field by field, independently of the archive writer.
struct ImageBuilder {
    Bytes bytes;
    void U32(uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
    void Text(const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    void Fill(size_t count, uint8_t value) { bytes.insert(bytes.end(), count, value); }
};

Bytes MakeImage(uint32_t version, const std::string& names, const std::vector<int32_t>& sizes,
                const std::string& data, size_t versionBlock = 0) {
    ImageBuilder b;
    b.U32(version);
    b.U32(static_cast<uint32_t>(names.size()));
    b.U32(0);
    b.U32(0);
    b.Fill(versionBlock, 0xEE);
    b.Text(names);
    for (int32_t size : sizes)
        b.U32(static_cast<uint32_t>(size));
    b.Text(data);
    return b.bytes;
}

Bytes Compress(const Bytes& image) {
    Bytes file;
    EXPECT_EQ(TLZH::Encode(image, file), LzhStatus::Ok);
    return file;
}

std::string ExtractText(const TSkinReader& reader, const std::string& name) {
    Bytes out{'?'};
    reader.ExtractByName(name, out);
    return std::string(out.begin(), out.end());
}

TEST(SkinReader, ReadsTheWorkedVersion20000Layout) {
    const std::string names = "skin.ini\r\ntitle.bmp\r\n";
    ASSERT_EQ(names.size(), 21u);
    const Bytes image = MakeImage(20000, names, {5, 3}, "[Ini]BMP");
    ASSERT_EQ(image.size(), 45u + 8u); // data starts at 45

    TSkinReader reader;
    ASSERT_TRUE(reader.ReadSkin(Compress(image)));
    EXPECT_EQ(reader.Version(), 20000u);
    EXPECT_EQ(reader.Names(), (std::vector<std::string>{"skin.ini", "title.bmp"}));
    EXPECT_EQ(ExtractText(reader, "skin.ini"), "[Ini]");
    EXPECT_EQ(ExtractText(reader, "title.bmp"), "BMP");
    EXPECT_EQ(ExtractText(reader, "other.bmp"), "");
}

TEST(SkinReader, SkipsTheVersionBlockOfEachVersion) {
    const struct {
        uint32_t version;
        size_t block;
    } versions[] = {{20000, 0}, {30000, 256}, {40000, 80}, {50000, 48}, {60000, 117}, {70000, 69}};
    for (const auto& v : versions) {
        SCOPED_TRACE(v.version);
        const Bytes image = MakeImage(v.version, "a.ini\r\n", {2}, "ok", v.block);
        TSkinReader reader;
        ASSERT_TRUE(reader.ReadImage(image));
        EXPECT_EQ(ExtractText(reader, "a.ini"), "ok");
    }
    // Version 60000: names at 133, entry data at 133 + L + 4 N.
    const Bytes image = MakeImage(60000, "x\r\n", {1}, "Z", 117);
    EXPECT_EQ(image[133], 'x');
    EXPECT_EQ(image[133 + 3 + 4], 'Z');
}

TEST(SkinReader, RefusesOtherVersionsWithTheOlderSkinMessage) {
    for (uint32_t version : {10000u, 80000u, 20001u}) {
        SCOPED_TRACE(version);
        RecordedMessages messages;
        TSkinReader reader;
        EXPECT_FALSE(
            reader.ReadSkin(Compress(MakeImage(version, "a.ini\r\n", {1}, "x")), &messages));
        EXPECT_EQ(
            messages.messages,
            std::vector<std::string>{"This is Older Skin File\rPlease update to new version !"});
        EXPECT_EQ(reader.Status(), SkinReadStatus::UnknownVersion);
        EXPECT_EQ(reader.EntryCount(), 0u);
    }
}

TEST(SkinReader, SplitsAndLowerCasesTheNamesText) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"Title.BMP\r\nMain.ini\r\n", {"Title.BMP", "Main.ini"}},
        {"a\rb\nc\r\nd", {"a", "b", "c", "d"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {std::string("a\r\nb\0c\r\n", 8), {"a", "b"}},
        {"\r\n", {""}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(SplitNamesText(c.text), c.lines);
    }
    // GBK bytes stay as they are; only A to Z are lowered.
    EXPECT_EQ(AsciiLower("\xC6\xA4\xB7\xF4Skin.BMP"), "\xC6\xA4\xB7\xF4skin.bmp");

    TSkinReader reader;
    ASSERT_TRUE(reader.ReadImage(MakeImage(20000, "Title.BMP\r\nMain.ini\r\n", {2, 3}, "T1ini")));
    EXPECT_EQ(reader.Names(), (std::vector<std::string>{"title.bmp", "main.ini"}));
    EXPECT_EQ(ExtractText(reader, "TITLE.bmp"), "T1");
}

TEST(SkinReader, FirstOccurrenceWinsForBothLookups) {
    TSkinReader reader;
    ASSERT_TRUE(
        reader.ReadImage(MakeImage(20000, "title.bmp\r\nskin.ini.bak\r\nskin.ini\r\ntitle.bmp\r\n",
                                   {1, 3, 4, 2}, "1BAKINI22")));
    EXPECT_EQ(ExtractText(reader, "title.bmp"), "1");

    Bytes out;
    std::string name = "unchanged";
    EXPECT_TRUE(reader.ExtractFirstContaining(".ini", out, name));
    EXPECT_EQ(name, "skin.ini.bak");
    EXPECT_EQ(std::string(out.begin(), out.end()), "BAK");

    // Case-sensitive against the lower-case names; no match leaves the name.
    name = "unchanged";
    EXPECT_FALSE(reader.ExtractFirstContaining(".INI", out, name));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(name, "unchanged");
}

TEST(SkinReader, EmptyAndDamagedEntriesYieldNothing) {
    // Sizes: a zero-size entry, a negative one, then one that runs past the
    // end of the data. Entries before the damage still read.
    TSkinReader reader;
    ASSERT_TRUE(reader.ReadImage(
        MakeImage(20000, "a\r\nempty\r\nneg\r\nb\r\nlong\r\n", {2, 0, -1, 2, 100}, "AABBtail")));
    EXPECT_EQ(ExtractText(reader, "a"), "AA");
    EXPECT_EQ(ExtractText(reader, "empty"), "");
    EXPECT_FALSE(reader.Entry(2).has_value());
    EXPECT_EQ(ExtractText(reader, "neg"), "");
    // The running offset takes the negative size as it stands: b starts at 1.
    EXPECT_EQ(ExtractText(reader, "b"), "AB");
    EXPECT_FALSE(reader.Entry(4).has_value());
    EXPECT_EQ(ExtractText(reader, "long"), "");
}

TEST(SkinReader, RefusesDirectoriesThatDoNotFit) {
    std::string names;
    for (int i = 0; i < TSkinReader::kMaxEntries; ++i) {
        names += std::to_string(i);
        names += ".bmp\r\n";
    }
    const std::vector<int32_t> zeros(TSkinReader::kMaxEntries, 0);
    TSkinReader reader;
    EXPECT_TRUE(reader.ReadImage(MakeImage(20000, names, zeros, "")));
    EXPECT_EQ(reader.EntryCount(), 1001u);
    std::vector<int32_t> oneMore = zeros;
    oneMore.push_back(0);
    EXPECT_FALSE(reader.ReadImage(MakeImage(20000, names + "extra\r\n", oneMore, "")));
    EXPECT_EQ(reader.Status(), SkinReadStatus::TooManyEntries);
    EXPECT_EQ(reader.EntryCount(), 0u);

    const Bytes image = MakeImage(20000, "a\r\nb\r\n", {1, 1}, "xy");
    Bytes negative = MakeImage(20000, "", {}, "");
    negative[4] = negative[5] = negative[6] = negative[7] = 0xFF;
    const struct {
        const char* name;
        Bytes image;
        SkinReadStatus status;
    } cases[] = {
        {"header cut", Bytes(image.begin(), image.begin() + 15), SkinReadStatus::ShortImage},
        {"names cut", Bytes(image.begin(), image.begin() + 20), SkinReadStatus::ShortImage},
        {"sizes cut", Bytes(image.begin(), image.begin() + 25), SkinReadStatus::ShortImage},
        {"version block cut", MakeImage(30000, "", {}, "", 255), SkinReadStatus::ShortImage},
        {"names length negative", negative, SkinReadStatus::BadNamesLength},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(reader.ReadImage(c.image));
        EXPECT_EQ(reader.Status(), c.status);
    }
    EXPECT_FALSE(reader.ReadSkin(Bytes{0xFF, 0xFF, 0xFF, 0x7F, 0}));
    EXPECT_EQ(reader.Status(), SkinReadStatus::BadCompression);
}

TEST(SkinReader, WriterBuildsWhatTheReaderReads) {
    const std::vector<SkinArchiveEntry> entries = {
        {"Skin.ini", FromText("[Form]\r\n")},
        {"a.bmp", Bytes(5000, 0x42)},
        {"empty.bmp", {}},
        {"\xC6\xA4.bmp", {1, 2, 3}},
    };
    for (uint32_t version : {20000u, 60000u}) {
        Bytes file;
        ASSERT_EQ(BuildSkinFile(version, entries, file), SkinWriteStatus::Ok);
        TSkinReader reader;
        ASSERT_TRUE(reader.ReadSkin(file));
        EXPECT_EQ(reader.Version(), version);
        ASSERT_EQ(reader.EntryCount(), entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(reader.Names()[i], AsciiLower(entries[i].name));
            Bytes out;
            reader.ExtractByName(entries[i].name, out);
            EXPECT_EQ(out, entries[i].data);
        }
    }

    Bytes image;
    EXPECT_EQ(BuildSkinImage(10000, entries, image), SkinWriteStatus::UnknownVersion);
    const std::vector<SkinArchiveEntry> badName = {{"a\nb", {}}};
    EXPECT_EQ(BuildSkinImage(20000, badName, image), SkinWriteStatus::BadName);
    const std::vector<SkinArchiveEntry> tooMany(TSkinReader::kMaxEntries + 1,
                                                SkinArchiveEntry{"x", {}});
    EXPECT_EQ(BuildSkinImage(20000, tooMany, image), SkinWriteStatus::TooManyEntries);
}

} // namespace
} // namespace skin
