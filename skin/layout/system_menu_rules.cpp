#include "skin/layout/system_menu_rules.h"

#include "skin/layout/menu_codes.h"

namespace skin {

SystemMenuItemRule SystemMenuItemFor(unsigned command, unsigned nativeState,
                                     const SystemMenuWindow& window) {
    const bool maximised = window.show == ShowState::Maximised;
    const bool minimised = window.show == ShowState::Minimised;
    SystemMenuItemRule r;
    r.checked = (nativeState & kMfsChecked) != 0;
    r.enabled = NativeItemEnabled(nativeState);
    // The system adds its own flags in the low four bits of a command.
    switch (command & 0xFFF0u) {
    case kScMove:
        r.enabled = !maximised;
        break;
    case kScSize:
        r.enabled = !maximised && window.sizeable;
        break;
    case kScMinimize:
        r.image = kGlyphMinimise;
        r.enabled = !minimised && (window.buttonSet & kButtonSetMinimise) != 0;
        break;
    case kScMaximize:
        r.image = kGlyphMaximise;
        r.enabled = !maximised && (window.buttonSet & kButtonSetMaximise) != 0;
        break;
    case kScRestore:
        r.image = kGlyphRestore;
        r.enabled = window.show != ShowState::Normal;
        break;
    case kScClose:
        r.image = kGlyphClose;
        break;
    default:
        break;
    }
    return r;
}

std::wstring SystemMenuItemText(std::wstring_view nativeText) {
    return nativeText.empty() ? std::wstring(L"-") : std::wstring(nativeText);
}

bool IsWindowSystemCommand(unsigned id) {
    switch (id) {
    case kScSize:
    case kScMove:
    case kScMinimize:
    case kScMaximize:
    case kScNextWindow:
    case kScPrevWindow:
    case kScClose:
    case kScRestore:
        return true;
    default:
        return false;
    }
}

std::vector<FixedSystemMenuItem> Nt4SystemMenuItems(std::uint8_t buttonSet) {
    std::vector<FixedSystemMenuItem> items;
    items.push_back({L" Restore ", kGlyphRestore, kScRestore, L""});
    if (buttonSet & kButtonSetMaximise)
        items.push_back({L" Maximize ", kGlyphMaximise, kScMaximize, L""});
    if (buttonSet & kButtonSetMinimise)
        items.push_back({L" Minimize ", kGlyphMinimise, kScMinimize, L""});
    items.push_back({L"-", -1, 0, L""});
    items.push_back({L" Close ", kGlyphClose, kScClose, L"ALT+F4"});
    return items;
}

bool SystemMenuClickShows(std::uint32_t nowTicks, std::uint32_t lastClickTicks,
                          std::uint32_t doubleClickTime) {
    return static_cast<std::uint32_t>(nowTicks - lastClickTicks) > doubleClickTime;
}

} // namespace skin
