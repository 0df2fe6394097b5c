// The places of the frame's parts: pieces, caption text, caption buttons, icon, menu bar.
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "skin/layout/frame_layout.h"

namespace skin {
namespace {

using namespace testing;

enum ButtonIndex { kClose, kMax, kRestore, kMin, kIcon };

std::string WithAlignment(int alignment) {
    std::string ini = BoxyIni();
    ini.replace(ini.find("TextAlignment=0"), 15, "TextAlignment=" + std::to_string(alignment));
    return ini;
}

TEST(FrameLayout, NormalWindowWithMenuBar) {
    const auto def = LoadBoxy();
    const FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100));
    ASSERT_TRUE(l.skinned);
    EXPECT_EQ(l.caption, (Rect{0, 0, 160, 20}));
    EXPECT_EQ(l.leftPiece, (Rect{0, 0, 3, 100}));
    EXPECT_EQ(l.rightPiece, (Rect{156, 0, 160, 100}));
    EXPECT_EQ(l.topPiece, (Rect{3, 0, 156, 20}));
    EXPECT_EQ(l.bottomPiece, (Rect{3, 95, 156, 100}));
    EXPECT_EQ(l.menuBar, (Rect{3, 20, 156, 39}));
    EXPECT_EQ(l.client, (Rect{3, 39, 156, 95}));

    // Text 40 + 3 + 4 wide at the text shift, centred in the strip plus half of 2.
    EXPECT_EQ(l.text.rect, (Rect{30, 5, 77, 17}));
    EXPECT_EQ(l.text.drawRect, (Rect{33, 5, 73, 17}));
    EXPECT_EQ(l.text.backgroundRect, (Rect{30, 0, 77, 20}));
    EXPECT_EQ(l.text.colour, MakeColour(7, 8, 9));
    EXPECT_EQ(l.text.drawTextFlags, kDtSingleLine | kDtNoPrefix | kDtEndEllipsis);

    ASSERT_EQ(l.buttons.size(), 5u + 3u); // and the three MDI buttons
    EXPECT_EQ(l.rightButtonSpan, 44);
    struct Expect {
        ButtonIndex index;
        bool visible;
        Rect rect;
    };
    const Expect buttons[] = {
        {kClose, true, {144, 5, 156, 15}},    {kMax, true, {130, 5, 142, 15}},
        {kRestore, false, {130, 5, 142, 15}}, {kMin, true, {116, 5, 128, 15}},
        {kIcon, true, {4, 2, 20, 18}},
    };
    for (const Expect& e : buttons) {
        const CaptionButtonLayout& b = l.buttons[e.index];
        EXPECT_EQ(b.visible, e.visible) << e.index;
        EXPECT_EQ(b.rect, e.rect) << e.index;
        EXPECT_TRUE(b.enabled) << e.index;
    }
    for (std::size_t i = 5; i < l.buttons.size(); ++i)
        EXPECT_FALSE(l.buttons[i].visible);
    EXPECT_TRUE(l.buttons[kIcon].icon);
    EXPECT_TRUE(l.iconVisible);
    // The icon: x = 8, centred on the text rectangle.
    EXPECT_EQ(l.iconRect, (Rect{8, 3, 24, 19}));

    // Inactive: the other text colour.
    EXPECT_EQ(LayoutFrame(*def, Window(*def, 160, 100, Facts(), true, false)).text.colour,
              MakeColour(10, 11, 12));
    // Without a menu: no bar rows.
    const FrameLayout bare = LayoutFrame(*def, Window(*def, 160, 100, Facts(), false));
    EXPECT_TRUE(bare.menuBar.IsEmpty());
    EXPECT_EQ(bare.client, (Rect{3, 20, 156, 95}));
}

