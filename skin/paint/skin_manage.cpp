#include "skin/paint/skin_manage.h"
#include "toolkit/window_info.h"

#include <algorithm>

#include "skin/paint/skin_data.h"
#include "skin/paint/skin_forms.h"
#include "toolkit/text.h"

namespace skin {
namespace {

constexpr wchar_t kTimerClass[] = L"QfSkinManageTimer";
constexpr UINT_PTR kTimerId = 1;

// The process's manager. A plain pointer, so that it reads null (not destroyed memory)
// after the finaliser below has run.
TSkinManage* g_manager = nullptr;

// Frees the manager when the process ends, if the program has not done it itself.
struct ManagerFinaliser {
    ~ManagerFinaliser() { TSkinManage::Shutdown(); }
} g_finaliser;

} // namespace

TSkinManage* TSkinManage::hookOwner_ = nullptr;

TSkinManage* TSkinManage::Instance() {
    return g_manager;
}

TSkinManage& TSkinManage::Ensure() {
    if (!g_manager) g_manager = new TSkinManage();
    return *g_manager;
}

void TSkinManage::Shutdown() {
    delete std::exchange(g_manager, nullptr);
}

TSkinManage::TSkinManage(HINSTANCE moduleInstance, TSkinManage* parent)
    : moduleInstance_(moduleInstance), parent_(parent) {
    // GetVersion sets the top bit on the Windows 9x family.
    ntFamily_ = (GetVersion() & 0x80000000u) == 0;
    timerWindow_.Create(*this);
}

void TSkinManage::TimerCarrier::Create(TSkinManage& manager) {
    manager_ = &manager;
    RegisterClassOnce(kTimerClass, 0, nullptr, nullptr);
    // A message-only window: it carries the timer and is never shown or enumerated.
    CreateHwnd(kTimerClass, L"", 0, 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr);
}

LRESULT TSkinManage::TimerCarrier::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_TIMER && wp == kTimerId) {
        manager_->OnTimer();
        return 0;
    }
    return DefaultProc(msg, wp, lp);
}

TSkinManage::~TSkinManage() {
    engineState_ = kEngineClosing;
    skinningOn_ = false;
    timerWindow_.Destroy();
    timerEnabled_ = false;
    for (HHOOK record : hookRecords_)
        UnhookWindowsHookEx(record);
    hookRecords_.clear();
    // The windows stay; they only lose their skinners' window procedures.
    auto skinners = std::move(skinners_);
    for (auto& skinner : skinners)
        if (skinner && skinner->State() != SkinnerState::Dead && IsWindow(skinner->Hwnd()))
            skinner->QuickDetach();
    skinners.clear();
    auto popups = std::move(popups_);
    for (auto& popup : popups)
        if (popup) popup->Detach();
    popups.clear();
    skinData_.clear();
    subordinates_.clear();
    if (hook_) UnhookWindowsHookEx(hook_);
    hook_ = nullptr;
    if (hookOwner_ == this) hookOwner_ = nullptr;
}

void TSkinManage::AddSkinData(TSkinData& data) {
    if (std::find(skinData_.begin(), skinData_.end(), &data) != skinData_.end()) return;
    skinData_.push_back(&data);
}

TSkinData* TSkinManage::MainSkinData() const {
    for (TSkinData* data : skinData_)
        if (data->SkinFormtype() == TSkinFormType::sfMainform) return data;
    return nullptr;
}

void TSkinManage::RemoveSkinData(TSkinData& data) {
    skinData_.erase(std::remove(skinData_.begin(), skinData_.end(), &data), skinData_.end());
    if (pendingData_ == &data) {
        pendingData_ = nullptr;
        pendingAction_ = kActionNone;
        SetTimerEnabled(false);
    }
    // Skinners paint from their skin data: none may outlive it.
    for (std::size_t i = 0; i < skinners_.size();) {
        if (skinners_[i] && skinners_[i]->SkinData() == &data) {
            auto skinner = std::move(skinners_[i]);
            skinners_.erase(skinners_.begin() + static_cast<std::ptrdiff_t>(i));
            RestoreAndFree(std::move(skinner));
        } else {
            ++i;
        }
    }
    for (std::size_t i = 0; i < popups_.size();) {
        if (popups_[i]->SkinData() == &data) {
            auto popup = std::move(popups_[i]);
            popups_.erase(popups_.begin() + static_cast<std::ptrdiff_t>(i));
            popup->Detach();
        } else {
            ++i;
        }
    }
}

