#include "app/model/folder_list.h"
#include "app/model/gbk.h"
#include "app/model/list_file.h"
#include "model/gbk_text.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

TEST(ListFile, ReadsLineEndsAsSpecified) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"C:\\\r\nD:\\" GBK_ZILIAO "\\" GBK_ZHAOPIAN "\r\n\r\n",
         {"C:\\", "D:\\" GBK_ZILIAO "\\" GBK_ZHAOPIAN, ""}},
        {"a\nb\n", {"a", "b"}},     // LF alone
        {"a\nb", {"a", "b"}},       // no final line end
        {"a\rb\r\n", {"ab"}},       // a lone CR is dropped, not a line end
        {"\n\n", {"", ""}},         // empty entries are kept
        {" x \t\r\n", {" x \t"}},   // nothing trimmed
        {"\xEF\xBB\xBFx\n", {"x"}}, // a UTF-8 byte-order mark is no part of the text
    };
    for (const auto& c : cases) {
        auto parsed = ParseListFile(c.bytes, 3001);
        EXPECT_EQ(parsed.lines, c.lines) << c.bytes;
        EXPECT_FALSE(parsed.truncated);
    }
}

TEST(ListFile, KeepsAtMostTheLineLimit) {
    auto lines = [](int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += std::to_string(i) + "\r\n";
        return s;
    };
    auto whole = ParseListFile(lines(3001), 3001);
    EXPECT_EQ(whole.lines.size(), 3001u);
    EXPECT_FALSE(whole.truncated);

    auto cut = ParseListFile(lines(3002), 3001);
    EXPECT_EQ(cut.lines.size(), 3001u);
    EXPECT_EQ(cut.lines.back(), "3000");
    EXPECT_TRUE(cut.truncated);
}

TEST(ListFile, WritesCrLfAndRoundTripsBytes) {
    std::vector<std::string> texts = {"C:\\", "", "D:\\" GBK_BACKSLASH_TRAIL "\\x", "\xFF\x80"};
    std::string bytes = FormatListFile(texts);
    EXPECT_EQ(bytes, "C:\\\r\n\r\nD:\\" GBK_BACKSLASH_TRAIL "\\x\r\n\xFF\x80\r\n");
    EXPECT_EQ(ParseListFile(bytes, 3001).lines, texts);
    EXPECT_EQ(FormatListFile({}), "");
}

TEST(MirrorCaption, TakesTheLastPathElement) {
    struct Case {
        const char* text;
        const char* caption;
    } cases[] = {
        {"D:\\" GBK_ZILIAO "\\" GBK_ZHAOPIAN, GBK_ZHAOPIAN},
        {"C:\\", "C:\\"},                   // empty element: whole text
        {GBK_WODEDIANNAO, GBK_WODEDIANNAO}, // no separator: whole text
        {"", ""},
        {"C:abc", "abc"},                                     // a colon separates too
        {"D:\\a\\" GBK_BACKSLASH_TRAIL, GBK_BACKSLASH_TRAIL}, // trail byte 0x5C is no separator
        {"D:\\" GBK_BACKSLASH_TRAIL "x", GBK_BACKSLASH_TRAIL "x"},
        {"\\\\server\\share", "share"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MirrorCaption(c.text), c.caption) << c.text;
}

TEST(CutGbk, NeverSplitsACharacter) {
    EXPECT_EQ(CutGbk(GBK_ZILIAO GBK_ZHAOPIAN, 4), GBK_ZILIAO);
    EXPECT_EQ(CutGbk(GBK_ZILIAO GBK_ZHAOPIAN, 5), GBK_ZILIAO);
    EXPECT_EQ(CutGbk("ab" GBK_ZILIAO, 3), "ab");
    EXPECT_EQ(CutGbk("abc", 40), "abc");
    EXPECT_EQ(CutGbk("a\xB3", 40), "a"); // a lone lead byte at the end is left out
}

struct RecordingObserver : FolderListObserver {
    std::vector<std::string> events;
    void OnListReset(MirrorCaptions c) override {
        events.push_back("reset" + std::to_string(int(c)));
    }
    void OnEntryInserted(size_t i) override { events.push_back("ins" + std::to_string(i)); }
    void OnEntryRemoved(size_t i) override { events.push_back("rm" + std::to_string(i)); }
    void OnEntryTextChanged(size_t i) override { events.push_back("txt" + std::to_string(i)); }
    void OnEntryCheckChanged(size_t i) override { events.push_back("chk" + std::to_string(i)); }
};

TEST(FolderList, NotifiesEveryChangeOnce) {
    FolderList list;
    RecordingObserver obs;
    list.SetObserver(&obs);
    list.Assign({"a", "b"});
    list.Append("c");
    list.SetChecked(1, true);
    list.SetChecked(1, true); // no change, no event
    list.SetText(0, "A");
    list.Remove(1);
    list.Remove(7); // out of range: ignored
    list.Clear();
    EXPECT_EQ(obs.events,
              (std::vector<std::string>{"reset0", "ins2", "chk1", "txt0", "rm1", "reset0"}));
}

TEST(FolderList, NewEntriesAreUnchecked) {
    FolderList list;
    list.Assign({"a", "b"});
    list.SetChecked(0, true);
    list.Assign({"a", "b"});
    list.Append("c");
    for (const auto& e : list.Entries())
        EXPECT_FALSE(e.checked);
}

} // namespace
} // namespace qf
