// The definition loading as a whole: colour tables, derived objects, reloads, failures.
#include "tests/native/skin/definition_fixture.h"

#include "skin/data/bmp_decode.h"
#include "skin/data/colour.h"
#include "skin/data/lzh.h"
#include "skin/data/pixel_ops.h"
#include "skin/data/skin_bitmap_loader.h"

namespace skin {
namespace {

using testing::Coords;
using testing::SkinFixture;
using testing::Solid;

TEST(DefinitionLoadingTest, ColourTables) {
    TSkinDefinition def;
    SkinFixture(R"([Colours]
WindowText=1,2,3
ButtonFace=200 200 200
Hilight=abc
Menu=
[Colour.A]
color=10,20,30
[COLOURS]
[colourful]
[Colour.B]
color=
[Customcolors]
Color0=1,1,1
Color9=9,9,9
Color10=5,5,5
)")
        .LoadInto(def);

    EXPECT_EQ(def.colours[kColWindowText], MakeColour(1, 2, 3));
    EXPECT_EQ(def.colours[kColButtonFace], MakeColour(200, 200, 200));
    EXPECT_EQ(def.colours[kColHilight], 0u); // parses to nothing: components 0
    EXPECT_EQ(def.colours[kColMenu], SystemColour(kSysMenu));
    EXPECT_EQ(def.colours[kColTitleTextNoActive], SystemColour(kSysInactiveCaptionText));
    EXPECT_EQ(def.colours[kColButtonDkShadow], SystemColour(kSys3dDarkShadow));
    // Menubar defaults to the ButtonFace just read, and counts as not defined.
    EXPECT_EQ(def.colours[kColMenubar], MakeColour(200, 200, 200));
    EXPECT_EQ(def.colourDefined[kColMenubar], 0);
    EXPECT_EQ(def.colourDefined[kColWindowText], 1);
    EXPECT_EQ(def.colourDefined[kColHilight], 1); // a non-empty value, even if unreadable
    EXPECT_EQ(def.colourDefined[kColMenu], 0);
    EXPECT_EQ(def.colours[9], 0u);
    EXPECT_EQ(def.colourDefined[kColFrame], 0);
    // No Top image: the frame colour is ButtonFace as stored.
    EXPECT_EQ(def.colours[kColFrame], MakeColour(200, 200, 200));
    EXPECT_EQ(def.backgroundBrushColour, MakeColour(200, 200, 200));

    const std::vector<Colour> sectionColours = {
        MakeColour(10, 20, 30), SystemColour(kSysWindowText), SystemColour(kSysWindowText)};
    EXPECT_EQ(def.sectionColours, sectionColours);
    EXPECT_EQ(def.customColours[0], MakeColour(1, 1, 1));
    EXPECT_EQ(def.customColours[5], kWhite);
    EXPECT_EQ(def.customColours[9], MakeColour(9, 9, 9));
}

TEST(DefinitionLoadingTest, FrameColourAndBrushFromSystemFace) {
    TSkinDefinition def;
    SkinFixture("[Personality]\nTop=top.bmp\nTopFrame=2\n")
        .Image("top.bmp", Coords(30, 60, 7))
        .LoadInto(def);
    // x = 30 / 3, y = (60 / 2) / 3.
    EXPECT_EQ(def.colours[kColFrame], MakeColour(10, 10, 7));
    EXPECT_EQ(def.backgroundBrushColour, SystemColour(kSysButtonFace));

    // A Top piece with frame count 0 counts as one frame.
    TSkinDefinition zero;
    SkinFixture("[Personality]\nTop=top.bmp\nTopFrame=0\n")
        .Image("top.bmp", Coords(30, 60, 7))
        .LoadInto(zero);
    EXPECT_EQ(zero.colours[kColFrame], MakeColour(10, 20, 7));
}

TEST(DefinitionLoadingTest, ToolbarBackground) {
    const ISystemMetrics& system = ClassicMetrics();
    // A strongly coloured frame (saturation 255) is lightened: 45 % of it over white.
    TSkinDefinition red;
    SkinFixture("[Colours]\nButtonFace=200,200,200\n[Personality]\nTop=top.bmp\n")
        .Image("top.bmp", Solid(9, 9, MakePixel(255, 0, 0)))
        .LoadInto(red, system);
    ASSERT_TRUE(red.toolbar);
    ASSERT_EQ(red.toolbar->bitmap.Width(), 10);
    ASSERT_EQ(red.toolbar->bitmap.Height(), 40);
    EXPECT_EQ(red.toolbar->frameCount, 1);
    EXPECT_EQ(red.toolbar->bitmap.At(0, 0), MakePixel(247, 247, 247));
    EXPECT_EQ(red.toolbar->bitmap.At(9, 39), MakePixel(255, 140, 140));
    // The end colours are kept beside the strip.
    EXPECT_EQ(red.toolbarGradientTop, MakeColour(247, 247, 247));
    EXPECT_EQ(red.toolbarGradientBottom, MakeColour(255, 140, 140));

    // A grey frame: 15 % grey over the frame colour.
    TSkinDefinition grey;
    SkinFixture("[Colours]\nButtonFace=200,200,200\n").LoadInto(grey, system);
    EXPECT_EQ(grey.toolbar->bitmap.At(0, 39), MakePixel(189, 189, 189));

    // The kept Toolbar object gets the colours of every new skin.
    SkinFixture("[Colours]\nButtonFace=200,200,200\n").LoadInto(red, system);
    EXPECT_EQ(red.toolbarGradientBottom, MakeColour(189, 189, 189));
}

// ComboButton frames in distinct colours with a magenta ring; SunkEdge frames likewise.
SkinFixture ComboSkin(bool withSunkEdge, bool withComboButton) {
    PixelBuffer sunk(40, 21);
    PixelBuffer combo(68, 21, kMagentaPixel);
    PixelBuffer glyphs(25, 5, kMagentaPixel);
    for (int k = 0; k < 4; ++k) {
        sunk.FillRect(Rect{10 * k, 0, 10 * k + 10, 21}, MakePixel(10 + k, 0, 0));
        combo.FillRect(Rect{17 * k + 1, 1, 17 * k + 16, 20}, MakePixel(0, 10 + k, 0));
        glyphs.FillRect(Rect{5 * k + 1, 1, 5 * k + 4, 4}, MakePixel(0, 0, 10 + k));
    }
    SkinFixture fixture("[ExtraImages]\nImage=glyphs.bmp\nTrans=1\n");
    fixture.Image("glyphs.bmp", glyphs);
    if (withSunkEdge)
        fixture
            .Ini("[SunkEdge]\nImage=sunk.bmp\nLeftWidth=2\nTopHeight=3\nRightWidth=2\n"
                 "BottomHeight=4\n")
            .Image("sunk.bmp", sunk);
    if (withComboButton)
        fixture.Ini("[ComboButton]\nImage=combo.bmp\nLeftWidth=1\nRightWidth=1\n")
            .Image("combo.bmp", combo);
    return fixture;
}

TEST(DefinitionLoadingTest, CompositeComboButton) {
    TSkinDefinition def;
    ComboSkin(true, true).LoadInto(def);
    ASSERT_TRUE(def.comboButton && def.sunkEdge && def.comboxArrow);
    const TDataSkinBorder& button = *def.comboButton;
    // The drop-down part: classic scroll arrow width 16 + 2.
    const int w = 18;
    EXPECT_EQ(button.style, 2);
    EXPECT_EQ(button.frameCount, 4);
    EXPECT_EQ(button.margins, (Margins{2, 3, w + 2, 4}));
    ASSERT_EQ(button.bitmap.Width(), 200);
    ASSERT_EQ(button.bitmap.Height(), 21);
    for (int k = 0; k < 4; ++k) {
        const int x0 = 50 * k;
        EXPECT_EQ(button.bitmap.At(x0 + 1, 1), MakePixel(10 + k, 0, 0)) << k; // sunk edge
        EXPECT_EQ(button.bitmap.At(x0 + 10, 10), kMagentaPixel) << k;         // edit area
        EXPECT_EQ(button.bitmap.At(x0 + 31, 10), MakePixel(10 + k, 0, 0)) << k;
        // The drop-down part: ComboButton frame with its magenta ring left out...
        EXPECT_EQ(button.bitmap.At(x0 + 33, 10), MakePixel(0, 10 + k, 0)) << k;
        EXPECT_EQ(button.bitmap.At(x0 + 32, 0), MakePixel(10 + k, 0, 0)) << k;
        // ...and the ExtraImages glyph centred in it.
        EXPECT_EQ(button.bitmap.At(x0 + 41, 10), MakePixel(0, 0, 10 + k)) << k;
    }
    // The ComboButton's own mirror copy is of the image as read.
    EXPECT_EQ(button.bitmap2.Width(), 68);

    // SunkEdge holds the composite mirrored, for the button at the left.
    PixelBuffer mirrored = button.bitmap;
    MirrorLeftRight(mirrored);
    EXPECT_EQ(def.sunkEdge->bitmap, mirrored);
    EXPECT_EQ(def.sunkEdge->margins, (Margins{w + 2, 3, 2, 4}));

    // The arrow: 17 x 17 frames cut at x = 50 (i + 1) - 19, y = 2.
    const PixelBuffer& arrow = def.comboxArrow->bitmap;
    ASSERT_EQ(arrow.Width(), 68);
    ASSERT_EQ(arrow.Height(), 17);
    EXPECT_EQ(def.comboxArrow->frameCount, 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(arrow.Copy(Rect{17 * i, 0, 17 * i + 17, 17}),
                  button.bitmap.Copy(Rect{50 * i + 31, 2, 50 * i + 48, 19}));
}

TEST(DefinitionLoadingTest, ComboArrowWithoutSunkEdgeAndKeptArrow) {
    TSkinDefinition def;
    ComboSkin(false, true).LoadInto(def);
    ASSERT_TRUE(def.comboxArrow);
    EXPECT_EQ(def.comboButton->style, 0);
    EXPECT_EQ(def.comboxArrow->frameCount, 4);
    // Magenta turns into the (resolved) ButtonFace colour.
    const Pixel face = PixelFromColour(ClassicMetrics().SysColour(kSysButtonFace));
    EXPECT_EQ(def.comboxArrow->bitmap.At(0, 0), face);
    EXPECT_EQ(def.comboxArrow->bitmap.At(5, 5), MakePixel(0, 10, 0));
    const PixelBuffer before = def.comboxArrow->bitmap;

    // A skin with SunkEdge but no ComboButton: no composite, and the arrow stays.
    ComboSkin(true, false).LoadInto(def);
    EXPECT_FALSE(def.comboButton);
    ASSERT_TRUE(def.sunkEdge);
    EXPECT_EQ(def.sunkEdge->bitmap.Width(), 40);
    ASSERT_TRUE(def.comboxArrow);
    EXPECT_EQ(def.comboxArrow->bitmap, before);
}

TEST(DefinitionLoadingTest, ReloadEmptiesSlotsAndResetsTitleColours) {
    TSkinDefinition def;
    SkinFixture(R"([MenuItem]
Image=a.bmp
[Personality]
ActiveTextR=1
ActiveTextG=2
ActiveTextB=3
Left=a.bmp
[Button.Close]
ButtonImage=a.bmp
)")
        .Image("a.bmp", Solid(8, 8))
        .LoadInto(def);
    ASSERT_TRUE(def.menuItem);
    EXPECT_EQ(def.title.activeTextColour, MakeColour(1, 2, 3));
    EXPECT_EQ(def.captionButtons.size(), 4u);

    SkinFixture("[TitlebarSkin]\nSkinName=Second\n").LoadInto(def);
    EXPECT_FALSE(def.menuItem);
    EXPECT_TRUE(def.left.bitmap.IsEmpty());
    EXPECT_EQ(def.title.activeTextColour, TDataSkinTitle::kNoTextColour);
    EXPECT_EQ(def.captionButtons.size(), 3u);
    EXPECT_EQ(def.skinName, "Second");
    EXPECT_FALSE(def.notReady);
}

TEST(DefinitionLoadingTest, SkinWithoutDefinitionLoadsDefaults) {
    TSkinDefinition def;
    std::vector<SkinArchiveEntry> entries = {{"title.bmp", testing::Bmp(Solid(4, 4))}};
    std::vector<std::uint8_t> file;
    ASSERT_EQ(BuildSkinFile(20000, entries, file), SkinWriteStatus::Ok);
    ASSERT_TRUE(LoadSkin(def, file, ClassicMetrics()));

    EXPECT_FALSE(def.notReady);
    EXPECT_EQ(def.skinName, "");
    EXPECT_EQ(def.captionButtons.size(), 3u);
    EXPECT_EQ(def.colours[kColWindowText], SystemColour(kSysWindowText));
    EXPECT_EQ(def.colours[kColMenubar], SystemColour(kSysButtonFace));
    for (std::uint8_t flag : def.colourDefined)
        EXPECT_EQ(flag, 0);
    // Only the objects that always exist, the built-in tracks and the toolbar background.
    std::vector<std::string> names;
    for (const TDataSkinObject* object : def.Objects())
        names.push_back(object->name);
    const std::vector<std::string> expected = {"Left",    "Right", "Top",       "Bottom", "Title",
                                               "Buttons", "Track", "TRACKVERT", "Toolbar"};
    EXPECT_EQ(names, expected);
}

TEST(DefinitionLoadingTest, BadBitmapEndsTheLoad) {
    TSkinDefinition def;
    SkinFixture fixture("[Buttons]\nBitmap=bad.bmp\n[MenuItem]\nImage=a.bmp\n");
    fixture.Entry("bad.bmp", {'B', 'M', 1, 2, 3}).Image("a.bmp", Solid(4, 4));
    EXPECT_THROW(fixture.LoadInto(def), BmpDecodeError);
    EXPECT_TRUE(def.notReady);
    EXPECT_FALSE(def.menuItem); // never reached
}

TEST(DefinitionLoadingTest, RefusedArchiveKeepsThePreviousSkin) {
    struct Messages : ISkinMessages {
        void OlderSkin(std::string_view message) override { text = message; }
        std::string text;
    } messages;

    TSkinDefinition def;
    ASSERT_TRUE(LoadSkin(
        def, SkinFixture("[MenuItem]\nImage=a.bmp\n").Image("a.bmp", Solid(4, 4)).SkinFile(),
        ClassicMetrics()));
    ASSERT_TRUE(def.menuItem);

    // Version 80000 is unknown: the older-skin message, nothing loaded.
    std::vector<SkinArchiveEntry> entries = {{"skin.ini", {}}};
    std::vector<std::uint8_t> image;
    ASSERT_EQ(BuildSkinImage(20000, entries, image), SkinWriteStatus::Ok);
    image[0] = 0x80; // 80000 = 0x13880
    image[1] = 0x38;
    image[2] = 0x01;
    std::vector<std::uint8_t> file;
    ASSERT_EQ(TLZH::Encode(image, file), LzhStatus::Ok);
    SkinReadStatus status = SkinReadStatus::Ok;
    EXPECT_FALSE(LoadSkin(def, file, ClassicMetrics(), &messages, &status));
    EXPECT_EQ(status, SkinReadStatus::UnknownVersion);
    EXPECT_EQ(messages.text, kOlderSkinMessage);
    EXPECT_TRUE(def.notReady);
    EXPECT_TRUE(def.menuItem);

    const std::uint8_t junk[] = {1, 2, 3};
    EXPECT_FALSE(LoadSkin(def, junk, ClassicMetrics()));
}

TEST(DefinitionLoadingTest, PixelBudgetBoundsALoad) {
    SkinFixture fixture;
    fixture.Image("a.bmp", Solid(20, 20));
    TSkinReader reader;
    ASSERT_TRUE(reader.ReadImage(fixture.ArchiveImage()));
    SkinBitmapLoader loader(reader, 1000);
    EXPECT_EQ(loader.Load("a.bmp").Width(), 20);
    EXPECT_EQ(loader.Load("a.bmp").Width(), 20);
    EXPECT_THROW(loader.Load("a.bmp"), BmpDecodeError); // 1200 > 1000
    EXPECT_TRUE(loader.Load("missing.bmp").IsEmpty());  // nothing decoded, nothing counted
}

} // namespace
} // namespace skin
