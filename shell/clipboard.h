#pragma once
// Plain text on the clipboard.
#include <windows.h>

#include <string>

namespace qf {

// Replaces the clipboard's contents with `text`; false when the clipboard is busy.
bool CopyTextToClipboard(HWND owner, const std::wstring& text);

// The clipboard's text, empty when it holds none.
std::wstring ClipboardText(HWND owner);

} // namespace qf