void TSkinManage::RequestAction(int action, unsigned delayMs) {
    pendingAction_ = action;
    interval_ = delayMs;
    if (engineState_ != kEngineNotStarted) {
        SetTimerEnabled(true);
        if (!parent_) {
            for (TSkinManage* sub : subordinates_) {
                if (action == kActionSwitchOn) {
                    sub->SetPendingSkinData(pendingData_);
                    sub->RequestAction(kActionSwitchOn, kSubordinateDelay);
                } else if (action == kActionSwitchOff) {
                    sub->SetSkinningOn(false);
                }
            }
        }
        return;
    }
    // Nothing is running yet: the first activated window is skinned by the hook.
    if (action == kActionSwitchOn) skinningOn_ = true;
    if (action == kActionSwitchOff) skinningOn_ = false;
}

void TSkinManage::ReskinWindow(HWND hwnd, unsigned delayMs) {
    IWindowSkinner* skinner = FindSkinner(hwnd);
    if (!skinner) return;
    reskinWindow_ = hwnd;
    pendingData_ = skinner->SkinData();
    RequestAction(kActionReskinWindow, delayMs);
}

void TSkinManage::SetTimerEnabled(bool enabled) {
    timerEnabled_ = enabled;
    const HWND window = timerWindow_.Hwnd();
    if (!window) return;
    if (enabled)
        SetTimer(window, kTimerId, interval_, nullptr); // replaces a running one
    else
        KillTimer(window, kTimerId);
}

void TSkinManage::OnTimer() {
    SetTimerEnabled(false);
    TSkinData* data = pendingData_;
    if (!data) return;
    const int action = pendingAction_;
    if (action == kActionReskinWindow) {
        const HWND hwnd = reskinWindow_;
        if (IWindowSkinner* skinner = FindSkinner(hwnd)) {
            skinner->Restore();
            skinner->MarkDead();
        }
        Purge();
        SkinWindow(hwnd);
        // No completion step: the pending skin data stays, as no skin action has run.
        pendingAction_ = kActionNone;
        return;
    }
    if (data->SkinFormtype() == TSkinFormType::sfOnlyThisForm)
        RunOwnerFormAction(action, *data);
    else
        RunAction(action, *data);
    pendingData_ = nullptr;
    pendingAction_ = kActionNone;
    data->NotifySkinChanged();
}

void TSkinManage::RunOwnerFormAction(int action, TSkinData& data) {
    const auto firstOf = [&]() -> std::size_t {
        for (std::size_t i = 0; i < skinners_.size(); ++i)
            if (skinners_[i]->SkinData() == &data) return i;
        return skinners_.size();
    };
    switch (action) {
    case kActionSwitchOn: {
        skinningOn_ = true;
        sweeping_ = true;
        const auto& forms = TSkinForms::All();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
            if (*it == data.Owner()) {
                SkinWindow((*it)->FormHwnd());
                break;
            }
        sweeping_ = false;
        break;
    }
    case kActionSwitchOff: {
        skinningOn_ = false;
        Purge();
        const std::size_t i = firstOf();
        if (i < skinners_.size()) {
            auto skinner = std::move(skinners_[i]);
            skinners_.erase(skinners_.begin() + static_cast<std::ptrdiff_t>(i));
            RestoreAndFree(std::move(skinner));
        }
        break;
    }
    case kActionSkinChanged: {
        Purge();
        const std::size_t i = firstOf();
        if (i < skinners_.size()) {
            ++walking_;
            skinners_[i]->DropCaptionButtons();
            skinners_[i]->RebuildFrame();
            skinners_[i]->ReapplyColours();
            --walking_;
        }
        break;
    }
    case kActionFreeDead:
        FreeDeadSkinners();
        break;
    default:
        break;
    }
}

