#pragma once
// The program's icon in the notification area. It turns mouse actions on the
// icon into events, pops up the tray menu on a right click, hides the program
// into the notification area when it is minimised, and puts the icon back
// when Explorer re-creates the task bar.
//
// The application window (the main window, which owns the task-bar button)
// hands its WM_SYSCOMMAND messages to InterceptMinimize first; that is how
// the component watches for the minimise command.
#include "toolkit/handles.h"
#include "toolkit/window.h"
#include "tray/cn_component.h"

#include <shellapi.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qf {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// The Shift, Ctrl and Alt keys as they were when the mouse message came.
using TShiftState = unsigned;
inline constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4;

// A popup menu as the tray icon shows it. The menu and its commands stay the
// owner's: a chosen item is posted as WM_COMMAND (id, lParam 0) to
// `commandWindow`, as for a menu of that window. Posting, not sending, means
// a command that closes the program runs after the menu code has returned.
struct TrayPopupMenu {
    HMENU handle = nullptr;
    HWND commandWindow = nullptr;
    bool autoPopup = true;
    std::function<void()> onPopup; // runs each time, before the menu is drawn
};

class TCnTrayIcon : public TCnComponent {
  public:
    using MouseEvent = std::function<void(TCnTrayIcon& sender, TMouseButton button,
                                          TShiftState shift, int x, int y)>;
    using MouseMoveEvent =
        std::function<void(TCnTrayIcon& sender, TShiftState shift, int x, int y)>;
    using NotifyEvent = std::function<void(TCnTrayIcon& sender)>;

    // `application` is the window with the program's task-bar button.
    explicit TCnTrayIcon(HWND application);
    ~TCnTrayIcon() override;

    // Properties. Active: icon wanted in the notification area (default true).
    bool Active() const { return active_; }
    void SetActive(bool active);
    // Hide the program from the task bar when it is minimised (default false).
    bool AutoHide() const { return autoHide_; }
    void SetAutoHide(bool autoHide) { autoHide_ = autoHide; }
    // Mouse actions on the icon raise events (default true).
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }
    // Tool tip: the text before the first '|', cut to 63 GBK bytes.
    const std::wstring& Hint() const { return hint_; }
    void SetHint(std::wstring hint);
    // The picture; the icon is copied. An icon without a picture is never shown.
    HICON Icon() const { return icon_.Get(); }
    void SetIcon(HICON icon);
    // Menu of a right click. A menu destroyed meanwhile is forgotten at the
    // next right click, which then raises OnClick.
    const std::optional<TrayPopupMenu>& PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(std::optional<TrayPopupMenu> menu) { popupMenu_ = std::move(menu); }
    // When set, the application window's icon is copied into Icon.
    bool UseAppIcon() const { return useAppIcon_; }
    void SetUseAppIcon(bool use);

    // Events. x and y are the cursor's screen position.
    MouseEvent OnClick;
    NotifyEvent OnDblClick;
    MouseMoveEvent OnMouseMove;
    MouseEvent OnMouseDown;
    MouseEvent OnMouseUp;

    // Shows the application window, restored, in front.
    void ShowApplication();
    // Minimises the application window and hides it, so that it has no
    // task-bar button; only the tray icon is left.
    void HideApplication();

    // The application window passes every WM_SYSCOMMAND here first. For the
    // minimise command, while AutoHide and Active are on, the program goes
    // into the notification area and true is returned: the caller returns 0
    // without the default handling, which would show the hidden window
    // minimised on the task bar again.
    bool InterceptMinimize(WPARAM command);

    // State, for the owner and for tests.
    bool Shown() const { return shown_; }
    HWND CallbackWindow() const { return window_.Hwnd(); }
    const NOTIFYICONDATAW& NotifyRecord() const { return record_; }
    static UINT CallbackMessage();       // registered as "CnTrayIcon"
    static UINT TaskbarCreatedMessage(); // broadcast when the task bar is re-created

    // The tip that Hint gives.
    static std::wstring ShortHint(std::wstring_view hint);

  protected:
    // Overridable operations; each raises its event, click and double click
    // after their own work.
    virtual void DblClick();
    virtual void Click(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void FillNotifyIconData(NOTIFYICONDATAW& data);

  private:
    // Handles a message of the callback window; false sends it on to the
    // default window procedure.
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    void DispatchMouse(UINT mouseMessage);
    void ShowIcon();
    void RemoveIcon();
    void RefreshIcon();
    bool PopupTrayMenu(int x, int y);
    bool ClickDefaultItem();
    bool Notify(DWORD message);

    // A hidden top-level window: the shell sends it the icon's messages, and
    // only top-level windows hear the "TaskbarCreated" broadcast.
    class MessageWindow : public tk::Window {
      public:
        explicit MessageWindow(TCnTrayIcon& owner) : owner_(owner) {}
        void Create();

      protected:
        LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

      private:
        TCnTrayIcon& owner_;
    };

    HWND application_;
    bool active_ = true;
    bool autoHide_ = false;
    bool enabled_ = true;
    bool useAppIcon_ = false;
    std::wstring hint_;
    tk::Icon icon_;
    std::optional<TrayPopupMenu> popupMenu_;

    NOTIFYICONDATAW record_{};
    bool shown_ = false;
    unsigned buttonsDown_ = 0; // left 1, right 2, middle 4: a release is due
    bool watchingMinimize_ = false;
    // Cleared when the component goes; code that ran an event handler or a
    // message loop checks it before it touches the component again.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    MessageWindow window_{*this};
};

} // namespace qf
