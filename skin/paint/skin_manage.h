#pragma once
// TSkinManage: the one object per process that turns a loaded skin into skinned windows.
// A thread window hook watches every window the user-interface thread creates, activates
// and destroys; the manager decides whether a window is skinned, picks the skin data that
// applies and attaches a window skinner (window_skinner.h). Switching the skin on, off or
// to another skin is a pending action carried out by the manager's timer, so that the
// skin component's setters return at once.
#include <windows.h>

#include "toolkit/window.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/layout/window_filter.h"
#include "skin/paint/window_skinner.h"

namespace skin {

class ISkinForm;
class TSkinData;

class TSkinManage {
  public:
    enum Action : int {
        kActionNone = 0,
        kActionSwitchOn = 1,
        kActionSwitchOff = 2,
        kActionSkinChanged = 3,
        kActionFreeDead = 6,
        kActionReskinWindow = 7,
    };
    enum EngineState : int {
        kEngineNotStarted = 0, // no window has been activated since the hook went in
        kEngineRunning = 1,
        kEngineClosing = 4, // the manager is being destroyed
    };
    static constexpr unsigned kInitialInterval = 100;  // ms
    static constexpr unsigned kSubordinateDelay = 300; // ms
    static constexpr int kNeverSkinnedTag = 99;

    // The manager of the process: null before the first skin component registers and
    // after Shutdown. Ensure makes it when there is none. Shutdown frees it (restoring and
    // detaching every skinner, removing the hook and the timer); it also happens when the
    // process ends.
    static TSkinManage* Instance();
    static TSkinManage& Ensure();
    static void Shutdown();

    // A manager for `moduleInstance` (null: the main program). A manager with a parent
    // runs inside a loaded library module and installs no hook of its own.
    explicit TSkinManage(HINSTANCE moduleInstance = nullptr, TSkinManage* parent = nullptr);
    TSkinManage(const TSkinManage&) = delete;
    TSkinManage& operator=(const TSkinManage&) = delete;
    ~TSkinManage();

    // Skin components, in the order they finished loading.
    void AddSkinData(TSkinData& data);
    // Also restores and frees the skinners that use `data`, so none keeps a dangling one.
    void RemoveSkinData(TSkinData& data);
    const std::vector<TSkinData*>& SkinDataList() const { return skinData_; }
    // The first registered component whose SkinFormtype is sfMainform, or null.
    TSkinData* MainSkinData() const;

    // The thread's computer-based-training hook; installing it twice does nothing.
    void InstallHook();
    bool HookInstalled() const { return hook_ != nullptr; }

    // The pending action and the component it is for.
    void SetPendingSkinData(TSkinData* data) { pendingData_ = data; }
    TSkinData* PendingSkinData() const { return pendingData_; }
    int PendingAction() const { return pendingAction_; }
    // Stores `action` to run after `delayMs`. Before the engine has started, switching on
    // and off only sets the skinning-on flag; the first window activation does the rest.
    void RequestAction(int action, unsigned delayMs);
    // Restores and skins `hwnd` again after `delayMs` (action 7).
    void ReskinWindow(HWND hwnd, unsigned delayMs = kInitialInterval);
    // The timer's tick: carries out the pending action. Tests may call it directly.
    void OnTimer();
    bool TimerEnabled() const { return timerEnabled_; }
    unsigned TimerInterval() const { return interval_; }
    HWND TimerWindow() const { return timerWindow_.Hwnd(); }

    // Attaches a window skinner to `hwnd` when every rule lets it; returns whether one was
    // attached.
    bool SkinWindow(HWND hwnd);
    // Every skinner using `data` drops its caption button objects.
    void DropCaptionButtons(TSkinData& data);
    // Frees the skinners whose window is gone or that are dead.
    void Purge();
    void FreeDeadSkinners();

    IWindowSkinner* FindSkinner(HWND hwnd) const;
    const std::vector<std::unique_ptr<IWindowSkinner>>& Skinners() const { return skinners_; }
    IPopupSkinner* FindPopupSkinner(HWND hwnd) const;
    std::size_t PopupSkinnerCount() const { return popups_.size(); }

