#pragma once
// The main window's resize rule: the list and the side panel grow with the
// window, the message area keeps its height and the memo takes the extra width.

namespace qf {

struct MainLayout {
    int panel1Left, panel1Top, panel1Width, panel1Height;
    int panel2Height;
    int listHeight; // CheckListBox1 and Panel4
    int panel4Left;
    int memoWidth;
};

struct LayoutMargins {
    int right;  // window width - Panel4 left - Panel4 width
    int bottom; // window height - Panel1 top - Panel1 height
};

// Applies the rule to `layout` for a window of outer size width x height.
MainLayout ApplyLayoutRule(MainLayout layout, LayoutMargins margins, int width, int height);

} // namespace qf
