// What a skinner learns from its window's styles, class and placement.
#include <gtest/gtest.h>

#include "skin/layout/frame_facts.h"
#include "skin/layout/window_styles.h"

namespace skin {
namespace {

TEST(FrameFacts, FrameKindByStyleExStyleAndClass) {
    struct Case {
        std::uint32_t style;
        std::uint32_t exStyle;
        const char* className;
        FrameKind kind;
    };
    const Case cases[] = {
        {kWsCaption | kWsThickFrame, 0, "TForm1", FrameKind::Sizeable},
        {kWsCaption, 0, "TForm1", FrameKind::Single},
        {kWsCaption | kDsModalFrame, 0, "TForm1", FrameKind::Dialog},
        {kWsCaption | kWsThickFrame, kWsExDlgModalFrame, "TForm1", FrameKind::Dialog},
        {kWsCaption | kWsThickFrame, 0, "#32770", FrameKind::Dialog},
        {kWsCaption, 0, "tmessageform", FrameKind::Dialog},
        // Half a caption is none; a caption-less dialog keeps its own frame too.
        {kWsBorder | kWsThickFrame, 0, "TForm1", FrameKind::NoCaption},
        {kWsDlgFrame, 0, "TForm1", FrameKind::NoCaption},
        {kWsDlgFrame | kDsModalFrame, kWsExDlgModalFrame, "#32770", FrameKind::NoCaption},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameKindOf(c.style, c.exStyle, c.className), c.kind)
            << std::hex << c.style << " " << c.exStyle << " " << c.className;
}

TEST(FrameFacts, ButtonSetFlagsAndKinds) {
    WindowFactsInput in;
    in.style = kWsCaption | kWsSysMenu | kWsMinimizeBox | kWsPopup;
    in.exStyle = kWsExContextHelp | kWsExLeftScrollbar;
    in.className = "TMessageForm";
    in.hasOwner = true;
    FrameFacts f = DeriveFrameFacts(in);
    EXPECT_EQ(f.buttonSet, kButtonSetSysMenu | kButtonSetMinimise | kButtonSetHelp);
    EXPECT_TRUE(f.dialog);
    EXPECT_TRUE(f.rightToLeft);
    EXPECT_TRUE(f.popup);
    EXPECT_FALSE(f.sizeable);
    EXPECT_TRUE(f.frameSkinning);
    EXPECT_EQ(f.windowKind, WindowKind::Ordinary);

    // A known system menu counts as the system menu bit.
    in.style = kWsCaption | kWsMaximizeBox;
    in.exStyle = 0;
    in.systemMenuKnown = true;
    EXPECT_EQ(DeriveFrameFacts(in).buttonSet, kButtonSetSysMenu | kButtonSetMaximise);

    // Frame skinning follows xcMainMenu; an MDI child loses it with xoMDIChildBorder.
    in.skinControls = kDefaultSkinControls & ~ControlBit(xcMainMenu);
    EXPECT_FALSE(DeriveFrameFacts(in).frameSkinning);
    in.skinControls = kDefaultSkinControls;
    in.exStyle = kWsExMdiChild;
    f = DeriveFrameFacts(in);
    EXPECT_EQ(f.windowKind, WindowKind::MdiChild);
    EXPECT_TRUE(f.frameSkinning);
    in.options = OptionBit(xoMDIChildBorder);
    EXPECT_FALSE(DeriveFrameFacts(in).frameSkinning);

    in.exStyle = 0;
    in.hasMdiClient = true;
    EXPECT_EQ(DeriveFrameFacts(in).windowKind, WindowKind::MdiFrame);
}

TEST(FrameFacts, SystemMenuStyleKeptOnlyOnWindows2000AndVista) {
    struct Case {
        int major, minor;
        bool nt;
        std::uint32_t exStyle;
        bool hasOwner;
        bool keep;
    };
    const Case cases[] = {
        {5, 0, true, 0, false, true},               // unowned window
        {6, 0, true, 0, false, true},               //
        {6, 0, true, 0, true, false},               // owned, no app-window style
        {6, 0, true, kWsExAppWindow, true, true},   // owned app window
        {6, 0, true, kWsExMdiChild, false, false},  // MDI children are owned by their frame
        {5, 1, true, 0, false, false},              // XP
        {6, 1, true, kWsExAppWindow, false, false}, // 7
        {4, 0, false, 0, false, false},             // 9x
    };
    for (const Case& c : cases) {
        WindowFactsInput in;
        in.style = kWsCaption | kWsSysMenu;
        in.exStyle = c.exStyle;
        in.osMajor = c.major;
        in.osMinor = c.minor;
        in.ntFamily = c.nt;
        in.hasOwner = c.hasOwner;
        EXPECT_EQ(DeriveFrameFacts(in).HasButton(kButtonSetKeepSysMenuStyle), c.keep)
            << c.major << "." << c.minor << " ex " << std::hex << c.exStyle;
    }
}

TEST(FrameFacts, ShowStates) {
    EXPECT_EQ(ShowStateFromPlacement(kSwShowMinimized), ShowState::Minimised);
    EXPECT_EQ(ShowStateFromPlacement(kSwMinimize), ShowState::Minimised);
    EXPECT_EQ(ShowStateFromPlacement(kSwShowMinNoActive), ShowState::Minimised);
    EXPECT_EQ(ShowStateFromPlacement(kSwShowMaximized), ShowState::Maximised);
    EXPECT_EQ(ShowStateFromPlacement(1), ShowState::Normal);
    EXPECT_EQ(ShowStateFromPlacement(9), ShowState::Normal);

    EXPECT_EQ(ShowStateFromSize(kSizeRestored, ShowState::Maximised), ShowState::Normal);
    EXPECT_EQ(ShowStateFromSize(kSizeMinimized, ShowState::Normal), ShowState::Minimised);
    EXPECT_EQ(ShowStateFromSize(kSizeMaximized, ShowState::Normal), ShowState::Maximised);
    EXPECT_EQ(ShowStateFromSize(3, ShowState::Maximised), ShowState::Maximised);
    EXPECT_EQ(ShowStateFromSize(4, ShowState::Normal), ShowState::Normal);
}

} // namespace
} // namespace skin
