#include "toolkit/subclass.h"

#include "toolkit/callback.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace tk {
namespace {

struct Link {
    SubclassTarget* target;
    bool live; // false: taken out while a message of the window was on its way (kept to
               // find its place; never used through the pointer again)
};

struct Chain {
    WNDPROC original = nullptr;
    bool unicode = true;
    std::vector<Link> links; // bottom to top
    int busy = 0;            // messages of the window on their way through the chain now
};

// Never destroyed: targets may leave their windows from static finalisers at exit, after
// function-local statics made later are gone.
std::unordered_map<HWND, Chain>& Table() {
    static auto* table = new std::unordered_map<HWND, Chain>;
    return *table;
}

// One message at one target, innermost first: CallPrevious finds where to go on from here.
struct Frame {
    HWND hwnd;
    const SubclassTarget* target;
    int level;
    bool passedDown = false;
    LRESULT passedResult = 0;
    Frame* outer;
};
Frame* innermost = nullptr;

LRESULT CALLBACK ProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;
LRESULT CALLBACK ProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept;

WNDPROC Ours(bool unicode) {
    return unicode ? ProcW : ProcA;
}

WNDPROC CurrentProc(HWND hwnd, bool unicode) {
    return reinterpret_cast<WNDPROC>(unicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC)
                                             : GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

WNDPROC SetProc(HWND hwnd, bool unicode, WNDPROC proc) {
    const auto value = reinterpret_cast<LONG_PTR>(proc);
    return reinterpret_cast<WNDPROC>(unicode ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, value)
                                             : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, value));
}

LRESULT CallOriginal(const Chain& chain, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return chain.unicode ? CallWindowProcW(chain.original, hwnd, msg, wp, lp)
                         : CallWindowProcA(chain.original, hwnd, msg, wp, lp);
}

// Holds a target for one message; let go however the message ends.
class Holding {
  public:
    explicit Holding(SubclassTarget& target) : target_(target) { target_.Hold(); }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding() { target_.Unhold(); }

  private:
    SubclassTarget& target_;
};

// The message from link `level` down: the first live target at or below it, else the
// window's own procedure.
LRESULT RunFrom(HWND hwnd, Chain& chain, int level, UINT msg, WPARAM wp, LPARAM lp) {
    while (level >= 0 && !chain.links[static_cast<size_t>(level)].live)
        --level;
    if (level < 0) return CallOriginal(chain, hwnd, msg, wp, lp);
    SubclassTarget& target = *chain.links[static_cast<size_t>(level)].target;
    Frame frame{hwnd, &target, level, false, 0, innermost};
    innermost = &frame;
    Holding hold(target);
    LRESULT result = 0;
    try {
        result = target.SubclassMessage(hwnd, msg, wp, lp);
    } catch (...) {
        ReportCallbackException("window subclass");
        // The message goes on as if the target were not there, but never twice down.
        result =
            frame.passedDown ? frame.passedResult : Guarded("window procedure", LRESULT{0}, [&] {
                return RunFrom(hwnd, chain, level - 1, msg, wp, lp);
            });
    }
    innermost = frame.outer;
    return result;
}

// Drops the links taken out, and gives the window its own procedure back when no target is
// left and ours is still on top. True when the chain is gone.
bool Tidy(HWND hwnd, std::unordered_map<HWND, Chain>::iterator it) {
    Chain& chain = it->second;
    if (chain.busy > 0) return false;
    std::erase_if(chain.links, [](const Link& l) { return !l.live; });
    if (!chain.links.empty()) return false;
    if (!IsWindow(hwnd)) {
        Table().erase(it);
        return true;
    }
    if (CurrentProc(hwnd, chain.unicode) != Ours(chain.unicode)) return false; // someone above
    SetProc(hwnd, chain.unicode, chain.original);
    Table().erase(it);
    return true;
}

