#include "skin/layout/control_rules.h"

#include <algorithm>
#include <array>
#include <string>

#include "skin/layout/window_styles.h"

namespace skin {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return out;
}

bool OneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

ControlChoice Skinner(ControlSkinner skinner, bool setColour = false,
                      ChildWalk children = ChildWalk::None) {
    ControlChoice choice;
    choice.skinner = skinner;
    choice.setColour = setColour;
    choice.children = children;
    return choice;
}

ControlChoice WalkChildren(ChildWalk when = ChildWalk::Before) {
    return Skinner(ControlSkinner::None, false, when);
}

// The built-in rules, in their order, for the toolkit's classes (lower case). Each rule
// names a kind that must be switched on; a rule whose kind is off is passed over, so a
// later rule may still match (a memo is an edit when its scroll bars are not skinned).
bool BuiltInRule(const std::string& name, std::uint32_t style, const SelectionSkin& skin,
                 ControlChoice& choice) {
    const auto on = [&skin](TSkinControlType kind) { return Has(skin.controls, kind); };
    const bool tabs = on(xcTab) && skin.hasTabs;

    if (name == "tpagecontrol" && tabs) {
        choice = Skinner((style & kTcsButtons) ? ControlSkinner::TabButtons : ControlSkinner::Tab);
        return true;
    }
    if (OneOf(name, {"ttabset", "ttabbednotebook"}) && tabs) {
        choice = Skinner(ControlSkinner::Tab);
        return true;
    }
    if (name == "ttabsheet" && tabs) {
        choice = Skinner(ControlSkinner::TabSheet);
        return true;
    }
    if (name == "tmvcpanel") {
        choice = WalkChildren();
        return true;
    }
    if (name == "ttabcontrol" && tabs) {
        choice = Skinner((style & kTcsButtons) ? ControlSkinner::TabButtons : ControlSkinner::Tab);
        return true;
    }
    if (OneOf(name, {"theadercontrol", "theader"}) && on(xcPanel)) {
        choice = Skinner(ControlSkinner::Header);
        return true;
    }
    if (name == "tcheckbox" && on(xcCheckBox)) {
        choice = Skinner(ControlSkinner::CheckBox);
        return true;
    }
    if (name == "ttrackbar" && on(xcTrackBar)) {
        choice = Skinner(ControlSkinner::TrackBar);
        return true;
    }
    if (OneOf(name, {"tupdown", "tspinbutton"}) && on(xcSpin)) {
        choice = Skinner(ControlSkinner::UpDown);
        return true;
    }
    if (name == "tradiogroup" && on(xcRadioButton)) {
        choice = Skinner(ControlSkinner::GroupBox, true);
        choice.childSkinner = ControlSkinner::RadioButton;
        return true;
    }
    if (name == "tdbnavigator" && on(xcPanel)) {
        choice = Skinner(ControlSkinner::Box, true, ChildWalk::After);
        return true;
    }
    if (name == "tgroupbox" && on(xcPanel)) {
        choice = Skinner(ControlSkinner::GroupBox, false, ChildWalk::Before);
        return true;
    }
    if (name == "tradiobutton" && on(xcRadioButton)) {
        choice = Skinner(ControlSkinner::RadioButton);
        return true;
    }
    if (name == "ttoolbar" && on(xcToolbar)) {
        choice = Skinner(ControlSkinner::Box);
        choice.flat = true;
        return true;
    }
    if (name == "tstatusbar" && on(xcStatusBar)) {
        choice = Skinner(ControlSkinner::StatusBar);
        return true;
    }
    if (name == "tprogressbar" && on(xcProgress)) {
        choice = Skinner(ControlSkinner::Progress);
        return true;
    }
    if (OneOf(name, {"ttntcombobox", "tcombobox"}) && on(xcCombo)) {
        choice = Skinner(ControlSkinner::ComboBox);
        return true;
    }
    if (name == "tdatetimepicker" && on(xcEdit)) {
        // A time or up-down picker has no drop-down button: only its border is skinned.
        choice = Skinner((style & kDtsUpDown) ? ControlSkinner::Edit : ControlSkinner::DateTime);
        return true;
    }
    if (name == "trichedit" && on(xcScrollbar)) {
        choice = Skinner(ControlSkinner::Scrollbar);
        return true;
    }
    if (name == "tbitbtn") {
        // Without xcBitBtn a bit button stays as it is: no later rule takes it.
        choice = Skinner(on(xcBitBtn) ? ControlSkinner::BitButton : ControlSkinner::None);
        return true;
    }
    if (name == "tspeedbutton" && on(xcSpeedButton)) {
        choice = Skinner(ControlSkinner::SpeedButton);
        return true;
    }
    if (name == "tpanel" && on(xcPanel)) {
        choice = Skinner(ControlSkinner::Box, true, ChildWalk::Before);
        return true;
    }
    if (on(xcScrollbar)) {
        if (name == "tlistview") {
            choice = Skinner(ControlSkinner::ListView);
            return true;
        }
        if (OneOf(name, {"tmemo", "tdrawgrid", "tstringgrid", "tlistbox", "tchecklistbox"}) ||
            (style & (kWsHScroll | kWsVScroll)) != 0) {
            choice = Skinner(ControlSkinner::Scrollbar);
            return true;
        }
    }
    if (name == "tmenubutton" && on(xcButton)) {
        // A push button with a drop-down part that opens its menu (a split button).
        choice = Skinner(ControlSkinner::MenuButton);
        return true;
    }
    if (name == "tbutton" && on(xcButton)) {
        choice = Skinner(ControlSkinner::Button);
        return true;
    }
    if (OneOf(name, {"tedit", "tmemo", "tmaskedit", "tlabelededit"}) && on(xcEdit)) {
        choice = Skinner(ControlSkinner::Edit);
        return true;
    }
    if (name == "tframe") {
        choice = WalkChildren();
        return true;
    }
    if (name == "tform") {
        // A form shown as a control inside another.
        choice = Skinner(ControlSkinner::Box, true, ChildWalk::After);
        return true;
    }
    return false;
}

} // namespace

