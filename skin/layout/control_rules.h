#pragma once
// Which control skinner a control inside a skinned window gets. The window skinner walks
// the window's controls and asks here for each one, over plain facts it gathers: a control
// of the program's toolkit is chosen for by its toolkit class ("TButton", "TPanel", ...),
// any other child window (the system's dialogs) by its window class and style.
#include <cstdint>
#include <string_view>

#include "skin/layout/skin_options.h"

namespace skin {

// The members of the control skinner family.
enum class ControlSkinner : std::uint8_t {
    None,
    Button,
    BitButton,
    MenuButton,
    SpeedButton,
    CheckBox,
    RadioButton,
    GroupBox,
    Box,   // panels, tool bars: registered, coloured, nothing painted
    BoxH,  // foreign containers (nested dialogs, tool bar windows)
    Sizer, // size grips
    Edit,
    ComboBox,
    DateTime,
    Tab,
    TabButtons, // button-style tabs
    TabSheet,
    TrackBar,
    UpDown,
    Progress,
    Header,
    StatusBar,
    Scrollbar,
    ListView,
    ComboList, // the drop-down list of a skinned combo box (its combo's skinner attaches it)
};

// When the control's own children are walked, relative to attaching its skinner.
enum class ChildWalk : std::uint8_t { None, Before, After };

struct ControlChoice {
    ControlSkinner skinner = ControlSkinner::None;
    bool setColour = false; // the control takes the skin's face colour while skinned
    ChildWalk children = ChildWalk::None;
    // Radio and check groups: every child gets this skinner first (None: walked as usual).
    ControlSkinner childSkinner = ControlSkinner::None;
    bool flat = false;        // a tool bar: made flat, its buttons drawn from the skin
    bool transparent = false; // the control is made transparent
    // A foreign "ComboBoxEx32": the skinner goes on its inner combo box.
    bool innerCombo = false;
    friend constexpr bool operator==(const ControlChoice&, const ControlChoice&) = default;
};

// What the selection needs of the skin component.
struct SelectionSkin {
    SkinControlSet controls = kDefaultSkinControls;
    SkinOptionSet options = kDefaultSkinOptions;
    int disableTag = 99;
    bool hasTabs = false; // the skin has a Tabs image
};

// A control of the program's toolkit.
struct ToolkitControlFacts {
    std::string_view className; // the toolkit class, e.g. "TButton"
    int tag = 0;
    bool hasParent = true;
    bool skinned = false;         // already has a skinner (or answers the skinned query)
    std::uint32_t style = 0;      // the window style (scroll bars, tab and picker modes)
    std::string_view foreignKind; // the foreign class map's kind for the class, if any
};

// The selection for a toolkit control. A control whose Tag is the disable tag is left
// alone; when it is a radio or check group, `passDisableTag` is set: its children take the
// tag too (and give it back when the skin goes off).
ControlChoice ChooseToolkitSkinner(const ToolkitControlFacts& control, const SelectionSkin& skin,
                                   bool* passDisableTag = nullptr);

// The foreign class map's kind name (lower case, as ForeignClassKind returns it) turned into
// a choice; `className` is the control's class (only "tcxbutton" changes a "bitbtn").
// Returns whether the kind was known: a matched line ends the selection even when the kind
// is switched off in the skin's control kinds.
bool ChooseByForeignKind(std::string_view kind, std::string_view className,
                         const SelectionSkin& skin, ControlChoice& choice);

// A child window without a toolkit object (a control of the system's dialogs), by its
// window class (any letter case) and style.
ControlChoice ChooseForeignSkinner(std::string_view windowClass, std::uint32_t style,
                                   const SelectionSkin& skin);

} // namespace skin
