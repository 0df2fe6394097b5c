#include "toolkit/application.h"

#include "toolkit/errors.h"
#include "toolkit/prompts.h"
#include "toolkit/text.h"

#include <windows.h>
#include <commctrl.h>

namespace tk {

Application& Application::Instance() {
    static Application app;
    return app;
}

void Application::Initialize() {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
}

Prompts& Application::GetPrompts() const { return prompts_ ? *prompts_ : SystemPrompts::Instance(); }

void Application::ShowError(const std::wstring& text) {
    GetPrompts().Message(GetActiveWindow(), text, title_, MB_OK | MB_ICONERROR);
}

bool Application::Guard(const std::function<void()>& body) {
    try {
        body();
        return true;
    } catch (const Error& e) {
        Instance().ShowError(e.Message());
    } catch (const std::exception& e) {
        Instance().ShowError(FromUtf8(e.what()));
    }
    return false;
}

int Application::Run() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void Application::Terminate() { PostQuitMessage(0); }

} // namespace tk
