#pragma once
// The skin manager's decisions about a window, over plain facts the platform gathers:
// whether a window that appears (or is found by the activation sweep) gets a skinner, which
// skin component's skin it gets, and whether a popup menu window gets a popup skinner.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "skin/layout/skin_options.h"

namespace skin {

// What the manager knows of one skin component (in the order the components finished
// loading).
struct SkinDataFacts {
    TSkinFormType formType = TSkinFormType::sfMainform;
    std::uintptr_t ownerWindow = 0; // the window of the form that owns the component
    bool ready = false;             // a skin has been loaded completely
    SkinControlSet skinControls = kDefaultSkinControls;
    SkinOptionSet options = kDefaultSkinOptions;
    // The component's OnFormSkin event: called with the class name and the decision so far,
    // which it may change. Not set: the built-in rules decide.
    std::function<void(std::string_view className, bool& doSkin)> onFormSkin;
};

struct WindowCandidate {
    std::uintptr_t window = 0;
    std::string_view className;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    bool skinningOn = false;      // the manager's skinning-on flag
    bool alreadySkinned = false;  // answers the skinned query with 1, or has a skinner
    bool activationSweep = false; // the manager is walking all forms after switching on
    bool hasFormObject = false;   // a toolkit form or control object stands behind the window
    int formTag = 0;              // that object's Tag
    std::string_view parentClassName;
    bool ownModule = false; // the window's module instance is the program's
    bool emptyRect = false; // the window rectangle has no area
};

enum class SkinRefusal {
    None,
    SkinningOff,
    AlreadySkinned,
    ChildWindow,   // a child window that is no MDI child
    ForeignWindow, // another module's window without form object that is no standard dialog
    EmptyRect,
    Tag99,
    ExcludedClass, // a class the engine never skins
    Filtered,      // the window filter or the main skin's OnFormSkin said no
    NoSkinData,
    SkinNotReady,
};

struct SkinDecision {
    SkinRefusal refusal = SkinRefusal::None;
    int skinData = -1; // index into the skin data list when accepted
    bool Accepted() const { return refusal == SkinRefusal::None; }
};

// The rule "skin a window", without its side effects (purge, skinner creation), in its
// order: the first rule that refuses decides. `skinData` is the manager's skin data list.
SkinDecision DecideSkinWindow(const WindowCandidate& window,
                              std::span<const SkinDataFacts> skinData);

// The main skin data: the first of the list whose SkinFormtype is sfMainform; -1 for none.
int MainSkinData(std::span<const SkinDataFacts> skinData);

// The window filter by class name and style; `main` is the main skin data (no filter
// without one). Rejects preview windows (unless Options has xoPreview), standard dialogs
// with DS_SETFOREGROUND and "tpopupdbtreeview"; then the main skin data's form-skin query.
bool PassesWindowFilter(std::string_view className, std::uint32_t style, const SkinDataFacts* main);

// The form-skin query of a skin component: OnFormSkin decides alone when set; otherwise
// "SysMonthCal32" is refused, and with xcFastReport every class beginning with "Tfr".
bool FormSkinQuery(const SkinDataFacts& data, std::string_view className, bool doSkin);

// The skin data for a window: an sfOnlyThisForm component owned by this window; for the
// dialog classes "tmessageform" and "#32770" an sfDialog one; an sfMainform one; else the
// first of the list. Within a rule the last match wins. nullopt when the list is empty.
std::optional<int> ChooseSkinData(std::span<const SkinDataFacts> skinData, std::uintptr_t window,
                                  std::string_view className);

// What a popup menu window belongs to, as the manager's menu kind says.
enum class MenuKind : int { Popup = 0, MenuBarDropDown = 1, SystemMenu = 2 };

struct PopupCandidate {
    std::uintptr_t window = 0;
    bool skinningOn = false;
    bool alreadySkinned = false; // answers the skinned query with 1, or has a popup skinner
    MenuKind kind = MenuKind::Popup;
};

// The popup menu rule: which skin data a new popup menu window is skinned with, or nullopt.
// The kind of element must be on in the chosen skin data's SkinControls: xcPopupMenu for a
// popup menu, xcMainMenu or xcMenuItem for a menu bar drop-down, xcSystemMenu for the
// system menu. The skin data is chosen as for a window of class "#32768".
std::optional<int> DecidePopupMenu(const PopupCandidate& popup,
                                   std::span<const SkinDataFacts> skinData);

} // namespace skin
