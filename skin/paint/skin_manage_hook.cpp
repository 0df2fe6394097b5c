// The skin manager's window hook and the rules that decide whether a window or a popup
// menu window is skinned (the decisions themselves are in skin/layout/window_filter.h).
#include <algorithm>
#include "toolkit/callback.h"
#include "toolkit/window_info.h"
#include <vector>

#include "skin/paint/private_messages.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_forms.h"
#include "skin/paint/skin_manage.h"
#include "toolkit/control.h"

namespace skin {
namespace {

bool AnswersSkinnedQuery(HWND hwnd) {
    return SendMessageW(hwnd, kSkinnedQueryMessage, 0, 0) == 1;
}

bool SameClass(const std::string& a, const char* b) {
    return CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, a.c_str(), -1, b, -1) == CSTR_EQUAL;
}

} // namespace

void TSkinManage::InstallHook() {
    if (hook_ || parent_) return;
    hook_ = SetWindowsHookExW(WH_CBT, HookProc, nullptr, GetCurrentThreadId());
    if (hook_) hookOwner_ = this;
}

LRESULT CALLBACK TSkinManage::HookProc(int code, WPARAM wp, LPARAM lp) noexcept {
    if (code >= 0 && hookOwner_ && hookOwner_->engineState_ != kEngineClosing) {
        // Whatever a rule or a skinner fails at, the window goes on unskinned.
        tk::Guarded("window hook", [&] { hookOwner_->OnHook(code, wp, lp); });
    }
    return CallNextHookEx(nullptr, code, wp, lp);
}

void TSkinManage::OnHook(int code, WPARAM wp, LPARAM lp) {
    const HWND hwnd = reinterpret_cast<HWND>(wp);
    switch (code) {
    case HCBT_CREATEWND: {
        const CREATESTRUCTW* create = reinterpret_cast<CBT_CREATEWNDW*>(lp)->lpcs;
        const std::string className = WindowClassName(hwnd);
        const auto style = static_cast<DWORD>(create->style);
        // A size grip (SBS_SIZEGRIP) inside a skinned window gets its control skinner.
        if (SameClass(className, "ScrollBar") && (style & 0x10u) != 0)
            if (IWindowSkinner* parent = FindSkinner(create->hwndParent))
                parent->AttachControlByClass(hwnd);
        if ((style & WS_CHILD) == 0 && className == "#32768" && !parent_) PopupMenuRule(hwnd);
        if ((create->dwExStyle & WS_EX_MDICHILD) != 0) SkinWindow(hwnd);
        break;
    }
    case HCBT_DESTROYWND:
        DropPopupSkinner(hwnd);
        break;
    case HCBT_ACTIVATE:
        if (engineState_ == kEngineNotStarted) engineState_ = kEngineRunning;
        SkinWindow(hwnd);
        break;
    default:
        break;
    }
}

std::vector<SkinDataFacts> TSkinManage::SkinDataFactsFor(HWND hwnd) const {
    std::vector<SkinDataFacts> facts;
    facts.reserve(skinData_.size());
    for (TSkinData* data : skinData_) {
        SkinDataFacts entry = data->Facts();
        // Through the component, which remembers the window it was asked about.
        entry.onFormSkin = [data, hwnd](std::string_view className, bool& doSkin) {
            doSkin = data->FormSkinQuery(hwnd, className, doSkin);
        };
        facts.push_back(std::move(entry));
    }
    return facts;
}

void TSkinManage::PopupMenuRule(HWND hwnd) {
    if (!skinningOn_) return;
    const PopupCandidate candidate{reinterpret_cast<std::uintptr_t>(hwnd), skinningOn_,
                                   AnswersSkinnedQuery(hwnd) || FindPopupSkinner(hwnd) != nullptr,
                                   pendingPopup_.kind};
    const std::optional<int> chosen = DecidePopupMenu(candidate, SkinDataFactsFor(hwnd));
    if (!chosen) return;
    // Without a menu painter the rule decides and nothing is attached.
    std::unique_ptr<IPopupSkinner> popup = MakePopupSkinner();
    if (!popup) return;
    popup->Attach(hwnd, *skinData_[static_cast<std::size_t>(*chosen)]);
    if (pendingPopup_.menuBar) popup->SetMenuBarPopup(true);
    popups_.push_back(std::move(popup));
}

void TSkinManage::DropPopupSkinner(HWND hwnd) {
    const auto it = std::find_if(popups_.begin(), popups_.end(),
                                 [hwnd](const auto& popup) { return popup->Hwnd() == hwnd; });
    if (it == popups_.end()) return;
    std::unique_ptr<IPopupSkinner> popup = std::move(*it);
    popups_.erase(it);
    popup->Detach();
    if (popups_.empty()) PopupClosed();
}

bool TSkinManage::SkinWindow(HWND hwnd) {
    if (!skinningOn_) return false;
    Purge();
    if (!IsWindow(hwnd)) return false;

    // The form object: one of the application's forms, else the toolkit's control.
    ISkinForm* form = TSkinForms::FromHwnd(hwnd);
    tk::Control* control = form ? nullptr : tk::Control::FromHwnd(hwnd);

    const std::string className = WindowClassName(hwnd);
    const auto style = tk::StyleOf(hwnd);
    const std::string parentClass =
        (style & WS_CHILD) != 0 ? WindowClassName(GetAncestor(hwnd, GA_PARENT)) : std::string();
    RECT bounds = tk::WindowRectOf(hwnd);

    WindowCandidate candidate;
    candidate.window = reinterpret_cast<std::uintptr_t>(hwnd);
    candidate.className = className;
    candidate.style = style;
    candidate.exStyle = tk::ExStyleOf(hwnd);
    candidate.skinningOn = skinningOn_;
    candidate.alreadySkinned = AnswersSkinnedQuery(hwnd) || FindSkinner(hwnd) != nullptr;
    candidate.activationSweep = sweeping_;
    candidate.hasFormObject = form != nullptr || control != nullptr;
    candidate.formTag = form ? form->Tag() : 0; // toolkit controls carry no Tag
    candidate.parentClassName = parentClass;
    candidate.ownModule = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd, GWLP_HINSTANCE)) ==
                          GetModuleHandleW(nullptr);
    candidate.emptyRect = bounds.right == bounds.left || bounds.bottom == bounds.top;

    const SkinDecision decision = DecideSkinWindow(candidate, SkinDataFactsFor(hwnd));
    if (!decision.Accepted()) return false;
    TSkinData* data = skinData_[static_cast<std::size_t>(decision.skinData)];

    std::unique_ptr<IWindowSkinner> skinner = MakeWindowSkinner();
    if (!skinner) return false;
    if (candidate.hasFormObject && data->OnBeforeSkinForm)
        data->OnBeforeSkinForm(form, hwnd, className);
    skinner->Setup(WindowSkinnerSetup{hwnd, moduleInstance_, className, data, form, control, this});
    skinners_.push_back(std::move(skinner));
    PostMessageW(hwnd, kSkinStartMessage, 0, kSkinStartLParam);
    return true;
}

} // namespace skin
