#pragma once
// Decisions of opening folders: what an entry text stands for, and the plan
// of a batch open with its report.
#include "app/model/folder_list.h"
#include "app/model/text_encoding.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qf {

// The special folders whose paths are looked up at start, in lookup order.
enum class SpecialFolder { Documents, Favorites, StartMenu, CommonStartMenu, SendTo, Count };

// What a single open does with an entry text.
struct OpenTarget {
    enum Kind { Computer, Special, Path } kind;
    SpecialFolder special = SpecialFolder::Count; // for Special
};

// Special names are compared whole and case-sensitively, as bytes of the
// list's encoding.
OpenTarget ClassifyEntry(std::string_view text, TextEncoding encoding = TextEncoding::Gbk);

// The entry text of a special folder ("我的文档", ...) in `encoding`.
std::string_view SpecialFolderName(SpecialFolder folder, TextEncoding encoding = TextEncoding::Gbk);

// The entry text "我的电脑" (or "计算机" when `myComputer` is false) in `encoding`.
std::string_view ComputerName(bool myComputer, TextEncoding encoding = TextEncoding::Gbk);

enum class BatchSummary { AllOpened, NoneOpened, SomeFailed };

struct BatchOpenPlan {
    std::vector<size_t> toOpen; // checked entries that are folders, in list order
    std::vector<size_t> failed; // checked entries that are not
    BatchSummary summary = BatchSummary::AllOpened;
};

// Plans a batch open of the checked entries. Special names are not
// translated: they fail the folder test like missing folders.
BatchOpenPlan PlanBatchOpen(const FolderList& list,
                            const std::function<bool(const std::string&)>& isFolder);

} // namespace qf
