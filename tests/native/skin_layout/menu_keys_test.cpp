// Walking the drawn menu bar with the keyboard and the mouse: accelerators, Alt and F10,
// arrows with wrap-around, SC_KEYMENU, the dialog-character path and the hook's decisions.
#include <gtest/gtest.h>

#include <vector>

#include "menu_fixture.h"
#include "skin/layout/menu_codes.h"
#include "skin/layout/menu_keys.h"

namespace skin {
namespace {

using namespace testing;

// "&File", hidden "&Gone", "&Run" (a command, no submenu), disabled "&Tools", "E&dit".
MenuBarLayout Bar() {
    const TSkinDefinition plain;
    const std::vector<MenuBarItem> items = {
        {L"&File", 30, true, true, true}, {L"&Gone", 30, false, true, true},
        {L"&Run", 30, true, true, false}, {L"&Tools", 30, true, false, true},
        {L"E&dit", 30, true, true, true},
    };
    return LayoutMenuBar(plain, Rect{0, 20, 400, 39}, 19, items, ClassicMetrics());
}

TEST(MenuKeys, AcceleratorOfACaption) {
    struct Case {
        const wchar_t* caption;
        wchar_t accelerator;
    } cases[] = {
        {L"&File", L'F'},  {L"Fi&le", L'l'}, {L"A&&B", 0},    {L"A&&&B", L'B'},
        {L"End&", 0},      {L"", 0},         {L"&&&", 0},     {L"文件(&F)", L'F'},
        {L"&文件", L'文'}, {L"  文件  ", 0}, {L"&x&y", L'x'},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AcceleratorOf(c.caption), c.accelerator) << static_cast<int>(c.accelerator);

    EXPECT_TRUE(MatchesAccelerator(L'F', L'f'));
    EXPECT_TRUE(MatchesAccelerator(L'd', L'D'));
    EXPECT_TRUE(MatchesAccelerator(L'文', L'文'));
    EXPECT_FALSE(MatchesAccelerator(L'F', L'G'));
    EXPECT_FALSE(MatchesAccelerator(0, 0));
}

TEST(MenuKeys, AcceleratorsFindVisibleEnabledItems) {
    const MenuBarLayout bar = Bar();
    EXPECT_EQ(AcceleratorItem(bar, L'f'), 0);
    EXPECT_EQ(AcceleratorItem(bar, L'D'), 4);
    EXPECT_EQ(AcceleratorItem(bar, L'r'), 2);  // a command item runs its command
    EXPECT_EQ(AcceleratorItem(bar, L'g'), -1); // hidden
    EXPECT_EQ(AcceleratorItem(bar, L't'), -1); // disabled
    EXPECT_EQ(AcceleratorItem(bar, L'x'), -1);
    EXPECT_EQ(DialogCharItem(bar, L'd', true), 4);
    EXPECT_EQ(DialogCharItem(bar, L'd', false), -1); // Ctrl or Shift held as well
}

TEST(MenuKeys, WalkingWrapsAroundItemsThatOpen) {
    const MenuBarLayout bar = Bar();
    // Only File (0) and Edit (4) open a drop-down.
    EXPECT_EQ(FirstBarItem(bar), 0);
    EXPECT_EQ(NextBarItem(bar, 0), 4);
    EXPECT_EQ(NextBarItem(bar, 4), 0);
    EXPECT_EQ(PreviousBarItem(bar, 0), 4);
    EXPECT_EQ(PreviousBarItem(bar, 4), 0);
    EXPECT_EQ(NextBarItem(bar, 2), 4);
    EXPECT_EQ(NextBarItem(bar, -1), 0);
    EXPECT_EQ(PreviousBarItem(bar, 99), 4);

    // A bar with one item that opens stays where it is; an empty bar has no first item.
    const TSkinDefinition plain;
    const std::vector<MenuBarItem> one = {{L"&Run", 30, true, true, false},
                                          {L"&File", 30, true, true, true}};
    const MenuBarLayout single =
        LayoutMenuBar(plain, Rect{0, 0, 300, 19}, 19, one, ClassicMetrics());
    EXPECT_EQ(FirstBarItem(single), 1);
    EXPECT_EQ(NextBarItem(single, 1), 1);
    EXPECT_EQ(PreviousBarItem(single, 1), 1);
    EXPECT_EQ(FirstBarItem(MenuBarLayout{}), -1);
    EXPECT_EQ(NextBarItem(MenuBarLayout{}, -1), -1);
}

TEST(MenuKeys, KeyMenuCommand) {
    const MenuBarLayout bar = Bar();
    struct Case {
        const char* name;
        const MenuBarLayout* bar;
        wchar_t key;
        bool tracking, capture;
        KeyMenuDecision decision;
    } cases[] = {
        {"Alt alone", &bar, 0, false, false, {KeyMenuAction::OpenItem, 0}},
        {"Alt+D", &bar, L'd', false, false, {KeyMenuAction::OpenItem, 4}},
        {"Alt+Space", &bar, L' ', false, false, {KeyMenuAction::SystemMenu, -1}},
        {"Alt+Space, captured", &bar, L' ', false, true, {KeyMenuAction::SystemMenu, -1}},
        {"Alt+Space, no bar", nullptr, L' ', false, false, {KeyMenuAction::SystemMenu, -1}},
        {"Alt+-", &bar, L'-', false, false, {}},
        {"captured", &bar, 0, false, true, {}},
        {"tracking", &bar, L' ', true, false, {}},
        {"no such accelerator", &bar, L'q', false, false, {}},
        {"no bar", nullptr, 0, false, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideKeyMenu(c.bar, c.key, c.tracking, c.capture), c.decision) << c.name;
}

TEST(MenuKeys, KeysWhileADropDownIsOpen) {
    EXPECT_EQ(WalkKey(kVkLeft, false), kVkLeft);
    EXPECT_EQ(WalkKey(kVkLeft, true), kVkRight);
    EXPECT_EQ(WalkKey(kVkRight, true), kVkLeft);
    EXPECT_EQ(WalkKey(kVkDown, true), kVkDown);

    const DropDownSelection none{};
    const DropDownSelection top{true, true, false};     // an item of the drop-down itself
    const DropDownSelection parent{true, true, true};   // ... that opens a submenu
    const DropDownSelection deeper{true, false, false}; // an item of a submenu
    struct Case {
        int key;
        bool sys;
        DropDownSelection selection;
        DropDownKey action;
    } cases[] = {
        {kVkReturn, false, top, DropDownKey::EndSwitch},
        {kVkEscape, false, deeper, DropDownKey::EndSwitch},
        {kVkLeft, false, none, DropDownKey::Previous},
        {kVkLeft, false, top, DropDownKey::Previous},
        {kVkLeft, false, deeper, DropDownKey::None}, // closes the submenu
        {kVkRight, false, none, DropDownKey::Next},
        {kVkRight, false, top, DropDownKey::Next},
        {kVkRight, false, deeper, DropDownKey::Next},
        {kVkRight, false, parent, DropDownKey::None}, // opens the submenu
        {kVkDown, false, top, DropDownKey::None},
        {kVkMenu, true, top, DropDownKey::EndTracking},
        {kVkLeft, true, none, DropDownKey::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecideDropDownKey(c.key, c.sys, c.selection), c.action) << c.key;

    const MenuBarLayout bar = Bar();
    EXPECT_EQ(KeyWalkTarget(bar, 0, DropDownKey::Next), 4);
    EXPECT_EQ(KeyWalkTarget(bar, 0, DropDownKey::Previous), 4);
    EXPECT_EQ(KeyWalkTarget(bar, 4, DropDownKey::Next), 0);
    EXPECT_EQ(KeyWalkTarget(bar, 0, DropDownKey::EndSwitch), -1);
}

TEST(MenuKeys, MouseMovesAndClickPoints) {
    const MenuBarLayout bar = Bar();
    // File (6..46), Run (46..86), Tools (86..126), Edit (126..166), rows 20..38.
    ASSERT_EQ(bar.items[4].rect, (Rect{126, 20, 166, 38}));
    EXPECT_EQ(MouseWalkTarget(bar, 0, 130, 25), 4);
    EXPECT_EQ(MouseWalkTarget(bar, 4, 130, 25), -1); // already open
    EXPECT_EQ(MouseWalkTarget(bar, 0, 50, 25), -1);  // Run would run its command
    EXPECT_EQ(MouseWalkTarget(bar, 0, 90, 25), -1);  // Tools is disabled
    EXPECT_EQ(MouseWalkTarget(bar, 4, 300, 25), -1); // past the items

    EXPECT_EQ(DropDownPoint(bar.items[4], false), (MenuPoint{126, 38}));
    EXPECT_EQ(DropDownPoint(bar.items[4], true), (MenuPoint{166, 38}));
}

} // namespace
} // namespace skin
