#include "skin/layout/caption_button_rules.h"

#include "skin/layout/window_styles.h"

namespace skin {

bool VisibilityAllows(int value, bool first, int action, const ButtonVisibilityContext& ctx) {
    const bool minBox = (ctx.buttonSet & kButtonSetMinimise) != 0;
    const bool maxBox = (ctx.buttonSet & kButtonSetMaximise) != 0;
    const bool helpBox = (ctx.buttonSet & kButtonSetHelp) != 0;
    const bool sysMenu = (ctx.buttonSet & kButtonSetSysMenu) != 0;
    switch (value) {
    case 0:
        return true;
    case 1:
        return ctx.maximised;
    case 2:
        return !ctx.maximised;
    case 3:
        return ctx.active;
    case 4:
        return !ctx.active;
    case 6:
    case 8:
        return (minBox || maxBox) && (sysMenu || !first);
    case 7:
        return !maxBox;
    case 9:
        return !minBox;
    case 10:
        return first ? helpBox && !minBox && !maxBox : helpBox;
    case kVisibilityMdi:
        return ctx.mdiChildMaximised;
    case 200:
        return first && ctx.frameKind == FrameKind::Dialog && !ctx.dialog;
    default:
        break;
    }
    if (value > 200 && value < 1000) return first;
    if (value >= kVisibilityAskFirst && value <= kVisibilityAskLast)
        return first && ctx.askWindow && ctx.askWindow(value, action);
    return false;
}

ButtonShow CaptionButtonShow(const TDataSkinSysButton& button, bool hasImage,
                             const ButtonVisibilityContext& ctx) {
    const bool sysMenu = (ctx.buttonSet & kButtonSetSysMenu) != 0;
    ButtonShow show;
    show.visible = hasImage && VisibilityAllows(button.visibility, true, button.action, ctx) &&
                   VisibilityAllows(button.visibility1, false, button.action, ctx);
    switch (button.action) {
    case kActionClose:
        if (!sysMenu) show.visible = false;
        break;
    case kActionMaximise:
        show.enabled = (ctx.buttonSet & kButtonSetMaximise) != 0 && sysMenu;
        break;
    case kActionMinimise:
        show.enabled = (ctx.buttonSet & kButtonSetMinimise) != 0 && sysMenu;
        break;
    case kActionIcon:
    case kActionMenuIcon:
    case kActionSystemMenu:
        if (ctx.frameKind == FrameKind::Dialog) show.visible = false;
        break;
    default:
        break;
    }
    return show;
}

int CaptionButtonFrame(int frameCount, int visibility, ButtonState state, bool enabled,
                       bool active) {
    if (state == ButtonState::Normal) {
        if (visibility == kVisibilityMdi) return 1;
        return frameCount < 4 || (active && enabled) ? 1 : 4;
    }
    if (!enabled) return frameCount > 3 ? 4 : 1;
    if (state == ButtonState::Hot && visibility == kVisibilityMdi) return 4;
    return static_cast<int>(state);
}

int CaptionButtonHitCode(int action) {
    switch (action) {
    case 0:
    case 9:
    case 62:
        return kHtClose;
    case 1:
    case 22:
    case 8:
    case 61:
        return kHtMaxButton;
    case 2:
    case 23:
    case 7:
    case 60:
        return kHtMinButton;
    case 3:
    case 11:
    case 12:
        return kHtSysMenu;
    case 4:
        return kHtHelp;
    default:
        return kHtCaption;
    }
}

const char* CaptionButtonHint(int action) {
    switch (action) {
    case 0:
    case 9:
    case 62:
        return "Close";
    case 1:
    case 22:
        return "Maximize";
    case 2:
    case 7:
    case 23:
    case 60:
        return "Minimize";
    case 8:
    case 61:
        return "Restore";
    default:
        return nullptr;
    }
}

} // namespace skin
