#pragma once
// TWinSkinForm: the skinner of one top-level window or MDI child. The skin manager makes it
// (through the factory InstallWinSkinForms sets), calls Setup, and posts the skin-start
// message; from then on the skinner's window procedure sits in front of the window's and
// measures and paints the whole non-client area itself: border pieces, caption strip with
// icon, text and caption buttons, and the menu bar in place of a native menu. It shapes the
// window from the skin's transparent border pieces and handles the non-client mouse. The
// window keeps its real style, so the system still moves, sizes, minimises and maximises it.
// Restore gives the window back exactly what it had.
//
// Every decision that needs no window (metrics, layout, hit test, composition, shape) is
// made by skin/layout; this class gathers the window's facts and carries the results out.
//
// The system's own frame code must never draw over the skin. It draws the classic caption
// while it handles WM_SETTEXT, WM_SETICON and an MDI child's WM_NCACTIVATE: those go to
// the window's procedure with WS_VISIBLE taken off for the call (the system skips painting
// invisible windows) and the skinned frame is painted after. It draws caption buttons only
// where its hit test finds them: the skinner answers WM_NCHITTEST from the skin's layout,
// so the system never sees a button, and takes WS_SYSMENU off while it paints (it goes
// back before minimising and on restore), so that menu state changes draw no system buttons
// either; Alt+Space still opens the window menu. The themed caption messages 0xAE and 0xAF
// are answered 0. On Vista and later the desktop window manager's frame is switched off for
// the window while it is skinned.
//
// The manager may let a skinner go while one of its messages is still being handled (the
// skin switched off from a timer inside a menu or a message box the window opened): the
// skinner then detaches at once and lives on until that handler has returned.
#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "skin/layout/frame_facts.h"
#include "skin/layout/frame_layout.h"
#include "skin/layout/frame_metrics.h"
#include "skin/paint/control_selection.h"
#include "skin/paint/control_skinner.h"
#include "skin/paint/frame_menu_bar.h"
#include "skin/paint/frame_painter.h"
#include "skin/paint/nc_object.h"
#include "skin/paint/window_skinner.h"
#include "toolkit/handles.h"
#include "toolkit/subclass.h"

namespace skin {

class ISkinForm;
class TSkinData;
class TSkinManage;

// Private messages of the window frame (the manager's are in private_messages.h).
inline constexpr UINT kCaptionActionMessage = 0x3514; // posted: a custom button, wParam action
inline constexpr UINT kAskButtonMessage = 0x3515; // sent: show button? wParam vis., lParam action
inline constexpr UINT kReapplyColoursMessage = 0x3401; // re-apply colours and refresh
// A small protocol with components outside the program: answered and sent, otherwise unused.
inline constexpr UINT kPaintFrameToDcMessage = 0xBC4B; // paint the frame into the DC in wParam
inline constexpr UINT kProtocolQueryMessage = 0xBC4D;
inline constexpr UINT kProtocolNotifyMessage = 0xBC4E;
inline constexpr LPARAM kProtocolValue = 0x41A2;
// The themed caption drawing messages of the system (WM_NCUAHDRAWCAPTION, WM_NCUAHDRAWFRAME).
inline constexpr UINT kThemedCaptionMessage = 0xAE;
inline constexpr UINT kThemedFrameMessage = 0xAF;

// The pause before a caption button shows its hint, and how long it shows; the hover timer
// counts twice the pause before showing.
inline constexpr int kHintPause = 500;
inline constexpr int kHintHidePause = 2500;
inline constexpr UINT kHoverTimerInterval = 250;

class TWinSkinForm final : public tk::SubclassTarget {
  public:
    TWinSkinForm();
    TWinSkinForm(const TWinSkinForm&) = delete;
    TWinSkinForm& operator=(const TWinSkinForm&) = delete;

    // The window skinner the manager owns; it keeps the TWinSkinForm alive and lets it go
    // (Dispose) when the manager frees it.
    static std::unique_ptr<IWindowSkinner> Make();
    // The skinner behind a skinner the manager holds, or behind a window; null for others.
    static TWinSkinForm* FromSkinner(IWindowSkinner* skinner);
    static TWinSkinForm* FromHwnd(HWND hwnd);

    // --- what the manager calls (window_skinner.h) ---
    void Setup(const WindowSkinnerSetup& setup);
    void Restore();
    void QuickDetach();
    void DropCaptionButtons();
    void RebuildFrame();
    void ReapplyColours();
    HWND Hwnd() const { return hwnd_; }
    TSkinData* SkinData() const { return data_; }
    SkinnerState State() const { return state_; }
    void MarkDead() { state_ = SkinnerState::Dead; }
    // Frees what the skinner still holds; the manager is letting it go.
    void Dispose();

