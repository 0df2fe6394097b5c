#include "toolkit/callback.h"

#include "toolkit/application.h"
#include "toolkit/errors.h"
#include "toolkit/text.h"

#include <exception>
#include <string>

namespace tk {

void ReportCallbackException(const char* where) noexcept {
    try {
        std::wstring text;
        try {
            throw;
        } catch (const Error& e) {
            // An error the program tells the user of (a file that cannot be written): the
            // standard error box, every time, as a command's error always shows.
            Application::Instance().ShowError(e.Message());
            return;
        } catch (const std::exception& e) {
            text = FromUtf8(e.what());
        } catch (...) {
            text = L"unknown exception";
        }
        const std::wstring line =
            L"QuickFolder: unexpected exception in " + FromUtf8(where) + L": " + text + L"\n";
        OutputDebugStringW(line.c_str());
        Application::Instance().ReportOnce(L"程序内部出错（" + FromUtf8(where) + L"）：" + text);
    } catch (...) {
        // Reporting failed too (out of memory): nothing more can be said.
    }
}

} // namespace tk
