#include "skin/layout/frame_facts.h"

#include <algorithm>

#include "skin/layout/window_styles.h"

namespace skin {

namespace {

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameNoCase(char a, char b) {
    return LowerAscii(a) == LowerAscii(b);
}

} // namespace

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameNoCase);
}

bool ContainsNoCase(std::string_view text, std::string_view part) {
    return std::search(text.begin(), text.end(), part.begin(), part.end(), SameNoCase) !=
           text.end();
}

bool IsDialogClass(std::string_view className) {
    return className == "#32770" || EqualsNoCase(className, "TMessageForm");
}

FrameKind FrameKindOf(std::uint32_t style, std::uint32_t exStyle, std::string_view className) {
    // A window without a full caption keeps its own frame, dialog or not: the skin would
    // otherwise give it a caption it does not have.
    if ((style & kWsCaption) != kWsCaption) return FrameKind::NoCaption;
    if ((exStyle & kWsExDlgModalFrame) != 0 || IsDialogClass(className)) return FrameKind::Dialog;
    if ((style & kWsThickFrame) != 0) return FrameKind::Sizeable;
    if ((style & kDsModalFrame) != 0) return FrameKind::Dialog;
    return FrameKind::Single;
}

ShowState ShowStateFromPlacement(int showCmd) {
    switch (showCmd) {
    case kSwShowMinimized:
    case kSwMinimize:
    case kSwShowMinNoActive:
        return ShowState::Minimised;
    case kSwShowMaximized:
        return ShowState::Maximised;
    default:
        return ShowState::Normal;
    }
}

ShowState ShowStateFromSize(int sizeType, ShowState current) {
    switch (sizeType) {
    case kSizeRestored:
        return ShowState::Normal;
    case kSizeMinimized:
        return ShowState::Minimised;
    case kSizeMaximized:
        return ShowState::Maximised;
    default: // the SIZE_MAXSHOW and SIZE_MAXHIDE notices are about other windows
        return current;
    }
}

FrameFacts DeriveFrameFacts(const WindowFactsInput& in) {
    FrameFacts f;
    f.frameSkinning = Has(in.skinControls, xcMainMenu);
    f.rightToLeft = (in.exStyle & kWsExLeftScrollbar) != 0;
    f.child = (in.style & kWsChild) != 0;
    f.popup = (in.style & kWsPopup) != 0;
    f.sizeable = (in.style & kWsThickFrame) != 0;

    if ((in.style & kWsSysMenu) != 0 || in.systemMenuKnown) f.buttonSet |= kButtonSetSysMenu;
    if ((in.style & kWsMinimizeBox) != 0) f.buttonSet |= kButtonSetMinimise;
    if ((in.style & kWsMaximizeBox) != 0) f.buttonSet |= kButtonSetMaximise;
    if ((in.exStyle & kWsExContextHelp) != 0) f.buttonSet |= kButtonSetHelp;

    f.show = ShowStateFromPlacement(in.showCmd);

    if (in.hasMdiClient) f.windowKind = WindowKind::MdiFrame;
    const bool mdiChild = (in.exStyle & kWsExMdiChild) != 0;
    if (mdiChild) {
        f.windowKind = WindowKind::MdiChild;
        if (Has(in.options, xoMDIChildBorder)) f.frameSkinning = false;
    }

    f.frameKind = FrameKindOf(in.style, in.exStyle, in.className);
    f.dialog = IsDialogClass(in.className);

    // On Windows 2000 and Vista, task-bar windows keep WS_SYSMENU while they are painted.
    const bool keepVersion = in.ntFamily && ((in.osMajor == 5 && in.osMinor == 0) ||
                                             (in.osMajor == 6 && in.osMinor == 0));
    if (keepVersion && ((in.exStyle & kWsExAppWindow) != 0 || (!in.hasOwner && !mdiChild)))
        f.buttonSet |= kButtonSetKeepSysMenuStyle;
    return f;
}

} // namespace skin
