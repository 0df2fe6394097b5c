#include "app/folder_list_view.h"

#include "app/model/gbk.h"
#include "toolkit/text.h"

#include <memory>

namespace qf {

void FolderListView::Attach(const FolderList* list, tk::CheckListBox* box, HMENU trayMenu,
                            const int* firstMirrorIndex, tk::CommandTable* commands,
                            std::function<void(UINT)> onMirrorClick) {
    list_ = list;
    box_ = box;
    tray_ = trayMenu;
    firstMirrorIndex_ = firstMirrorIndex;
    commands_ = commands;
    onMirrorClick_ = std::move(onMirrorClick);
}

std::wstring FolderListView::Wide(std::string_view text) const {
    return tk::FromCodePage(CodePageOf(list_->Encoding()), text);
}

std::wstring FolderListView::MirrorText(std::string_view caption) const {
    // Folder names may hold '&': shown as themselves, not as hot keys.
    return tk::LiteralMenuText(Wide(caption));
}

void FolderListView::InsertMirrorItem(size_t index, const std::string& caption) {
    // The handler learns its own id, from which it finds its position.
    auto id = std::make_shared<UINT>(0);
    *id = tk::InsertMenuCommand(
        tray_, MirrorPosition(index), MirrorText(caption), [this, id] { onMirrorClick_(*id); },
        *commands_);
}

void FolderListView::RemoveAllMirrorItems() {
    for (int i = GetMenuItemCount(tray_) - 1; i >= *firstMirrorIndex_; --i)
        tk::RemoveMenuItemAt(tray_, i, *commands_);
}

void FolderListView::OnListReset(MirrorCaptions captions) {
    box_->BeginUpdate();
    box_->Clear();
    RemoveAllMirrorItems();
    const auto& entries = list_->Entries();
    SendMessageW(box_->Hwnd(), LB_INITSTORAGE, entries.size(), entries.size() * 32);
    const TextEncoding encoding = list_->Encoding();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& text = entries[i].text;
        box_->Insert(-1, Wide(text), entries[i].checked);
        switch (captions) {
        case MirrorCaptions::LastPathElement:
            InsertMirrorItem(i, MirrorCaption(text, encoding));
            break;
        case MirrorCaptions::WholeText:
            InsertMirrorItem(i, text);
            break;
        case MirrorCaptions::First40Bytes:
            InsertMirrorItem(i, CutGbk(text, 40));
            break;
        }
    }
    box_->EndUpdate();
}

void FolderListView::OnEntryInserted(size_t index) {
    const FolderEntry& e = list_->At(index);
    box_->Insert(static_cast<int>(index), Wide(e.text), e.checked);
    InsertMirrorItem(index, MirrorCaption(e.text, list_->Encoding()));
}

void FolderListView::OnEntryRemoved(size_t index) {
    box_->Remove(static_cast<int>(index));
    tk::RemoveMenuItemAt(tray_, MirrorPosition(index), *commands_);
}

void FolderListView::OnEntryTextChanged(size_t index) {
    const std::string& text = list_->At(index).text;
    box_->SetText(static_cast<int>(index), Wide(text));
    tk::SetMenuCaptionAt(tray_, MirrorPosition(index),
                         MirrorText(MirrorCaption(text, list_->Encoding())));
}

void FolderListView::OnEntryCheckChanged(size_t index) {
    box_->SetChecked(static_cast<int>(index), list_->At(index).checked);
}

} // namespace qf
