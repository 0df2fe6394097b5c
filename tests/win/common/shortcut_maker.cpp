#include "common/shortcut_maker.h"

#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

namespace qf::test {

void MakeShortcut(const std::wstring& linkPath, const std::wstring& target, const std::wstring& arguments,
                  const std::wstring& workingFolder) {
    IShellLinkW* link = nullptr;
    ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                              reinterpret_cast<void**>(&link)));
    link->SetPath(target.c_str());
    if (!arguments.empty()) link->SetArguments(arguments.c_str());
    if (!workingFolder.empty()) link->SetWorkingDirectory(workingFolder.c_str());
    IPersistFile* file = nullptr;
    EXPECT_HRESULT_SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (file) {
        EXPECT_HRESULT_SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
        file->Release();
    }
    link->Release();
}

} // namespace qf::test