TEST(FrameLayout, MaximisedFillsTheShownPart) {
    const auto def = LoadBoxy();
    FrameLayoutInput in =
        Window(*def, 1040, 744, Facts(kOverlappedStyle, 0, "TForm1", kSwShowMaximized));
    in.maximisedInsets = FrameInsets{8, 8, 8, 8};
    const FrameLayout l = LayoutFrame(*def, in);
    EXPECT_TRUE(l.maximised);
    EXPECT_EQ(l.shown, (Rect{8, 8, 1032, 736}));
    EXPECT_EQ(l.caption, (Rect{8, 8, 1032, 28}));
    EXPECT_EQ(l.topPiece, l.caption);
    EXPECT_TRUE(l.leftPiece.IsEmpty());
    EXPECT_TRUE(l.rightPiece.IsEmpty());
    EXPECT_TRUE(l.bottomPiece.IsEmpty());
    EXPECT_EQ(l.menuBar, (Rect{8, 28, 1032, 47}));
    EXPECT_EQ(l.client, (Rect{8, 47, 1032, 736}));
    // Restore shows instead of maximise; right-aligned buttons count from the shown edge.
    EXPECT_FALSE(l.buttons[kMax].visible);
    EXPECT_TRUE(l.buttons[kRestore].visible);
    EXPECT_EQ(l.buttons[kClose].rect, (Rect{1016, 13, 1028, 23}));
    EXPECT_EQ(l.buttons[kIcon].rect, (Rect{12, 10, 28, 26}));
    EXPECT_EQ(l.text.rect, (Rect{38, 13, 85, 25}));
    EXPECT_EQ(l.iconRect.left, 16);
}

TEST(FrameLayout, CaptionTextAlignment) {
    struct Case {
        int alignment;
        bool rtl;
        std::uint32_t extraStyle;
        int textWidth;
        int left, right;
    };
    // Window 200 wide; text shift 30, right clip 70, background margins 3 + 4, span 44.
    const Case cases[] = {
        {0, false, 0, 40, 30, 77},
        {1, false, 0, 40, 76, 123},
        {2, false, 0, 40, 83, 130},
        {0, true, 0, 40, 119, 166}, // 200 - 44 - 47, then 10 to the right
        {1, true, 0, 40, 64, 111},
        {2, true, 0, 40, 40, 87},
        {7, false, 0, 40, 30, 77}, // unknown alignments count as 0
        // Too long: cut at the right clip; a popup window is cut at the buttons less 5.
        {0, false, 0, 150, 30, 130},
        {0, false, kWsPopup, 150, 30, 151},
        // Right to left is moved instead of cut.
        {2, true, 0, 150, 40, 197},
        {2, false, 0, 150, -27, 130},
    };
    for (const Case& c : cases) {
        const auto def = LoadBoxy(WithAlignment(c.alignment));
        FrameLayoutInput in =
            Window(*def, 200, 100,
                   Facts(kOverlappedStyle | c.extraStyle, c.rtl ? kWsExLeftScrollbar : 0u));
        in.captionTextWidth = c.textWidth;
        const FrameLayout l = LayoutFrame(*def, in);
        EXPECT_EQ(l.text.rect.left, c.left)
            << c.alignment << " rtl " << c.rtl << " " << c.textWidth;
        EXPECT_EQ(l.text.rect.right, c.right)
            << c.alignment << " rtl " << c.rtl << " " << c.textWidth;
        EXPECT_EQ(l.text.rect.top, 5);
        EXPECT_EQ(l.text.drawTextFlags & (kDtRight | kDtRtlReading),
                  c.rtl ? kDtRight | kDtRtlReading : 0u);
    }
}

TEST(FrameLayout, CaptionTextSpecialCases) {
    // A dialog frame has no icon: left-aligned text moves 16 pixels left.
    const auto def = LoadBoxy();
    FrameLayout l =
        LayoutFrame(*def, Window(*def, 200, 100, Facts(kWsCaption | kWsSysMenu, 0, "#32770")));
    EXPECT_EQ(l.text.rect, (Rect{14, 5, 61, 17}));
    EXPECT_FALSE(l.buttons[kIcon].visible);
    EXPECT_FALSE(l.iconVisible);
    EXPECT_FALSE(l.buttons[kMin].visible); // Visibility 8 needs a box
    EXPECT_TRUE(l.buttons[kMax].visible);  // Visibility 2: shown, but disabled
    EXPECT_FALSE(l.buttons[kMax].enabled);

    // A popup window without right-aligned buttons is not cut at all; a text taller than
    // the strip is centred above it.
    std::string ini = BoxyIni();
    ini.erase(ini.find("[Button.Close]"));
    const auto noButtons = LoadBoxy(ini);
    FrameLayoutInput in = Window(*noButtons, 200, 100, Facts(kOverlappedStyle | kWsPopup));
    in.captionTextWidth = 400;
    in.captionTextHeight = 30;
    l = LayoutFrame(*noButtons, in);
    EXPECT_EQ(l.rightButtonSpan, 0);
    EXPECT_EQ(l.text.rect, (Rect{30, -4, 437, 26}));
    // A window so narrow that the right clip lies left of the text shift: an empty text
    // rectangle at the shift, never an inverted one.
    l = LayoutFrame(*def, Window(*def, 90, 100));
    EXPECT_EQ(l.text.rect, (Rect{30, 5, 30, 17}));
    EXPECT_EQ(l.text.drawRect, (Rect{33, 5, 33, 17}));

    // No title image: no background.
    ini = BoxyIni();
    ini.replace(ini.find("TextBack=title.bmp"), 18, "TextBack=");
    EXPECT_TRUE(LayoutFrame(*LoadBoxy(ini), Window(*def, 200, 100)).text.backgroundRect.IsEmpty());
}

