#include "app/model/folder_list.h"

#include <map>

namespace qf {

std::vector<std::string> FolderList::Texts() const {
    std::vector<std::string> texts;
    texts.reserve(entries_.size());
    for (const auto& e : entries_)
        texts.push_back(e.text);
    return texts;
}

void FolderList::Assign(std::vector<std::string> texts, MirrorCaptions captions) {
    entries_.clear();
    entries_.reserve(texts.size());
    for (auto& t : texts)
        entries_.push_back({std::move(t), false});
    if (observer_) observer_->OnListReset(captions);
}

void FolderList::Load(std::vector<std::string> texts, TextEncoding encoding, bool keepChecks) {
    std::map<std::string, size_t> checkedBefore;
    if (keepChecks)
        for (const auto& e : entries_)
            if (e.checked) ++checkedBefore[e.text];
    entries_.clear();
    entries_.reserve(texts.size());
    encoding_ = encoding;
    for (auto& t : texts) {
        auto found = checkedBefore.find(t);
        bool checked = found != checkedBefore.end() && found->second > 0;
        if (checked) --found->second;
        entries_.push_back({std::move(t), checked});
    }
    if (observer_) observer_->OnListReset(MirrorCaptions::LastPathElement);
}

void FolderList::Reencode(std::vector<std::string> texts, TextEncoding encoding) {
    if (texts.size() != entries_.size()) return;
    for (size_t i = 0; i < texts.size(); ++i)
        entries_[i].text = std::move(texts[i]);
    encoding_ = encoding;
    if (observer_) observer_->OnListReset(MirrorCaptions::LastPathElement);
}

void FolderList::Clear() {
    Assign({});
}

void FolderList::Append(std::string text) {
    Insert(entries_.size(), std::move(text));
}

void FolderList::Insert(size_t index, std::string text) {
    if (index > entries_.size()) index = entries_.size();
    entries_.insert(entries_.begin() + static_cast<std::ptrdiff_t>(index),
                    {std::move(text), false});
    if (observer_) observer_->OnEntryInserted(index);
}

void FolderList::Remove(size_t index) {
    if (index >= entries_.size()) return;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(index));
    if (observer_) observer_->OnEntryRemoved(index);
}

void FolderList::SetText(size_t index, std::string text) {
    if (index >= entries_.size()) return;
    entries_[index].text = std::move(text);
    if (observer_) observer_->OnEntryTextChanged(index);
}

void FolderList::SetChecked(size_t index, bool checked) {
    if (index >= entries_.size() || entries_[index].checked == checked) return;
    entries_[index].checked = checked;
    if (observer_) observer_->OnEntryCheckChanged(index);
}

} // namespace qf
