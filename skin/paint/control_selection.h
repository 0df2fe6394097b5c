#pragma once
// The control selection of a skinned window: it walks the window's controls and attaches
// to each the member of the control skinner family that the rules (control_rules.h) choose.
// Controls of the program's toolkit are chosen for by their toolkit class and walked into as
// a form's components are (every toolkit control inside the window); other child windows
// (the controls of the system's dialogs) by their window class, their children only where a
// rule says so.
#include <windows.h>

#include <utility>
#include <vector>

#include "skin/layout/control_rules.h"
#include "skin/paint/control_skinner.h"

namespace skin {

class TSkinData;
class TWinSkinForm;

// The member a choice stands for; null for members this program does not have.
ControlSkinnerPtr MakeControlSkinner(const ControlChoice& choice);

// What the skin decides the selection by.
SelectionSkin SelectionSkinOf(const TSkinData& data);

class ControlSelection {
  public:
    // Attaches skinners to the controls of `form`'s window that have none yet.
    void Run(TWinSkinForm& form, TSkinData& data);
    // Attaches the skinner its class and style choose to one child window (a size grip the
    // window makes later).
    void AttachOne(TWinSkinForm& form, TSkinData& data, HWND child);
    // Gives back what the selection changed on the controls (the disable tags it passed to
    // the children of a group).
    void Undo();

  private:
    void Visit(HWND hwnd);
    void WalkChildren(HWND parent, bool toolkitOnly);
    void Attach(HWND hwnd, const ControlChoice& choice);
    void PassDisableTag(HWND group);

    TWinSkinForm* form_ = nullptr;
    TSkinData* data_ = nullptr;
    SelectionSkin skin_;
    std::vector<std::pair<HWND, int>> tags_; // children given the disable tag, their own tag
};

} // namespace skin
