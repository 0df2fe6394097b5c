// Skins crafted to hurt: repeated sections, extreme numbers, oversize announcements.
// Each is refused or clamped, quickly and within bounded memory.
#include "skin/data/lzh.h"
#include "skin/data/skin_definition.h"
#include "skin/data/skin_limits.h"
#include "skin/data/skin_reader.h"
#include "skin/definition_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace skin {
namespace {

using testing::SkinFixture;
using Bytes = std::vector<std::uint8_t>;

std::string Repeat(const std::string& text, int times) {
    std::string out;
    out.reserve(text.size() * static_cast<size_t>(times));
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

TEST(HostileSkin, RepeatedSectionsReadTheFirstOneAndAreBounded) {
    // A first [Button1] of many keys, then the same header thousands of times: each
    // repeat reads the first section (one lookup per key, not a scan of it).
    std::string ini = "[Button1]\nAction=1\nXcoord=10\n";
    for (int i = 0; i < 3000; ++i) {
        ini += 'k';
        ini += std::to_string(i);
        ini += "=1\n";
    }
    ini += Repeat("[Button1]\nXcoord=99\n", 20000);
    ini += Repeat("[Colour1]\ncolor=255\n", 20000);
    TQuickIni quick;
    quick.LoadFromBytes(ini);
    EXPECT_EQ(quick.ReadInteger("BUTTON1", "xcoord", 0), 10) << "the first section wins";
    EXPECT_EQ(quick.ReadInteger("Button1", "k2999", 0), 1);
    EXPECT_EQ(quick.ReadString("Button1", "missing", "def"), "def");

    TSkinDefinition def;
    SkinFixture(ini).LoadInto(def);
    // The caption buttons of at most kMaxCaptionButtonSections headers, and the three MDI ones.
    ASSERT_EQ(def.captionButtons.size(), kMaxCaptionButtonSections + 3);
    EXPECT_EQ(def.captionButtons[0]->xcoord, 10);
    EXPECT_EQ(def.captionButtons[kMaxCaptionButtonSections - 1]->xcoord, 10);
    EXPECT_EQ(def.sectionColours.size(), kMaxSectionColours);
}

TEST(HostileSkin, NumbersAreClampedWhereTheDefinitionIsLoaded) {
    TSkinDefinition def;
    SkinFixture("[Personality]\nTXTBackleft=2147483647\nTXTBackRight=-2147483648\n"
                "TextRightClip=0x7fffffff\nTextShift=$80000000\nTextAlignment=2\n"
                "LeftTopHeight=2147483647\nLeftFrame=2147483647\n"
                "[Button1]\nAction=1\nXcoord=-2147483648\nYcoord=2147483647\nframe=-2147483648\n"
                "[Buttons]\nLeftWidth=-2147483648\nRadioButtonFrame=2147483647\n"
                "NormalColour=$FFFFFFFF\n")
        .LoadInto(def);
    const int limit = kSkinNumberLimit;
    EXPECT_EQ(def.title.textBackLeft, limit);
    EXPECT_EQ(def.title.textBackRight, -limit);
    EXPECT_EQ(def.title.margins.right, limit);
    EXPECT_EQ(def.title.margins.left, -limit);
    EXPECT_EQ(def.left.margins.top, limit);
    EXPECT_EQ(def.left.frameCount, limit);
    ASSERT_FALSE(def.captionButtons.empty());
    EXPECT_EQ(def.captionButtons[0]->xcoord, -limit);
    EXPECT_EQ(def.captionButtons[0]->ycoord, limit);
    EXPECT_EQ(def.captionButtons[0]->frameCount, -limit);
    EXPECT_EQ(def.buttons.margins.left, -limit);
    EXPECT_EQ(def.buttons.radioFrameCount, limit);
    EXPECT_EQ(def.buttons.normalColour, -1) << "colours are bit patterns, not clamped";
}

TEST(HostileSkin, OversizeFilesAndAnnouncementsAreRefusedBeforeDecoding) {
    TSkinReader reader;
    // A file larger than any skin may be.
    Bytes huge(kMaxSkinFileBytes + 1, 0);
    EXPECT_FALSE(reader.ReadSkin(huge));
    EXPECT_EQ(reader.Status(), SkinReadStatus::TooLarge);

    // A small stream whose body could produce more than a skin may hold: refused before
    // anything is allocated (a body of 1.5 MB could make 72 MB).
    Bytes announcing(4 + 1536 * 1024, 0);
    const uint32_t announced = static_cast<uint32_t>(kMaxSkinImageBytes + 1);
    for (int i = 0; i < 4; ++i)
        announcing[static_cast<size_t>(i)] = static_cast<uint8_t>(announced >> (8 * i));
    Bytes out;
    LzhDecodeLimits limits;
    limits.maxDecodedSize = static_cast<int64_t>(kMaxSkinImageBytes);
    EXPECT_EQ(TLZH::Decode(announcing, out, limits), LzhStatus::OverLimit);
    EXPECT_EQ(out.capacity(), 0u);
    EXPECT_FALSE(reader.ReadSkin(announcing));
    EXPECT_EQ(reader.Status(), SkinReadStatus::TooLarge);

    // A definition text larger than any skin's.
    TSkinDefinition def;
    std::string big = "[Personality]\n";
    big.append(kMaxDefinitionBytes, ';');
    EXPECT_FALSE(LoadSkin(def, SkinFixture(big).SkinFile(), ClassicMetrics()));
    EXPECT_TRUE(def.notReady);
}

TEST(HostileSkin, TheVersionIsCheckedOnTheFirstDecodedBytes) {
    // An image of a version no one knows, followed by megabytes: the check sees the first
    // bytes, the reader stops there, and says so once.
    Bytes image(8 << 20, 'x');
    const std::uint8_t header[16] = {0x39, 0x30}; // version 12345, no names
    std::copy(std::begin(header), std::end(header), image.begin());
    Bytes file;
    ASSERT_EQ(TLZH::Encode(image, file), LzhStatus::Ok);

    size_t seen = 0;
    LzhDecodeLimits limits;
    limits.checkAfter = TSkinReader::kHeaderSize;
    limits.checkStart = [&](std::span<const std::uint8_t> start) {
        seen = start.size();
        return false;
    };
    Bytes out;
    EXPECT_EQ(TLZH::Decode(file, out, limits), LzhStatus::Refused);
    EXPECT_GE(seen, TSkinReader::kHeaderSize);
    EXPECT_LT(seen, TSkinReader::kHeaderSize + TLZH::F) << "checked before the rest was decoded";
    EXPECT_TRUE(out.empty());

    struct Messages : ISkinMessages {
        int count = 0;
        void OlderSkin(std::string_view) override { ++count; }
    } messages;
    TSkinReader reader;
    EXPECT_FALSE(reader.ReadSkin(file, &messages));
    EXPECT_EQ(reader.Status(), SkinReadStatus::UnknownVersion);
    EXPECT_EQ(messages.count, 1);

    // A good stream still decodes whole, the check seeing only its start.
    limits.checkStart = [&](std::span<const std::uint8_t> start) {
        seen = start.size();
        return true;
    };
    EXPECT_EQ(TLZH::Decode(file, out, limits), LzhStatus::Ok);
    EXPECT_EQ(out, image);
    // And one shorter than the check point is checked at its end.
    Bytes tiny;
    ASSERT_EQ(TLZH::Encode(Bytes{1, 2, 3}, tiny), LzhStatus::Ok);
    EXPECT_EQ(TLZH::Decode(tiny, out, limits), LzhStatus::Ok);
    EXPECT_EQ(seen, 3u);
}

} // namespace
} // namespace skin
