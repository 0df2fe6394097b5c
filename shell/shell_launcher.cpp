#include "shell/shell_launcher.h"

#include <shellapi.h>

namespace qf {

SystemShellLauncher& SystemShellLauncher::Instance() {
    static SystemShellLauncher launcher;
    return launcher;
}

bool SystemShellLauncher::Execute(HWND owner, const std::wstring& verb, const std::wstring& file,
                                  const std::wstring& parameters, const std::wstring& folder,
                                  int show) {
    auto result = reinterpret_cast<INT_PTR>(ShellExecuteW(
        owner, verb.empty() ? nullptr : verb.c_str(), file.c_str(),
        parameters.empty() ? nullptr : parameters.c_str(), folder.empty() ? nullptr : folder.c_str(),
        show));
    return result > 32;
}

} // namespace qf
