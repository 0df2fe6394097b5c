#pragma once
// One boundary for every Win32 callback of the program (window procedures, hooks, timer
// procedures, enumerators). An exception must never unwind into the system's code, which
// called us and cannot pass it on; so every callback is noexcept and runs its body through
// Guarded, which turns an escaping exception into one report and the callback's safe
// answer.
#include <windows.h>

namespace tk {

// Reports the exception being handled (call it inside a catch block). The first one in the
// process goes to the application's error box, shown later from its message loop (never
// inside the callback that failed, which may be painting or tracking a menu); every one goes
// to the debugger's output. `where` names the callback.
void ReportCallbackException(const char* where) noexcept;

// Runs `body` and returns its result; an exception is reported and `fallback` returned.
template <class Result, class Body>
Result Guarded(const char* where, Result fallback, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        ReportCallbackException(where);
        return fallback;
    }
}

// The same for a body that returns nothing.
template <class Body> void Guarded(const char* where, Body&& body) noexcept {
    try {
        body();
    } catch (...) {
        ReportCallbackException(where);
    }
}

} // namespace tk
