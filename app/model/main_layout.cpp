#include "app/model/main_layout.h"

#include <algorithm>

namespace qf {
namespace {

using D = MainDesign;

// Panel4 stands this far left of where the right margin alone would put it.
constexpr int kPanel4Slack = 5;
// Between Panel1's right edge and Panel4.
constexpr int kPanelGap = D::panel4Left - D::panel1Left - D::panel1Width;
// What Panel1 holds beside the memo: its edge, Panel2's edge and Panel3.
constexpr int kBesideMemo = D::panel1Width - D::memoWidth;
// Panel1's height beyond the list: its edges and Panel2.
constexpr int kBelowList = D::panel1Height - D::listHeight;

int Panel1WidthFor(LayoutMargins m, int width) {
    return width - 2 * D::panel1Left - m.right - kPanel4Slack - kPanelGap;
}

int Panel1HeightFor(LayoutMargins m, int height) {
    return height - m.bottom - D::panel1Top;
}

} // namespace

MainLayout LayoutForSize(LayoutMargins m, int width, int height) {
    MainLayout l{};
    l.panel1Left = D::panel1Left;
    l.panel1Top = D::panel1Top;
    l.panel1Width = std::max(0, Panel1WidthFor(m, width));
    l.panel1Height = std::max(0, Panel1HeightFor(m, height));
    l.panel2Height = D::panel2Height;
    l.listWidth = std::max(0, l.panel1Width - 2 * D::bevel);
    l.listHeight = std::max(0, l.panel1Height - kBelowList);
    l.panel4Left = l.panel1Left + l.panel1Width + kPanelGap;
    l.memoWidth = std::max(0, l.panel1Width - kBesideMemo);
    l.panel3Width = std::max(0, l.panel1Width - 4 * D::bevel - l.memoWidth);
    return l;
}

LayoutSize MinimumLayoutSize(LayoutMargins m) {
    // Panel1WidthFor and Panel1HeightFor solved for the window's size.
    int panel1Width = kMinMemoWidth + kBesideMemo;
    int panel1Height = kMinListHeight + kBelowList;
    return {panel1Width + 2 * D::panel1Left + m.right + kPanel4Slack + kPanelGap,
            panel1Height + m.bottom + D::panel1Top};
}

} // namespace qf
