// The definition reader: line cutting, trimming, sections, keys and integers.
#include "skin/data/colour_text.h"
#include "skin/data/quick_ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skin {
namespace {

TQuickIni Ini(std::string_view text) {
    TQuickIni ini;
    ini.LoadFromBytes(text);
    return ini;
}

TEST(QuickIniTest, CutsTrimsAndDropsLines) {
    // CR, LF and CR LF end lines, LF CR is two breaks, blanks and control
    // characters are trimmed, empty and ";" lines dropped, NUL ends the text.
    std::string text = "  [A]\t\r\n;comment\r\n\x01 k = v \x7f\n\r\rx=1\rlast=2";
    text += '\0';
    text += "\n[B]\nk=hidden";
    TQuickIni ini = Ini(text);
    std::vector<std::string> expected = {"[A]", "k = v \x7f", "x=1", "last=2"};
    EXPECT_EQ(ini.Lines(), expected);
    EXPECT_EQ(ini.ReadString("A", "k", "d"), "v \x7f");
    EXPECT_EQ(ini.SectionIndex("B"), -1);
    EXPECT_EQ(ini.ReadString("a", "LAST", ""), "2");
}

TEST(QuickIniTest, SectionsAndKeys) {
    TQuickIni ini = Ini("top=0\n"
                        "[Personality]\n"
                        "LeftTopHeight = 7\n"
                        "Empty=\n"
                        "Empty=late\n"
                        "novalue\n"
                        "Path = a=b \n"
                        "[ Spaced ]\n"
                        "k=inner\n"
                        "[] \n"
                        "[personality]\n"
                        "Other=second\n"
                        "[X] ; y\n"
                        "[Last]\n"
                        "Casing=MiXeD\n");
    EXPECT_EQ(ini.SectionIndex("PERSONALITY"), 1);
    EXPECT_EQ(ini.SectionIndex("missing"), -1);
    EXPECT_EQ(ini.ReadString("Personality", "lefttopheight", ""), "7");
    // An empty value ends the search and keeps the default.
    EXPECT_EQ(ini.ReadString("Personality", "empty", "dflt"), "dflt");
    // Everything after the first "=" is the value.
    EXPECT_EQ(ini.ReadString("Personality", "path", ""), "a=b");
    // Only the first of two sections with one name is searched.
    EXPECT_EQ(ini.ReadString("PERSONALITY", "Other", "none"), "none");
    // The header is stored trimmed but its name keeps the inner spaces.
    EXPECT_EQ(ini.ReadString(" Spaced ", "k", ""), "inner");
    EXPECT_EQ(ini.ReadString("Spaced", "k", "no"), "no");
    // Keys before the first header belong to no section; no inline comments.
    EXPECT_EQ(ini.ReadString("X", "k", "d"), "d");
    EXPECT_EQ(ini.SectionIndex("X"), -1);
    EXPECT_EQ(ini.ReadString("Last", "casing", ""), "MiXeD");
    EXPECT_TRUE(ini.HasValue("last", "CASING"));
    EXPECT_FALSE(ini.HasValue("Personality", "Empty"));

    std::vector<std::string> names = {"Personality", "Spaced", "", "personality", "Last"};
    EXPECT_EQ(ini.ReadSectionNames(), names);
}

TEST(QuickIniTest, IntegerTexts) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"16", 16},
        {"+16", 16},
        {"-16", -16},
        {"0x10", 16},
        {"0X10", 16},
        {"$10", 16},
        {"$ff", 255},
        {"$FFFFFFFF", -1},
        {"0xFF000008", static_cast<std::int32_t>(0xFF000008u)},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"007", 7},
        // Everything below gives the default.
        {"2147483648", 99},
        {"-2147483649", 99},
        {"99999999999999999999", 99},
        {"$123456789", 99},
        {"$", 99},
        {"0x", 99},
        {"$-1", 99},
        {"0x+1", 99},
        {"abc", 99},
        {"5 ; x", 99},
        {"1.5", 99},
        {"-", 99},
        {"", 99},
    };
    for (const Case& c : cases) {
        TQuickIni ini = Ini(std::string("[S]\nk=") + c.text + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "k", 99), c.expected) << c.text;
    }
}

TEST(ColourTextTest, Components) {
    struct Case {
        const char* text;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {"255,128,0", 0x0080FF},
        {"255 128 0", 0x0080FF},
        {" 1, 2, 3 ", 0x030201},
        {"255 128", 0x0000FF},     // a final run counts only as the third part
        {"10,20,30,40", 0x1E140A}, // runs after the third are ignored
        {"10,20,30;", 0x1E140A},
        {"256,257,258", 0x020100},       // low 8 bits of each part
        {"99999999999,1,2,3", 0x030201}, // too large for 32 bits: skipped
        {"1,99999999999,2", 0x000001},
        {"-5,6,7", 0x070605},
        {"abc", 0},
        {"7", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseColourText(c.text, 0xABCDEF), c.expected) << c.text;
    EXPECT_EQ(ParseColourText("", 0xFF000008), 0xFF000008u);
    EXPECT_EQ(ParseColourText(" \t", 0xFF000008), 0xFF000008u);
}

} // namespace
} // namespace skin
