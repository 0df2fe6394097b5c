// TWinSkinForm's life: set-up, the skin-start message, restore, detach, skin changes, and
// the list of control skinners.
#include "skin/paint/win_skin_form.h"
#include "skin/paint/win_rect.h"
#include "toolkit/window_info.h"

#include <algorithm>

#include "skin/layout/menu_bar_layout.h"
#include "skin/paint/frame_platform.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_menu.h"

namespace skin {

// What the manager owns. The skinner itself lives on while one of its messages is being
// handled (see SubclassTarget::Hold), so the manager may free this at any time.
class TWinSkinFormHandle final : public IWindowSkinner {
  public:
    TWinSkinFormHandle() : form_(new TWinSkinForm) { form_->Hold(); }
    ~TWinSkinFormHandle() override {
        form_->Dispose();
        form_->Unhold();
    }
    void Setup(const WindowSkinnerSetup& setup) override { form_->Setup(setup); }
    HWND Hwnd() const override { return form_->Hwnd(); }
    TSkinData* SkinData() const override { return form_->SkinData(); }
    SkinnerState State() const override { return form_->State(); }
    void MarkDead() override { form_->MarkDead(); }
    void Restore() override { form_->Restore(); }
    void QuickDetach() override { form_->QuickDetach(); }
    void DropCaptionButtons() override { form_->DropCaptionButtons(); }
    void RebuildFrame() override { form_->RebuildFrame(); }
    void ReapplyColours() override { form_->ReapplyColours(); }
    void AttachControlByClass(HWND control) override { form_->AttachControl(control); }
    TWinSkinForm* Form() const { return form_; }

