#include "app/model/list_edit.h"

#include <algorithm>
#include <numeric>

namespace qf {

void CheckAll(FolderList& list) {
    for (size_t i = 0; i < list.Count(); ++i)
        list.SetChecked(i, true);
}

void UncheckAll(FolderList& list) {
    for (size_t i = 0; i < list.Count(); ++i)
        list.SetChecked(i, false);
}

void InvertChecks(FolderList& list) {
    for (size_t i = 0; i < list.Count(); ++i)
        list.SetChecked(i, !list.At(i).checked);
}

void DeleteUnchecked(FolderList& list) {
    size_t i = 0;
    while (i < list.Count()) {
        if (list.At(i).checked)
            ++i;
        else
            list.Remove(i);
    }
}

void SortEntries(FolderList& list,
                 const std::function<bool(const std::string&, const std::string&)>& less) {
    if (list.Empty()) return;
    std::vector<std::string> texts = list.Texts();
    std::vector<bool> checks;
    for (const auto& e : list.Entries())
        checks.push_back(e.checked);
    std::stable_sort(texts.begin(), texts.end(), less);
    list.Assign(std::move(texts), MirrorCaptions::WholeText);
    for (size_t i = 0; i < checks.size(); ++i)
        if (checks[i]) list.SetChecked(i, true);
}

int MoveEntry(FolderList& list, int source, int target) {
    int n = static_cast<int>(list.Count());
    if (source < 0 || target < 0 || source >= n || target >= n || source == target) return -1;
    std::string text = list.At(static_cast<size_t>(source)).text;
    list.Insert(static_cast<size_t>(target), std::move(text));
    list.Remove(static_cast<size_t>(target < source ? source + 1 : source));
    return source < target ? target - 1 : target;
}

void RangeCheck::Toggled(FolderList& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.Count())) return;
    bool checked = list.At(static_cast<size_t>(index)).checked;
    if (!shiftHeld_) {
        anchor_ = checked ? index : 0;
        return;
    }
    if (!checked) return; // the flag stays set
    for (int i = std::min(anchor_, index); i <= std::max(anchor_, index); ++i)
        if (i < static_cast<int>(list.Count())) list.SetChecked(static_cast<size_t>(i), true);
    shiftHeld_ = false;
}

} // namespace qf
