#include "tray/single_instance.h"

namespace qf {

SingleInstance::SingleInstance(const wchar_t* mutexName) {
    mutex_.Reset(CreateMutexW(nullptr, FALSE, mutexName));
    // A mutex that cannot be made at all (no rights, a name taken by another
    // kind of object) must not keep the program from starting.
    first_ = !mutex_ || GetLastError() != ERROR_ALREADY_EXISTS;
}

UINT SingleInstance::ShowRunningMessage() {
    static const UINT message = RegisterWindowMessageW(L"LanzhouQuickFolderShowRunning");
    return message;
}

bool SingleInstance::BringUpRunningCopy(const wchar_t* className, const wchar_t* title,
                                        DWORD waitMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND running = FindWindowW(className, title)) {
            // This copy was just started by the user, so it may hand on the
            // right to come to the front.
            DWORD process = 0;
            GetWindowThreadProcessId(running, &process);
            AllowSetForegroundWindow(process);
            return PostMessageW(running, ShowRunningMessage(), 0, 0) != FALSE;
        }
        if (GetTickCount() - start >= waitMs) return false;
        Sleep(100);
    }
}

} // namespace qf
