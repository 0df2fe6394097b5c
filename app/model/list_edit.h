#pragma once
// Editing operations on the folder list that decide more than one change:
// check commands, the Shift range rule, the delete walk, sorting and moving.
#include "app/model/folder_list.h"

#include <functional>
#include <string>

namespace qf {

void CheckAll(FolderList& list);
void UncheckAll(FolderList& list);
void InvertChecks(FolderList& list);

// Deletes every unchecked entry, one at a time from the first, so each
// removal is announced at the entry's current index.
void DeleteUnchecked(FolderList& list);

// Sorts the entries once in ascending order of `less`; check marks keep their
// positions, not their entries. The mirror is rebuilt with whole texts.
void SortEntries(FolderList& list,
                 const std::function<bool(const std::string&, const std::string&)>& less);

// Moves entry `source` so that it lands just before entry `target`. The
// moved entry arrives unchecked. Returns its final index, or -1 when nothing
// moves (same entry, or either index out of range).
int MoveEntry(FolderList& list, int source, int target);

// Shift range checking: checking an entry with Shift held checks every entry
// between it and the anchor, the entry last checked without Shift.
class RangeCheck {
  public:
    int Anchor() const { return anchor_; }
    bool ShiftHeld() const { return shiftHeld_; }
    void KeyDown(bool exactlyShift) {
        if (exactlyShift) shiftHeld_ = true;
    }
    void KeyUp() { shiftHeld_ = false; }
    void Reset() { anchor_ = 0, shiftHeld_ = false; }
    // Entry `index` has just been toggled.
    void Toggled(FolderList& list, int index);

  private:
    int anchor_ = 0;
    bool shiftHeld_ = false;
};

} // namespace qf
