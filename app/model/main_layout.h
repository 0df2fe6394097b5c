#pragma once
// The main window's layout: the list and the side panel grow with the window,
// the message area keeps its height and the memo takes the extra width.
// It is computed from the window's size alone, never from the layout before,
// so a window made very small and large again looks as it did.

namespace qf {

// The design values of the window's parts, in pixels.
struct MainDesign {
    static constexpr int formWidth = 691, formHeight = 525;
    static constexpr int panel1Left = 32, panel1Top = 64, panel1Width = 569, panel1Height = 369;
    static constexpr int listHeight = 312, memoWidth = 454;
    static constexpr int panel4Left = 605, panel4Width = 41;
    static constexpr int sideButtonsBottom = 154 + 49; // BitBtn3's lower edge in Panel4
    static constexpr int bevel = 1;                    // a panel's raised edge
    static constexpr int panel2Height = panel1Height - 2 * bevel - listHeight;
};

struct MainLayout {
    int panel1Left, panel1Top, panel1Width, panel1Height;
    int panel2Height;
    int listWidth;  // CheckListBox1 and Panel2, inside Panel1's edge
    int listHeight; // CheckListBox1 and Panel4
    int panel4Left;
    int memoWidth;
    int panel3Width; // beside the memo, holds 清除
    bool operator==(const MainLayout&) const = default;
};

struct LayoutMargins {
    int right;  // window width - Panel4 left - Panel4 width
    int bottom; // window height - Panel1 top - Panel1 height
};

// The layout for a window of outer size width x height. Where the window is
// too small, the memo gives up its width first, then the panel with 清除;
// no width or height is ever negative.
MainLayout LayoutForSize(LayoutMargins margins, int width, int height);

// Below this the memo is too narrow to read a path, and the list, whose height
// Panel4 shares, too short for the two picture buttons beside it (and many
// more than three entries).
inline constexpr int kMinMemoWidth = 120, kMinListHeight = MainDesign::sideButtonsBottom + 8;

struct LayoutSize {
    int width, height;
    bool operator==(const LayoutSize&) const = default;
};

// The smallest outer window size that keeps kMinMemoWidth and kMinListHeight.
LayoutSize MinimumLayoutSize(LayoutMargins margins);

} // namespace qf
