#include "skin/paint/window_subclass.h"

#include <unordered_map>

namespace skin {
namespace {

struct Entry {
    SubclassTarget* target = nullptr; // null: a place that only passes messages on
    WNDPROC previous = nullptr;
    bool unicode = true;
};

// Never destroyed: the skin manager detaches its skinners from a static finaliser at exit,
// after function-local statics made later would be gone.
std::unordered_map<HWND, Entry>& Table() {
    static auto* table = new std::unordered_map<HWND, Entry>;
    return *table;
}

LRESULT CALLBACK ProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
LRESULT CALLBACK ProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

LRESULT CallPrevious(const Entry& e, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return e.unicode ? CallWindowProcW(e.previous, hwnd, msg, wp, lp)
                     : CallWindowProcA(e.previous, hwnd, msg, wp, lp);
}

WNDPROC CurrentProc(HWND hwnd, bool unicode) {
    return reinterpret_cast<WNDPROC>(unicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC)
                                             : GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool unicode) {
    auto& table = Table();
    const auto it = table.find(hwnd);
    if (it == table.end())
        return unicode ? DefWindowProcW(hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
    const Entry entry = it->second;
    LRESULT result = 0;
    if (entry.target) {
        entry.target->Hold();
        result = entry.target->SubclassMessage(hwnd, msg, wp, lp);
        entry.target->Unhold();
    } else {
        result = CallPrevious(entry, hwnd, msg, wp, lp);
    }
    const auto left = table.find(hwnd);
    if (left == table.end() || left->second.target) return result;
    if (msg == WM_NCDESTROY) {
        // The window is gone: the place goes with it (its handle may be reused).
        table.erase(left);
    } else if (CurrentProc(hwnd, left->second.unicode) == (left->second.unicode ? ProcW : ProcA)) {
        // The subclass above has gone: the window gets its own procedure back after all.
        if (left->second.unicode)
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(left->second.previous));
        else
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(left->second.previous));
        table.erase(left);
    }
    return result;
}

LRESULT CALLBACK ProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Dispatch(hwnd, msg, wp, lp, true);
}

LRESULT CALLBACK ProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return Dispatch(hwnd, msg, wp, lp, false);
}

} // namespace

WNDPROC InstallSubclass(HWND hwnd, SubclassTarget& target) {
    auto& table = Table();
    const auto it = table.find(hwnd);
    if (it != table.end()) {
        if (it->second.target && it->second.target != &target) it->second.target->Unhold();
        if (it->second.target != &target) target.Hold();
        it->second.target = &target;
        return it->second.previous;
    }
    Entry entry;
    entry.target = &target;
    entry.unicode = IsWindowUnicode(hwnd) != FALSE;
    const LONG_PTR proc = reinterpret_cast<LONG_PTR>(entry.unicode ? ProcW : ProcA);
    entry.previous =
        reinterpret_cast<WNDPROC>(entry.unicode ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, proc)
                                                : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, proc));
    if (!entry.previous) return nullptr;
    target.Hold();
    table.emplace(hwnd, entry);
    return entry.previous;
}

void RemoveSubclass(HWND hwnd, const SubclassTarget& target) {
    auto& table = Table();
    const auto it = table.find(hwnd);
    if (it == table.end() || it->second.target != &target) return;
    SubclassTarget* held = it->second.target;
    const Entry entry = it->second;
    const WNDPROC ours = entry.unicode ? ProcW : ProcA;
    if (!IsWindow(hwnd)) {
        table.erase(it);
    } else if (CurrentProc(hwnd, entry.unicode) == ours) {
        if (entry.unicode)
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.previous));
        else
            SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.previous));
        table.erase(it);
    } else {
        it->second.target = nullptr; // someone subclassed the window after us
    }
    held->Unhold();
}

bool HasSubclass(HWND hwnd, const SubclassTarget& target) {
    const auto it = Table().find(hwnd);
    return it != Table().end() && it->second.target == &target;
}

SubclassTarget* SubclassOf(HWND hwnd) {
    const auto it = Table().find(hwnd);
    return it == Table().end() ? nullptr : it->second.target;
}

LRESULT CallPreviousProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const auto it = Table().find(hwnd);
    if (it == Table().end()) return DefWindowProcW(hwnd, msg, wp, lp);
    const Entry entry = it->second;
    return CallPrevious(entry, hwnd, msg, wp, lp);
}

} // namespace skin