ControlChoice ChooseToolkitSkinner(const ToolkitControlFacts& control, const SelectionSkin& skin,
                                   bool* passDisableTag) {
    if (passDisableTag) *passDisableTag = false;
    const std::string name = Lower(control.className);
    if (control.tag == skin.disableTag) {
        if (passDisableTag)
            *passDisableTag = name.find("radiogroup") != std::string::npos ||
                              name.find("checkgroup") != std::string::npos;
        return {};
    }
    if (!control.hasParent || control.skinned) return {};
    ControlChoice choice;
    if (!control.foreignKind.empty() &&
        ChooseByForeignKind(control.foreignKind, name, skin, choice))
        return choice;
    if (OneOf(name, {"tdbcomboboxeh", "tfrdesignerpage", "tfrpbox"})) return {};
    if (BuiltInRule(name, control.style, skin, choice)) return choice;
    return {};
}

bool ChooseByForeignKind(std::string_view kind, std::string_view className,
                         const SelectionSkin& skin, ControlChoice& choice) {
    const auto on = [&skin](TSkinControlType k) { return Has(skin.controls, k); };
    const auto pick = [&](bool enabled, ControlSkinner skinner) {
        choice = enabled ? Skinner(skinner) : ControlChoice{};
        return true;
    };
    choice = {};
    if (kind == "nil") return true;
    if (OneOf(kind, {"combobox", "comboboxex"})) return pick(on(xcCombo), ControlSkinner::ComboBox);
    if (kind == "edit") return pick(on(xcEdit), ControlSkinner::Edit);
    if (kind == "radiobutton") return pick(on(xcRadioButton), ControlSkinner::RadioButton);
    if (kind == "checkbox") return pick(on(xcCheckBox), ControlSkinner::CheckBox);
    if (kind == "panel") {
        if (on(xcPanel)) {
            choice = Skinner(ControlSkinner::Box, true);
            choice.transparent = true;
        }
        return true;
    }
    if (kind == "trackbar") {
        if (on(xcButton)) {
            choice = Skinner(ControlSkinner::TrackBar);
            choice.transparent = true;
        }
        return true;
    }
    if (kind == "button") return pick(on(xcButton), ControlSkinner::Button);
    if (kind == "datetimepicker") return pick(on(xcCombo), ControlSkinner::DateTime);
    if (OneOf(kind, {"bitbtn", "pngbitbtn"})) {
        const bool dropDown = Lower(className) == "tcxbutton";
        return pick(on(xcButton),
                    dropDown ? ControlSkinner::MenuButton : ControlSkinner::BitButton);
    }
    if (kind == "menubtn") return pick(on(xcButton), ControlSkinner::MenuButton);
    if (kind == "pngspeedbutton") return pick(on(xcButton), ControlSkinner::SpeedButton);
    if (kind == "speedbutton") return pick(on(xcSpeedButton), ControlSkinner::SpeedButton);
    if (kind == "tab") return pick(on(xcTab) && skin.hasTabs, ControlSkinner::Tab);
    if (kind == "advpagecontrol") return pick(on(xcTab), ControlSkinner::Tab);
    if (kind == "progress") return pick(on(xcProgress), ControlSkinner::Progress);
    if (OneOf(kind, {"scrollbar", "singlescrollbar", "embedscrollbar"}))
        return pick(on(xcScrollbar), ControlSkinner::Scrollbar);
    if (kind == "container") {
        choice = WalkChildren();
        return true;
    }
    if (kind == "groupbox") return pick(on(xcGroupBox), ControlSkinner::GroupBox);
    if (OneOf(kind, {"radiogroup", "checkgroup"})) {
        const bool radio = kind == "radiogroup";
        choice = Skinner(on(xcGroupBox) ? ControlSkinner::GroupBox : ControlSkinner::None);
        if (on(radio ? xcRadioButton : xcCheckBox))
            choice.childSkinner = radio ? ControlSkinner::RadioButton : ControlSkinner::CheckBox;
        return true;
    }
    // A kind this program has no skinner for (a media player): the control stays as it is.
    return OneOf(kind, {"mediaplayer"});
}