LRESULT Dispatch(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, bool unicode) {
    auto& table = Table();
    auto it = table.find(hwnd);
    if (it == table.end())
        return unicode ? DefWindowProcW(hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
    Chain& chain = it->second; // element references outlive rehashing
    ++chain.busy;
    const LRESULT result =
        RunFrom(hwnd, chain, static_cast<int>(chain.links.size()) - 1, msg, wp, lp);
    --chain.busy;
    it = table.find(hwnd);
    if (msg == WM_NCDESTROY && chain.busy == 0) {
        // The window is gone, and its handle may come back for another: targets still in
        // the chain are let go with it.
        std::vector<Link> left = std::move(chain.links);
        table.erase(it);
        for (const Link& link : left)
            if (link.live) link.target->Unhold();
    } else {
        Tidy(hwnd, it);
    }
    return result;
}

LRESULT CALLBACK ProcW(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    return Guarded("window subclass", LRESULT{0},
                   [&] { return Dispatch(hwnd, msg, wp, lp, true); });
}

LRESULT CALLBACK ProcA(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    return Guarded("window subclass", LRESULT{0},
                   [&] { return Dispatch(hwnd, msg, wp, lp, false); });
}

} // namespace

bool Subclass(HWND hwnd, SubclassTarget& target) {
    if (!hwnd || !IsWindow(hwnd)) return false;
    auto& table = Table();
    auto it = table.find(hwnd);
    if (it == table.end()) {
        Chain chain;
        chain.unicode = IsWindowUnicode(hwnd) != FALSE;
        chain.original = SetProc(hwnd, chain.unicode, Ours(chain.unicode));
        if (!chain.original) return false;
        it = table.emplace(hwnd, std::move(chain)).first;
    } else {
        for (const Link& link : it->second.links)
            if (link.live && link.target == &target) return true;
    }
    it->second.links.push_back({&target, true});
    target.Hold();
    return true;
}

void Unsubclass(HWND hwnd, const SubclassTarget& target) {
    auto it = Table().find(hwnd);
    if (it == Table().end()) return;
    SubclassTarget* leaving = nullptr;
    for (Link& link : it->second.links) {
        if (link.live && link.target == &target) {
            link.live = false;
            leaving = link.target;
        }
    }
    if (!leaving) return;
    Tidy(hwnd, it);
    leaving->Unhold(); // last: it may free the target
}

bool IsSubclassedBy(HWND hwnd, const SubclassTarget& target) {
    const auto it = Table().find(hwnd);
    if (it == Table().end()) return false;
    return std::any_of(it->second.links.begin(), it->second.links.end(),
                       [&](const Link& l) { return l.live && l.target == &target; });
}

LRESULT CallPrevious(HWND hwnd, const SubclassTarget& from, UINT msg, WPARAM wp, LPARAM lp) {
    auto it = Table().find(hwnd);
    if (it == Table().end()) return DefWindowProcW(hwnd, msg, wp, lp);
    Chain& chain = it->second;
    for (Frame* frame = innermost; frame; frame = frame->outer) {
        if (frame->hwnd != hwnd || frame->target != &from) continue;
        frame->passedDown = true; // whatever happens below, it is not passed down again
        ++chain.busy;
        frame->passedResult = RunFrom(hwnd, chain, frame->level - 1, msg, wp, lp);
        --chain.busy;
        return frame->passedResult;
    }
    // Outside a message of `from`: on from its place in the chain, or from the top.
    int level = static_cast<int>(chain.links.size());
    for (int i = 0; i < static_cast<int>(chain.links.size()); ++i)
        if (chain.links[static_cast<size_t>(i)].target == &from) level = i;
    ++chain.busy;
    const LRESULT result = RunFrom(hwnd, chain, level - 1, msg, wp, lp);
    --chain.busy;
    return result;
}

namespace detail {

SubclassTarget* TargetAt(HWND hwnd, int at) {
    const auto it = Table().find(hwnd);
    if (it == Table().end()) return nullptr;
    for (auto link = it->second.links.rbegin(); link != it->second.links.rend(); ++link) {
        if (!link->live) continue;
        if (at-- == 0) return link->target;
    }
    return nullptr;
}

} // namespace detail

} // namespace tk
