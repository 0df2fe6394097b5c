// The program's default skin loads completely, and damaged copies of it never crash
// the loading.
#include "skin/data/bmp_decode.h"
#include "skin/data/skin_definition.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace skin {
namespace {

#ifdef QF_DEFAULT_SKIN_FILE

std::vector<std::uint8_t> DefaultSkinBytes() {
    std::ifstream in(QF_DEFAULT_SKIN_FILE, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(DefaultSkinTest, EverySectionIsPresent) {
    const std::vector<std::uint8_t> bytes = DefaultSkinBytes();
    ASSERT_FALSE(bytes.empty()) << QF_DEFAULT_SKIN_FILE;
    TSkinDefinition def;
    ASSERT_TRUE(LoadSkin(def, bytes, ClassicMetrics()));
    EXPECT_FALSE(def.notReady);
    EXPECT_FALSE(def.skinName.empty());

    // Every object is there with an image whose frames divide it evenly.
    const std::set<std::string> expected = {
        "Left",
        "Right",
        "Top",
        "Bottom",
        "Title",
        "Buttons",
        "Personality",
        "Progress",
        "Progress.Chunk",
        "GroupBoxEdge",
        "GroupBox",
        "Tabs",
        "StatusBarEdges",
        "Tab.Pane",
        "ToolBars",
        "ComboButton",
        "SunkEdge",
        "ExtraImages",
        "Headerbar",
        "MenuItem",
        "MenuBackground",
        "Scrollbar",
        "HorzScroll",
        "VertScroll",
        "HorzScrollThumb",
        "VertScrollThumb",
        "Trackbar.ThumbHorz",
        "Trackbar.ThumbVert",
        "Trackbar.ThumbLeft",
        "Trackbar.ThumbRight",
        "Trackbar.ThumbUp",
        "Trackbar.ThumbDown",
        "UpDown.Horz",
        "UpDown.Vert",
        "Track",
        "TRACKVERT",
        "ComboxArrow",
        "Toolbar",
    };
    std::set<std::string> found;
    for (const TDataSkinObject* object : def.Objects()) {
        found.insert(object->name);
        ASSERT_FALSE(object->bitmap.IsEmpty()) << object->name;
        ASSERT_GE(object->frameCount, 1) << object->name;
        const bool stacked = object == &def.top || object == &def.bottom;
        const int extent = stacked ? object->bitmap.Height() : object->bitmap.Width();
        EXPECT_EQ(extent % object->frameCount, 0) << object->name;
    }
    EXPECT_EQ(found, expected);

    // Second images, check boxes and radio buttons.
    EXPECT_FALSE(def.tabs->bitmap2.IsEmpty());
    EXPECT_FALSE(def.upDownHorz->bitmap2.IsEmpty());
    EXPECT_FALSE(def.upDownVert->bitmap2.IsEmpty());
    EXPECT_EQ(def.comboButton->style, 2);
    EXPECT_EQ(def.buttons.checkBitmap.Width() % def.buttons.checkFrameCount, 0);
    EXPECT_EQ(def.buttons.radioBitmap.Width() % def.buttons.radioFrameCount, 0);
    EXPECT_FALSE(def.buttons.checkBitmap.IsEmpty());
    EXPECT_FALSE(def.buttons.radioBitmap.IsEmpty());

    // Border pieces cut magenta out of the window's shape.
    for (const TDataSkinBorder* piece : {&def.left, &def.right, &def.top, &def.bottom})
        EXPECT_EQ(piece->trans, 1) << piece->name;
    EXPECT_EQ(def.left.bitmap.At(0, 0), kMagentaPixel);

    // Caption buttons: icon, close, maximise and restore, minimise, help, the MDI three.
    std::multiset<int> actions;
    for (const auto& button : def.captionButtons) {
        actions.insert(button->action);
        EXPECT_FALSE(button->bitmap.IsEmpty()) << button->name;
        EXPECT_EQ(button->bitmap.Width() % button->frameCount, 0) << button->name;
    }
    EXPECT_EQ(actions, (std::multiset<int>{0, 1, 1, 2, 3, 4, 7, 8, 9}));

    // All sixteen colour keys are the skin's own.
    for (int i = 0; i < kSkinColourCount; ++i)
        EXPECT_EQ(def.colourDefined[static_cast<size_t>(i)],
                  std::string(SkinColourKey(i)).empty() ? 0 : 1)
            << i;
}

TEST(DefaultSkinTest, DamagedCopiesAreRefusedWithoutCrashing) {
    const std::vector<std::uint8_t> original = DefaultSkinBytes();
    ASSERT_GT(original.size(), 100u);
    // Truncations and byte changes spread over the file, the same on every run.
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    int loaded = 0;
    for (int round = 0; round < 120; ++round) {
        std::vector<std::uint8_t> bytes = original;
        if (round % 4 == 0) {
            bytes.resize(next() % bytes.size());
        } else {
            for (int n = 0; n < 1 + round % 5; ++n)
                bytes[next() % bytes.size()] ^= next() & 0xFF;
        }
        TSkinDefinition def;
        try {
            if (LoadSkin(def, bytes, ClassicMetrics())) ++loaded;
        } catch (const BmpDecodeError&) {
            EXPECT_TRUE(def.notReady);
        }
    }
    SUCCEED() << loaded << " damaged copies still loaded";
}

#else

TEST(DefaultSkinTest, EverySectionIsPresent) {
    GTEST_SKIP() << "the build does not pack the default skin into this tree";
}

#endif

} // namespace
} // namespace skin
