#include "settings/settings_file.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

#define GBK_SONGTI "\xCB\xCE\xCC\xE5" // 宋体

TEST(SettingsFile, WritesTheStartUpValuesAsFourCrLfLines) {
    EXPECT_EQ(FormatSettingsFile({}), "-1\r\n14\r\n" GBK_SONGTI "\r\n-16777208\r\n");
    StoredSettings off{false, {9, "Courier New", 0x00FF0000}}; // pure blue
    EXPECT_EQ(FormatSettingsFile(off), "0\r\n9\r\nCourier New\r\n16711680\r\n");
}

TEST(SettingsFile, WhatIsWrittenReadsBackUnchanged) {
    for (const StoredSettings& s :
         {StoredSettings{}, StoredSettings{false, {9, " Courier New ", 0x00FF0000}},
          StoredSettings{true, {-12, "", 0x80000000u}}}) {
        SettingsReadResult r = ParseSettingsFile(FormatSettingsFile(s));
        EXPECT_FALSE(r.showError);
        EXPECT_EQ(r.trayIconWanted, s.trayIconWanted);
        ASSERT_TRUE(r.font);
        EXPECT_EQ(*r.font, s.font);
    }
}

TEST(SettingsFile, LineEndsInAFontNameAreNotWritten) {
    StoredSettings s{true, {10, "A\r\nB\n", 0}};
    EXPECT_EQ(FormatSettingsFile(s), "-1\r\n10\r\nAB\r\n0\r\n");
}

TEST(SettingsFile, ReadsFilesThatAreWellFormedOrEndEarly) {
    struct Case {
        const char* bytes;
        bool tray;
        ListFontSettings font;
    } cases[] = {
        {"5\r\n14\r\n" GBK_SONGTI "\r\n-16777208\r\n", true, {14, GBK_SONGTI, 0xFF000008}},
        {"0\r\n14\r\nx\r\n0\r\n", false, {14, "x", 0}},
        {" 1\r\n12\r\nx\r\n1\r\n", true, {12, "x", 1}}, // blanks before line 1
        {"+1\n12\nx\n1", true, {12, "x", 1}},           // LF only, no final line end
        {"1\r12\rx\r1\r", true, {12, "x", 1}},          // lone CR ends lines too
        {"1\r\n\r\n12\r\n" GBK_SONGTI "\r\n", true, {12, GBK_SONGTI, 0}}, // empty line 2 skipped
        {"1\r\n  \t 12  trailing words\r\nx\r\n 7 y\r\n", true, {12, "x", 7}},
        {"1\r\n14\r\n  Courier New \t\r\n5\r\n", true, {14, "  Courier New \t", 5}},
        {"1\r\n14\r\n\r\n5\r\n", true, {14, "", 5}}, // an empty name is a name
        {"1\r\n", true, {0, "", 0}},                 // only line 1
        {"0", false, {0, "", 0}},
        {"1\r\n14\r\n", true, {14, "", 0}},
        {"1\r\n-2147483648\r\nx\r\n2147483647\r\n", true, {-2147483648, "x", 0x7FFFFFFF}},
        {"1\r\n14\r\nx\r\n4\r\nmore lines\r\nignored\r\n", true, {14, "x", 4}},
    };
    for (const auto& c : cases) {
        SettingsReadResult r = ParseSettingsFile(c.bytes);
        EXPECT_FALSE(r.showError) << c.bytes;
        EXPECT_EQ(r.trayIconWanted, c.tray) << c.bytes;
        ASSERT_TRUE(r.font) << c.bytes;
        EXPECT_EQ(*r.font, c.font) << c.bytes;
    }
}

TEST(SettingsFile, AnErrorKeepsOnlyWhatWasReadBeforeIt) {
    struct Case {
        const char* bytes;
        std::optional<bool> tray; // line 1 stays read when the error comes later
    } cases[] = {
        {"", std::nullopt},                     // empty file: empty line 1
        {"\r\n14\r\nx\r\n0\r\n", std::nullopt}, // empty line 1
        {"  \r\n14\r\n", std::nullopt},
        {"1 \r\n14\r\nx\r\n0\r\n", std::nullopt}, // blank after the number
        {"yes\r\n", std::nullopt},
        {"$10\r\n", std::nullopt},        // decimal only
        {"2147483648\r\n", std::nullopt}, // beyond 32 bits
        {"-\r\n", std::nullopt},
        {"0\r\n14abc\r\nx\r\n0\r\n", false},
        {"1\r\nbig\r\nx\r\n0\r\n", true},
        {"1\r\n14\r\nx\r\nred\r\n", true},
        {"1\r\n14\r\nx\r\n0x10\r\n", true},
        {"1\r\n14\r\nx\r\n4294967295\r\n", true}, // colours are written signed
    };
    for (const auto& c : cases) {
        SettingsReadResult r = ParseSettingsFile(c.bytes);
        EXPECT_TRUE(r.showError) << c.bytes;
        EXPECT_EQ(r.trayIconWanted, c.tray) << c.bytes;
        EXPECT_FALSE(r.font) << c.bytes;
    }
}

} // namespace
} // namespace qf
