// Border sizes, menu bar rows, the client rectangle of WM_NCCALCSIZE, first sizing and the
// size given back on restore.
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "skin/layout/frame_metrics.h"

namespace skin {
namespace {

using namespace testing;

TEST(FrameMetrics, BordersAreOneFrameOfEachPiece) {
    const auto def = LoadBoxy();
    EXPECT_EQ(SkinBorderMetrics(*def, FrameKind::Sizeable),
              (BorderMetrics{kBoxyLeft, kBoxyTop, kBoxyRight, kBoxyBottom}));
    EXPECT_EQ(SkinBorderMetrics(*def, FrameKind::Dialog),
              SkinBorderMetrics(*def, FrameKind::Sizeable));
    EXPECT_EQ(SkinBorderMetrics(*def, FrameKind::NoCaption), BorderMetrics{});

    // A frame count of 0 never divides: the whole strip is the frame.
    const auto zero = LoadBoxy();
    zero->left.frameCount = 0;
    zero->top.frameCount = -3;
    const BorderMetrics b = SkinBorderMetrics(*zero, FrameKind::Sizeable);
    EXPECT_EQ(b.left, 2 * kBoxyLeft);
    EXPECT_EQ(b.top, 2 * kBoxyTop);

    // Without images every border is 0.
    TSkinDefinition empty;
    EXPECT_EQ(SkinBorderMetrics(empty, FrameKind::Sizeable), BorderMetrics{});
}

TEST(FrameMetrics, MenuBarRows) {
    const auto def = LoadBoxy();
    const ISystemMetrics& sys = ClassicMetrics(); // SM_CYMENU 19, caption 18 + frame 4
    FrameMetrics m = ComputeFrameMetrics(*def, Facts(), true, sys);
    EXPECT_EQ(m.menuBarHeight, 19);
    EXPECT_TRUE(m.hasMenuBar);
    m = ComputeFrameMetrics(*def, Facts(), false, sys);
    EXPECT_EQ(m.menuBarHeight, 0);
    EXPECT_FALSE(m.hasMenuBar);

    // An MDI child never gets a bar, but a caption lower than 18 + 4 gets the rest as rows.
    const FrameFacts child = Facts(kOverlappedStyle, kWsExMdiChild);
    m = ComputeFrameMetrics(*def, child, true, sys);
    EXPECT_EQ(m.menuBarHeight, 22 - kBoxyTop);
    EXPECT_FALSE(m.hasMenuBar);
    ClassicSystemMetrics small;
    small.SetMetric(kMetricCyCaption, 10);
    EXPECT_EQ(ComputeFrameMetrics(*def, child, true, small).menuBarHeight, 0);

    // No caption, or no frame skinning: no rows.
    EXPECT_EQ(ComputeFrameMetrics(*def, Facts(kWsBorder), true, sys), FrameMetrics{});
    FrameFacts off = Facts();
    off.frameSkinning = false;
    EXPECT_EQ(ComputeFrameMetrics(*def, off, true, sys).menuBarHeight, 0);
}

TEST(FrameMetrics, NcCalcSizeClientRect) {
    const FrameMetrics withMenu{{3, 20, 4, 5}, 19, true};
    const FrameMetrics plain{{3, 20, 4, 5}, 0, false};
    const FrameInsets insets{8, 8, 8, 8};
    struct Case {
        Rect window;
        const FrameMetrics* metrics;
        bool maximised;
        FrameInsets insets;
        Rect client;
    };
    const Case cases[] = {
        {{100, 50, 400, 350}, &plain, false, {}, {103, 70, 396, 345}},
        {{100, 50, 400, 350}, &withMenu, false, {}, {103, 89, 396, 345}},
        // Insets count only while maximised.
        {{100, 50, 400, 350}, &withMenu, false, insets, {103, 89, 396, 345}},
        // Maximised: no side or bottom pieces; caption and client fill the part shown.
        {{-8, -8, 1032, 736}, &withMenu, true, insets, {0, 39, 1024, 728}},
        {{-8, -8, 1032, 736}, &plain, true, insets, {0, 20, 1024, 728}},
        {{0, 0, 1024, 728}, &plain, true, {}, {0, 20, 1024, 728}},
        // An auto-hide task bar at the bottom keeps two rows free.
        {{-8, -8, 1032, 736}, &plain, true, {8, 8, 8, 10}, {0, 20, 1024, 726}},
        // Smaller than the frame (a minimised window's 160 x 24): empty, never inverted.
        {{-32000, -32000, -31840, -31976}, &withMenu, false, {}, {-31997, -31976, -31844, -31976}},
        {{10, 10, 12, 12}, &plain, false, {}, {12, 12, 12, 12}},
    };
    for (const Case& c : cases) {
        const Rect r = NcCalcSizeClientRect(c.window, *c.metrics, c.maximised, c.insets);
        EXPECT_EQ(r, c.client) << c.window.left << "," << c.window.top << " " << r.left << ","
                               << r.top << "," << r.right << "," << r.bottom;
    }
}

TEST(FrameMetrics, NcCalcSizeKeepsTheSystemsClientForSomeWindows) {
    EXPECT_FALSE(NcCalcSizeKeepsDefault(Facts()));
    EXPECT_FALSE(NcCalcSizeKeepsDefault(Facts(kOverlappedStyle, 0, "TForm1", kSwShowMaximized)));
    EXPECT_TRUE(NcCalcSizeKeepsDefault(Facts(kWsBorder | kWsThickFrame)));
    EXPECT_FALSE(NcCalcSizeKeepsDefault(Facts(kOverlappedStyle, kWsExMdiChild)));
    EXPECT_TRUE(
        NcCalcSizeKeepsDefault(Facts(kOverlappedStyle, kWsExMdiChild, "TForm2", kSwShowMaximized)));
    EXPECT_TRUE(
        NcCalcSizeKeepsDefault(Facts(kOverlappedStyle, kWsExMdiChild, "TForm2", kSwShowMinimized)));
}

TEST(FrameMetrics, MaximisedInsetsFromTheWorkArea) {
    const Rect work{0, 0, 1024, 728}; // a task bar below
    EXPECT_EQ(MaximisedInsets({-8, -8, 1032, 736}, work), (FrameInsets{8, 8, 8, 8}));
    EXPECT_EQ(MaximisedInsets({-4, -4, 1028, 732}, work, kEdgeBottom),
              (FrameInsets{4, 4, 4, 4 + kAutoHideReserve}));
    EXPECT_EQ(MaximisedInsets({-8, -8, 1032, 736}, work, kEdgeLeft | kEdgeTop | kEdgeRight),
              (FrameInsets{10, 10, 10, 8}));
    // A second monitor to the left; a window that does not reach past the work area.
    EXPECT_EQ(MaximisedInsets({-1288, -8, 8, 1032}, {-1280, 0, 0, 1024}),
              (FrameInsets{8, 8, 8, 8}));
    EXPECT_EQ(MaximisedInsets({10, 10, 500, 500}, work), FrameInsets{});
}

TEST(FrameMetrics, FirstSizingKeepsTheClientArea) {
    const auto def = LoadBoxy(); // TextShift 30, TextRightClip 70
    const FrameMetrics m{{3, 20, 4, 5}, 19, true};
    FirstSizingInput in;
    in.clientWidth = 300;
    in.clientHeight = 200;
    FirstSizing s = ComputeFirstSizing(*def, m, in);
    EXPECT_EQ(s.size, (FrameSize{307, 244}));
    EXPECT_EQ(s.childShift, 0);
    // A form's client height still holds the rows of the native menu just taken off.
    in.clientIncludesMenu = true;
    EXPECT_EQ(ComputeFirstSizing(*def, m, in).size, (FrameSize{307, 225}));

    // A dialog is widened to its caption text; its children move by half the difference.
    in = FirstSizingInput{};
    in.clientWidth = 100;
    in.clientHeight = 50;
    in.dialog = true;
    in.captionTextWidth = 120;
    s = ComputeFirstSizing(*def, m, in);
    EXPECT_EQ(s.size, (FrameSize{30 + 120 + 70, 94}));
    EXPECT_EQ(s.childShift, (220 - 107) / 2);
    in.captionTextWidth = 7; // fits
    EXPECT_EQ(ComputeFirstSizing(*def, m, in).size.width, 107);
    in.dialog = false;
    in.captionTextWidth = 500; // only dialogs are widened
    EXPECT_EQ(ComputeFirstSizing(*def, m, in).size.width, 107);
}

TEST(FrameMetrics, RestoreGivesTheClientSizeBack) {
    // Skinned 307 x 244 around a 300 x 200 client with a 19-row bar; the system's frame is
    // 8 + 8 wide and 8 + 23 + 8 high; the native menu comes back with 19 rows.
    const BorderMetrics b{3, 20, 4, 5};
    const FrameSize restored = RestoredWindowSize({307, 244}, {16, 39}, b);
    EXPECT_EQ(restored, (FrameSize{316, 258}));
    EXPECT_EQ(restored.width - 16, 300);
    EXPECT_EQ(restored.height - 39 - 19, 200);
}

} // namespace
} // namespace skin
