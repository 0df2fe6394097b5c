// A skin of extreme numbers lays out without overflow: every place stays within what
// the clamped numbers and the window's size allow, at any window size.
#include "skin_layout/layout_fixture.h"

#include "skin/data/skin_limits.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace skin {
namespace {

using testing::SkinFixture;

TEST(HostileLayout, ExtremeSkinNumbersStayInRange) {
    TSkinDefinition def;
    for (const char* alignment : {"0", "1", "2"}) {
        SkinFixture(std::string("[Personality]\nTXTBackleft=2147483647\nTXTBackRight=2147483647\n"
                                "TextRightClip=0x7fffffff\nTextShift=-2147483648\n"
                                "TextShiftVert=2147483647\nTextAlignment=") +
                    alignment +
                    "\n[Button1]\nAction=1\nAlign=1\nXcoord=-2147483648\nYcoord=2147483647\n"
                    "ButtonImage=b.bmp\n[Button2]\nAction=2\nAlign=2\nXcoord=2147483647\n"
                    "ButtonImage=b.bmp\n[Button3]\nAction=1\nAlign=3\nXcoord=-2147483648\n"
                    "ButtonImage=b.bmp\n")
            .Image("b.bmp", testing::Solid(48, 16))
            .LoadInto(def);
        for (int size : {0, 120, 32767, 2147483647}) {
            FrameLayoutInput in = testing::Window(def, size, size);
            in.captionTextWidth = size;
            const FrameLayout l = LayoutFrame(def, in);
            // Ten clamped skin numbers and two window sizes bound every coordinate.
            const std::int64_t bound = 10 * std::int64_t{kSkinNumberLimit} + 2 * (1 << 20);
            auto inRange = [bound](const Rect& r) {
                for (int v : {r.left, r.top, r.right, r.bottom})
                    if (v < -bound || v > bound) return false;
                return true;
            };
            SCOPED_TRACE(std::string("alignment ") + alignment + ", size " + std::to_string(size));
            EXPECT_TRUE(inRange(l.text.rect));
            EXPECT_TRUE(inRange(l.text.drawRect));
            EXPECT_TRUE(inRange(l.iconRect));
            for (const CaptionButtonLayout& b : l.buttons)
                EXPECT_TRUE(inRange(b.rect));
            EXPECT_GE(l.text.rect.right, l.text.rect.left);
        }
    }
}

} // namespace
} // namespace skin
