#include "common/test_support.h"

#include "toolkit/file_io.h"

#include <windows.h>
#include <string_view>
#include <shellapi.h>
#include <shlobj.h>

#include <gtest/gtest.h>

namespace qf::test {

ScratchFolder::ScratchFolder() {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    static int counter = 0;
    path_ = std::wstring(temp) + L"qf-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
            std::to_wstring(++counter) + L"-岚舟";
    CreateDirectoryW(path_.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder() {
    std::wstring from = path_ + L'\0';
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NOCONFIRMATION | FOF_NOERRORUI | FOF_SILENT;
    SHFileOperationW(&op);
}

std::wstring ScratchFolder::Write(const std::wstring& relative, const std::string& bytes) const {
    std::wstring path = path_ + L"\\" + relative;
    tk::WriteFileAtomic(path, bytes);
    return path;
}

std::wstring ScratchFolder::MakeFolder(const std::wstring& relative) const {
    std::wstring path = path_ + L"\\" + relative;
    CreateDirectoryW(path.c_str(), nullptr);
    return path;
}

std::vector<HWND> OpenMenuWindows() {
    std::vector<HWND> windows;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lp) -> BOOL {
            wchar_t name[16] = {};
            GetClassNameW(hwnd, name, 16);
            if (std::wstring_view(name) == L"#32768" && IsWindowVisible(hwnd))
                reinterpret_cast<std::vector<HWND>*>(lp)->push_back(hwnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void PumpMessages(int milliseconds) {
    DWORD end = GetTickCount() + static_cast<DWORD>(milliseconds);
    do {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) continue;
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        if (milliseconds) Sleep(10);
    } while (static_cast<int>(end - GetTickCount()) > 0);
}

void MakeShortcut(const std::wstring& linkPath, const std::wstring& target,
                  const std::wstring& arguments, const std::wstring& workingFolder) {
    IShellLinkW* link = nullptr;
    ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER,
                                              IID_IShellLinkW, reinterpret_cast<void**>(&link)));
    link->SetPath(target.c_str());
    if (!arguments.empty()) link->SetArguments(arguments.c_str());
    if (!workingFolder.empty()) link->SetWorkingDirectory(workingFolder.c_str());
    IPersistFile* file = nullptr;
    EXPECT_HRESULT_SUCCEEDED(
        link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)));
    if (file) {
        EXPECT_HRESULT_SUCCEEDED(file->Save(linkPath.c_str(), TRUE));
        file->Release();
    }
    link->Release();
}

} // namespace qf::test
