// The visibility table of caption buttons, the action rules and the frame a button shows.
#include <gtest/gtest.h>

#include "skin/layout/caption_button_rules.h"
#include "skin/layout/window_styles.h"

namespace skin {
namespace {

constexpr std::uint8_t kAll = kButtonSetMaximise | kButtonSetMinimise | kButtonSetSysMenu;

ButtonVisibilityContext Ctx(std::uint8_t set = kAll, bool maximised = false, bool active = true) {
    ButtonVisibilityContext c;
    c.buttonSet = set;
    c.maximised = maximised;
    c.active = active;
    return c;
}

TEST(CaptionButtonRules, VisibilityTable) {
    ButtonVisibilityContext dialogFrame = Ctx();
    dialogFrame.frameKind = FrameKind::Dialog;
    ButtonVisibilityContext dialogClass = dialogFrame;
    dialogClass.dialog = true;
    ButtonVisibilityContext mdi = Ctx();
    mdi.mdiChildMaximised = true;
    ButtonVisibilityContext asking = Ctx();
    asking.askWindow = [](int visibility, int action) { return visibility == 1500 && action == 9; };

    struct Case {
        int value;
        ButtonVisibilityContext ctx;
        bool first;  // Visibility allows
        bool second; // Visibility1 allows
    };
    const Case cases[] = {
        {0, Ctx(0), true, true},
        {1, Ctx(kAll, true), true, true},
        {1, Ctx(), false, false},
        {2, Ctx(), true, true},
        {2, Ctx(kAll, true), false, false},
        {3, Ctx(), true, true},
        {3, Ctx(kAll, false, false), false, false},
        {4, Ctx(kAll, false, false), true, true},
        {5, Ctx(), false, false}, // not in the table
        // 6 and 8: a minimise or maximise box; the first value also needs the system menu.
        {6, Ctx(kButtonSetMinimise), false, true},
        {6, Ctx(kButtonSetMaximise | kButtonSetSysMenu), true, true},
        {8, Ctx(kButtonSetSysMenu), false, false},
        {8, Ctx(kButtonSetMinimise | kButtonSetSysMenu), true, true},
        {7, Ctx(kButtonSetMinimise), true, true},
        {7, Ctx(kButtonSetMaximise), false, false},
        {9, Ctx(kButtonSetMaximise), true, true},
        {9, Ctx(kButtonSetMinimise), false, false},
        // 10: help; the first value only without minimise and maximise boxes.
        {10, Ctx(kButtonSetHelp | kButtonSetSysMenu), true, true},
        {10, Ctx(kButtonSetHelp | kButtonSetMinimise), false, true},
        {10, Ctx(kButtonSetSysMenu), false, false},
        {100, Ctx(), false, false},
        {100, mdi, true, true},
        // 200: a dialog frame that is no dialog class; never as the second value.
        {200, dialogFrame, true, false},
        {200, dialogClass, false, false},
        {200, Ctx(), false, false},
        {201, Ctx(), true, false},
        {999, Ctx(), true, false},
        // 1000..2000 ask the window.
        {1500, asking, true, false},
        {1000, asking, false, false},
        {1500, Ctx(), false, false},
        {2001, asking, false, false},
        {-1, Ctx(), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VisibilityAllows(c.value, true, 9, c.ctx), c.first) << c.value;
        EXPECT_EQ(VisibilityAllows(c.value, false, 9, c.ctx), c.second) << c.value;
    }
}

TEST(CaptionButtonRules, ActionsHideAndDisable) {
    TDataSkinSysButton b;
    const auto show = [&](int action, const ButtonVisibilityContext& ctx, bool hasImage = true) {
        b.action = action;
        return CaptionButtonShow(b, hasImage, ctx);
    };
    // Without an image nothing shows; both values must allow.
    EXPECT_FALSE(show(2, Ctx(), false).visible);
    b.visibility1 = 1;
    EXPECT_FALSE(show(2, Ctx()).visible);
    b.visibility1 = 0;

    EXPECT_TRUE(show(kActionClose, Ctx()).visible);
    EXPECT_FALSE(show(kActionClose, Ctx(kButtonSetMinimise)).visible);

    EXPECT_TRUE(show(kActionMaximise, Ctx()).enabled);
    EXPECT_FALSE(show(kActionMaximise, Ctx(kButtonSetMinimise | kButtonSetSysMenu)).enabled);
    EXPECT_FALSE(show(kActionMaximise, Ctx(kButtonSetMaximise)).enabled);
    EXPECT_TRUE(show(kActionMaximise, Ctx(kButtonSetMinimise | kButtonSetSysMenu)).visible);
    EXPECT_TRUE(show(kActionMinimise, Ctx()).enabled);
    EXPECT_FALSE(show(kActionMinimise, Ctx(kButtonSetMaximise | kButtonSetSysMenu)).enabled);
    EXPECT_TRUE(show(22, Ctx(0)).enabled); // the action rules name 1 and 2 only

    ButtonVisibilityContext dialog = Ctx();
    dialog.frameKind = FrameKind::Dialog;
    for (int action : {kActionIcon, kActionMenuIcon, kActionSystemMenu}) {
        EXPECT_TRUE(show(action, Ctx()).visible) << action;
        EXPECT_FALSE(show(action, dialog).visible) << action;
    }
    EXPECT_TRUE(show(kActionHelp, dialog).visible);
}

TEST(CaptionButtonRules, FrameByStateEnabledAndActivation) {
    using S = ButtonState;
    struct Case {
        int frames;
        int visibility;
        S state;
        bool enabled;
        bool active;
        int frame;
    };
    const Case cases[] = {
        {4, 0, S::Normal, true, true, 1},    {4, 0, S::Normal, true, false, 4}, // inactive window
        {4, 0, S::Normal, false, true, 4},                                      // disabled
        {3, 0, S::Normal, false, false, 1},                                     // no inactive frame
        {4, 100, S::Normal, true, false, 1}, // the menu bar draws MDI buttons in frame 1
        {4, 0, S::Pressed, true, true, 2},   {4, 0, S::Hot, true, true, 3},
        {4, 0, S::Hot, true, false, 3},      {4, 0, S::Hot, false, true, 4},
        {3, 0, S::Pressed, false, true, 1},  {4, 100, S::Hot, true, true, 4},
        {4, 100, S::Pressed, true, true, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CaptionButtonFrame(c.frames, c.visibility, c.state, c.enabled, c.active), c.frame)
            << c.frames << " " << c.visibility << " " << static_cast<int>(c.state) << " "
            << c.enabled << c.active;
}

TEST(CaptionButtonRules, HitCodesAndHints) {
    const std::pair<int, int> codes[] = {
        {0, kHtClose},      {9, kHtClose},     {62, kHtClose},    {1, kHtMaxButton},
        {22, kHtMaxButton}, {8, kHtMaxButton}, {2, kHtMinButton}, {60, kHtMinButton},
        {3, kHtSysMenu},    {12, kHtSysMenu},  {4, kHtHelp},      {77, kHtCaption},
    };
    for (const auto& [action, code] : codes)
        EXPECT_EQ(CaptionButtonHitCode(action), code) << action;

    const std::pair<int, const char*> hints[] = {
        {0, "Close"},    {62, "Close"},   {1, "Maximize"}, {22, "Maximize"},
        {2, "Minimize"}, {7, "Minimize"}, {61, "Restore"}, {8, "Restore"},
    };
    for (const auto& [action, text] : hints)
        EXPECT_STREQ(CaptionButtonHint(action), text) << action;
    EXPECT_EQ(CaptionButtonHint(3), nullptr);
    EXPECT_EQ(CaptionButtonHint(4), nullptr);
}

} // namespace
} // namespace skin