    // --- the frame ---
    // Paints the whole frame now (message 0x3502).
    void RepaintFrame();
    // The frame's layout for the window's current size and state.
    FrameLayout Layout() const;
    const FrameFacts& Facts() const { return facts_; }
    const FrameMetrics& Metrics() const { return metrics_; }
    bool FrameSkinning() const { return frameSkinning_; }
    bool Started() const { return life_ == Life::Started; }
    bool Active() const { return active_; }
    bool Attached() const { return life_ == Life::Attached || life_ == Life::Started; }
    IFrameMenuBar* MenuBar() const { return menuBar_.get(); }
    TSkinManage* Manager() const { return manager_; }
    // A menu of the window is open (between WM_ENTERMENULOOP and WM_EXITMENULOOP).
    bool MenuTracking() const { return menuTracking_; }
    // The last frame composed (the caption text and icon included).
    const PixelBuffer& LastFrame() const { return painter_.Picture(); }
    // The caption as drawn: " " + window text + "  ".
    const std::wstring& CaptionText() const;
    // Its extent in the caption font.
    SIZE CaptionExtent() const {
        CaptionText();
        return captionExtent_;
    }

    // --- non-client objects ---
    TNCObject* HotObject() const { return hot_; }
    void SetHotObject(TNCObject* object) { hot_ = object; }
    const std::vector<std::unique_ptr<TWinSysButton>>& CaptionButtons() const { return buttons_; }
    // Paints caption button `index` in its current state.
    void PaintCaptionButton(std::size_t index);
    // Paints the part of the frame inside `part` (window coordinates).
    void PaintFramePart(const Rect& part);
    // Paints a menu bar item in its present state: drawn again over the last frame picture
    // and copied alone to the window (the whole frame is composed when there is none).
    void PaintMenuBarItem(const TNCObject& item);
    void HideCaptionHint();
    // Opens the window menu at a screen point.
    void ShowSystemMenu(POINT screen);

    // --- control skinners of the window ---
    // Adds a skinner unless one for its window is there; returns whether one was there (the
    // given skinner is then dropped).
    bool AddControl(ControlSkinnerPtr control);
    void RemoveControl(HWND control);
    void FreeAllControls(bool unskin);
    void FreeDeadControls();
    TSkinControl* FindControl(HWND control) const;
    // The control answers the skinned query with 1, or has a skinner here.
    bool ControlSkinned(HWND control) const;
    std::size_t ControlCount() const { return controls_.size(); }
    const std::vector<ControlSkinnerPtr>& Controls() const { return controls_; }
    // A child window made after the skin started (a size grip): it gets its skinner now.
    void AttachControl(HWND control);

    // SubclassTarget
    LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override;
    void Hold() override { ++refs_; }
    void Unhold() override;

  private:
    friend class TWinSkinFormHandle;
    // The MDI client of an MDI frame has a subclass of its own.
    class MdiClientTarget final : public tk::SubclassTarget {
      public:
        explicit MdiClientTarget(TWinSkinForm& form) : form_(form) {}
        LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
            return form_.MdiClientMessage(hwnd, msg, wp, lp);
        }
        void Hold() override { form_.Hold(); }
        void Unhold() override { form_.Unhold(); }

      private:
        TWinSkinForm& form_;
    };

    ~TWinSkinForm();

    // win_skin_form.cpp: life cycle.
    void SkinStart();
    void Unsubclass();
    void SetMdiMaximised(bool on);
    void RestoreRegion();
    void ShiftChildren(int dx);

