#include "shell/shell_launcher.h"

#include <shellapi.h>

namespace qf {

std::wstring ExplorerSwitch(const std::wstring& name, const std::wstring& path) {
    if (path.find_first_of(L", ;=\t") == std::wstring::npos) return name + path;
    // A backslash before the closing quote would read as an escaped quote.
    std::wstring folder = path;
    while (folder.size() > 3 && folder.back() == L'\\')
        folder.pop_back();
    return name + L"\"" + folder + L"\"";
}

SystemShellLauncher& SystemShellLauncher::Instance() {
    static SystemShellLauncher launcher;
    return launcher;
}

bool SystemShellLauncher::Execute(HWND owner, const std::wstring& verb, const std::wstring& file,
                                  const std::wstring& parameters, const std::wstring& folder,
                                  int show) {
    auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteW(owner, verb.empty() ? nullptr : verb.c_str(), file.c_str(),
                      parameters.empty() ? nullptr : parameters.c_str(),
                      folder.empty() ? nullptr : folder.c_str(), show));
    return result > 32;
}

} // namespace qf
