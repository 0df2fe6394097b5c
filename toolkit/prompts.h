#pragma once
// Modal questions and dialogs. The main window asks through this interface, so
// that tests can answer without a person; SystemPrompts shows the real ones.
#include <windows.h>

#include <optional>
#include <string>

namespace tk {

struct FileDialogRequest {
    std::wstring initialFolder;
    std::wstring filterText; // a file type such as L"txt"
    std::wstring defaultExtension;
    bool overwritePrompt = false; // a save dialog asks before it replaces a file
};

class Prompts {
  public:
    virtual ~Prompts() = default;
    // MessageBoxW semantics: returns IDOK, IDCANCEL, ...
    virtual int Message(HWND owner, const std::wstring& text, const std::wstring& caption,
                        UINT type) = 0;
    virtual std::optional<std::wstring> OpenFileName(HWND owner, const FileDialogRequest& r) = 0;
    virtual std::optional<std::wstring> SaveFileName(HWND owner, const FileDialogRequest& r) = 0;
    // The folder picker: the chosen folder's path, or empty on cancel or for
    // a choice without a file-system path. It opens on `initialFolder`; while
    // it is up, `owner` takes no input.
    virtual std::wstring BrowseForFolder(HWND owner, const std::wstring& title,
                                         const std::wstring& initialFolder) = 0;
    // The font dialog with its effects section, preset from `font` and
    // `colour`; on OK both hold the choice.
    virtual bool PickFont(HWND owner, LOGFONTW& font, COLORREF& colour) = 0;
};

class SystemPrompts : public Prompts {
  public:
    static SystemPrompts& Instance();
    int Message(HWND owner, const std::wstring& text, const std::wstring& caption,
                UINT type) override;
    std::optional<std::wstring> OpenFileName(HWND owner, const FileDialogRequest& r) override;
    std::optional<std::wstring> SaveFileName(HWND owner, const FileDialogRequest& r) override;
    std::wstring BrowseForFolder(HWND owner, const std::wstring& title,
                                 const std::wstring& initialFolder) override;
    bool PickFont(HWND owner, LOGFONTW& font, COLORREF& colour) override;
};

} // namespace tk
