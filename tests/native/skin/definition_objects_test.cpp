// Reading the skin objects from small definitions.
#include "tests/native/skin/definition_fixture.h"

#include "skin/data/skin_bitmap_loader.h"

namespace skin {
namespace {

using testing::Coords;
using testing::SkinFixture;
using testing::Solid;

TEST(DefinitionObjectsTest, BorderPieces) {
    TSkinDefinition def;
    SkinFixture(R"([Personality]
Left=left.bmp
LeftTopHeight=30
LeftBotHeight=4
LeftFrame=2
LeftStretch=5
LeftTrans=0
Top=Frames\top.bmp
TopTopHeight=9
TopBotHeight=7
TopFrame=0
Right=right.BMP
)")
        .Image("left.bmp", Solid(8, 40))
        .Image("top.bmp", Solid(20, 60))
        .Image("right.bmp", Solid(8, 40))
        .LoadInto(def);

    EXPECT_EQ(def.left.margins, (Margins{0, 30, 0, 4}));
    EXPECT_EQ(def.left.frameCount, 2);
    EXPECT_EQ(def.left.tile, 1); // Stretch above 1 is stored as 1
    EXPECT_EQ(def.left.trans, 0);
    EXPECT_EQ(def.left.bitmap.Width(), 8);
    // Top and Bottom are cut left to right; the folder part of the value is ignored.
    EXPECT_EQ(def.top.margins, (Margins{9, 0, 7, 0}));
    EXPECT_EQ(def.top.bitmap.Height(), 60);
    // A frame count below 1 would divide the piece's size by zero: one frame.
    EXPECT_EQ(def.top.frameCount, 1);
    // Defaults: Frame 1, Stretch 1, Trans 1; ".BMP" is not a bitmap name.
    EXPECT_EQ(def.right.frameCount, 1);
    EXPECT_EQ(def.right.tile, 1);
    EXPECT_EQ(def.right.trans, 1);
    EXPECT_TRUE(def.right.bitmap.IsEmpty());
    EXPECT_TRUE(def.bottom.bitmap.IsEmpty());
    EXPECT_EQ(def.bottom.name, "Bottom");
}

TEST(DefinitionObjectsTest, PlainObjectKeys) {
    TSkinDefinition def;
    SkinFixture(R"([Colours]
ButtonText=1,2,3
[MenuItem]
Image=item.bmp
Style=3
LeftWidth=1
TopHeight=2
RightWidth=3
BottomHeight=4
Frame=9
Trans=1
Tile=2
NormalColour=$FF
MouseOverColour=0x10
NormalColour2=7,8,9
[Scrollbar]
Image=missing.bmp
Tile=1
[HorzScroll]
Image=
)")
        .Image("item.bmp", Solid(50, 20))
        .LoadInto(def);

    ASSERT_TRUE(def.menuItem);
    const TDataSkinObject& item = *def.menuItem;
    EXPECT_EQ(item.name, "MenuItem");
    EXPECT_EQ(item.style, 3);
    EXPECT_EQ(item.margins, (Margins{1, 2, 3, 4}));
    EXPECT_EQ(item.trans, 1);
    EXPECT_EQ(item.tile, 0);       // above 1 is stored as 0
    EXPECT_EQ(item.frameCount, 5); // fixed by the loader whatever Frame says
    EXPECT_EQ(item.normalColour, 255);
    EXPECT_EQ(item.mouseOverColour, 16);
    EXPECT_EQ(item.pressedColour, -1);
    EXPECT_EQ(item.normalColour2, MakeColour(7, 8, 9));
    EXPECT_EQ(item.pressedColour2, MakeColour(1, 2, 3)); // the ButtonText entry
    // A named image that the archive lacks gives an object with an empty bitmap; an
    // empty Image value gives no object.
    ASSERT_TRUE(def.scrollbar);
    EXPECT_TRUE(def.scrollbar->bitmap.IsEmpty());
    EXPECT_EQ(def.scrollbar->tile, 1);
    EXPECT_FALSE(def.horzScroll);
    EXPECT_FALSE(def.vertScroll);
}

TEST(DefinitionObjectsTest, FrameCountsAfterLoading) {
    // Every object with Frame=7 in its section: the loader decides the count.
    const char* sections[] = {
        "Progress.Chunk",     "GroupBoxEdge", "GroupBox",        "Tabs",
        "StatusBarEdges",     "Tab.Pane",     "ToolBars",        "ExtraImages",
        "Headerbar",          "MenuItem",     "MenuBackground",  "Scrollbar",
        "HorzScroll",         "VertScroll",   "HorzScrollThumb", "Trackbar.ThumbHorz",
        "Trackbar.ThumbDown", "UpDown.Horz",  "UpDown.Vert",     "Track",
        "TRACKVERT",          "SunkEdge",     "VertScrollThumb",
    };
    std::string ini = "[Personality]\nmenuBar=a.bmp\n[Progress]\nBitmap=a.bmp\nStyle=1\n";
    for (const char* s : sections)
        ini += std::string("[") + s + "]\nImage=a.bmp\nFrame=7\n";
    ini += "FrameCount=2\n"; // into the last section, VertScrollThumb
    TSkinDefinition def;
    SkinFixture(ini).Image("a.bmp", Solid(40, 20)).LoadInto(def);

    struct Case {
        const TDataSkinObject* object;
        int frames;
    };
    const Case cases[] = {
        {&def.title, 2},
        {&def.buttons, 5},
        {def.menuBar.get(), 2},
        {def.progress.get(), 1}, // Style non-zero
        {def.progressChunk.get(), 7},
        {def.groupBoxEdge.get(), 2},
        {def.groupBox.get(), 1},
        {def.tabs.get(), 5},
        {def.statusBarEdges.get(), 3},
        {def.tabPane.get(), 1},
        {def.toolBars.get(), 5},
        {def.sunkEdge.get(), 4},
        {def.extraImages.get(), 5},
        {def.headerbar.get(), 7},
        {def.menuItem.get(), 5},
        {def.menuBackground.get(), 1},
        {def.scrollbar.get(), 23},
        {def.horzScroll.get(), 4},
        {def.vertScroll.get(), 4},
        {def.horzScrollThumb.get(), 3}, // FrameCount's default
        {def.vertScrollThumb.get(), 2},
        {def.thumbHorz.get(), 5},
        {def.thumbDown.get(), 5},
        {def.upDownHorz.get(), 8},
        {def.upDownVert.get(), 8},
        {def.track.get(), 7},
        {def.trackVert.get(), 7},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.object, nullptr) << c.frames;
        EXPECT_EQ(c.object->frameCount, c.frames) << c.object->name;
    }
}

TEST(DefinitionObjectsTest, SpecialReaders) {
    TSkinDefinition def;
    SkinFixture(R"([Progress]
Bitmap=p.bmp
Tile=5
[Progress.Chunk]
Image=p.bmp
[Headerbar]
Image=p.bmp
Frame=0
[Tab.Pane]
Image=p.bmp
LeftWidth=6
TopHeight=2
RightWidth=9
BottomHeight=4
[Tabs]
Image=p.bmp
Border=b.bmp
Frame=3
[UpDown.Vert]
Image=p.bmp
GlyphImage=b.bmp
[GroupBox]
Image=p.bmp
BackgroundAlignment=2
BackgroundLeftShift=-3
BackgroundRightShift=4
[Personality]
menuBar=p.bmp
TileMenu=3
TileLeftMenu=5
[Fonts]
FontHeight=-12
)")
        .Image("p.bmp", Solid(30, 10))
        .Image("b.bmp", Solid(12, 6))
        .LoadInto(def);

    EXPECT_EQ(def.progress->frameCount, 2); // Style 0
    EXPECT_EQ(def.progress->tile, 1);       // above 1 stored as 1 here
    EXPECT_EQ(def.progressChunk->frameCount, 0);
    EXPECT_EQ(def.headerbar->frameCount, 5);
    EXPECT_EQ(def.tabPane->margins, (Margins{4, 2, 4, 4}));
    EXPECT_EQ(def.tabs->bitmap2.Width(), 12);
    EXPECT_EQ(def.upDownVert->bitmap2.Height(), 6);
    EXPECT_FALSE(def.upDownHorz);
    EXPECT_EQ(def.groupBox->backgroundAlignment, 2);
    EXPECT_EQ(def.groupBox->backgroundLeftShift, -3);
    EXPECT_EQ(def.groupBox->backgroundRightShift, 4);
    ASSERT_TRUE(def.menuBar);
    EXPECT_EQ(def.menuBar->name, "Personality");
    EXPECT_EQ(def.menuBar->tile, 1);
    EXPECT_EQ(def.menuBar->margins, (Margins{5, 0, 1, 0}));
    EXPECT_EQ(def.title.fontHeight, -12);
}

TEST(DefinitionObjectsTest, ButtonsObject) {
    TSkinDefinition def;
    SkinFixture(R"([Colours]
ButtonText=9,9,9
[Buttons]
Bitmap=b.bmp
LeftWidth=3
TopHeight=4
Tile=2
Trans=1
CheckButton=check.bmp
RadioButton=radio.bmp
RadioButtonFrame=6
NormalColour2=1,2,3
PressedColour2=xyz
MouseOverColour2=
PressedColour=5
)")
        .Image("b.bmp", Solid(100, 20))
        .Image("check.bmp", Solid(130, 13))
        .Image("radio.bmp", Solid(64, 16))
        .LoadInto(def);

    const TDataSkinButton& b = def.buttons;
    EXPECT_EQ(b.margins, (Margins{3, 4, 0, 0}));
    EXPECT_EQ(b.tile, 0);
    EXPECT_EQ(b.trans, 1);
    EXPECT_EQ(b.frameCount, 5);
    EXPECT_EQ(b.checkFrameCount, 10); // 130 / 13
    EXPECT_EQ(b.radioFrameCount, 6);  // given
    EXPECT_EQ(b.pressedColour, 5);
    EXPECT_EQ(b.normalColour, -1);
    // "Given" means a non-empty value, even one that does not parse.
    EXPECT_EQ(b.normalColour2Given, 1);
    EXPECT_EQ(b.pressedColour2Given, 1);
    EXPECT_EQ(b.mouseOverColour2Given, 0);
    EXPECT_EQ(b.normalColour2, MakeColour(1, 2, 3));
    EXPECT_EQ(b.pressedColour2, 0u);
    EXPECT_EQ(b.mouseOverColour2, MakeColour(9, 9, 9));
}

TEST(DefinitionObjectsTest, DerivedCheckAndRadioFrames) {
    struct Case {
        int width, height, given, expected;
    };
    const Case cases[] = {
        {130, 13, 0, 10}, // under 16 high: 13-pixel frames
        {128, 16, 0, 8},  // 16 and more: 16-pixel frames
        {32, 13, 0, 4},   // at least 4
        {0, 0, 0, 4},     // no image
        {130, 13, 3, 3},  // a given count is kept
        {130, 13, -2, -2},
    };
    for (const Case& c : cases) {
        std::string ini = "[Buttons]\nCheckButtonFrame=" + std::to_string(c.given) + "\n";
        SkinFixture fixture(ini);
        if (c.width > 0) {
            fixture.Ini("CheckButton=c.bmp\n").Image("c.bmp", Solid(c.width, c.height));
        }
        TSkinDefinition def;
        fixture.LoadInto(def);
        EXPECT_EQ(def.buttons.checkFrameCount, c.expected) << c.width << "x" << c.height;
        EXPECT_EQ(def.buttons.radioFrameCount, 4);
    }
}

TEST(DefinitionObjectsTest, TitleObject) {
    TSkinDefinition def;
    SkinFixture(R"([Personality]
TextBack=t.bmp
TextShift=20
TextShiftVert=2
TextRightClip=70
TextAlignment=1
Textbackground=1
TXTBackleft=6
TXTBackRight=8
ActiveTextR=300
ActiveTextG=1
ActiveTextB=2
InActiveTextR=5
InActiveTextG=-1
InActiveTextB=7
)")
        .Image("t.bmp", Solid(40, 30))
        .LoadInto(def);

    const TDataSkinTitle& t = def.title;
    EXPECT_EQ(t.bitmap.Width(), 40);
    EXPECT_EQ(t.margins, (Margins{20, 2, 70, 0}));
    EXPECT_EQ(t.textAlignment, 1);
    EXPECT_EQ(t.textBackground, 1);
    EXPECT_EQ(t.fontHeight, 14);
    EXPECT_EQ(t.textBackLeft, 6);
    EXPECT_EQ(t.textBackRight, 8);
    EXPECT_EQ(t.activeTextColour, MakeColour(300 & 0xFF, 1, 2)); // low 8 bits
    // One part missing or negative: not set.
    EXPECT_EQ(t.inactiveTextColour, TDataSkinTitle::kNoTextColour);
}

TEST(DefinitionObjectsTest, BuiltInTracks) {
    TSkinDefinition def;
    SkinFixture("[Track]\nImage=none.bmp\nFrame=4\n").LoadInto(def);
    for (const auto* track : {def.track.get(), def.trackVert.get()}) {
        ASSERT_TRUE(track);
        EXPECT_EQ(track->margins, (Margins{3, 3, 3, 3}));
        EXPECT_EQ(track->frameCount, 1);
        EXPECT_EQ(track->tile, 0);
    }
    EXPECT_EQ(def.track->name, "Track");
    EXPECT_EQ(def.trackVert->name, "TRACKVERT");

    const Pixel silver = MakePixel(0xC0, 0xC0, 0xC0);
    const Pixel grey = MakePixel(0x80, 0x80, 0x80);
    const Pixel white = MakePixel(0xFF, 0xFF, 0xFF);
    const PixelBuffer& h = def.track->bitmap;
    ASSERT_EQ(h.Width(), 16);
    ASSERT_EQ(h.Height(), 4);
    EXPECT_EQ(h.At(0, 0), silver);
    EXPECT_EQ(h.At(2, 0), grey);
    EXPECT_EQ(h.At(14, 0), white);
    EXPECT_EQ(h.At(0, 2), grey);
    EXPECT_EQ(h.At(15, 3), white);
    const PixelBuffer& v = def.trackVert->bitmap;
    ASSERT_EQ(v.Width(), 4);
    ASSERT_EQ(v.Height(), 16);
    EXPECT_EQ(v.At(2, 0), grey);
    EXPECT_EQ(v.At(2, 1), silver);
    EXPECT_EQ(v.At(0, 2), grey);
    EXPECT_EQ(v.At(0, 13), grey);
    EXPECT_EQ(v.At(0, 14), white);
    EXPECT_EQ(v.At(1, 7), white);
}

TEST(DefinitionObjectsTest, BitmapFileNames) {
    struct Case {
        const char* value;
        const char* file;
    };
    const Case cases[] = {
        {"title.bmp", "title.bmp"},
        {"Bitmaps\\Title.bmp", "Title.bmp"},
        {"c:title.bmp", "title.bmp"},
        {"a\\b:c\\d.bmp", "d.bmp"},
        {"Title.BMP", ""},
        {"title.png", ""},
        {"title", ""},
        {"folder\\", ""},
        {"x.bmp.old", ""},
        {"", ""},
        {"a/b.bmp", "a/b.bmp"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitmapFileName(c.value), c.file) << c.value;

    // Bitmaps are looked up by their file name in lower case.
    TSkinDefinition def;
    SkinFixture("[Personality]\nLeft=Skins\\LEFT.bmp\n")
        .Image("left.bmp", Coords(4, 3))
        .LoadInto(def);
    EXPECT_EQ(def.left.bitmap, Coords(4, 3));
}

} // namespace
} // namespace skin
