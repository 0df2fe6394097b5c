// List files in GBK and in UTF-8: which one a file is, and that every file is
// written back in its own encoding, byte for byte.
#include "app/model/folder_list.h"
#include "app/model/folder_open.h"
#include "app/model/gbk.h"
#include "app/model/list_file.h"
#include "app/model/list_save_plan.h"
#include "app/model/text_encoding.h"
#include "model/gbk_text.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

// 图片 in UTF-8 (E5 9B BE E7 89 87) reads as the GBK text 鍥剧墖: the same bytes.
#define UTF8_TUPIAN "\xE5\x9B\xBE\xE7\x89\x87"

TEST(ListEncoding, DecidedAsNotepadDoes) {
    struct Case {
        std::string bytes;
        TextEncoding encoding;
    } cases[] = {
        {"", TextEncoding::Gbk},
        {"C:\\Windows\r\n", TextEncoding::Gbk}, // ASCII: the same either way
        {"D:\\" GBK_ZILIAO "\\" GBK_ZHAOPIAN "\r\n", TextEncoding::Gbk},
        {"D:\\" UTF8_TUPIAN "\r\n", TextEncoding::Utf8},
        // GBK text whose bytes happen to be valid UTF-8 is taken as UTF-8; it is written
        // back unchanged all the same (see RoundTripsEveryEncodingByteForByte).
        {"\xE5\x9B\xBE\xE7\x89\x87", TextEncoding::Utf8},
        {"\xEF\xBB\xBF", TextEncoding::Utf8WithBom},
        {"\xEF\xBB\xBF" GBK_ZILIAO, TextEncoding::Utf8WithBom}, // the mark decides
        // One bad sequence anywhere makes the whole file GBK.
        {UTF8_TUPIAN "\r\n" GBK_ZILIAO, TextEncoding::Gbk},
        {"\xC0\x80", TextEncoding::Gbk},         // overlong NUL
        {"\xE0\x80\xAF", TextEncoding::Gbk},     // overlong '/'
        {"\xED\xA0\x80", TextEncoding::Gbk},     // a surrogate
        {"\xF4\x90\x80\x80", TextEncoding::Gbk}, // above U+10FFFF
        {"\xF5\x80\x80\x80", TextEncoding::Gbk},
        {"a\xE5\x9B", TextEncoding::Gbk}, // cut short at the end
        {"\xE5\x9B"
         "a",
         TextEncoding::Gbk},                      // a trail byte missing
        {"\x80", TextEncoding::Gbk},              // a lone trail byte
        {"\xF0\x9F\x93\x81", TextEncoding::Utf8}, // a four-byte character (emoji)
        {"\xC2\xA0", TextEncoding::Utf8},         // the smallest two-byte character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(DetectEncoding(c.bytes), c.encoding);
    }
}

TEST(ListEncoding, RoundTripsEveryEncodingByteForByte) {
    const std::string files[] = {
        "C:\\\r\nD:\\" GBK_ZILIAO "\\" GBK_BACKSLASH_TRAIL "\r\n",
        "D:\\" UTF8_TUPIAN "\r\n\r\nE:\\x\r\n",
        "\xEF\xBB\xBF"
        "D:\\" UTF8_TUPIAN "\r\n",
        "\xEF\xBB\xBF",                 // a UTF-8 file with no entries
        "\xE5\x9B\xBE\xE7\x89\x87\r\n", // GBK 鍥剧墖, read as UTF-8
    };
    for (const auto& bytes : files) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        ParsedListFile parsed = ParseListFile(bytes, 3001);
        EXPECT_EQ(FormatListFile(parsed.lines, parsed.encoding), bytes);
    }
    ParsedListFile withBom = ParseListFile("\xEF\xBB\xBF"
                                           "a\nb",
                                           3001);
    EXPECT_EQ(withBom.lines, (std::vector<std::string>{"a", "b"}));

    // A first line "\r" + U+FEFF: its text begins with the mark's bytes, and the saved file
    // gets a mark of its own so that the text reads back whole (found by fuzzing).
    ParsedListFile feff = ParseListFile("\r\xEF\xBB\xBFx\n", 3001);
    ASSERT_EQ(feff.encoding, TextEncoding::Utf8);
    const std::string saved = FormatListFile(feff.lines, feff.encoding);
    EXPECT_EQ(ParseListFile(saved, 3001).lines, feff.lines);
}

