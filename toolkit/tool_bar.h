#pragma once
// A flat tool bar of buttons that show a caption under a picture, with hints.
// It is a tab stop: with the focus, the arrow keys move the hot button and
// Enter or the space bar presses it.
#include "toolkit/control.h"

#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

namespace tk {

struct ToolButtonSpec {
    const char* name;
    std::wstring caption;
    std::wstring hint;
    int image;
    std::function<void()> onClick;
};

class ToolBar : public Control {
  public:
    const char* ClassName() const override { return "TToolBar"; }
    // Buttons are `buttonW` x `buttonH`, with a `gap`-pixel separator between two.
    void Create(HWND parent, HIMAGELIST images, int buttonW, int buttonH, int gap,
                std::vector<ToolButtonSpec> buttons);
    bool OnNotify(NMHDR* hdr, LRESULT* result) override;
    // Asked first for the bar's custom drawing (NM_CUSTOMDRAW, which the system sends to the
    // bar's parent and the parent reflects here): true when it answered, with *result.
    // A skin draws the buttons through it. A hook on the bar itself rather than a second
    // subclass of the parent: every parent of a toolkit control reflects notifications to
    // it already, and the parent's chain stays the window skinner's alone.
    std::function<bool(NMTBCUSTOMDRAW& draw, LRESULT& result)> onCustomDraw;
    bool OnCommand(WORD code, WORD id) override { return code == BN_CLICKED && RunCommand(id); }
    // Runs the command of the button with this name, as a click would.
    bool Click(const char* name);
    // The command id of a named button (for tests that press it).
    int CommandOf(const char* name) const;
    bool RunCommand(int id);

  private:
    LRESULT OnSubclassMessage(UINT msg, WPARAM wp, LPARAM lp) override;
    std::vector<ToolButtonSpec> buttons_;
    int keyboardHot_ = 0; // the hot button when the focus left, for its return
};

} // namespace tk
