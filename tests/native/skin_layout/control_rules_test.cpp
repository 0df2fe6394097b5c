// Which control skinner a control inside a skinned window gets.
#include <gtest/gtest.h>

#include <string>

#include "skin/layout/control_rules.h"
#include "skin/layout/window_styles.h"

namespace skin {
namespace {

using S = ControlSkinner;

SelectionSkin AllKinds() {
    SelectionSkin skin;
    skin.controls = 0x3FFFFFu;
    skin.hasTabs = true;
    return skin;
}

// The program's main skin: every kind but menu items, scroll bars and reports.
SelectionSkin MainSkin() {
    SelectionSkin skin = AllKinds();
    skin.controls &= ~(ControlBit(xcMenuItem) | ControlBit(xcScrollbar) | ControlBit(xcFastReport));
    return skin;
}

ToolkitControlFacts Toolkit(std::string_view className, std::uint32_t style = 0) {
    ToolkitControlFacts facts;
    facts.className = className;
    facts.style = style;
    return facts;
}

TEST(ToolkitSelection, EachToolkitClassGetsItsSkinner) {
    struct Case {
        const char* className;
        std::uint32_t style;
        S expected;
        bool setColour;
        ChildWalk children;
    };
    const Case cases[] = {
        {"TButton", 0, S::Button, false, ChildWalk::None},
        {"TBitBtn", 0, S::BitButton, false, ChildWalk::None},
        {"TPanel", 0, S::Box, true, ChildWalk::Before},
        {"TToolBar", 0, S::Box, false, ChildWalk::None},
        {"TEdit", 0, S::Edit, false, ChildWalk::None},
        // Without scroll bar skinning a memo is an edit; a list box keeps its look.
        {"TMemo", kWsVScroll, S::Edit, false, ChildWalk::None},
        {"TCheckListBox", kWsVScroll, S::None, false, ChildWalk::None},
        {"TCheckBox", 0, S::CheckBox, false, ChildWalk::None},
        {"TRadioButton", 0, S::RadioButton, false, ChildWalk::None},
        {"TGroupBox", 0, S::GroupBox, false, ChildWalk::Before},
        {"TComboBox", 0, S::ComboBox, false, ChildWalk::None},
        {"TTabControl", 0, S::Tab, false, ChildWalk::None},
        {"TTabControl", kTcsButtons, S::TabButtons, false, ChildWalk::None},
        {"TTrackBar", 0, S::TrackBar, false, ChildWalk::None},
        {"TUpDown", 0, S::UpDown, false, ChildWalk::None},
        {"TProgressBar", 0, S::Progress, false, ChildWalk::None},
        {"THeaderControl", 0, S::Header, false, ChildWalk::None},
        {"TStatusBar", 0, S::StatusBar, false, ChildWalk::None},
        {"TDateTimePicker", 0, S::DateTime, false, ChildWalk::None},
        {"TDateTimePicker", kDtsUpDown, S::Edit, false, ChildWalk::None},
        {"TSpeedButton", 0, S::SpeedButton, false, ChildWalk::None},
        {"TMenuButton", 0, S::MenuButton, false, ChildWalk::None},
        {"TLabel", 0, S::None, false, ChildWalk::None},
        {"TFrame", 0, S::None, false, ChildWalk::Before},
        {"TDBComboBoxEh", 0, S::None, false, ChildWalk::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.className) + " style " + std::to_string(c.style));
        const ControlChoice choice =
            ChooseToolkitSkinner(Toolkit(c.className, c.style), MainSkin());
        EXPECT_EQ(choice.skinner, c.expected);
        EXPECT_EQ(choice.setColour, c.setColour);
        EXPECT_EQ(choice.children, c.children);
    }
    EXPECT_TRUE(ChooseToolkitSkinner(Toolkit("TToolBar"), MainSkin()).flat);
    const ControlChoice group = ChooseToolkitSkinner(Toolkit("TRadioGroup"), MainSkin());
    EXPECT_EQ(group.skinner, S::GroupBox);
    EXPECT_EQ(group.childSkinner, S::RadioButton);
    EXPECT_TRUE(group.setColour);
}

TEST(ToolkitSelection, ScrollBarSkinningTakesScrollingControlsFirst) {
    const SelectionSkin all = AllKinds();
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TMemo"), all).skinner, S::Scrollbar);
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TCheckListBox"), all).skinner, S::Scrollbar);
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TListView"), all).skinner, S::ListView);
    // Any control with a scroll bar style, even one the rules do not name.
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TCustomThing", kWsHScroll), all).skinner, S::Scrollbar);
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TCustomThing"), all).skinner, S::None);
}

TEST(ToolkitSelection, KindsSwitchedOffAndSkinsWithoutTabs) {
    SelectionSkin skin = MainSkin();
    skin.controls &= ~(ControlBit(xcButton) | ControlBit(xcBitBtn) | ControlBit(xcPanel));
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TButton"), skin).skinner, S::None);
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TBitBtn"), skin).skinner, S::None);
    // A panel without panel skinning is not a box, and its children are not walked.
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TPanel"), skin), ControlChoice{});
    skin = MainSkin();
    skin.hasTabs = false;
    EXPECT_EQ(ChooseToolkitSkinner(Toolkit("TTabControl"), skin).skinner, S::None);
}

TEST(ToolkitSelection, DisableTagSkippedAndSkinnedControlsAreLeftAlone) {
    ToolkitControlFacts button = Toolkit("TButton");
    button.tag = 99;
    bool pass = true;
    EXPECT_EQ(ChooseToolkitSkinner(button, MainSkin(), &pass), ControlChoice{});
    EXPECT_FALSE(pass);
    // A radio or check group passes the tag to its children.
    for (const char* group : {"TRadioGroup", "TDBRadioGroup", "TMyCheckGroup"}) {
        ToolkitControlFacts facts = Toolkit(group);
        facts.tag = 99;
        EXPECT_EQ(ChooseToolkitSkinner(facts, MainSkin(), &pass), ControlChoice{});
        EXPECT_TRUE(pass) << group;
    }
    SelectionSkin otherTag = MainSkin();
    otherTag.disableTag = 7;
    EXPECT_EQ(ChooseToolkitSkinner(button, otherTag).skinner, S::Button);

    ToolkitControlFacts skinned = Toolkit("TButton");
    skinned.skinned = true;
    EXPECT_EQ(ChooseToolkitSkinner(skinned, MainSkin()).skinner, S::None);
    ToolkitControlFacts orphan = Toolkit("TButton");
    orphan.hasParent = false;
    EXPECT_EQ(ChooseToolkitSkinner(orphan, MainSkin()).skinner, S::None);
}

TEST(ToolkitSelection, ForeignClassMapComesBeforeTheBuiltInRules) {
    ToolkitControlFacts facts = Toolkit("TButton");
    facts.foreignKind = "nil";
    EXPECT_EQ(ChooseToolkitSkinner(facts, MainSkin()).skinner, S::None);
    facts.foreignKind = "edit";
    EXPECT_EQ(ChooseToolkitSkinner(facts, MainSkin()).skinner, S::Edit);
    // A kind switched off still ends the selection.
    facts.foreignKind = "scrollbar";
    EXPECT_EQ(ChooseToolkitSkinner(facts, MainSkin()).skinner, S::None);
    // A kind this program does not know leaves the built-in rules to decide.
    facts.foreignKind = "somethingelse";
    EXPECT_EQ(ChooseToolkitSkinner(facts, MainSkin()).skinner, S::Button);
}

TEST(ForeignKinds, KindNamesMapToSkinners) {
    struct Case {
        const char* kind;
        const char* className;
        S expected;
    };
    const Case cases[] = {
        {"combobox", "tx", S::ComboBox},
        {"comboboxex", "tx", S::ComboBox},
        {"edit", "tx", S::Edit},
        {"radiobutton", "tx", S::RadioButton},
        {"checkbox", "tx", S::CheckBox},
        {"panel", "tx", S::Box},
        {"trackbar", "tx", S::TrackBar},
        {"button", "tx", S::Button},
        {"datetimepicker", "tx", S::DateTime},
        {"bitbtn", "tx", S::BitButton},
        {"bitbtn", "TcxButton", S::MenuButton},
        {"menubtn", "tx", S::MenuButton},
        {"speedbutton", "tx", S::SpeedButton},
        {"tab", "tx", S::Tab},
        {"progress", "tx", S::Progress},
        {"scrollbar", "tx", S::Scrollbar},
        {"groupbox", "tx", S::GroupBox},
        {"radiogroup", "tx", S::GroupBox},
        {"container", "tx", S::None},
        {"mediaplayer", "tx", S::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " / " + c.className);
        ControlChoice choice;
        EXPECT_TRUE(ChooseByForeignKind(c.kind, c.className, AllKinds(), choice));
        EXPECT_EQ(choice.skinner, c.expected);
    }
    ControlChoice choice;
    EXPECT_TRUE(ChooseByForeignKind("panel", "tx", AllKinds(), choice));
    EXPECT_TRUE(choice.transparent && choice.setColour);
    EXPECT_TRUE(ChooseByForeignKind("container", "tx", AllKinds(), choice));
    EXPECT_EQ(choice.children, ChildWalk::Before);
    EXPECT_TRUE(ChooseByForeignKind("checkgroup", "tx", AllKinds(), choice));
    EXPECT_EQ(choice.childSkinner, S::CheckBox);
    EXPECT_FALSE(ChooseByForeignKind("unheardof", "tx", AllKinds(), choice));
}

TEST(ForeignWindows, SystemDialogControlsByClassAndStyle) {
    struct Case {
        const char* windowClass;
        std::uint32_t style;
        S expected;
    };
    const Case cases[] = {
        {"Button", kBsPushButton, S::Button},
        {"BUTTON", kBsDefPushButton, S::Button},
        {"Button", kBsCheckBox, S::CheckBox},
        {"Button", kBsAutoCheckBox, S::CheckBox},
        {"Button", kBs3State, S::CheckBox},
        // A three-state automatic check box is a check box, not a push button.
        {"Button", kBsAuto3State, S::CheckBox},
        {"Button", kBsRadioButton, S::RadioButton},
        {"Button", kBsAutoRadioButton, S::RadioButton},
        {"Button", kBsGroupBox, S::None},
        {"Button", kBsOwnerDraw, S::None},
        {"Button", kBsPushButton | kBsIcon, S::None},
        {"Button", kBsPushButton | kBsBitmap, S::None},
        {"Button", 0xC, S::None}, // split button
        {"Button", 0xE, S::None}, // command link
        {"ComboBox", 0x2, S::ComboBox},
        {"ComboBox", 0x3, S::ComboBox},
        {"ComboBox", kCbsSimple, S::None},
        {"ComboBoxEx32", 0, S::ComboBox},
        // Without scroll bars in the skin only a size grip is taken; a real scroll bar (even
        // with 0x10000) is not.
        {"ScrollBar", kSbsSizeGrip, S::Sizer},
        {"ScrollBar", 0x1, S::None},
        {"ScrollBar", 0x10000, S::None},
        {"SysTreeView32", 0, S::None},
        {"#32770", 0, S::BoxH},
        {"#32770", kWsTabStop, S::None},
        {"SysTabControl32", 0, S::Tab},
        {"SysTabControl32", kTcsOwnerDrawFixed, S::None},
        {"ToolbarWindow32", 0, S::BoxH},
        {"Edit", 0, S::Edit},
        {"Static", 0, S::None},
        {"SysListView32", 0, S::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.windowClass) + " style " + std::to_string(c.style));
        EXPECT_EQ(ChooseForeignSkinner(c.windowClass, c.style, MainSkin()).skinner, c.expected);
    }
    EXPECT_TRUE(ChooseForeignSkinner("ComboBoxEx32", 0, MainSkin()).innerCombo);
    // With scroll bars on, a scroll bar control is drawn from the skin; size grips and size
    // boxes are not scroll bars.
    SelectionSkin bars = MainSkin();
    bars.controls |= ControlBit(xcScrollbar);
    EXPECT_EQ(ChooseForeignSkinner("ScrollBar", 0x1, bars).skinner, S::Scrollbar);
    EXPECT_EQ(ChooseForeignSkinner("ScrollBar", 0x0, bars).skinner, S::Scrollbar);
    EXPECT_EQ(ChooseForeignSkinner("ScrollBar", kSbsSizeGrip, bars).skinner, S::Sizer);
    EXPECT_EQ(ChooseForeignSkinner("ScrollBar", 0x8, bars).skinner, S::None);
    EXPECT_EQ(ChooseForeignSkinner("#32770", 0, MainSkin()).children, ChildWalk::Before);

    SelectionSkin noButtons = MainSkin();
    noButtons.controls &= ~ControlBit(xcButton);
    EXPECT_EQ(ChooseForeignSkinner("Button", kBsPushButton, noButtons).skinner, S::None);
    EXPECT_EQ(ChooseForeignSkinner("Button", kBsCheckBox, noButtons).skinner, S::CheckBox);
}

} // namespace
} // namespace skin
