#pragma once
// The folder list: the program's single source of truth for its entries.
// The list box and the tray mirror are views that follow its notifications.
#include <string>
#include <vector>

namespace qf {

struct FolderEntry {
    std::string text; // GBK bytes as read from the list file
    bool checked = false;
};

// How the tray mirror captions of a rebuilt list are made.
enum class MirrorCaptions {
    LastPathElement, // MirrorCaption(): the usual rule
    WholeText,       // after sorting
    First40Bytes,    // the start-up placeholder
};

class FolderListObserver {
public:
    virtual void OnListReset(MirrorCaptions captions) = 0;
    virtual void OnEntryInserted(size_t index) = 0;
    virtual void OnEntryRemoved(size_t index) = 0;
    virtual void OnEntryTextChanged(size_t index) = 0;
    virtual void OnEntryCheckChanged(size_t index) = 0;

protected:
    ~FolderListObserver() = default;
};

class FolderList {
public:
    void SetObserver(FolderListObserver* observer) { observer_ = observer; }

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    const FolderEntry& At(size_t index) const { return entries_.at(index); }
    const std::vector<FolderEntry>& Entries() const { return entries_; }
    std::vector<std::string> Texts() const;

    // Replaces every entry with unchecked ones.
    void Assign(std::vector<std::string> texts,
                MirrorCaptions captions = MirrorCaptions::LastPathElement);
    void Clear();
    void Append(std::string text);
    void Insert(size_t index, std::string text);
    void Remove(size_t index);
    void SetText(size_t index, std::string text);
    void SetChecked(size_t index, bool checked);

private:
    std::vector<FolderEntry> entries_;
    FolderListObserver* observer_ = nullptr;
};

} // namespace qf
