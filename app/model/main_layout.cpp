#include "app/model/main_layout.h"

namespace qf {

MainLayout ApplyLayoutRule(MainLayout l, LayoutMargins m, int width, int height) {
    l.panel1Height = height - m.bottom - l.panel1Top;
    l.listHeight = l.panel1Height - l.panel2Height - 2;
    int newLeft = width - l.panel1Left - m.right - 5;
    int d = newLeft - l.panel4Left;
    l.panel4Left = newLeft;
    l.panel1Width += d;
    l.memoWidth += d;
    return l;
}

} // namespace qf
