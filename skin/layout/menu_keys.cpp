#include "skin/layout/menu_keys.h"

#include "skin/layout/menu_codes.h"

namespace skin {

namespace {

wchar_t FoldAscii(wchar_t c) {
    return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - L'a' + L'A') : c;
}

int Count(const MenuBarLayout& layout) {
    return static_cast<int>(layout.items.size());
}

// The first item that opens a drop-down, going `step` (+1 or -1) from `from` with
// wrap-around; `from` itself when no other item does.
int Walk(const MenuBarLayout& layout, int from, int step) {
    const int n = Count(layout);
    if (n == 0) return from;
    int i = from;
    if (i < 0 || i >= n) i = step > 0 ? -1 : n; // start before the first / after the last
    for (int k = 0; k < n; ++k) {
        i = ((i + step) % n + n) % n;
        if (i == from) return from;
        if (OpensDropDown(layout.items[static_cast<std::size_t>(i)])) return i;
    }
    return from;
}

} // namespace

wchar_t AcceleratorOf(std::wstring_view caption) {
    for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != L'&') continue;
        if (caption[i + 1] != L'&') return caption[i + 1];
        ++i; // "&&" is an ampersand
    }
    return 0;
}

bool MatchesAccelerator(wchar_t accelerator, wchar_t key) {
    return accelerator != 0 && FoldAscii(accelerator) == FoldAscii(key);
}

int AcceleratorItem(const MenuBarLayout& layout, wchar_t key) {
    if (key == 0) return -1;
    for (int i = 0; i < Count(layout); ++i) {
        const MenuBarItem& s = layout.items[static_cast<std::size_t>(i)].item;
        if (s.visible && s.enabled && MatchesAccelerator(AcceleratorOf(s.caption), key)) return i;
    }
    return -1;
}

int FirstBarItem(const MenuBarLayout& layout) {
    for (int i = 0; i < Count(layout); ++i)
        if (OpensDropDown(layout.items[static_cast<std::size_t>(i)])) return i;
    return -1;
}

int NextBarItem(const MenuBarLayout& layout, int from) {
    return Walk(layout, from, 1);
}

int PreviousBarItem(const MenuBarLayout& layout, int from) {
    return Walk(layout, from, -1);
}

KeyMenuDecision DecideKeyMenu(const MenuBarLayout* bar, wchar_t key, bool tracking,
                              bool captureHeld) {
    if (tracking) return {};
    if (key == L' ') return {KeyMenuAction::SystemMenu, -1};
    if (key == L'-' || captureHeld || !bar) return {};
    const int item = key == 0 ? FirstBarItem(*bar) : AcceleratorItem(*bar, key);
    if (item < 0) return {};
    return {KeyMenuAction::OpenItem, item};
}

int DialogCharItem(const MenuBarLayout& layout, wchar_t key, bool onlyAltHeld) {
    return onlyAltHeld ? AcceleratorItem(layout, key) : -1;
}

int WalkKey(int virtualKey, bool rightToLeft) {
    if (!rightToLeft) return virtualKey;
    if (virtualKey == kVkLeft) return kVkRight;
    if (virtualKey == kVkRight) return kVkLeft;
    return virtualKey;
}

DropDownKey DecideDropDownKey(int walkKey, bool sysKey, const DropDownSelection& selection) {
    if (sysKey) return walkKey == kVkMenu ? DropDownKey::EndTracking : DropDownKey::None;
    switch (walkKey) {
    case kVkReturn:
    case kVkEscape:
        return DropDownKey::EndSwitch;
    case kVkLeft:
        return !selection.any || selection.inOpenDropDown ? DropDownKey::Previous
                                                          : DropDownKey::None;
    case kVkRight:
        return !selection.any || !selection.hasSubItems ? DropDownKey::Next : DropDownKey::None;
    default:
        return DropDownKey::None;
    }
}

int KeyWalkTarget(const MenuBarLayout& layout, int open, DropDownKey key) {
    int target = -1;
    if (key == DropDownKey::Next) target = NextBarItem(layout, open);
    if (key == DropDownKey::Previous) target = PreviousBarItem(layout, open);
    return target == open ? -1 : target;
}

int MouseWalkTarget(const MenuBarLayout& layout, int open, int x, int y) {
    const int i = MenuBarItemAt(layout, x, y);
    if (i < 0 || i == open || !OpensDropDown(layout.items[static_cast<std::size_t>(i)])) return -1;
    return i;
}

MenuPoint DropDownPoint(const MenuBarItemLayout& item, bool rightToLeft) {
    return {rightToLeft ? item.rect.right : item.rect.left, item.rect.bottom};
}

} // namespace skin
