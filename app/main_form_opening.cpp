// Opening folders in Explorer: one entry (double-click or its tray item) or
// every checked entry at once.
#include "app/main_form.h"

#include "app/model/folder_open.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

namespace qf {
namespace {
constexpr const wchar_t* kComputerFolder = L"::{20D04FE0-3AEA-1069-A2D8-08002B30309D}";
}

void TForm1::MinimiseApplication() {
    // Straight to the task bar: not through the minimise command that the
    // tray icon turns into hiding.
    ShowWindow(Hwnd(), SW_MINIMIZE);
}

void TForm1::OpenEntry(int index, bool minimiseAfter) {
    if (index < 0 || index >= static_cast<int>(list_.Count())) return;
    const std::string& text = list_.At(static_cast<size_t>(index)).text;
    state_.currentEntryText = text;
    OpenTarget target = ClassifyEntry(text, list_.Encoding());
    if (target.kind == OpenTarget::Computer) {
        services_.shell->Execute(Hwnd(), L"open", L"explorer.exe", kComputerFolder, L"",
                                 SW_SHOWMAXIMIZED);
        if (minimiseAfter) MinimiseApplication();
        return;
    }
    std::wstring path = target.kind == OpenTarget::Special
                            ? state_.specialFolders[static_cast<size_t>(target.special)]
                            : EntryToWide(text);
    if (target.kind == OpenTarget::Special)
        state_.currentEntryText = tk::ToCodePage(CodePageOf(list_.Encoding()), path);
    if (!path.empty() && tk::DirectoryExists(path)) {
        services_.shell->Execute(Hwnd(), L"open", L"Explorer.exe", ExplorerSwitch(L"/n,", path),
                                 L"", SW_SHOWMAXIMIZED);
        bool keptOnTop = tk::IsMenuChecked(MainMenu1(), MenuId("menutop"));
        if (minimiseAfter && !keptOnTop) MinimiseApplication();
    } else {
        ShowInfo(L"文件夹路径不存在  " + path);
    }
}

void TForm1::CheckListBox1DblClick() {
    OpenEntry(CheckListBox1.Selected(), true);
}

void TForm1::mytuopanClick(UINT itemId) {
    int index = tk::MenuPositionOf(PopupMenu2(), itemId) - state_.firstMirrorIndex;
    if (index < 0 || index >= static_cast<int>(list_.Count())) return;
    CheckListBox1.Select(index);
    OpenEntry(index, false);
}

void TForm1::piliangdakaiClick() {
    if (list_.Empty()) {
        services_.prompts->Message(Hwnd(), L"出错！列表框中无内容或文件，请先调入文件", L"出错",
                                   MB_OK);
        return;
    }
    if (services_.prompts->Message(
            nullptr, L"必须确保需要打开的文件夹地址左侧都打上勾，你确信开始打开吗?",
            L"批量打开文件夹", MB_OKCANCEL | MB_ICONQUESTION | MB_SYSTEMMODAL) != IDOK)
        return;
    Memo1.Clear();
    BatchOpenPlan plan = PlanBatchOpen(list_, [this](const std::string& text) {
        return !text.empty() && tk::DirectoryExists(EntryToWide(text));
    });
    // Explorer windows start in list order; failures are reported in list order.
    for (size_t i : plan.toOpen)
        services_.shell->Execute(Hwnd(), L"open", L"Explorer.exe",
                                 ExplorerSwitch(L"/root,", EntryToWide(list_.At(i).text)), L"",
                                 SW_SHOWMAXIMIZED);
    for (size_t i : plan.failed)
        Memo1.AppendLine(L"打开失败  " + EntryToWide(list_.At(i).text));
    const wchar_t* summary = plan.summary == BatchSummary::NoneOpened ? L"一个都没打开"
                             : plan.summary == BatchSummary::SomeFailed
                                 ? L"打开有失败，请查看下方编辑框记录"
                                 : L"全部成功打开";
    services_.prompts->Message(Hwnd(), summary, L"批量打开文件夹记录", MB_OK);
}

} // namespace qf
