// The composed frame, pixel by pixel: with one colour per piece and frame, the expected
// picture is a few rectangle fills.
#include <gtest/gtest.h>

#include <vector>

#include "layout_fixture.h"
#include "skin/layout/frame_compose.h"

namespace skin {
namespace {

using namespace testing;

constexpr Pixel kSentinel = MakePixel(1, 254, 1); // the client area's pixels before

// Draws a button's expected frame: its colour, but the magenta top-left pixel lets
// `under` show.
void ExpectButton(PixelBuffer& exp, const Rect& r, Pixel colour, Pixel under) {
    exp.FillRect(r, colour);
    exp.Set(r.left, r.top, under);
}

// Reports the first differing pixel rather than two whole buffers.
::testing::AssertionResult SamePicture(const PixelBuffer& got, const PixelBuffer& exp) {
    if (got.Width() != exp.Width() || got.Height() != exp.Height())
        return ::testing::AssertionFailure() << "size differs";
    for (int y = 0; y < got.Height(); ++y)
        for (int x = 0; x < got.Width(); ++x)
            if (!SameRgb(got.At(x, y), exp.At(x, y)))
                return ::testing::AssertionFailure()
                       << "pixel " << x << "," << y << " is " << std::hex << got.At(x, y)
                       << ", not " << exp.At(x, y);
    return ::testing::AssertionSuccess();
}

// The normal 160 x 100 window of the layout tests: pieces, title background and menu bar.
PixelBuffer NormalBackground(bool active) {
    PixelBuffer exp(160, 100, kSentinel);
    exp.FillRect({0, 0, 3, 100}, active ? kLeftA : kLeftI);
    exp.FillRect({156, 0, 160, 100}, active ? kRightA : kRightI);
    exp.FillRect({3, 95, 156, 100}, active ? kBottomA : kBottomI);
    exp.FillRect({3, 0, 156, 20}, active ? kTopA : kTopI);
    exp.FillRect({30, 0, 77, 20}, active ? kTitleA : kTitleI);
    exp.FillRect({3, 20, 156, 39}, active ? kMenuA : kMenuI);
    return exp;
}

TEST(FrameCompose, ActiveAndInactiveFrames) {
    const auto def = LoadBoxy();
    for (bool active : {true, false}) {
        const FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100, Facts(), true, active));
        PixelBuffer got(160, 100, kSentinel);
        ComposeFrame(got, *def, l, ClassicMetrics());

        PixelBuffer exp = NormalBackground(active);
        const int frame = active ? 1 : 4;
        const Pixel top = active ? kTopA : kTopI;
        ExpectButton(exp, {144, 5, 156, 15}, ButtonPixel(1, frame), top);
        ExpectButton(exp, {130, 5, 142, 15}, ButtonPixel(2, frame), top);
        ExpectButton(exp, {116, 5, 128, 15}, ButtonPixel(4, frame), top);
        EXPECT_TRUE(SamePicture(got, exp)) << (active ? "active" : "inactive");
    }
}

TEST(FrameCompose, ButtonStatesAndTheWindowIcon) {
    const auto def = LoadBoxy();
    // No maximise box: the maximise button shows, disabled.
    const FrameLayout l =
        LayoutFrame(*def, Window(*def, 160, 100,
                                 Facts(kWsCaption | kWsSysMenu | kWsThickFrame | kWsMinimizeBox)));
    ASSERT_FALSE(l.buttons[1].enabled);
    const std::vector<ButtonState> states = {ButtonState::Hot, ButtonState::Hot,
                                             ButtonState::Normal, ButtonState::Pressed};
    PixelBuffer icon(16, 16, MakePixel(9, 9, 9));
    icon.Set(0, 0, kMagentaPixel);
    PixelBuffer got(160, 100, kSentinel);
    ComposeFrame(got, *def, l, ClassicMetrics(), states, &icon);

    PixelBuffer exp = NormalBackground(true);
    ExpectButton(exp, {144, 5, 156, 15}, ButtonPixel(1, 3), kTopA); // hot
    ExpectButton(exp, {130, 5, 142, 15}, ButtonPixel(2, 4), kTopA); // disabled, hot or not
    ExpectButton(exp, {116, 5, 128, 15}, ButtonPixel(4, 2), kTopA); // pressed
    ExpectButton(exp, {4, 2, 20, 18}, MakePixel(9, 9, 9), kTopA);   // the icon, not icon.bmp
    EXPECT_TRUE(SamePicture(got, exp));

    // The text and icon steps in between leave the buttons drawn last.
    PixelBuffer split(160, 100, kSentinel);
    ComposeFrameBackground(split, *def, l, ClassicMetrics());
    EXPECT_TRUE(SamePicture(split, NormalBackground(true)));
    ComposeCaptionButtons(split, l, states, &icon);
    EXPECT_TRUE(SamePicture(split, exp));
}

