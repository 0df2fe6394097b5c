// Hit testing of the skinned frame and the caption button under the mouse.
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "skin/layout/frame_hit_test.h"

namespace skin {
namespace {

using namespace testing;

struct Point {
    int x, y;
    int code;
    int button = -1;
    int buttonCode = kHtNowhere;
};

void ExpectHits(const FrameLayout& l, std::initializer_list<Point> points, const char* what) {
    for (const Point& p : points) {
        const FrameHit hit = HitTestFrame(l, p.x, p.y);
        EXPECT_EQ(hit.code, p.code) << what << " at " << p.x << "," << p.y;
        EXPECT_EQ(hit.button, p.button) << what << " at " << p.x << "," << p.y;
        EXPECT_EQ(hit.buttonCode, p.buttonCode) << what << " at " << p.x << "," << p.y;
    }
}

TEST(FrameHitTest, SizeableWindow) {
    // 160 x 100: client (3, 39)-(156, 95), caption 20 rows, bar 19 rows, corner grip 16.
    const auto def = LoadBoxy();
    const FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100));
    ExpectHits(l,
               {
                   {-1, 10, kHtNowhere},
                   {160, 10, kHtNowhere},
                   {10, 100, kHtNowhere},
                   {50, 50, kHtClient},
                   {3, 39, kHtClient},
                   {155, 94, kHtClient},
                   // Caption buttons answer HTCAPTION and name themselves.
                   {150, 10, kHtCaption, 0, kHtClose},
                   {144, 5, kHtCaption, 0, kHtClose}, // a transparent pixel still counts
                   {135, 10, kHtCaption, 1, kHtMaxButton},
                   {120, 10, kHtCaption, 3, kHtMinButton},
                   {10, 10, kHtCaption, 4, kHtSysMenu},
                   // The top four rows resize; below them the caption drags.
                   {80, 0, kHtTop},
                   {80, 3, kHtTop},
                   {80, 4, kHtCaption},
                   {2, 1, kHtTopLeft},
                   {15, 0, kHtTopLeft},
                   {16, 0, kHtTop},
                   {158, 1, kHtTopRight},
                   {144, 0, kHtTopRight},
                   // The side and bottom borders, with corners along the first 16 pixels.
                   {1, 50, kHtLeft},
                   {1, 10, kHtTopLeft},
                   {1, 84, kHtBottomLeft},
                   {1, 83, kHtLeft},
                   {158, 50, kHtRight},
                   {157, 90, kHtBottomRight},
                   {80, 97, kHtBottom},
                   {10, 97, kHtBottomLeft},
                   {150, 95, kHtBottomRight},
                   {80, 10, kHtCaption},
                   {100, 19, kHtCaption},
                   {80, 30, kHtMenu},
               },
               "sizeable");
}

TEST(FrameHitTest, FixedWindowHasBordersOnly) {
    const auto def = LoadBoxy();
    const FrameLayout l =
        LayoutFrame(*def, Window(*def, 160, 100, Facts(kWsCaption | kWsSysMenu | kWsMinimizeBox)));
    ExpectHits(l,
               {
                   {1, 50, kHtBorder},
                   {1, 5, kHtBorder},
                   {80, 1, kHtBorder},
                   {158, 97, kHtBorder},
                   {80, 10, kHtCaption},
                   {80, 30, kHtMenu},
                   {50, 50, kHtClient},
               },
               "fixed");
}

TEST(FrameHitTest, MaximisedWindowDoesNotResize) {
    const auto def = LoadBoxy();
    FrameLayoutInput in =
        Window(*def, 1040, 744, Facts(kOverlappedStyle, 0, "TForm1", kSwShowMaximized));
    in.maximisedInsets = FrameInsets{8, 8, 8, 8};
    const FrameLayout l = LayoutFrame(*def, in);
    ExpectHits(l,
               {
                   {8, 8, kHtCaption},
                   {500, 10, kHtCaption},
                   {1031, 27, kHtCaption},
                   {500, 30, kHtMenu},
                   {8, 60, kHtClient},
                   {1020, 15, kHtCaption, 0, kHtClose},
                   {1020 - 14, 15, kHtCaption, 2, kHtMaxButton}, // the restore button
                   {4, 4, kHtNowhere},                           // off screen
                   {500, 740, kHtNowhere},
               },
               "maximised");
}

TEST(FrameHitTest, SystemHitTestWhereTheFrameIsNotSkinned) {
    const auto def = LoadBoxy();
    const FrameFacts cases[] = {
        Facts(kWsBorder | kWsSysMenu),
        Facts(kOverlappedStyle, 0, "TForm1", kSwShowMinimized),
        Facts(kOverlappedStyle, kWsExMdiChild, "TForm2", kSwShowMaximized),
    };
    for (const FrameFacts& f : cases)
        EXPECT_EQ(HitTestFrame(LayoutFrame(*def, Window(*def, 160, 100, f)), 50, 50).code,
                  kHtUseDefault);
}

TEST(FrameHitTest, ButtonsUnderTheMouse) {
    const std::string ini = BoxyIni() + R"([Button.Decor]
Action=-1
Visibility=0
Visibility1=0
Align=0
Xcoord=60
Ycoord=2
Frame=4
ButtonImage=close.bmp
[MDICONTROLS]
Image=mdi.bmp
)";
    const auto def = LoadBoxy(ini, {{"mdi.bmp", Solid(144, 10)}});
    WindowFactsInput frameIn;
    frameIn.style = kOverlappedStyle;
    frameIn.hasMdiClient = true;
    FrameLayoutInput in = Window(*def, 160, 100, DeriveFrameFacts(frameIn));
    in.mdiChildMaximised = true;
    const FrameLayout l = LayoutFrame(*def, in);
    ASSERT_TRUE(l.buttons[5].visible);
    // A decoration with a negative action is no object: the caption is under the mouse.
    EXPECT_EQ(CaptionButtonAt(l, 62, 5), -1);
    EXPECT_EQ(HitTestFrame(l, 62, 5).code, kHtCaption);
    EXPECT_EQ(CaptionButtonAt(l, 150, 10), 0);
    EXPECT_EQ(CaptionButtonAt(l, 80, 10), -1);
    // The MDI buttons are in the menu bar.
    ExpectHits(l,
               {
                   {110, 25, kHtMenu, 6, kHtMinButton},
                   {125, 25, kHtMenu, 7, kHtMaxButton},
                   {141, 25, kHtMenu, 8, kHtClose},
                   {60, 25, kHtMenu},
               },
               "mdi frame");
}

TEST(FrameHitTest, MaximisedActiveCaptionDoesNotDrag) {
    EXPECT_EQ(NcButtonDownCode(kHtCaption, true, true), kHtMenu);
    EXPECT_EQ(NcButtonDownCode(kHtCaption, true, false), kHtCaption);
    EXPECT_EQ(NcButtonDownCode(kHtCaption, false, true), kHtCaption);
    EXPECT_EQ(NcButtonDownCode(kHtTop, true, true), kHtTop);
}

} // namespace
} // namespace skin