void TSkinManage::RunAction(int action, TSkinData& data) {
    switch (action) {
    case kActionSwitchOn:
        SwitchOnSweep(data);
        break;
    case kActionSwitchOff:
        skinningOn_ = false;
        Purge();
        while (!skinners_.empty()) {
            auto skinner = std::move(skinners_.front());
            skinners_.erase(skinners_.begin());
            RestoreAndFree(std::move(skinner));
        }
        for (TSkinManage* sub : subordinates_)
            sub->SetSkinningOn(false);
        break;
    case kActionSkinChanged:
        Purge();
        ++walking_;
        // Every frame first, then the colours: a colour refresh may resize the window.
        for (std::size_t i = 0; i < skinners_.size(); ++i)
            if (skinners_[i]->SkinData() == &data) {
                skinners_[i]->DropCaptionButtons();
                skinners_[i]->RebuildFrame();
            }
        for (std::size_t i = 0; i < skinners_.size(); ++i)
            if (skinners_[i]->SkinData() == &data) skinners_[i]->ReapplyColours();
        --walking_;
        break;
    case kActionFreeDead:
        FreeDeadSkinners();
        break;
    default:
        break;
    }
}

void TSkinManage::SwitchOnSweep(TSkinData& data) {
    skinningOn_ = true;
    mdiMaximisedPending = false;
    sweeping_ = true;
    Purge();
    // A copy: skinning a form may register or remove forms.
    const std::vector<ISkinForm*> forms = TSkinForms::All();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it) {
        const HWND hwnd = (*it)->FormHwnd();
        if (hwnd && IsWindowVisible(hwnd) && (tk::StyleOf(hwnd) & WS_CHILD) == 0) SkinWindow(hwnd);
    }
    sweeping_ = false;
    if (!parent_)
        for (TSkinManage* sub : subordinates_) {
            sub->SetPendingSkinData(&data);
            sub->RequestAction(kActionSwitchOn, kSubordinateDelay);
        }
}

void TSkinManage::RestoreAndFree(std::unique_ptr<IWindowSkinner> skinner) {
    if (!skinner) return;
    const HWND hwnd = skinner->Hwnd();
    if (skinner->State() != SkinnerState::Dead && IsWindow(hwnd)) {
        skinner->Restore();
        RedrawWindow(hwnd, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
}

void TSkinManage::DropCaptionButtons(TSkinData& data) {
    ++walking_;
    for (std::size_t i = 0; i < skinners_.size(); ++i)
        if (skinners_[i]->SkinData() == &data) skinners_[i]->DropCaptionButtons();
    --walking_;
}

void TSkinManage::Purge() {
    if (walking_ > 0) return;
    // A skinner whose window went without its knowing counts as dead as well.
    std::vector<std::unique_ptr<IWindowSkinner>> gone;
    for (std::size_t i = 0; i < skinners_.size();) {
        auto& skinner = skinners_[i];
        if (!skinner || skinner->State() == SkinnerState::Dead || !IsWindow(skinner->Hwnd())) {
            gone.push_back(std::move(skinner));
            skinners_.erase(skinners_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void TSkinManage::FreeDeadSkinners() {
    if (walking_ > 0) return;
    std::erase_if(skinners_, [](const std::unique_ptr<IWindowSkinner>& skinner) {
        return !skinner || skinner->State() == SkinnerState::Dead;
    });
}

IWindowSkinner* TSkinManage::FindSkinner(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (const auto& skinner : skinners_)
        if (skinner && skinner->Hwnd() == hwnd) return skinner.get();
    return nullptr;
}

IPopupSkinner* TSkinManage::FindPopupSkinner(HWND hwnd) const {
    if (!hwnd) return nullptr;
    for (const auto& popup : popups_)
        if (popup->Hwnd() == hwnd) return popup.get();
    return nullptr;
}

void TSkinManage::AddSubordinate(TSkinManage* manager) {
    if (manager && manager != this &&
        std::find(subordinates_.begin(), subordinates_.end(), manager) == subordinates_.end())
        subordinates_.push_back(manager);
}

std::string WindowClassName(HWND hwnd) {
    wchar_t name[256];
    const int length = hwnd ? GetClassNameW(hwnd, name, 256) : 0;
    return length > 0 ? tk::ToUtf8(std::wstring_view(name, static_cast<std::size_t>(length)))
                      : std::string();
}

} // namespace skin
