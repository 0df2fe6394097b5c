// The shipped program keeps the user's work: at log-off, with the list file changed
// outside, in a folder it cannot write, and with a list in UTF-8.
#include "app/end_to_end_support.h"
#include "app/form_test_support.h"

#include "app/model/list_file.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

#include <shlobj.h>

#include <gtest/gtest.h>

namespace qf::test {
namespace {

std::wstring ListText(HWND list, int index) {
    wchar_t text[512] = {};
    SendMessageW(list, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text));
    return text;
}

// Drags entry `from` onto entry `to` with the mouse, as the user moves an entry.
void DragEntry(HWND list, int from, int to) {
    auto at = [list](int index) {
        RECT r{};
        SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        return MAKELPARAM(r.left + 80, r.top + 8);
    };
    SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, at(from));
    SendMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, at(to));
    SendMessageW(list, WM_LBUTTONUP, 0, at(to));
}

TEST(EndToEndFiles, LogOffSavesListAndSettingsWithoutAnyDialog) {
    ScratchFolder app;
    // LF line ends: the save at log-off shows as CR LF.
    std::wstring sample = PrepareProgramFolder(app, "C:\\\nC:\\windows\n");
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 2));
    DWORD pid = program.pi.dwProcessId;
    EXPECT_EQ(program.EndSession(), 0u) << "the program ends by itself";
    EXPECT_EQ(FindWindowOfProcess(pid, L"#32770"), nullptr);
    EXPECT_EQ(ReadBytes(sample), "C:\\\r\nC:\\windows\r\n");
    EXPECT_EQ(ReadBytes(app.Path() + L"\\set"), "-1\r\n14\r\n\xCB\xCE\xCC\xE5\r\n-16777208\r\n");
}

// Windows ends the session while a drop-down of the skinned menu bar is open: the list is
// saved, the window and its menu go, and the process ends cleanly, the skin engine shut
// down before the process's finalisers run.
TEST(EndToEndFiles, LogOffWithAMenuOpenEndsCleanly) {
    ScratchFolder app;
    std::wstring sample = PrepareProgramFolder(app, "C:\\\nC:\\windows\n");
    ASSERT_TRUE(AddShippedSkin(app));
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 2));
    ASSERT_TRUE(WaitFor([&] { return GetMenu(program.main) == nullptr; })) << "no drawn menu bar";
    ASSERT_TRUE(program.ComeBackFromTheTray());
    Sleep(300);
    PostMessageW(program.main, WM_SYSKEYDOWN, VK_F10, 0x00440001);
    PostMessageW(program.main, WM_SYSKEYUP, VK_F10, 0xC0440001);
    ASSERT_TRUE(WaitFor([&] {
        HWND menu = FindWindowOfProcess(program.pi.dwProcessId, L"#32768");
        return menu && IsWindowVisible(menu);
    })) << "the drop-down is open";
    EXPECT_EQ(program.EndSession(), 0u);
    EXPECT_EQ(ReadBytes(sample), "C:\\\r\nC:\\windows\r\n");
}

TEST(EndToEndFiles, AListFileChangedOutsideIsShownAndNeverOverwritten) {
    ScratchFolder app;
    std::wstring sample = PrepareProgramFolder(app, "C:\\\r\nC:\\windows\r\n");
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 2));
    // Edited outside while the program waits in the tray: it shows the file when it comes back.
    const std::string outside = "C:\\\r\nC:\\windows\r\nD:\\added outside\r\n";
    tk::WriteFileAtomic(sample, outside);
    ASSERT_TRUE(program.ComeBackFromTheTray());
    EXPECT_TRUE(WaitFor([&] { return SendMessageW(program.list, LB_GETCOUNT, 0, 0) == 3; }));
    EXPECT_EQ(ListText(program.list, 2), L"D:\\added outside");

    // Changed outside again, the list untouched: closing leaves the file as it is.
    tk::WriteFileAtomic(sample, "E:\\\r\n");
    EXPECT_EQ(program.Close(), 0u);
    EXPECT_EQ(ReadBytes(sample), "E:\\\r\n");
}

