#pragma once
// Keeps the list box and the tray mirror in step with the folder list. The
// mirror item of entry i stands at position firstMirrorIndex + i of the tray
// menu; every mirror item runs the same handler, which finds its entry by
// that arithmetic.
#include "app/model/folder_list.h"
#include "toolkit/check_list_box.h"
#include "toolkit/menu.h"

#include <functional>

namespace qf {

class FolderListView : public FolderListObserver {
  public:
    void Attach(const FolderList* list, tk::CheckListBox* box, HMENU trayMenu,
                const int* firstMirrorIndex, tk::CommandTable* commands,
                std::function<void(UINT)> onMirrorClick);

    void OnListReset(MirrorCaptions captions) override;
    void OnEntryInserted(size_t index) override;
    void OnEntryRemoved(size_t index) override;
    void OnEntryTextChanged(size_t index) override;
    void OnEntryCheckChanged(size_t index) override;

    // Appends one mirror item (used by the start-up placeholder too).
    void InsertMirrorItem(size_t index, const std::string& caption);

  private:
    int MirrorPosition(size_t index) const { return *firstMirrorIndex_ + static_cast<int>(index); }
    std::wstring Wide(std::string_view text) const; // an entry text as the windows take it
    std::wstring MirrorText(std::string_view caption) const;
    void RemoveAllMirrorItems();

    const FolderList* list_ = nullptr;
    tk::CheckListBox* box_ = nullptr;
    HMENU tray_ = nullptr;
    const int* firstMirrorIndex_ = nullptr;
    tk::CommandTable* commands_ = nullptr;
    std::function<void(UINT)> onMirrorClick_;
};

} // namespace qf
