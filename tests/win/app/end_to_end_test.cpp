// The shipped program, started as a user would, observed from outside.
#include "app/form_test_support.h"

#include "toolkit/text.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

std::wstring DistFolder() {
    std::wstring path = L"Z:" + tk::FromUtf8(QF_DIST_DIR);
    for (auto& c : path)
        if (c == L'/') c = L'\\';
    return path;
}

struct FindData {
    DWORD pid;
    HWND found;
};

HWND FindMainWindow(DWORD pid) {
    FindData data{pid, nullptr};
    EnumWindows(
        [](HWND w, LPARAM lp) -> BOOL {
            auto* d = reinterpret_cast<FindData*>(lp);
            DWORD owner = 0;
            GetWindowThreadProcessId(w, &owner);
            wchar_t cls[64];
            GetClassNameW(w, cls, 64);
            if (owner == d->pid && std::wstring(cls) == L"TForm1") {
                d->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&data));
    return data.found;
}

HWND FindChildOfClass(HWND parent, const wchar_t* cls) {
    HWND found = nullptr;
    struct Ctx { const wchar_t* cls; HWND* found; } ctx{cls, &found};
    EnumChildWindows(
        parent,
        [](HWND w, LPARAM lp) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(lp);
            wchar_t name[64];
            GetClassNameW(w, name, 64);
            if (_wcsicmp(name, c->cls) == 0) {
                *c->found = w;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return found;
}

TEST(EndToEnd, StartReadTheListFromOutsideCloseAndSave) {
    ScratchFolder app;
    ASSERT_TRUE(CopyFileW((DistFolder() + L"\\QuickFolder.exe").c_str(),
                          (app.Path() + L"\\QuickFolder.exe").c_str(), FALSE));
    app.MakeFolder(L"样例文件夹");
    // LF line ends and a double-byte entry: the program writes them back with CR LF.
    std::wstring sample = app.Write(L"样例文件夹\\winxp.txt", "C:\\\nC:\\windows\n\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5\n");

    std::wstring command = L"\"" + app.Path() + L"\\QuickFolder.exe\"";
    STARTUPINFOW si{sizeof(si)};
    PROCESS_INFORMATION pi{};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               app.Path().c_str(), &si, &pi));
    HWND main = nullptr;
    for (int i = 0; i < 300 && !main; ++i) {
        Sleep(50);
        main = FindMainWindow(pi.dwProcessId);
    }
    ASSERT_NE(main, nullptr);
    HWND list = nullptr;
    for (int i = 0; i < 100; ++i) {
        list = FindChildOfClass(main, L"ListBox");
        if (list && SendMessageW(list, LB_GETCOUNT, 0, 0) == 3) break;
        Sleep(50);
    }
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 3);
    const wchar_t* expected[] = {L"C:\\", L"C:\\windows", L"我的文档"};
    for (int i = 0; i < 3; ++i) {
        wchar_t text[256] = {};
        SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        EXPECT_STREQ(text, expected[i]);
        EXPECT_EQ(SendMessageW(list, LB_GETITEMDATA, i, 0), 0);
    }

    PostMessageW(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    EXPECT_EQ(code, 0u);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    EXPECT_EQ(ReadBytes(sample), "C:\\\r\nC:\\windows\r\n\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5\r\n");
}

} // namespace
} // namespace qf::test
