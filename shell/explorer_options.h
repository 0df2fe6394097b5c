#pragma once
// The two Explorer view switches ("显示扩展名", "显示隐藏文件") and their reading at start.
// The functions only touch the registry; the caller sets the check marks, shows the
// returned message and runs the Explorer refresh (explorer_refresh.h).
#include "shell/explorer_registry.h"

#include <string>

namespace qf {

inline constexpr const wchar_t* kExplorerErrorCaption = L"出错";
inline constexpr const wchar_t* kShowExtensionsOpenFailed =
    L"打开显示扩展名项失败,请检查项是否存在";
inline constexpr const wchar_t* kShowHiddenOpenFailed =
    L"打开显示系统隐藏文件项失败,请检查项是否存在";

// The four check marks: the main menu's items and their tray menu copies.
struct ExplorerMarks {
    bool showExtensions = false;  // xisikuozanmin
    bool showExtensions2 = false; // xisikuozanmin2
    bool showHidden = false;      // xiansiyincang
    bool showHidden2 = false;     // xiansiyincang2
    friend bool operator==(const ExplorerMarks&, const ExplorerMarks&) = default;
};

struct ExplorerStartRead {
    ExplorerMarks marks;
    bool keyOpened = false; // false: the caller plays the "海浪.wav" sound
};

// Reads HideFileExt and ShowSuperHidden (or, when only the second, read-only opening of
// the key works, HideFileExt and Hidden) into the marks. A missing value or one of another
// type leaves `current` as it was, without a message.
ExplorerStartRead ReadExplorerMarks(ExplorerRegistry& registry, const ExplorerMarks& current);

struct ExplorerSwitchResult {
    bool keyOpened = false;
    // When the key could not be opened: the text of the message box to show (caption
    // kExplorerErrorCaption, OK button) before the refresh. Empty otherwise.
    std::wstring failureText;
};

// Opens the key with full access (a second try when the first fails) and writes
// HideFileExt = 0 when `show`, 1 when not. A failing write throws tk::Error.
ExplorerSwitchResult SwitchShowExtensions(ExplorerRegistry& registry, bool show);

// The same for Hidden and ShowSuperHidden: 1 and 1 when `show`, 2 and 0 when not.
ExplorerSwitchResult SwitchShowHidden(ExplorerRegistry& registry, bool show);

} // namespace qf
