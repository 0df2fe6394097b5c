#include "toolkit/application.h"

#include "toolkit/dialog_keys.h"
#include "toolkit/errors.h"
#include "toolkit/messages.h"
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
    INITCOMMONCONTROLSEX icc{sizeof(icc),
                             ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
}

Prompts& Application::GetPrompts() const {
    return prompts_ ? *prompts_ : SystemPrompts::Instance();
}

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

void Application::ReportOnce(const std::wstring& text) {
    if (reported_ || !reportWindow_ || !IsWindow(reportWindow_)) return;
    reported_ = true;
    pendingReport_ = text;
    PostMessageW(reportWindow_, kReportMessage, 0, 0);
}

void Application::ShowPendingReport() {
    if (pendingReport_.empty()) return;
    std::wstring text = std::move(pendingReport_);
    pendingReport_.clear();
    ShowError(text);
}

int Application::Run() {
    MSG msg{};
    // Ended by WM_QUIT, or by Terminate alone: a nested modal loop running when the
    // application was ended (a menu open at log-off) may have taken the WM_QUIT off the
    // queue (Wine's menu loop drops it), and control comes back here when it returns.
    while (!terminating_ && GetMessageW(&msg, nullptr, 0, 0) > 0)
        Deliver(msg);
    return msg.message == WM_QUIT ? static_cast<int>(msg.wParam) : 0;
}

void Application::Deliver(const MSG& msg) {
    if (RouteDialogChar(msg) || RouteDialogKey(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
}

void Application::Terminate() {
    terminating_ = true;
    PostQuitMessage(0);
}

bool RouteDialogChar(const MSG& msg) {
    if (msg.message != WM_SYSCHAR || !msg.hwnd) return false;
    // Alt and a key in the window itself reach its menu through WM_SYSCOMMAND already.
    if ((GetWindowLongPtrW(msg.hwnd, GWL_STYLE) & WS_CHILD) == 0) return false;
    HWND root = GetAncestor(msg.hwnd, GA_ROOT);
    return root && root != msg.hwnd &&
           SendMessageW(root, kDialogCharMessage, msg.wParam, msg.lParam) != 0;
}

void MenuChanged(HWND hwnd) {
    SendMessageW(hwnd, kMenuChangedMessage, 0, 0);
    DrawMenuBar(hwnd);
}

} // namespace tk