TEST(ListEncoding, MirrorCaptionsAndSpecialNamesFollowTheEncoding) {
    // In UTF-8 a byte of 0x81..0xFE is no GBK lead byte: the backslash after 片
    // (E7 89 87) separates, where a GBK reading pairs 87 with it as one character.
    EXPECT_EQ(MirrorCaption("D:\\\xE7\x89\x87\\x", TextEncoding::Utf8), "x");
    EXPECT_EQ(MirrorCaption("D:\\\xE7\x89\x87\\x", TextEncoding::Gbk), "\xE7\x89\x87\\x");
    EXPECT_EQ(MirrorCaption("D:\\x\\" UTF8_TUPIAN, TextEncoding::Utf8), UTF8_TUPIAN);

    EXPECT_EQ(ClassifyEntry("我的电脑", TextEncoding::Utf8).kind, OpenTarget::Computer);
    EXPECT_EQ(ClassifyEntry("计算机", TextEncoding::Utf8WithBom).kind, OpenTarget::Computer);
    EXPECT_EQ(ClassifyEntry("我的电脑", TextEncoding::Gbk).kind, OpenTarget::Path);
    EXPECT_EQ(ClassifyEntry(GBK_WODEDIANNAO, TextEncoding::Utf8).kind, OpenTarget::Path);
    for (int i = 0; i < int(SpecialFolder::Count); ++i) {
        auto name = SpecialFolderName(SpecialFolder(i), TextEncoding::Utf8);
        EXPECT_TRUE(IsValidUtf8(name));
        EXPECT_EQ(ClassifyEntry(name, TextEncoding::Utf8).special, SpecialFolder(i));
    }
    EXPECT_EQ(ComputerName(true, TextEncoding::Gbk), GBK_WODEDIANNAO);
}

TEST(FolderList, ReadAgainKeepsTheMarksOfTextsStillThere) {
    FolderList list;
    list.Load({"a", "b", "a", "c"}, TextEncoding::Gbk);
    list.SetChecked(0, true);
    list.SetChecked(3, true);
    // An outside edit inserted "new" and removed "b"; one "a" of two was checked.
    list.Load({"new", "a", "a", "c"}, TextEncoding::Utf8, true);
    std::vector<bool> checks;
    for (const auto& e : list.Entries())
        checks.push_back(e.checked);
    EXPECT_EQ(checks, (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(list.Encoding(), TextEncoding::Utf8);

    // Written in another encoding: the marks stay where they are.
    list.Reencode({"N", "A", "A", "C"}, TextEncoding::Utf8WithBom);
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"N", "A", "A", "C"}));
    EXPECT_TRUE(list.At(1).checked);
    EXPECT_EQ(list.Encoding(), TextEncoding::Utf8WithBom);
    list.Clear(); // keeps the encoding for the entries that come next
    EXPECT_EQ(list.Encoding(), TextEncoding::Utf8WithBom);
}

TEST(ListSavePlan, NothingMadeOnEitherSideIsLost) {
    using A = ListSaveAction;
    using O = SaveOccasion;
    struct Case {
        bool fileChanged, listChanged;
        O occasion;
        A action;
    } cases[] = {
        {false, false, O::Close, A::Write},
        {false, true, O::SessionEnd, A::Write},
        {true, false, O::Command, A::KeepFile},
        {true, false, O::SessionEnd, A::KeepFile},
        {true, true, O::Command, A::Ask},
        {true, true, O::Close, A::Ask},
        {true, true, O::SessionEnd, A::WriteSideFile},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlanListSave(c.fileChanged, c.listChanged, c.occasion), c.action)
            << c.fileChanged << c.listChanged << int(c.occasion);
}

} // namespace
} // namespace qf
