// Caption buttons: which sections count, how they are read, and the MDI buttons.
#include "tests/native/skin/definition_fixture.h"

namespace skin {
namespace {

using testing::Coords;
using testing::SkinFixture;
using testing::Solid;

std::vector<std::string> Names(const TSkinDefinition& def) {
    std::vector<std::string> names;
    for (const auto& b : def.captionButtons)
        names.push_back(b->name);
    return names;
}

TEST(CaptionButtonsTest, SectionSelection) {
    TSkinDefinition def;
    SkinFixture(R"([BUTTON]
Action=0
[Buttons]
[Button.Radio]
[button.checkbox]
[Button1]
[button.close]
[ButtonX]
Action=-1
[ButtonY]
Action=-1
Visibility=0
[ButtonZ]
Action=-1
Visibility=3
[MyButton]
[Button1]
Action=5
)")
        .LoadInto(def);

    // A repeated header counts each time and reads the first section of its name.
    const std::vector<std::string> expected = {"BUTTON1",     "BUTTON.CLOSE", "BUTTONY", "BUTTON1",
                                               "MDIMINIMIZE", "MDIRESTORE",   "MDICLOSE"};
    EXPECT_EQ(Names(def), expected);
    EXPECT_EQ(def.captionButtons[3]->action, 0);
    // Action -1 with Visibility 0 is kept, and its Visibility1 defaults to -1.
    EXPECT_EQ(def.captionButtons[2]->visibility, 0);
    EXPECT_EQ(def.captionButtons[2]->visibility1, -1);
    EXPECT_EQ(def.captionButtons[0]->visibility1, 0);
}

TEST(CaptionButtonsTest, FieldsAndFrames) {
    TSkinDefinition def;
    SkinFixture(R"([Button.A]
Action=2
Align=1
Xcoord=40
Ycoord=5
Visibility=8
Visibility1=6
CombineOp=3
ButtonImage=narrow.bmp
[Button.B]
ButtonImage=wide.bmp
[Button.C]
Action=-1
Visibility=0
ButtonImage=narrow.bmp
[Button.D]
[Button.E]
ButtonImage=narrow.bmp
frame=4
[Button.Icon]
Action=3
ButtonImage=narrow.bmp
[Button.Menu]
Action=11
Frame=2
ButtonImage=narrow.bmp
[Button.Ratio]
ButtonImage=edge.bmp
)")
        .Image("narrow.bmp", Solid(60, 20))
        .Image("wide.bmp", Solid(150, 20))
        .Image("edge.bmp", Solid(76, 20))
        .LoadInto(def);

    ASSERT_EQ(def.captionButtons.size(), 8u + 3u);
    const TDataSkinSysButton& a = *def.captionButtons[0];
    EXPECT_EQ(a.action, 2);
    EXPECT_EQ(a.align, 1);
    EXPECT_EQ(a.xcoord, 40);
    EXPECT_EQ(a.ycoord, 5);
    EXPECT_EQ(a.visibility, 8);
    EXPECT_EQ(a.visibility1, 6);
    EXPECT_EQ(a.combineOp, 3);
    EXPECT_EQ(def.captionButtons[1]->combineOp, -1);

    struct Case {
        int index;
        int frames;
        bool hasImage;
    };
    const Case cases[] = {
        {0, 3, true},  // 60 x 20: ratio 3
        {1, 6, true},  // 150 x 20: ratio 7.5
        {2, 6, true},  // negative action
        {3, 6, false}, // no image
        {4, 4, true},  // frame key given
        {5, 3, false}, // icon button: image dropped once the count is decided
        {6, 2, true},  // an icon button with a frame key keeps its image
        {7, 3, true},  // 76 x 20: ratio exactly 3.8
    };
    for (const Case& c : cases) {
        const TDataSkinSysButton& b = *def.captionButtons[static_cast<size_t>(c.index)];
        EXPECT_EQ(b.frameCount, c.frames) << b.name;
        EXPECT_EQ(!b.bitmap.IsEmpty(), c.hasImage) << b.name;
    }
}

TEST(CaptionButtonsTest, HelpButtonTakesMaximiseCoordinates) {
    TSkinDefinition def;
    SkinFixture(R"([Button.Help1]
Action=4
Xcoord=1
Ycoord=1
[Button.Restore]
Action=1
Visibility=1
Xcoord=10
Ycoord=11
[Button.Max]
Action=1
Visibility=2
Xcoord=20
Ycoord=21
[Button.Help2]
Action=4
Xcoord=2
[Button.Max2]
Action=1
Visibility=2
Xcoord=30
Ycoord=31
[Button.Help3]
Action=4
)")
        .LoadInto(def);

    auto at = [&](size_t i) {
        return std::pair{def.captionButtons[i]->xcoord, def.captionButtons[i]->ycoord};
    };
    EXPECT_EQ(at(0), std::pair(0, 0)); // nothing remembered yet
    EXPECT_EQ(at(1), std::pair(10, 11));
    EXPECT_EQ(at(3), std::pair(20, 21));
    EXPECT_EQ(at(5), std::pair(30, 31)); // the last one remembered, in file order
}

TEST(CaptionButtonsTest, MdiButtons) {
    TSkinDefinition def;
    // a = 100 / 12 = 8: three buttons of four 8-pixel frames.
    SkinFixture("[MDICONTROLS]\nImage=mdi.bmp\n").Image("mdi.bmp", Coords(100, 9)).LoadInto(def);
    ASSERT_EQ(def.captionButtons.size(), 3u);
    const int actions[] = {7, 8, 9};
    for (int i = 0; i < 3; ++i) {
        const TDataSkinSysButton& b = *def.captionButtons[static_cast<size_t>(i)];
        EXPECT_EQ(b.action, actions[i]);
        EXPECT_EQ(b.align, 100);
        EXPECT_EQ(b.visibility, 100);
        EXPECT_EQ(b.visibility1, 100);
        EXPECT_EQ(b.frameCount, 4);
        EXPECT_EQ(b.xcoord, 12 * (3 - i));
        EXPECT_EQ(b.bitmap, Coords(100, 9).Copy(Rect{32 * i, 0, 32 * i + 32, 9}));
    }

    // An image narrower than 12 pixels gives empty bitmaps.
    TSkinDefinition narrow;
    SkinFixture("[MDICONTROLS]\nImage=mdi.bmp\n").Image("mdi.bmp", Solid(11, 9)).LoadInto(narrow);
    ASSERT_EQ(narrow.captionButtons.size(), 3u);
    for (const auto& b : narrow.captionButtons) {
        EXPECT_TRUE(b->bitmap.IsEmpty());
        EXPECT_EQ(b->xcoord, 0);
    }
}

} // namespace
} // namespace skin
