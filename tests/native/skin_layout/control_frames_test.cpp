// The frames skinned controls show per state, their text, and where their parts go.
#include <gtest/gtest.h>

#include <string>

#include "skin/data/system_colours.h"
#include "skin/layout/control_frames.h"
#include "skin/layout/control_layout.h"

namespace skin {
namespace {

ButtonLook Look(bool pressed, bool hot, bool focused, bool isDefault, bool disabled) {
    return ButtonLook{pressed, hot, focused, isDefault, disabled};
}

TEST(ButtonFrames, StatesInOrderOfPrecedence) {
    struct Case {
        ButtonLook look;
        int frame;
    };
    const Case cases[] = {
        {Look(false, false, false, false, false), 1},
        {Look(true, false, false, false, false), 2},
        {Look(false, false, false, false, true), 3},
        {Look(true, true, true, true, true), 3}, // disabled wins
        {Look(false, true, false, false, false), 4},
        {Look(true, true, false, false, false), 2}, // pressed over hot
        {Look(false, false, true, false, false), 5},
        {Look(false, false, false, true, false), 5}, // a dialog's default button
        {Look(false, true, false, true, false), 4},  // hot over default
    };
    for (const Case& c : cases)
        EXPECT_EQ(ButtonFrame(c.look), c.frame);
}

TEST(ButtonFrames, TextColourFollowsTheFrameWhereTheSkinGivesIt) {
    TDataSkinButton buttons;
    const Colour own = MakeColour(1, 2, 3);
    // Nothing given: the control's own colour, grey when disabled.
    EXPECT_EQ(ButtonTextColour(buttons, 1, own), own);
    EXPECT_EQ(ButtonTextColour(buttons, 4, own), own);
    EXPECT_EQ(ButtonTextColour(buttons, 3, own), SystemColour(kSysButtonShadow));
    buttons.normalColour2 = MakeColour(10, 0, 0);
    buttons.normalColour2Given = 1;
    buttons.mouseOverColour2 = MakeColour(0, 10, 0);
    buttons.mouseOverColour2Given = 1;
    EXPECT_EQ(ButtonTextColour(buttons, 1, own), MakeColour(10, 0, 0));
    EXPECT_EQ(ButtonTextColour(buttons, 4, own), MakeColour(0, 10, 0));
    // Pressed not given: the normal colour.
    EXPECT_EQ(ButtonTextColour(buttons, 2, own), MakeColour(10, 0, 0));
    EXPECT_EQ(ButtonTextColour(buttons, 5, own), MakeColour(10, 0, 0));
    EXPECT_EQ(ButtonTextColour(buttons, 3, own), SystemColour(kSysButtonShadow));
}

TEST(CheckFrames, EveryStateHasItsOwnFrameInLongStrips) {
    const ButtonLook normal, hot = Look(false, true, false, false, false),
                             pressed = Look(true, true, false, false, false),
                             disabled = Look(false, false, false, false, true);
    struct Case {
        CheckState state;
        ButtonLook look;
        int twelve, four;
    };
    const Case cases[] = {
        {CheckState::Unchecked, normal, 1, 1},  {CheckState::Unchecked, hot, 2, 1},
        {CheckState::Unchecked, pressed, 3, 1}, {CheckState::Unchecked, disabled, 4, 3},
        {CheckState::Checked, normal, 5, 2},    {CheckState::Checked, hot, 6, 2},
        {CheckState::Checked, pressed, 7, 2},   {CheckState::Checked, disabled, 8, 4},
        {CheckState::Mixed, normal, 9, 2},      {CheckState::Mixed, disabled, 12, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.state));
        EXPECT_EQ(CheckBoxFrame(c.state, c.look, 12), c.twelve);
        EXPECT_EQ(CheckBoxFrame(c.state, c.look, 4), c.four);
    }
    EXPECT_EQ(RadioButtonFrame(false, normal, 8), 1);
    EXPECT_EQ(RadioButtonFrame(false, disabled, 8), 4);
    EXPECT_EQ(RadioButtonFrame(true, normal, 8), 5);
    EXPECT_EQ(RadioButtonFrame(true, hot, 8), 6);
    EXPECT_EQ(RadioButtonFrame(true, disabled, 8), 8);
    EXPECT_EQ(RadioButtonFrame(true, normal, 4), 2);
    EXPECT_EQ(RadioButtonFrame(true, disabled, 4), 4);
}

TEST(OtherFrames, ComboAndToolBarButtons) {
    EXPECT_EQ(ComboButtonFrame(Look(false, false, false, false, false)), 1);
    EXPECT_EQ(ComboButtonFrame(Look(true, true, false, false, false)), 2);
    EXPECT_EQ(ComboButtonFrame(Look(false, false, true, false, false)), 4);
    EXPECT_EQ(ComboButtonFrame(Look(true, false, false, false, true)), 3);

    EXPECT_EQ(ToolBarButtonFrame(0), 0);
    EXPECT_EQ(ToolBarButtonFrame(kCdisSelected | kCdisHot), 2);
    EXPECT_EQ(ToolBarButtonFrame(kCdisHot), 4);
    EXPECT_EQ(ToolBarButtonFrame(kCdisFocus), 4);
    EXPECT_EQ(ToolBarButtonFrame(kCdisDefault), 1);
    EXPECT_EQ(ToolBarButtonFrame(kCdisDefault | kCdisDisabled), 0);
    // A checked button shows pressed, also under the mouse; greyed or disabled it is the
    // bar's own.
    EXPECT_EQ(ToolBarButtonFrame(kCdisChecked), 2);
    EXPECT_EQ(ToolBarButtonFrame(kCdisChecked | kCdisHot), 2);
    EXPECT_EQ(ToolBarButtonFrame(kCdisChecked | kCdisDisabled), 0);
    EXPECT_EQ(ToolBarButtonFrame(kCdisChecked | kCdisGrayed | kCdisHot), 4);
}

TEST(ControlText, FirstDoubleBarBreaksTheLine) {
    EXPECT_EQ(ButtonCaptionText(L"清除"), L"清除");
    EXPECT_EQ(ButtonCaptionText(L"上||下||三"), L"上\r\n下||三");
    EXPECT_EQ(ButtonCaptionText(L"||"), L"\r\n");
    EXPECT_EQ(ButtonCaptionText(L"a|b"), L"a|b");
}

TEST(ControlLayout, CheckBoxBoxCentredBesideItsText) {
    const Rect control{10, 20, 110, 40};
    CheckBoxParts parts = CheckBoxLayout(control, 13, 13, false, 2);
    EXPECT_EQ(parts.box, (Rect{10, 23, 23, 36}));
    EXPECT_EQ(parts.text, (Rect{25, 20, 110, 40}));
    parts = CheckBoxLayout(control, 13, 13, true, 2);
    EXPECT_EQ(parts.box, (Rect{97, 23, 110, 36}));
    EXPECT_EQ(parts.text, (Rect{10, 20, 95, 40}));
    // A control narrower than its box: the text has no room, never a negative width.
    parts = CheckBoxLayout(Rect{0, 0, 8, 8}, 13, 13, false, 2);
    EXPECT_TRUE(parts.text.IsEmpty());
    EXPECT_GE(parts.text.right, parts.text.left);
}

TEST(ControlLayout, ThumbDragReachesBothEndsAndNeverDividesByZero) {
    // 0..99 with a page of 10: positions 0..90 over a 100-pixel track with a 20-pixel thumb.
    const ScrollRange paged{0, 99, 10};
    EXPECT_EQ(ThumbDragPosition(paged, 0, 100, 20), 0);
    EXPECT_EQ(ThumbDragPosition(paged, 40, 100, 20), 45);
    EXPECT_EQ(ThumbDragPosition(paged, 80, 100, 20), 90);
    EXPECT_EQ(ThumbDragPosition(paged, 500, 100, 20), 90);
    EXPECT_EQ(ThumbDragPosition(paged, -30, 100, 20), 0);
    // Without a page the whole track is travel.
    EXPECT_EQ(ThumbDragPosition(ScrollRange{10, 20, 0}, 50, 100, 20), 15);
    // No room to move (thumb as long as the track, or a zero-length track), or no range.
    EXPECT_EQ(ThumbDragPosition(paged, 10, 20, 20), std::nullopt);
    EXPECT_EQ(ThumbDragPosition(paged, 10, 10, 20), std::nullopt);
    EXPECT_EQ(ThumbDragPosition(ScrollRange{0, 50, 0}, 10, 0, 0), std::nullopt);
    EXPECT_EQ(ThumbDragPosition(ScrollRange{5, 5, 0}, 10, 100, 20), std::nullopt);
    EXPECT_EQ(ThumbDragPosition(ScrollRange{0, 9, 20}, 10, 100, 20), std::nullopt);
    // Extreme ranges do not overflow.
    const auto far = ThumbDragPosition(ScrollRange{-2000000000, 2000000000, 0}, 100, 100, 0);
    EXPECT_EQ(far, 2000000000);
}

} // namespace
} // namespace skin