    bool SkinningOn() const { return skinningOn_; }
    void SetSkinningOn(bool on) { skinningOn_ = on; }
    bool Sweeping() const { return sweeping_; }
    int EngineState() const { return engineState_; }
    void SetEngineState(int state) { engineState_ = state; }
    // A skin component of another kind than sfMainform has started.
    void CountEngineStart() { ++engineState_; }
    bool IsNtFamily() const { return ntFamily_; }
    HINSTANCE ModuleInstance() const { return moduleInstance_; }
    TSkinManage* Parent() const { return parent_; }

    // Managers of skins inside loaded library modules; actions 1 and 2 are handed on.
    void AddSubordinate(TSkinManage* manager);

    // The hand-off from whoever opens a menu to the hook that skins its windows: the opener
    // tells what the menu is before the menu loop starts; every popup window of that loop
    // (the menu and its submenus) is skinned as that kind; the record is cleared when the
    // loop ends or its last popup window has gone.
    struct PendingPopup {
        MenuKind kind = MenuKind::Popup;
        HWND owner = nullptr;
        HMENU menu = nullptr;
        bool menuBar = false; // a drop-down of the drawn menu bar
    };
    void OpenPopup(const PendingPopup& popup) { pendingPopup_ = popup; }
    void PopupClosed() { pendingPopup_ = PendingPopup{}; }
    const PendingPopup& Pending() const { return pendingPopup_; }

    // Shared with the window skinners.
    bool mdiMaximised = false;
    bool mdiMaximisedPending = false;
    HWND mdiClient = nullptr;
    ISkinForm* mdiFrame = nullptr;

  private:
    // The manager whose hook is installed; null makes the hook a pass-through.
    static TSkinManage* hookOwner_;
    static LRESULT CALLBACK HookProc(int code, WPARAM wp, LPARAM lp) noexcept;
    // A message-only window that carries the manager's timer.
    class TimerCarrier final : public tk::Window {
      public:
        void Create(TSkinManage& manager);
        void Destroy() {
            if (Hwnd()) DestroyWindow(Hwnd());
        }

      protected:
        LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

      private:
        TSkinManage* manager_ = nullptr;
    };
    void OnHook(int code, WPARAM wp, LPARAM lp);
    void PopupMenuRule(HWND hwnd);
    void DropPopupSkinner(HWND hwnd);
    // The facts of every registered component for the decisions about `hwnd`.
    std::vector<SkinDataFacts> SkinDataFactsFor(HWND hwnd) const;
    void SetTimerEnabled(bool enabled);
    void RunOwnerFormAction(int action, TSkinData& data);
    void RunAction(int action, TSkinData& data);
    void SwitchOnSweep(TSkinData& data);
    void RestoreAndFree(std::unique_ptr<IWindowSkinner> skinner);

    TimerCarrier timerWindow_;
    PendingPopup pendingPopup_;
    unsigned interval_ = kInitialInterval;
    bool timerEnabled_ = false;
    std::vector<std::unique_ptr<IWindowSkinner>> skinners_;
    std::vector<std::unique_ptr<IPopupSkinner>> popups_;
    std::vector<TSkinData*> skinData_;
    std::vector<HHOOK> hookRecords_; // nothing in this program adds to it
    std::vector<TSkinManage*> subordinates_;
    bool skinningOn_ = false;
    bool sweeping_ = false;
    int engineState_ = kEngineNotStarted;
    int pendingAction_ = kActionNone;
    TSkinData* pendingData_ = nullptr;
    HINSTANCE moduleInstance_;
    HWND reskinWindow_ = nullptr;
    TSkinManage* parent_;
    HHOOK hook_ = nullptr;
    bool ntFamily_ = true;
    int walking_ = 0; // > 0 while an action walks the skinner list: purging waits
};

// The window class name of `hwnd` (UTF-8), empty for none.
std::string WindowClassName(HWND hwnd);

} // namespace skin
