#pragma once
// Hands files, folders and web pages to the shell. The main window launches
// through this interface, so tests can record what would have started.
#include <windows.h>

#include <string>

namespace qf {

class ShellLauncher {
  public:
    virtual ~ShellLauncher() = default;
    // ShellExecuteW semantics; returns true when the shell accepted the request.
    virtual bool Execute(HWND owner, const std::wstring& verb, const std::wstring& file,
                         const std::wstring& parameters, const std::wstring& folder, int show) = 0;
};

// An Explorer switch with a path: `name` ("/n,", "/root,") and the path, in quotes when
// it holds a comma or a blank, since Explorer splits its command line there
// ("/n,C:\a,b" would open C:\a).
std::wstring ExplorerSwitch(const std::wstring& name, const std::wstring& path);

class SystemShellLauncher : public ShellLauncher {
  public:
    static SystemShellLauncher& Instance();
    bool Execute(HWND owner, const std::wstring& verb, const std::wstring& file,
                 const std::wstring& parameters, const std::wstring& folder, int show) override;
};

} // namespace qf
