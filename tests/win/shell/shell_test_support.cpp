#include "shell_test_support.h"

#include "shell/com_apartment.h"
#include "toolkit/file_io.h"

#include <gtest/gtest.h>
#include <memory>
#include <objidl.h>
#include <shellapi.h>
#include <shlobj.h>

namespace qf::test {

bool RecordingShell::Execute(HWND, const std::wstring& verb, const std::wstring& file,
                             const std::wstring& parameters, const std::wstring& folder, int show) {
    calls.push_back({verb, file, parameters, folder, show, CurrentFolder()});
    return true;
}

std::wstring CurrentFolder() {
    wchar_t buffer[MAX_PATH * 2];
    GetCurrentDirectoryW(MAX_PATH * 2, buffer);
    return buffer;
}

TestWindow::TestWindow(const wchar_t* className, bool visible, const wchar_t* title) {
    WNDCLASSEXW wc{sizeof(wc)};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = className;
    wc.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    RegisterClassExW(&wc); // fails harmlessly when registered before
    hwnd_ = CreateWindowExW(0, className, title, WS_OVERLAPPEDWINDOW | (visible ? WS_VISIBLE : 0),
                            40, 40, 200, 120, nullptr, nullptr, GetModuleHandleW(nullptr), this);
}

TestWindow::~TestWindow() {
    if (hwnd_) {
        SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
        DestroyWindow(hwnd_);
    }
}

bool TestWindow::Got(UINT msg, WPARAM wp) const {
    for (const Received& r : log)
        if (r.msg == msg && r.wp == wp) return true;
    return false;
}

bool TestWindow::Got(UINT msg) const {
    for (const Received& r : log)
        if (r.msg == msg) return true;
    return false;
}

LRESULT CALLBACK TestWindow::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE)
        SetWindowLongPtrW(
            hwnd, GWLP_USERDATA,
            reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams));
    if (auto* self = reinterpret_cast<TestWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
        self->log.push_back({msg, wp, lp});
    return DefWindowProcW(hwnd, msg, wp, lp);
}

// COM for the test thread, as the program has it for its user-interface thread.
class ComEnvironment : public ::testing::Environment {
  public:
    void SetUp() override { com_ = std::make_unique<ComApartment>(); }
    void TearDown() override { com_.reset(); }

  private:
    std::unique_ptr<ComApartment> com_;
};

const auto* const kComEnvironment = ::testing::AddGlobalTestEnvironment(new ComEnvironment);

} // namespace qf::test
