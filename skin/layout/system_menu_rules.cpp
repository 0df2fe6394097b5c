#include "skin/layout/system_menu_rules.h"

#include "skin/layout/menu_codes.h"

namespace skin {

bool SystemMenuItemEnabled(unsigned command, unsigned nativeState, const SystemMenuWindow& window) {
    const bool maximised = window.show == ShowState::Maximised;
    const bool minimised = window.show == ShowState::Minimised;
    // The system adds its own flags in the low four bits of a command.
    switch (command & 0xFFF0u) {
    case kScMove:
        return !maximised;
    case kScSize:
        return !maximised && !minimised && window.sizeable;
    case kScMinimize:
        return !minimised && (window.buttonSet & kButtonSetMinimise) != 0;
    case kScMaximize:
        return !maximised && (window.buttonSet & kButtonSetMaximise) != 0;
    case kScRestore:
        return window.show != ShowState::Normal;
    default:
        return NativeItemEnabled(nativeState);
    }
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

bool SystemMenuClickShows(std::uint32_t nowTicks, std::uint32_t lastClickTicks,
                          std::uint32_t doubleClickTime) {
    return lastClickTicks == 0 ||
           static_cast<std::uint32_t>(nowTicks - lastClickTicks) > doubleClickTime;
}

} // namespace skin
