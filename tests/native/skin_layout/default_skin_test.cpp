// Smoke checks of the layout with the program's default skin on the main window's frame.
#include <gtest/gtest.h>

#include "layout_fixture.h"
#include "skin/layout/frame_compose.h"
#include "skin/layout/frame_hit_test.h"
#include "skin/layout/frame_region.h"

namespace skin {
namespace {

using namespace testing;

class DefaultSkin : public ::testing::Test {
  protected:
    void SetUp() override {
        const std::vector<std::uint8_t> bytes = DefaultSkinBytes();
        ASSERT_FALSE(bytes.empty()) << "the default skin is built with the native tree";
        ASSERT_TRUE(LoadSkin(def_, bytes, ClassicMetrics()));
    }

    // The main window: sizeable, system menu, both boxes, a menu bar; 884 x 672.
    FrameLayout Main(bool maximised = false, bool active = true) const {
        FrameLayoutInput in = Window(
            def_, 884, 672,
            Facts(kOverlappedStyle, kWsExAppWindow, "TForm1", maximised ? kSwShowMaximized : 1),
            true, active);
        in.captionTextWidth = 160;
        in.captionTextHeight = 13;
        if (maximised) in.maximisedInsets = FrameInsets{4, 4, 4, 4};
        return LayoutFrame(def_, in);
    }

    // The visible buttons by action, in list order.
    static std::vector<int> VisibleActions(const FrameLayout& l) {
        std::vector<int> actions;
        for (const CaptionButtonLayout& b : l.buttons)
            if (b.visible) actions.push_back(b.button->action);
        return actions;
    }

    TSkinDefinition def_;
};

TEST_F(DefaultSkin, MainWindowFrame) {
    const FrameLayout l = Main();
    ASSERT_TRUE(l.skinned);
    const BorderMetrics& b = l.metrics.border;
    EXPECT_GT(b.top, 18); // a caption taller than the classic one
    EXPECT_GT(b.left, 0);
    EXPECT_EQ(l.metrics.menuBarHeight, 19);
    EXPECT_EQ(l.client, (Rect{b.left, b.top + 19, 884 - b.right, 672 - b.bottom}));

    // Icon, close, maximise and minimise; no restore, no help.
    EXPECT_EQ(VisibleActions(l),
              (std::vector<int>{kActionIcon, kActionClose, kActionMaximise, kActionMinimise}));
    const CaptionButtonLayout* close = nullptr;
    const CaptionButtonLayout* max = nullptr;
    const CaptionButtonLayout* min = nullptr;
    for (const CaptionButtonLayout& btn : l.buttons) {
        if (!btn.visible) continue;
        if (btn.button->action == kActionClose) close = &btn;
        if (btn.button->action == kActionMaximise) max = &btn;
        if (btn.button->action == kActionMinimise) min = &btn;
        // Every visible button lies inside the caption strip.
        EXPECT_EQ(btn.rect.Intersect(l.caption), btn.rect) << btn.button->name;
    }
    ASSERT_TRUE(close && max && min);
    EXPECT_LE(max->rect.right, close->rect.left);
    EXPECT_LE(min->rect.right, max->rect.left);
    EXPECT_LE(close->rect.right, 884 - b.right);
    // The text sits right of the icon and ends before the buttons.
    EXPECT_GE(l.text.rect.left, l.iconRect.right);
    EXPECT_LE(l.text.rect.right, min->rect.left);
    EXPECT_TRUE(l.iconVisible);

    const FrameHit hit = HitTestFrame(l, close->rect.left + 5, close->rect.top + 5);
    EXPECT_EQ(hit.code, kHtCaption);
    EXPECT_EQ(hit.buttonCode, kHtClose);
    EXPECT_EQ(HitTestFrame(l, 440, b.top + 5).code, kHtMenu);
    EXPECT_EQ(HitTestFrame(l, 440, 10).code, kHtCaption);
    EXPECT_EQ(HitTestFrame(l, 0, 300).code, kHtLeft);
    EXPECT_EQ(HitTestFrame(l, 883, 671).code, kHtBottomRight);
}

TEST_F(DefaultSkin, ComposeLeavesTheClientAndShapesTheCorners) {
    for (bool active : {true, false}) {
        const FrameLayout l = Main(false, active);
        constexpr Pixel kSentinel = MakePixel(1, 254, 1);
        PixelBuffer frame(884, 672, kSentinel);
        ComposeFrame(frame, def_, l, ClassicMetrics());
        int sentinelOutside = 0, changedInside = 0;
        for (int y = 0; y < 672; ++y)
            for (int x = 0; x < 884; ++x) {
                const bool sentinel = SameRgb(frame.At(x, y), kSentinel);
                if (l.client.Contains(x, y))
                    changedInside += !sentinel;
                else
                    sentinelOutside += sentinel;
            }
        EXPECT_EQ(changedInside, 0) << active;
        EXPECT_EQ(sentinelOutside, 0) << active; // every frame pixel is painted
    }

    // The upper corners are rounded off; the rest of the window is whole.
    const FrameLayout l = Main();
    const std::vector<Rect> region = FrameRegionRects(def_, l);
    ASSERT_GT(region.size(), 2u);
    const auto inRegion = [&](int x, int y) {
        for (const Rect& r : region)
            if (r.Contains(x, y)) return true;
        return false;
    };
    EXPECT_FALSE(inRegion(0, 0));
    EXPECT_FALSE(inRegion(883, 0));
    EXPECT_TRUE(inRegion(442, 0));
    EXPECT_TRUE(inRegion(0, 300));
    EXPECT_TRUE(inRegion(442, 336));
    EXPECT_EQ(region.back().bottom, 672);
}

TEST_F(DefaultSkin, MaximisedMainWindow) {
    const FrameLayout l = Main(true);
    EXPECT_EQ(VisibleActions(l),
              (std::vector<int>{kActionIcon, kActionClose, kActionMaximise, kActionMinimise}));
    // The second maximise/restore entry is the restore button now.
    int restoreIndex = -1;
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        if (l.buttons[i].visible && l.buttons[i].button->action == kActionMaximise)
            restoreIndex = static_cast<int>(i);
    ASSERT_GE(restoreIndex, 0);
    EXPECT_EQ(l.buttons[static_cast<std::size_t>(restoreIndex)].button->visibility, 1);
    EXPECT_EQ(l.caption.top, 4);
    EXPECT_EQ(l.client.left, 4);
    EXPECT_EQ(FrameRegionRects(def_, l), (std::vector<Rect>{{0, 0, 884, 672}}));
}

} // namespace
} // namespace skin