    // win_skin_form_proc.cpp: the message table.
    LRESULT WindowMessage(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT MdiClientMessage(HWND client, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT CallPrev(UINT msg, WPARAM wp, LPARAM lp) const;
    // Passes the message on; false when the skinner was detached meanwhile (the window went,
    // or the skin was switched off in a modal loop the message ran): the caller then returns
    // `result` and touches nothing more.
    bool PassOn(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // The previous procedure with WS_VISIBLE off, so the system draws nothing meanwhile.
    LRESULT CallPrevHidden(UINT msg, WPARAM wp, LPARAM lp);
    void SetStyleQuietly(DWORD style);
    // Only with frame skinning, for MDI children and windows that are not child windows.
    bool FrameWindow() const;
    // FrameWindow, past the skin-start message, and not a maximised MDI child.
    bool FrameRunning() const;
    void OnStyleChanged();
    void OnSystemChange();

    // win_skin_form_frame.cpp: measuring, painting, shaping.
    LRESULT NcCalcSize(WPARAM wp, LPARAM lp);
    LRESULT NcHitTest(LPARAM lp);
    bool CanPaintFrame() const;
    void PaintFrame(HDC dc, const Rect* only, bool wholeFrame);
    void SyncButtons(const FrameLayout& layout);
    void FirstSizing(SkinnerState during, bool reapply);
    void FrameChanged();
    void ShapeRegion(bool force = false);
    void BuildIcon();
    void RefreshCaptionFont() const;
    void RemoveSysMenuStyle();
    void PutSysMenuStyleBack();
    FrameInsets CurrentInsets(const RECT& window) const;
    POINT ToWindow(POINT screen) const;

    // win_skin_form_mouse.cpp: the non-client mouse and the caption buttons.
    TNCObject* ObjectAt(const FrameLayout& layout, POINT window);
    LRESULT NcMouseMove(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT NcButtonDown(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT NcButtonUp(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT NcDoubleClick(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT NcRightButtonDown(UINT msg, WPARAM wp, LPARAM lp);
    bool TrackMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT& result);
    // Lets go of the pressed caption button; with `act` its action runs when the mouse was
    // let go on it (at `screen`).
    void EndTracking(bool act, POINT screen = {});
    void ButtonAction(TWinSysButton& button, POINT screen);
    void StartHoverTimer();
    void StopHoverTimer();
    void OnHoverTimer();
    static void CALLBACK HoverTimerProc(HWND, UINT, UINT_PTR id, DWORD) noexcept;

    // Identity.
    HWND hwnd_ = nullptr;
    HINSTANCE module_ = nullptr;
    std::string className_;
    HWND owner_ = nullptr;
    ISkinForm* form_ = nullptr;
    TSkinData* data_ = nullptr;
    TSkinManage* manager_ = nullptr;

    // Window procedure chain.
    HWND mdiClient_ = nullptr;
    MdiClientTarget mdiTarget_{*this};
    bool mdiClientSubclassed_ = false;
    bool rememberedMenuUpdate_ = true;

    // Flags.
    bool frameSkinning_ = false;
    bool active_ = true;
    bool menuTracking_ = false;
    bool regionOwned_ = false;
    bool sysMenuRemoved_ = false; // WS_SYSMENU is off while the frame is painted
    bool ownStyleChange_ = false;
    FrameFacts facts_;
    SkinnerState state_ = SkinnerState::Attached;

    // Metrics.
    FrameMetrics metrics_;
    FrameSize standardFrame_; // window size less client size before skinning
    RECT savedClient_{};
    FrameSize regionSize_{-1, -1}; // the size the current region was made for
    bool regionMaximised_ = false;
    unsigned autoHideEdges_ = 0;
    bool autoHideKnown_ = false;
    int widenedBy_ = 0;  // a dialog widened for its caption text
    int childShift_ = 0; // and its controls moved right

    // Caption, measured when first needed after a change.
    mutable tk::Font captionFont_;
    mutable std::wstring caption_;
    mutable SIZE captionExtent_{0, 0};
    mutable bool captionKnown_ = false;
    tk::Icon icon_; // the window's icon at small-icon size

    // Objects.
    std::vector<std::unique_ptr<TWinSysButton>> buttons_;
    std::unique_ptr<IFrameMenuBar> menuBar_;
    TNCObject* hot_ = nullptr;
    int tracking_ = -1; // the caption button pressed while the mouse is captured
    HMENU sysMenu_ = nullptr;
    HMENU nativeMenu_ = nullptr;
    UINT_PTR hoverTimer_ = 0;
    DWORD lastSysMenuClick_ = 0;
    std::vector<ControlSkinnerPtr> controls_;
    ControlSelection selection_;
    tk::Region originalRegion_; // the window's own region before skinning, if any
    FramePainter painter_;

    int refs_ = 0;
    // Where the skinner is in its life. Its only steps, each taken in Become:
    //   New -> Attached (in the window's chain) -> Started (the skin-start message came)
    //   Attached or Started -> Detached (restored; the window going) -> Disposed (the manager
    //   let go; it lives on only until a handler of its returns). New -> Disposed too.
    enum class Life : std::uint8_t { New, Attached, Started, Detached, Disposed };
    Life life_ = Life::New;
    void Become(Life next);
    // What the skinner changed on the window, to be undone when it is restored.
    struct WindowChanges {
        bool resized = false;           // resized to the skinned frame once
        bool frameRenderingOff = false; // the desktop window manager's frame switched off
    } changed_;
};

// Makes the skin manager attach TWinSkinForm skinners to the windows it skins, with drawn
// menu bars (TWinSkinMenu) in place of native menus. Called once at start, before the skin
// is switched on.
void InstallWinSkinForms();

} // namespace skin