ControlChoice ChooseForeignSkinner(std::string_view windowClass, std::uint32_t style,
                                   const SelectionSkin& skin) {
    const auto on = [&skin](TSkinControlType kind) { return Has(skin.controls, kind); };
    const std::string name = Lower(windowClass);
    if (name == "button") {
        if (style & (kBsIcon | kBsBitmap)) return {};
        switch (style & kBsTypeMask) {
        case kBsPushButton:
        case kBsDefPushButton:
            return on(xcButton) ? Skinner(ControlSkinner::Button) : ControlChoice{};
        case kBsCheckBox:
        case kBsAutoCheckBox:
        case kBs3State:
        case kBsAuto3State:
            return on(xcCheckBox) ? Skinner(ControlSkinner::CheckBox) : ControlChoice{};
        case kBsRadioButton:
        case kBsAutoRadioButton:
            return on(xcRadioButton) ? Skinner(ControlSkinner::RadioButton) : ControlChoice{};
        default:
            // Group boxes, owner-drawn and user buttons, split buttons and command links draw
            // more than a skin's button frames can show.
            return {};
        }
    }
    if (name == "combobox")
        return on(xcCombo) && (style & kCbsTypeMask) != kCbsSimple
                   ? Skinner(ControlSkinner::ComboBox)
                   : ControlChoice{};
    if (name == "comboboxex32") {
        if (!on(xcCombo)) return {};
        ControlChoice choice = Skinner(ControlSkinner::ComboBox);
        choice.innerCombo = true;
        return choice;
    }
    // A size grip is always drawn as one; a scroll bar control (not a size box) is drawn
    // from the skin's scroll bar pictures when the skin has scroll bars on.
    if (name == "scrollbar") {
        if (style & kSbsSizeGrip) return Skinner(ControlSkinner::Sizer);
        if (!(style & kSbsSizeBox) && on(xcScrollbar)) return Skinner(ControlSkinner::Scrollbar);
        return {};
    }
    if (name == "#32770")
        return (style & kWsTabStop) ? ControlChoice{}
                                    : Skinner(ControlSkinner::BoxH, false, ChildWalk::Before);
    if (OneOf(name, {"tpanel", "ttntpanel.unicodeclass", "ttntsilentpaintpanel.unicodeclass"}))
        return WalkChildren();
    if (name == "tcheckbox")
        return on(xcCheckBox) ? Skinner(ControlSkinner::CheckBox) : ControlChoice{};
    if (name == "tcombobox")
        return on(xcCombo) ? Skinner(ControlSkinner::ComboBox) : ControlChoice{};
    if (name == "tbutton") return on(xcButton) ? Skinner(ControlSkinner::Button) : ControlChoice{};
    if (name == "tprogressbar") return Skinner(ControlSkinner::Progress);
    if (name == "systabcontrol32")
        return on(xcTab) && skin.hasTabs && !(style & kTcsOwnerDrawFixed)
                   ? Skinner(ControlSkinner::Tab)
                   : ControlChoice{};
    if (name == "toolbarwindow32") return Skinner(ControlSkinner::BoxH);
    if (name == "edit") return on(xcEdit) ? Skinner(ControlSkinner::Edit) : ControlChoice{};
    return {};
}

} // namespace skin
