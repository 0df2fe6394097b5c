// Adding entries (picked folders, dropped folders, special folders),
// changing the selected entry's path, and the special-folder lookup.
#include "app/main_form.h"

#include "app/model/folder_open.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

#include <shlobj.h>

namespace qf {

bool TForm1::EncodeNewEntry(const std::wstring& folder, std::string* text) {
    bool lossless = false;
    *text = tk::ToCodePage(CodePageOf(list_.Encoding()), folder, &lossless);
    if (lossless) return true;
    // A path without a form in the list's encoding would be stored broken and lost at
    // the next save. UTF-8 holds every name: a GBK list may become a UTF-8 one.
    if (list_.Encoding() == TextEncoding::Gbk) {
        std::string utf8 = tk::ToCodePage(CodePageOf(TextEncoding::Utf8), folder, &lossless);
        if (!lossless) return false;
        if (services_.prompts->Message(Hwnd(),
                                       L"这个文件夹的名字含有 GBK 编码写不下的字符：\r\n" + folder +
                                           L"\r\n\r\n把列表改用 UTF-8 编码保存，再加入它吗？"
                                           L"（记事本等程序都能读 UTF-8 列表，本程序的旧版本不能）",
                                       kTitle, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return false;
        std::vector<std::string> texts;
        texts.reserve(list_.Count());
        for (const FolderEntry& e : list_.Entries())
            texts.push_back(tk::ToUtf8(tk::FromGbk(e.text)));
        list_.Reencode(std::move(texts), TextEncoding::Utf8WithBom);
        *text = std::move(utf8);
        return true;
    }
    return false;
}

bool TForm1::AddPickedFolder(const std::wstring& folder) {
    std::string text;
    if (!EncodeNewEntry(folder, &text)) {
        if (list_.Encoding() != TextEncoding::Gbk)
            ShowInfo(L"这个文件夹的路径含有无法保存到列表文件的字符，没有添加：\r\n" + folder);
        return false;
    }
    pickedFolder_ = folder;
    zenjiamuluziClick();
    return true;
}

void TForm1::tianjiamuluClick() {
    ClearHintAndMemo();
    std::wstring folder = services_.prompts->BrowseForFolder(
        Hwnd(), L"添加目录全路径，请选择一个目录", state_.lastChosenFolder);
    if (folder.empty()) return;
    state_.lastChosenFolder = folder;
    AddPickedFolder(folder);
}

void TForm1::zenjiamuluziClick() {
    // AddPickedFolder made sure that the list's encoding can write the folder.
    list_.Append(tk::ToCodePage(CodePageOf(list_.Encoding()), pickedFolder_));
    CheckListBox1.Select(static_cast<int>(list_.Count()) - 1);
    if (!state_.starting) SetFocus(CheckListBox1.Hwnd());
}

void TForm1::xiugailujinClick() {
    if (CheckListBox1.Selected() < 0) return;
    ClearHintAndMemo();
    std::wstring folder = services_.prompts->BrowseForFolder(
        Hwnd(), L"修改当前目录路径，请选择一个目录", state_.lastChosenFolder);
    if (folder.empty()) return;
    state_.lastChosenFolder = folder;
    // The entry selected now: the list can have changed while the picker was
    // up (the tray menu and a second start still reach the program).
    int i = CheckListBox1.Selected();
    if (i < 0) return;
    std::string text;
    if (!EncodeNewEntry(folder, &text)) {
        if (list_.Encoding() != TextEncoding::Gbk)
            ShowInfo(L"这个文件夹的路径含有无法保存到列表文件的字符，没有修改：\r\n" + folder);
        return;
    }
    list_.SetText(static_cast<size_t>(i), std::move(text));
    CheckListBox1.Select(i); // kept, also when the list was just rewritten as UTF-8
}

void TForm1::AddSpecialFolder(std::string_view name) {
    ClearHintAndMemo();
    list_.Append(std::string(name));
    CheckListBox1.Select(static_cast<int>(list_.Count()) - 1);
}

void TForm1::w1Click() {
    AddSpecialFolder(ComputerName(true, list_.Encoding()));
}
void TForm1::N65Click() {
    AddSpecialFolder(ComputerName(false, list_.Encoding()));
}
void TForm1::N3Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::Documents, list_.Encoding()));
}
void TForm1::N11Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::Favorites, list_.Encoding()));
}
void TForm1::N13Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::StartMenu, list_.Encoding()));
}
void TForm1::N16Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::CommonStartMenu, list_.Encoding()));
}
void TForm1::N22Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::SendTo, list_.Encoding()));
}

void TForm1::getxitonglujin() {
    const int ids[] = {CSIDL_PERSONAL, CSIDL_FAVORITES, CSIDL_STARTMENU, CSIDL_COMMON_STARTMENU,
                       CSIDL_SENDTO};
    for (size_t i = 0; i < std::size(ids); ++i) {
        std::wstring& path = state_.specialFolders[i];
        path.clear();
        PIDLIST_ABSOLUTE item = nullptr;
        if (SHGetSpecialFolderLocation(Hwnd(), ids[i], &item) != S_OK || !item) continue;
        wchar_t buffer[MAX_PATH] = {};
        if (SHGetPathFromIDListW(item, buffer)) path = buffer;
        CoTaskMemFree(item);
    }
}

void TForm1::CheckListBox1DropFiles(const std::vector<std::wstring>& paths) {
    for (const auto& path : paths)
        if (tk::DirectoryExists(path)) AddPickedFolder(path);
}

} // namespace qf