TEST(EndToEndFiles, BothChangedAtLogOffTheFileWinsAndTheListGoesBesideIt) {
    ScratchFolder app;
    std::wstring sample = PrepareProgramFolder(app, "A:\\\r\nB:\\\r\nC:\\\r\n");
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 3));
    ASSERT_TRUE(program.ComeBackFromTheTray());
    DragEntry(program.list, 0, 2); // A lands before C
    ASSERT_TRUE(WaitFor([&] { return ListText(program.list, 1) == L"A:\\"; }));
    tk::WriteFileAtomic(sample, "Z:\\outside\r\n");
    EXPECT_EQ(program.EndSession(), 0u);
    EXPECT_EQ(ReadBytes(sample), "Z:\\outside\r\n");
    EXPECT_EQ(ReadBytes(sample + L".未保存.txt"), "B:\\\r\nA:\\\r\nC:\\\r\n");
}

TEST(EndToEndFiles, AUtf8ListComesBackByteForByte) {
    ScratchFolder app;
    const std::string utf8 =
        "D:\\图片\\假期\r\n我的文档\r\nE:\\Tom & Jerry\r\n"; // as Notepad saves it
    std::wstring sample = PrepareProgramFolder(app, utf8);
    RunningProgram program;
    ASSERT_TRUE(program.Start(app.Path(), 3));
    EXPECT_EQ(ListText(program.list, 0), L"D:\\图片\\假期");
    EXPECT_EQ(ListText(program.list, 1), L"我的文档");
    ASSERT_TRUE(program.ComeBackFromTheTray());
    DragEntry(program.list, 2, 0); // changed, so the close writes it
    ASSERT_TRUE(WaitFor([&] { return ListText(program.list, 0) == L"E:\\Tom & Jerry"; }));
    EXPECT_EQ(program.Close(), 0u);
    EXPECT_EQ(ReadBytes(sample), "E:\\Tom & Jerry\r\nD:\\图片\\假期\r\n我的文档\r\n");
}

// The program in a folder it cannot write (a read-only mount standing in for Program
// Files): its files go to %APPDATA%\QuickFolder, and the user is told once.
TEST(EndToEndFiles, AProgramFolderThatCannotBeWrittenUsesTheUsersFolder) {
    std::wstring dir = L"Z:" + tk::FromUtf8(QF_READONLY_APP_DIR);
    for (auto& c : dir)
        if (c == L'/') c = L'\\';
    if (tk::FileExists(dir + L".skip")) GTEST_SKIP() << ReadBytes(dir + L".skip");
    ASSERT_FALSE(tk::CanCreateFilesIn(dir)) << "the folder should be read-only";

    wchar_t appData[MAX_PATH] = {};
    ASSERT_EQ(SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, appData), S_OK);
    const std::wstring data = std::wstring(appData) + L"\\QuickFolder";
    SHFILEOPSTRUCTW remove{nullptr, FO_DELETE, nullptr, nullptr, FOF_NO_UI};
    std::wstring from = data + L'\0';
    remove.pFrom = from.c_str();
    SHFileOperationW(&remove); // a first start, every time

    const std::string sample = ReadBytes(dir + L"\\样例文件夹\\winxp.txt");
    const int entries = static_cast<int>(ParseListFile(sample, 3001).lines.size());
    RunningProgram program;
    ASSERT_TRUE(program.Start(dir, entries));
    // Said in the message area once the start-up steps are done.
    HWND memo = FindChildOfClass(program.main, L"Edit");
    wchar_t said[512] = {};
    EXPECT_TRUE(WaitFor([&] {
        // GetWindowText does not read the controls of another process; WM_GETTEXT does.
        SendMessageW(memo, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(said));
        return std::wstring(said).find(data) != std::wstring::npos;
    })) << tk::ToUtf8(said);
    EXPECT_EQ(program.Close(), 0u) << "no error box held the close up";
    EXPECT_EQ(ReadBytes(data + L"\\set"), "-1\r\n14\r\n\xCB\xCE\xCC\xE5\r\n-16777208\r\n");
    EXPECT_TRUE(tk::FileExists(data + L"\\样例文件夹\\winxp.txt"));
    EXPECT_TRUE(tk::DirectoryExists(data + L"\\我的数据盒"));
}

} // namespace
} // namespace qf::test
