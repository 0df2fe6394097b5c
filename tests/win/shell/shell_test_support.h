#pragma once
#include "common/test_support.h"
// Helpers of the shell tests: a scratch folder, prompts and a shell launcher that record,
// plain test windows that log their messages, and shortcut files made by the shell.
#include "shell/shell_commands.h"

#include <optional>
#include <string>
#include <vector>

namespace qf::test {

struct ShownMessage {
    std::wstring text, caption;
    UINT type;
};

class RecordingPrompts : public tk::Prompts {
  public:
    std::vector<ShownMessage> messages;
    int Message(HWND, const std::wstring& text, const std::wstring& caption, UINT type) override {
        messages.push_back({text, caption, type});
        return IDOK;
    }
    std::optional<std::wstring> OpenFileName(HWND, const tk::FileDialogRequest&) override {
        return {};
    }
    std::optional<std::wstring> SaveFileName(HWND, const tk::FileDialogRequest&) override {
        return {};
    }
    std::wstring BrowseForFolder(HWND, const std::wstring&, const std::wstring&) override {
        return {};
    }
    bool PickFont(HWND, LOGFONTW&, COLORREF&) override { return false; }
};

struct Launch {
    std::wstring verb, file, parameters, folder;
    int show;
    std::wstring currentFolder; // the process's current folder at the call
};

class RecordingShell : public ShellLauncher {
  public:
    std::vector<Launch> calls;
    bool Execute(HWND, const std::wstring& verb, const std::wstring& file,
                 const std::wstring& parameters, const std::wstring& folder, int show) override;
};

std::wstring CurrentFolder();

// A top-level window of a class of the test's choosing that logs what it receives.
class TestWindow {
  public:
    struct Received {
        UINT msg;
        WPARAM wp;
        LPARAM lp;
    };
    TestWindow(const wchar_t* className, bool visible, const wchar_t* title = L"test");
    ~TestWindow();
    HWND Hwnd() const { return hwnd_; }
    std::vector<Received> log;
    bool Got(UINT msg, WPARAM wp) const;
    bool Got(UINT msg) const;

  private:
    static LRESULT CALLBACK Proc(HWND, UINT, WPARAM, LPARAM);
    HWND hwnd_ = nullptr;
};

} // namespace qf::test
