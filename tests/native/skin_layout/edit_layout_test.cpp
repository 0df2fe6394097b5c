// The border of an edit that the skin paints over.
#include <gtest/gtest.h>

#include "skin/layout/edit_layout.h"

namespace skin {
namespace {

TEST(EditBorder, ScrollBarsAreNotBorder) {
    struct Case {
        const char* what;
        int width, height;
        Rect client;
        int horizontal, vertical;
    };
    const Case cases[] = {
        {"client edge", 200, 80, {2, 2, 198, 78}, 2, 2},
        {"client edge, vertical bar", 200, 80, {2, 2, 181, 78}, 2, 2},
        {"left scroll bar", 200, 80, {19, 2, 198, 78}, 2, 2},
        {"both bars", 200, 80, {2, 2, 181, 61}, 2, 2},
        {"thin border", 100, 20, {1, 1, 99, 19}, 1, 1},
        {"no border", 100, 20, {0, 0, 100, 20}, 0, 0},
        // Odd client rectangles (a window sized below its frame) never give negative or
        // overlapping borders.
        {"collapsed", 3, 3, {2, 2, 1, 1}, 1, 1},
        {"client outside", 10, 10, {-4, -4, 14, 14}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const EditBorder border = EditBorderOf(c.width, c.height, c.client);
        EXPECT_EQ(border.horizontal, c.horizontal);
        EXPECT_EQ(border.vertical, c.vertical);
    }
    EXPECT_TRUE(EditBorderOf(100, 20, Rect{0, 0, 100, 20}).Empty());
}

} // namespace
} // namespace skin
