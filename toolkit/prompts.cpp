#include "toolkit/prompts.h"

#include <commdlg.h>
#include <shlobj.h>

#include <vector>

namespace tk {
namespace {

std::optional<std::wstring> RunFileDialog(HWND owner, const FileDialogRequest& r, bool save) {
    // "txt" offers the *.txt files; every file can still be typed in.
    std::wstring filter;
    if (!r.filterText.empty()) {
        filter += r.filterText;
        filter.push_back(L'\0');
        filter += L"*." + r.filterText;
        filter.push_back(L'\0');
    }
    filter.push_back(L'\0');
    std::vector<wchar_t> file(32768, L'\0');
    OPENFILENAMEW ofn{sizeof(ofn)};
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = filter.c_str();
    ofn.lpstrFile = file.data();
    ofn.nMaxFile = static_cast<DWORD>(file.size());
    ofn.lpstrInitialDir = r.initialFolder.empty() ? nullptr : r.initialFolder.c_str();
    ofn.lpstrDefExt = r.defaultExtension.empty() ? nullptr : r.defaultExtension.c_str();
    ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING |
                (save ? OFN_PATHMUSTEXIST : OFN_FILEMUSTEXIST) |
                (r.overwritePrompt ? OFN_OVERWRITEPROMPT : 0);
    BOOL ok = save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn);
    if (!ok) return std::nullopt;
    return std::wstring(file.data());
}

// Opens the picker on the initial folder once it is ready.
int CALLBACK BrowseCallback(HWND dialog, UINT msg, LPARAM, LPARAM initialFolder) noexcept {
    if (msg == BFFM_INITIALIZED) SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, initialFolder);
    return 0;
}

} // namespace

SystemPrompts& SystemPrompts::Instance() {
    static SystemPrompts prompts;
    return prompts;
}

int SystemPrompts::Message(HWND owner, const std::wstring& text, const std::wstring& caption,
                           UINT type) {
    return MessageBoxW(owner, text.c_str(), caption.c_str(), type);
}

std::optional<std::wstring> SystemPrompts::OpenFileName(HWND owner, const FileDialogRequest& r) {
    return RunFileDialog(owner, r, false);
}

std::optional<std::wstring> SystemPrompts::SaveFileName(HWND owner, const FileDialogRequest& r) {
    return RunFileDialog(owner, r, true);
}

bool SystemPrompts::PickFont(HWND owner, LOGFONTW& font, COLORREF& colour) {
    CHOOSEFONTW cf{sizeof(cf)};
    cf.hwndOwner = owner;
    cf.lpLogFont = &font;
    cf.rgbColors = colour;
    cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (!ChooseFontW(&cf)) return false;
    colour = cf.rgbColors;
    return true;
}

std::wstring SystemPrompts::BrowseForFolder(HWND owner, const std::wstring& title,
                                            const std::wstring& initialFolder) {
    wchar_t displayName[MAX_PATH] = {};
    BROWSEINFOW bi{};
    bi.hwndOwner = owner; // modal to it: disabled until the picker closes
    bi.pszDisplayName = displayName;
    bi.lpszTitle = title.c_str();
    bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_NEWDIALOGSTYLE; // 0x41
    if (!initialFolder.empty()) {
        bi.lpfn = BrowseCallback;
        bi.lParam = reinterpret_cast<LPARAM>(initialFolder.c_str());
    }
    PIDLIST_ABSOLUTE item = SHBrowseForFolderW(&bi);
    if (!item) return {};
    wchar_t path[MAX_PATH] = {};
    bool ok = SHGetPathFromIDListW(item, path);
    CoTaskMemFree(item);
    return ok ? std::wstring(path) : std::wstring();
}

} // namespace tk
