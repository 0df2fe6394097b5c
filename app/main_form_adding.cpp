// Adding entries (picked folders, dropped folders, special folders),
// changing the selected entry's path, and the special-folder lookup.
#include "app/main_form.h"

#include "app/model/folder_open.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

#include <shlobj.h>

namespace qf {

bool TForm1::AddPickedFolder(const std::wstring& folder) {
    // The list file holds GBK: a path without a GBK form would be stored
    // broken and lost at the next save, so it is refused here.
    bool lossless = false;
    tk::ToGbk(folder, &lossless);
    if (!lossless) {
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
    list_.Append(tk::ToGbk(pickedFolder_));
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
    bool lossless = false;
    std::string text = tk::ToGbk(folder, &lossless);
    if (!lossless) {
        ShowInfo(L"这个文件夹的路径含有无法保存到列表文件的字符，没有修改：\r\n" + folder);
        return;
    }
    // The entry selected now: the list can have changed while the picker was
    // up (the tray menu and a second start still reach the program).
    int i = CheckListBox1.Selected();
    if (i < 0) return;
    list_.SetText(static_cast<size_t>(i), std::move(text));
}

void TForm1::AddSpecialFolder(const char* gbkName) {
    ClearHintAndMemo();
    list_.Append(gbkName);
    CheckListBox1.Select(static_cast<int>(list_.Count()) - 1);
}

void TForm1::w1Click() {
    AddSpecialFolder("\xCE\xD2\xB5\xC4\xB5\xE7\xC4\xD4");
} // 我的电脑
void TForm1::N65Click() {
    AddSpecialFolder("\xBC\xC6\xCB\xE3\xBB\xFA");
} // 计算机
void TForm1::N3Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::Documents).data());
}
void TForm1::N11Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::Favorites).data());
}
void TForm1::N13Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::StartMenu).data());
}
void TForm1::N16Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::CommonStartMenu).data());
}
void TForm1::N22Click() {
    AddSpecialFolder(SpecialFolderName(SpecialFolder::SendTo).data());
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
