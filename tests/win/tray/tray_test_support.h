#pragma once
#include "common/test_support.h"
// An application window for the tray icon: it hands its system commands to
// the icon first, as the main window does, and records the menu commands
// and questions that reach it.
#include "toolkit/prompts.h"
#include "tray/cn_tray_icon.h"

#include <windows.h>

#include <string>
#include <vector>

namespace qf::test {

class AppWindow : public tk::Window {
  public:
    TCnTrayIcon* tray = nullptr;
    std::vector<UINT> commands;
    std::vector<UINT> messages; // registered messages of interest that arrived
    UINT watchedMessage = 0;

    void Create(const wchar_t* className = L"QfTrayTestApp", const wchar_t* title = L"托盘测试") {
        RegisterClassOnce(className, 0, LoadIconW(nullptr, IDI_APPLICATION),
                          GetSysColorBrush(COLOR_BTNFACE));
        CreateHwnd(className, title, WS_OVERLAPPEDWINDOW, 0, 120, 120, 320, 200, nullptr, nullptr);
    }

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg == WM_SYSCOMMAND && tray && tray->InterceptMinimize(wp)) return 0;
        if (msg == WM_COMMAND && lp == 0) {
            commands.push_back(LOWORD(wp));
            return 0;
        }
        if (watchedMessage != 0 && msg == watchedMessage) {
            messages.push_back(msg);
            return 0;
        }
        return DefaultProc(msg, wp, lp);
    }
};

// Records the texts of the standard error box; other dialogs stay the
// system's (the tests open none).
class RecordingPrompts : public tk::SystemPrompts {
  public:
    std::vector<std::wstring> texts;
    int Message(HWND, const std::wstring& text, const std::wstring&, UINT) override {
        texts.push_back(text);
        return IDOK;
    }
};

inline void Pump(int milliseconds = 0) {
    PumpMessages(milliseconds);
}

// A mouse action on the icon, as the shell reports it.
inline void SendMouse(const TCnTrayIcon& icon, UINT mouseMessage) {
    SendMessageW(icon.CallbackWindow(), TCnTrayIcon::CallbackMessage(), 0, mouseMessage);
}

} // namespace qf::test
