#include "app/model/folder_open.h"

namespace qf {
namespace {

constexpr std::string_view kMyComputer = "\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4"; // 我的电脑
constexpr std::string_view kComputer = "\xBC\xC6\xCB\xE3\xBB\xFA";           // 计算机
constexpr std::string_view kSpecialNames[] = {
    "\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5",                 // 我的文档
    "\xCA\xD5\xB2\xD8\xBC\xD0",                         // 收藏夹
    "\xBF\xAA\xCA\xBC\xB2\xCB\xB5\xA5",                 // 开始菜单
    "\xCB\xF9\xD3\xD0\xD3\xC3\xBB\xA7\xBF\xAA\xCA\xBC\xB2\xCB\xB5\xA5", // 所有用户开始菜单
    "\xB7\xA2\xCB\xCD\xB5\xBD",                         // 发送到
};

} // namespace

OpenTarget ClassifyEntry(std::string_view text) {
    if (text == kMyComputer || text == kComputer) return {OpenTarget::Computer};
    for (size_t i = 0; i < std::size(kSpecialNames); ++i)
        if (text == kSpecialNames[i]) return {OpenTarget::Special, static_cast<SpecialFolder>(i)};
    return {OpenTarget::Path};
}

std::string_view SpecialFolderName(SpecialFolder folder) {
    size_t i = static_cast<size_t>(folder);
    return i < std::size(kSpecialNames) ? kSpecialNames[i] : std::string_view();
}

BatchOpenPlan PlanBatchOpen(const FolderList& list,
                            const std::function<bool(const std::string&)>& isFolder) {
    BatchOpenPlan plan;
    for (size_t i = 0; i < list.Count(); ++i) {
        const FolderEntry& e = list.At(i);
        if (!e.checked) continue;
        (isFolder(e.text) ? plan.toOpen : plan.failed).push_back(i);
    }
    if (plan.toOpen.empty())
        plan.summary = BatchSummary::NoneOpened;
    else if (!plan.failed.empty())
        plan.summary = BatchSummary::SomeFailed;
    return plan;
}

} // namespace qf