TEST(FrameCompose, MaximisedFrameOnButtonFace) {
    // Column 0 of the active Top frame is magenta and unscaled (left margin 2).
    std::string ini = BoxyIni();
    ini.replace(ini.find("TopTopHeight=0"), 14, "TopTopHeight=2");
    ini.replace(ini.find("TopTrans=0"), 10, "TopTrans=1");
    PixelBuffer top = Strip(8, kBoxyTop, {kTopA, kTopI}, true);
    top.FillRect({0, 0, 1, kBoxyTop}, kMagentaPixel);
    const auto def = LoadBoxy(ini, {{"top.bmp", top}});

    FrameLayoutInput in =
        Window(*def, 200, 120, Facts(kOverlappedStyle, 0, "TForm1", kSwShowMaximized));
    in.maximisedInsets = FrameInsets{4, 4, 4, 4};
    const FrameLayout l = LayoutFrame(*def, in);
    PixelBuffer got(200, 120, kSentinel);
    ComposeFrame(got, *def, l, ClassicMetrics());

    const Pixel face = MakePixel(1, 2, 3);
    PixelBuffer exp(200, 120, face);
    exp.FillRect(l.client, kSentinel);
    exp.FillRect({5, 4, 196, 24}, kTopA); // x = 4 is the transparent column
    exp.FillRect({34, 4, 81, 24}, kTitleA);
    exp.FillRect({4, 24, 196, 43}, kMenuA);
    ExpectButton(exp, {180, 9, 192, 19}, ButtonPixel(1, 1), kTopA);
    ExpectButton(exp, {166, 9, 178, 19}, ButtonPixel(3, 1), kTopA); // restore
    ExpectButton(exp, {152, 9, 164, 19}, ButtonPixel(4, 1), kTopA);
    EXPECT_TRUE(SamePicture(got, exp));

    // A normal window draws its pieces opaquely: the magenta stays for the window shape.
    const FrameLayout normal = LayoutFrame(*def, Window(*def, 200, 120));
    PixelBuffer n(200, 120, kSentinel);
    ComposeFrame(n, *def, normal, ClassicMetrics());
    EXPECT_EQ(n.At(3, 10) & kRgbMask, kMagentaPixel);
    EXPECT_EQ(n.At(4, 10) & kRgbMask, kTopA);
}

TEST(FrameCompose, MenuBarRowsWithoutImage) {
    std::string ini = BoxyIni();
    ini.replace(ini.find("menuBar=menubar.bmp"), 19, "menuBar=");
    const auto def = LoadBoxy(ini);
    ASSERT_FALSE(def->menuBar);

    // A menu bar without image is a flat Menubar strip.
    FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100));
    PixelBuffer got(160, 100, kSentinel);
    ComposeFrameBackground(got, *def, l, ClassicMetrics());
    PixelBuffer exp = NormalBackground(true);
    exp.FillRect(l.menuBar, MakePixel(4, 5, 6));
    EXPECT_TRUE(SamePicture(got, exp));

    // An MDI child's extra rows (caption 20 < 18 + 4) take the window background.
    l = LayoutFrame(*def, Window(*def, 160, 100, Facts(kOverlappedStyle, kWsExMdiChild)));
    ASSERT_EQ(l.menuBar, (Rect{3, 20, 156, 22}));
    got.Fill(kSentinel);
    ComposeFrameBackground(got, *def, l, ClassicMetrics());
    EXPECT_EQ(got.At(80, 21) & kRgbMask, MakePixel(1, 2, 3));
    EXPECT_EQ(got.At(80, 22) & kRgbMask, kSentinel);
}

TEST(FrameCompose, NothingForFramesTheSystemPaints) {
    const auto def = LoadBoxy();
    const FrameLayout l = LayoutFrame(*def, Window(*def, 160, 100, Facts(kWsBorder)));
    PixelBuffer got(160, 100, kSentinel);
    ComposeFrame(got, *def, l, ClassicMetrics());
    EXPECT_EQ(got, PixelBuffer(160, 100, kSentinel));

    // A buffer smaller than the window takes what fits.
    const FrameLayout big = LayoutFrame(*def, Window(*def, 160, 100));
    PixelBuffer small(50, 30, kSentinel);
    ComposeFrame(small, *def, big, ClassicMetrics());
    EXPECT_EQ(small.At(0, 29) & kRgbMask, kLeftA);
    EXPECT_EQ(small.At(40, 5) & kRgbMask, kTitleA);
}

} // namespace
} // namespace skin