  private:
    TWinSkinForm* form_;
};

TWinSkinForm::TWinSkinForm() = default;

void TWinSkinForm::Become(Life next) {
    const Life now = life_;
    const bool allowed =
        (now == Life::New && (next == Life::Attached || next == Life::Disposed)) ||
        (now == Life::Attached && next == Life::Started) ||
        ((now == Life::Attached || now == Life::Started) && next == Life::Detached) ||
        (now == Life::Detached && next == Life::Disposed);
    if (allowed) life_ = next;
}

TWinSkinForm::~TWinSkinForm() = default;

void TWinSkinForm::Unhold() {
    if (--refs_ == 0) delete this;
}

std::unique_ptr<IWindowSkinner> TWinSkinForm::Make() {
    return std::make_unique<TWinSkinFormHandle>();
}

TWinSkinForm* TWinSkinForm::FromSkinner(IWindowSkinner* skinner) {
    auto* handle = dynamic_cast<TWinSkinFormHandle*>(skinner);
    return handle ? handle->Form() : nullptr;
}

TWinSkinForm* TWinSkinForm::FromHwnd(HWND hwnd) {
    return tk::FindSubclass<TWinSkinForm>(hwnd);
}

void InstallWinSkinForms() {
    SetWindowSkinnerFactory(&TWinSkinForm::Make);
    InstallWinSkinMenus();
}

void TWinSkinForm::Setup(const WindowSkinnerSetup& setup) {
    hwnd_ = setup.hwnd;
    module_ = setup.moduleInstance;
    form_ = setup.form;
    data_ = setup.skinData;
    manager_ = setup.manager;
    if (manager_) manager_->SetEngineState(TSkinManage::kEngineRunning);

    const auto style = tk::StyleOf(hwnd_);
    const auto exStyle = tk::ExStyleOf(hwnd_);
    className_ = WindowClassName(hwnd_);
    owner_ = GetWindow(hwnd_, GW_OWNER);
    WINDOWPLACEMENT placement{sizeof(placement)};
    GetWindowPlacement(hwnd_, &placement);
    if ((style & WS_CHILD) == 0) mdiClient_ = FindWindowExW(hwnd_, nullptr, L"MDIClient", nullptr);
    // The version word: the top bit marks Windows 9x; major and minor in the low word.
    const DWORD version = GetVersion();
    const bool ntFamily = (version & 0x80000000u) == 0;

    WindowFactsInput in;
    in.style = style;
    in.exStyle = exStyle;
    in.className = className_;
    in.hasMdiClient = mdiClient_ != nullptr;
    in.hasOwner = owner_ != nullptr;
    in.showCmd = static_cast<int>(placement.showCmd);
    in.ntFamily = ntFamily;
    in.osMajor = LOBYTE(LOWORD(version));
    in.osMinor = HIBYTE(LOWORD(version));
    in.skinControls = data_->SkinControls();
    in.options = data_->Options();
    facts_ = DeriveFrameFacts(in);
    frameSkinning_ = facts_.frameSkinning;
    if (!ntFamily) data_->SetSkinControls(data_->SkinControls() & ~ControlBit(xcSystemMenu));

    if (facts_.windowKind == WindowKind::MdiFrame) {
        if (manager_) {
            manager_->mdiClient = mdiClient_;
            manager_->mdiFrame = form_;
        }
        mdiClientSubclassed_ = tk::Subclass(mdiClient_, mdiTarget_);
        rememberedMenuUpdate_ = data_->MenuUpdate();
    }
    // Whether the caption shows active: a window skinned by the activation sweep is most
    // often not the active one. (One skinned as it is being activated hears so next.)
    active_ = GetActiveWindow() == hwnd_;
    if (facts_.windowKind == WindowKind::MdiChild)
        active_ =
            reinterpret_cast<HWND>(SendMessageW(GetParent(hwnd_), WM_MDIGETACTIVE, 0, 0)) == hwnd_;
    if (tk::Subclass(hwnd_, *this)) Become(Life::Attached);

    if (frameSkinning_ && !facts_.child && facts_.windowKind != WindowKind::MdiChild) {
        // A window with a native menu gets a drawn menu bar in its place. Without a menu
        // painter its frame is not skinned: the system draws its frame and menu as before,
        // and the skinner does the rest (colours, controls).
        if (HMENU menu = GetMenu(hwnd_)) {
            menuBar_ = MakeFrameMenuBar(*this);
            if (menuBar_) {
                nativeMenu_ = menu;
                menuBar_->Build(menu);
            } else {
                frameSkinning_ = false;
            }
        }
    }
    if (frameSkinning_) {
        RebuildFrame();
        tk::Region own(CreateRectRgn(0, 0, 0, 0));
        if (own && GetWindowRgn(hwnd_, own.Get()) != ERROR) originalRegion_ = std::move(own);
    } else {
        state_ = SkinnerState::Running;
    }
    if (facts_.windowKind == WindowKind::MdiChild && facts_.Maximised()) SetMdiMaximised(true);
}

void TWinSkinForm::SkinStart() {
    Become(Life::Started);
    sysMenu_ = GetSystemMenu(hwnd_, FALSE);
    RefreshCaptionFont();
    BuildIcon();
    RECT window{}, client{};
    GetWindowRect(hwnd_, &window);
    GetClientRect(hwnd_, &client);
    standardFrame_ = FrameSize{(window.right - window.left) - client.right,
                               (window.bottom - window.top) - client.bottom};
    savedClient_ = client;
    selection_.Run(*this, *data_);
    if (!Attached()) return;

    if (state_ == SkinnerState::Attached && frameSkinning_) {
        if (facts_.windowKind == WindowKind::MdiChild) {
            if (facts_.Maximised()) {
                PostMessageW(mdiClient_ ? mdiClient_ : GetParent(hwnd_), kMdiChildNotifyMessage, 0,
                             0);
            } else if (facts_.show == ShowState::Normal) {
                FirstSizing(SkinnerState::FirstSizing, false);
            }
        } else if (!facts_.child && facts_.frameKind != FrameKind::NoCaption &&
                   !facts_.Minimised()) {
            // A maximised window only has its frame measured again.
            FirstSizing(SkinnerState::FirstSizing, false);
        }
    }
    if (!Attached()) return; // the window went while it was being sized
    SendMessageW(hwnd_, kProtocolNotifyMessage, 0, kProtocolValue);
    if (!Attached()) return;
    if (data_->OnAfterSkinForm) data_->OnAfterSkinForm(form_, hwnd_, className_);
    if (!Attached()) return;
    state_ = SkinnerState::Running;
    if (frameSkinning_ && facts_.frameKind != FrameKind::NoCaption) {
        SetSystemFrameRendering(hwnd_, false);
        changed_.frameRenderingOff = true;
        // Measured by the skin from now on, also where no first sizing did it.
        if (!changed_.resized && !facts_.Maximised()) FrameChanged();
        ShapeRegion();
        RepaintFrame();
    }
    if (active_) StartHoverTimer();
}

void TWinSkinForm::FrameChanged() {
    SetWindowPos(hwnd_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}

void TWinSkinForm::Unsubclass() {
    if (mdiClientSubclassed_) {
        tk::Unsubclass(mdiClient_, mdiTarget_);
        mdiClientSubclassed_ = false;
    }
    if (Attached()) {
        Become(Life::Detached);
        tk::Unsubclass(hwnd_, *this);
    }
}

void TWinSkinForm::Restore() {
    if (!Attached()) return;
    const bool dying = state_ == SkinnerState::Closing;
    const bool window = IsWindow(hwnd_) != FALSE;
    StopHoverTimer();
    HideCaptionHint();
    EndTracking(false);
    hot_ = nullptr;
    RECT skinnedClient{};
    if (window) GetClientRect(hwnd_, &skinnedClient);
    Unsubclass();
    FreeAllControls(!dying);
    buttons_.clear();
    if (!frameSkinning_ || !window) return;

    PutSysMenuStyleBack();
    const bool hadMenuBar = menuBar_ != nullptr;
    if (menuBar_) {
        menuBar_->Restore(dying);
        menuBar_.reset();
    }
    if (changed_.frameRenderingOff) SetSystemFrameRendering(hwnd_, true);
    changed_.frameRenderingOff = false;
    // The client area keeps its size: the system's frame replaces the skin's.
    if (!dying && (facts_.windowKind == WindowKind::MdiChild || !facts_.child)) {
        RECT r = tk::WindowRectOf(hwnd_);
        const bool normal = !IsZoomed(hwnd_) && !IsIconic(hwnd_);
        if (changed_.resized && normal) {
            FrameSize size = RestoredWindowSize(FrameSize{r.right - r.left, r.bottom - r.top},
                                                standardFrame_, metrics_.border);
            size.width -= widenedBy_;
            SetWindowPos(hwnd_, nullptr, 0, 0, size.width, size.height,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        } else {
            FrameChanged();
        }
        // The native menu is back: its rows come off the client area unless the window
        // grows by them (the system's menu may need more rows than the skin's bar had).
        RECT client{};
        if (hadMenuBar && normal && GetClientRect(hwnd_, &client) &&
            client.bottom != skinnedClient.bottom) {
            GetWindowRect(hwnd_, &r);
            SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left,
                         r.bottom - r.top + skinnedClient.bottom - client.bottom,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        if (childShift_ != 0) ShiftChildren(-childShift_);
        widenedBy_ = childShift_ = 0;
    }
    RestoreRegion();
}

void TWinSkinForm::RestoreRegion() {
    if (!regionOwned_) return;
    regionOwned_ = false;
    regionSize_ = FrameSize{-1, -1};
    HRGN own = nullptr;
    if (originalRegion_) {
        own = CreateRectRgn(0, 0, 0, 0);
        CombineRgn(own, originalRegion_.Get(), nullptr, RGN_COPY);
    }
    // The system owns the region it is given and frees the one it had.
    SetWindowRgn(hwnd_, own, IsWindowVisible(hwnd_));
}

void TWinSkinForm::QuickDetach() {
    StopHoverTimer();
    HideCaptionHint();
    EndTracking(false);
    hot_ = nullptr;
    Unsubclass();
    FreeAllControls(false);
    if (menuBar_) {
        menuBar_->Restore(true);
        menuBar_.reset();
    }
    buttons_.clear();
}

void TWinSkinForm::Dispose() {
    if (life_ == Life::Disposed) return;
    if (Attached()) QuickDetach();
    Become(Life::Disposed);
    StopHoverTimer();
    FreeAllControls(false);
    menuBar_.reset();
    buttons_.clear();
    hot_ = nullptr;
    painter_.Release();
    captionFont_.Reset();
    icon_.Reset();
}

void TWinSkinForm::DropCaptionButtons() {
    EndTracking(false);
    hot_ = nullptr;
    buttons_.clear();
}

void TWinSkinForm::RebuildFrame() {
    if (!data_) return;
    const TSkinDefinition& def = data_->Definition();
    metrics_ = ComputeFrameMetrics(def, facts_, menuBar_ != nullptr, data_->Metrics());
    if (menuBar_) {
        menuBar_->Remeasure(); // another skin: other margins and colours
        RECT r = tk::WindowRectOf(hwnd_);
        const int width = MenuBarWidth(ToRect(r), metrics_, false);
        metrics_ = FitMenuBarRows(metrics_, menuBar_->RowsFor(width),
                                  data_->Metrics().Metric(kMetricCyMenu));
    }
    EndTracking(false);
    hot_ = nullptr;
    buttons_.clear();
    for (std::size_t i = 0; i < def.captionButtons.size(); ++i)
        buttons_.push_back(std::make_unique<TWinSysButton>(*this, i));
    regionSize_ = FrameSize{-1, -1};
    captionKnown_ = false;
}

void TWinSkinForm::ReapplyColours() {
    if (!Attached()) return;
    for (const auto& control : controls_)
        control->Refresh();
    if (frameSkinning_ && Started() && !facts_.child) {
        const SkinnerState was = state_;
        state_ = SkinnerState::Refreshing;
        captionKnown_ = false;
        FirstSizing(SkinnerState::Refreshing, true);
        if (!Attached()) return;
        // One pixel taller and back: everything in the window lays itself out again.
        if (!IsZoomed(hwnd_) && !IsIconic(hwnd_)) {
            RECT r = tk::WindowRectOf(hwnd_);
            const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE;
            SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top + 1, flags);
            SetWindowPos(hwnd_, nullptr, 0, 0, r.right - r.left, r.bottom - r.top, flags);
        }
        if (!Attached()) return;
        ShapeRegion(true);
        SendMessageW(hwnd_, kProtocolNotifyMessage, 0, kProtocolValue);
        if (!Attached()) return;
        if (data_->OnAfterSkinForm) data_->OnAfterSkinForm(form_, hwnd_, className_);
        state_ = was == SkinnerState::Refreshing ? SkinnerState::Running : was;
        if (state_ == SkinnerState::Attached) state_ = SkinnerState::Running;
    }
    if (Attached())
        RedrawWindow(hwnd_, nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void TWinSkinForm::ShiftChildren(int dx) {
    for (HWND child = GetWindow(hwnd_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r = tk::WindowRectOf(child);
        MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&r), 2);
        SetWindowPos(child, nullptr, r.left + dx, r.top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void TWinSkinForm::SetMdiMaximised(bool on) {
    if (!manager_) return;
    manager_->mdiMaximised = on;
    if (on && Has(data_->Options(), xoMDIChildBorder)) return;
    for (const auto& skinner : manager_->Skinners()) {
        TWinSkinForm* child = FromSkinner(skinner.get());
        if (!child || !child->Attached() || child->facts_.windowKind != WindowKind::MdiChild)
            continue;
        if (on) {
            child->RestoreRegion();
        } else if (!IsZoomed(child->hwnd_)) {
            child->facts_.show = ShowState::Normal;
            child->ShapeRegion(true);
        }
    }
}

bool TWinSkinForm::AddControl(ControlSkinnerPtr control) {
    if (!control) return false;
    FreeDeadControls();
    if (FindControl(control->Hwnd())) return true;
    controls_.push_back(std::move(control));
    return false;
}

void TWinSkinForm::RemoveControl(HWND control) {
    std::erase_if(controls_, [control](const auto& c) { return c->Hwnd() == control; });
}

void TWinSkinForm::FreeAllControls(bool unskin) {
    // Taken out first: a control skinner's unskinning may reach this list again.
    auto controls = std::move(controls_);
    controls_.clear();
    if (unskin)
        for (const auto& control : controls)
            control->Unskin();
    selection_.Undo();
}

void TWinSkinForm::AttachControl(HWND control) {
    if (Attached() && data_) selection_.AttachOne(*this, *data_, control);
}

void TWinSkinForm::FreeDeadControls() {
    std::erase_if(controls_, [](const auto& c) { return c->Dead(); });
}

TSkinControl* TWinSkinForm::FindControl(HWND control) const {
    for (const auto& c : controls_)
        if (c->Hwnd() == control) return c.get();
    return nullptr;
}

bool TWinSkinForm::ControlSkinned(HWND control) const {
    return FindControl(control) != nullptr ||
           SendMessageW(control, kSkinnedQueryMessage, 0, 0) == 1;
}

} // namespace skin
