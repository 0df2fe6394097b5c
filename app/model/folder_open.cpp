#include "app/model/folder_open.h"

namespace qf {
namespace {

// Each name as GBK bytes and as UTF-8 bytes (this source file is UTF-8).
struct NameBytes {
    std::string_view gbk, utf8;
    std::string_view In(TextEncoding e) const { return e == TextEncoding::Gbk ? gbk : utf8; }
};

constexpr NameBytes kMyComputer{"\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4", "我的电脑"};
constexpr NameBytes kComputer{"\xBC\xC6\xCB\xE3\xBB\xFA", "计算机"};
constexpr NameBytes kSpecialNames[] = {
    {"\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5", "我的文档"},
    {"\xCA\xD5\xB2\xD8\xBC\xD0", "收藏夹"},
    {"\xBF\xAA\xCA\xBC\xB2\xCB\xB5\xA5", "开始菜单"},
    {"\xCB\xF9\xD3\xD0\xD3\xC3\xBB\xA7\xBF\xAA\xCA\xBC\xB2\xCB\xB5\xA5", "所有用户开始菜单"},
    {"\xB7\xA2\xCB\xCD\xB5\xBD", "发送到"},
};

} // namespace

OpenTarget ClassifyEntry(std::string_view text, TextEncoding encoding) {
    if (text == kMyComputer.In(encoding) || text == kComputer.In(encoding))
        return {OpenTarget::Computer};
    for (size_t i = 0; i < std::size(kSpecialNames); ++i)
        if (text == kSpecialNames[i].In(encoding))
            return {OpenTarget::Special, static_cast<SpecialFolder>(i)};
    return {OpenTarget::Path};
}

std::string_view SpecialFolderName(SpecialFolder folder, TextEncoding encoding) {
    size_t i = static_cast<size_t>(folder);
    return i < std::size(kSpecialNames) ? kSpecialNames[i].In(encoding) : std::string_view();
}

std::string_view ComputerName(bool myComputer, TextEncoding encoding) {
    return (myComputer ? kMyComputer : kComputer).In(encoding);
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
