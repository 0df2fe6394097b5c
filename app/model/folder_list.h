#pragma once
// The folder list: the program's single source of truth for its entries.
// The list box and the tray mirror are views that follow its notifications.
#include "app/model/text_encoding.h"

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

    // How the entry texts are encoded (the list file's encoding).
    TextEncoding Encoding() const { return encoding_; }

    // Replaces every entry with unchecked ones, in the list's encoding.
    void Assign(std::vector<std::string> texts,
                MirrorCaptions captions = MirrorCaptions::LastPathElement);
    // Replaces every entry with texts in `encoding`. With `keepChecks`, as many
    // entries of each checked text as were checked before stay checked (a list
    // read again after an outside edit keeps the user's marks).
    void Load(std::vector<std::string> texts, TextEncoding encoding, bool keepChecks = false);
    // The same entries written in another encoding: `texts` holds one text per
    // entry, in order; check marks stay where they are.
    void Reencode(std::vector<std::string> texts, TextEncoding encoding);
    void Clear();
    void Append(std::string text);
    void Insert(size_t index, std::string text);
    void Remove(size_t index);
    void SetText(size_t index, std::string text);
    void SetChecked(size_t index, bool checked);

  private:
    std::vector<FolderEntry> entries_;
    TextEncoding encoding_ = TextEncoding::Gbk;
    FolderListObserver* observer_ = nullptr;
};

} // namespace qf