TEST(FrameLayout, ButtonsBesideTheTextAndInTheMenuBar) {
    const std::string ini = BoxyIni() + R"([Button.Before]
Action=50
Align=2
Xcoord=2
Ycoord=4
Frame=4
ButtonImage=close.bmp
[Button.After]
Action=51
Align=9
Xcoord=3
Ycoord=4
Frame=4
ButtonImage=close.bmp
[MDICONTROLS]
Image=mdi.bmp
)";
    const auto def = LoadBoxy(ini, {{"mdi.bmp", Solid(144, 10)}});
    WindowFactsInput frameIn;
    frameIn.style = kOverlappedStyle;
    frameIn.hasMdiClient = true;
    FrameLayoutInput in = Window(*def, 160, 100, DeriveFrameFacts(frameIn));
    FrameLayout l = LayoutFrame(*def, in);
    ASSERT_EQ(l.buttons.size(), 10u);
    EXPECT_EQ(l.buttons[5].rect, (Rect{16, 4, 28, 14})); // 30 - 12 - 2
    EXPECT_EQ(l.buttons[6].rect, (Rect{80, 4, 92, 14})); // 77 + 3
    EXPECT_TRUE(l.buttons[5].visible);
    // The MDI buttons show only while the active child is maximised.
    for (std::size_t i = 7; i < 10; ++i)
        EXPECT_FALSE(l.buttons[i].visible);
    in.mdiChildMaximised = true;
    l = LayoutFrame(*def, in);
    const Rect mdi[] = {{108, 24, 120, 34}, {124, 24, 136, 34}, {140, 24, 152, 34}};
    for (std::size_t i = 0; i < 3; ++i) {
        const CaptionButtonLayout& b = l.buttons[7 + i];
        EXPECT_TRUE(b.visible) << i;
        EXPECT_TRUE(b.inMenuBar) << i;
        EXPECT_EQ(b.rect, mdi[i]) << i;
    }
    // Not for an MDI frame without a menu bar, nor for other windows.
    EXPECT_FALSE(LayoutFrame(*def,
                             [&] {
                                 FrameLayoutInput x = in;
                                 x.metrics.hasMenuBar = false;
                                 return x;
                             }())
                     .buttons[7]
                     .visible);
    in.facts.windowKind = WindowKind::Ordinary;
    EXPECT_FALSE(LayoutFrame(*def, in).buttons[7].visible);
}

TEST(FrameLayout, IconButtonWithoutImageTakesTheWindowIcon) {
    std::string ini = BoxyIni();
    ini.replace(ini.find("Frame=1\nButtonImage=icon.bmp"), 7, "Frame=0"); // image dropped
    const auto def = LoadBoxy(ini);
    ASSERT_TRUE(def->captionButtons[kIcon]->bitmap.IsEmpty());
    FrameLayoutInput in = Window(*def, 160, 100);
    FrameLayout l = LayoutFrame(*def, in);
    EXPECT_FALSE(l.buttons[kIcon].visible);
    EXPECT_FALSE(l.iconVisible);
    in.iconBitmap = FrameSize{16, 16};
    l = LayoutFrame(*def, in);
    EXPECT_TRUE(l.buttons[kIcon].visible);
    EXPECT_EQ(l.buttons[kIcon].rect, (Rect{4, 2, 20, 18}));
    EXPECT_TRUE(l.iconVisible);
}

TEST(FrameLayout, FramesTheSystemKeeps) {
    const auto def = LoadBoxy();
    FrameFacts off = Facts();
    off.frameSkinning = false;
    const FrameFacts cases[] = {
        Facts(kWsBorder | kWsSysMenu), // no caption
        Facts(kOverlappedStyle, kWsExMdiChild, "TForm2", kSwShowMaximized),
        off,
    };
    for (const FrameFacts& f : cases) {
        const FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100, f));
        EXPECT_FALSE(l.skinned);
        EXPECT_EQ(l.client, (Rect{0, 0, 160, 100}));
        EXPECT_TRUE(l.buttons.empty());
    }
}

} // namespace
} // namespace skin
