#pragma once
// Reading shortcut (.lnk) files through the shell's link object. COM must be initialised
// on the calling thread (com_apartment.h).
#include <windows.h>

#include <string>

namespace qf {

inline constexpr const wchar_t* kUnresolvedLink = L"unable to resolve link";

// The target path of the shortcut at `linkPath`, or kUnresolvedLink when the file cannot
// be loaded, the link cannot be resolved or it has no path. The shortcut file is never
// rewritten; resolving a moved target may show the system's search dialog, owned by
// `owner`. Throws tk::Error with the system's text when the link object cannot be made.
std::wstring ResolveShortcut(const std::wstring& linkPath, HWND owner);

} // namespace qf
