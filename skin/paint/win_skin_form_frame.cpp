// TWinSkinForm's frame: measuring (WM_NCCALCSIZE, first sizing), the hit test, painting
// and the window's shape.
#include <windowsx.h>
#include "toolkit/callback.h"
#include "skin/paint/win_rect.h"
#include "toolkit/window_info.h"

#include <optional>

#include <algorithm>
#include <vector>

#include "skin/layout/frame_hit_test.h"
#include "skin/layout/frame_region.h"
#include "skin/layout/menu_bar_layout.h"
#include "skin/paint/frame_platform.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/text.h"

namespace skin {
namespace {

// A region from rectangles in the platform's banded form, made in one call.
HRGN RegionFromRects(const std::vector<Rect>& rects) {
    if (rects.empty()) return CreateRectRgn(0, 0, 0, 0);
    std::vector<std::uint8_t> bytes(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
    data->rdh.dwSize = sizeof(RGNDATAHEADER);
    data->rdh.iType = RDH_RECTANGLES;
    data->rdh.nCount = static_cast<DWORD>(rects.size());
    data->rdh.nRgnSize = static_cast<DWORD>(rects.size() * sizeof(RECT));
    RECT bounds{rects.front().left, rects.front().top, rects.front().right, rects.front().bottom};
    auto* out = reinterpret_cast<RECT*>(data->Buffer);
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        out[i] = ToRECT(r);
        bounds.left = std::min(bounds.left, static_cast<LONG>(r.left));
        bounds.top = std::min(bounds.top, static_cast<LONG>(r.top));
        bounds.right = std::max(bounds.right, static_cast<LONG>(r.right));
        bounds.bottom = std::max(bounds.bottom, static_cast<LONG>(r.bottom));
    }
    data->rdh.rcBound = bounds;
    return ExtCreateRegion(nullptr, static_cast<DWORD>(bytes.size()), data);
}

} // namespace

POINT TWinSkinForm::ToWindow(POINT screen) const {
    // From the window rectangle rather than the client origin: the frame is painted
    // unmirrored, also in a right-to-left layout, whose client coordinates run mirrored.
    RECT r = tk::WindowRectOf(hwnd_);
    return POINT{screen.x - r.left, screen.y - r.top};
}

FrameInsets TWinSkinForm::CurrentInsets(const RECT& window) const {
    if (facts_.child) return {};
    HMONITOR monitor = nullptr;
    const RECT work = WorkAreaNear(window, &monitor);
    return MaximisedInsets(ToRect(window), ToRect(work), autoHideEdges_);
}

FrameLayout TWinSkinForm::Layout() const {
    RECT r = tk::WindowRectOf(hwnd_);
    FrameLayoutInput in;
    in.width = r.right - r.left;
    in.height = r.bottom - r.top;
    in.facts = facts_;
    // The style is the truth while the system is changing it (before WM_SIZE tells).
    const auto style = tk::StyleOf(hwnd_);
    in.facts.show = (style & WS_MINIMIZE)   ? ShowState::Minimised
                    : (style & WS_MAXIMIZE) ? ShowState::Maximised
                                            : ShowState::Normal;
    in.active = active_;
    in.metrics = metrics_;
    if (in.facts.Maximised()) in.maximisedInsets = CurrentInsets(r);
    const SIZE text = CaptionExtent();
    in.captionTextWidth = text.cx;
    in.captionTextHeight = text.cy;
    const int iconW = GetSystemMetrics(SM_CXSMICON), iconH = GetSystemMetrics(SM_CYSMICON);
    in.smallIcon = FrameSize{iconW, iconH};
    if (icon_) in.iconBitmap = in.smallIcon;
    in.mdiChildMaximised = manager_ && manager_->mdiMaximised;
    const HWND hwnd = hwnd_;
    in.askWindow = [hwnd](int visibility, int action) {
        return SendMessageW(hwnd, kAskButtonMessage, static_cast<WPARAM>(visibility),
                            static_cast<LPARAM>(action)) > 0;
    };
    in.cornerGrip = std::max(GetSystemMetrics(SM_CXSIZE), 4);
    return LayoutFrame(data_->Definition(), in);
}

const std::wstring& TWinSkinForm::CaptionText() const {
    if (!captionKnown_) {
        std::wstring text(static_cast<std::size_t>(std::max(GetWindowTextLengthW(hwnd_), 0)) + 1,
                          L'\0');
        const int length = GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()));
        text.resize(static_cast<std::size_t>(std::max(length, 0)));
        caption_ = tk::FromUtf8(kCaptionPrefix) + text + tk::FromUtf8(kCaptionSuffix);
        if (!captionFont_) RefreshCaptionFont();
        captionExtent_ = MeasureCaptionText(captionFont_.Get(), caption_);
        captionKnown_ = true;
    }
    return caption_;
}

void TWinSkinForm::RefreshCaptionFont() const {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof(metrics);
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        captionFont_.Reset(CreateFontIndirectW(&metrics.lfCaptionFont));
    captionKnown_ = false;
}

void TWinSkinForm::BuildIcon() {
    // The window's own icon; a window of the program may carry it on its class only.
    HICON icon = reinterpret_cast<HICON>(SendMessageW(hwnd_, WM_GETICON, ICON_SMALL, 0));
    if (!icon) icon = reinterpret_cast<HICON>(SendMessageW(hwnd_, WM_GETICON, ICON_BIG, 0));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd_, GCLP_HICONSM));
    if (!icon) icon = reinterpret_cast<HICON>(GetClassLongPtrW(hwnd_, GCLP_HICON));
    // A copy at small-icon size: the window may destroy its icon while the frame shows it.
    icon_.Reset(icon ? static_cast<HICON>(CopyImage(icon, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                                    GetSystemMetrics(SM_CYSMICON), 0))
                     : nullptr);
}

void TWinSkinForm::RemoveSysMenuStyle() {
    if (facts_.HasButton(kButtonSetKeepSysMenuStyle)) return;
    const auto style = tk::StyleOf(hwnd_);
    if ((style & WS_SYSMENU) == 0) return;
    SetStyleQuietly(style & ~WS_SYSMENU);
    sysMenuRemoved_ = true;
}

void TWinSkinForm::PutSysMenuStyleBack() {
    if (!sysMenuRemoved_) return;
    sysMenuRemoved_ = false;
    const auto style = tk::StyleOf(hwnd_);
    SetStyleQuietly(style | WS_SYSMENU);
}

LRESULT TWinSkinForm::NcCalcSize(WPARAM wp, LPARAM lp) {
    // The proposed window rectangle, before the window's procedure turns it into its client.
    const RECT proposed = *reinterpret_cast<RECT*>(lp);
    LRESULT result = 0;
    if (!PassOn(WM_NCCALCSIZE, wp, lp, result)) return result;
    const auto style = tk::StyleOf(hwnd_);
    // A minimised window keeps the system's measure: it shows as the system's icon title.
    if (style & WS_MINIMIZE) return result;
    FrameFacts now = facts_;
    now.show = (style & WS_MAXIMIZE) ? ShowState::Maximised : ShowState::Normal;
    auto* params = reinterpret_cast<NCCALCSIZE_PARAMS*>(lp);
    if (NcCalcSizeKeepsDefault(now)) {
        if (!wp) return result;
        params->rgrc[1] = params->rgrc[0];
        return WVR_VALIDRECTS;
    }
    FrameInsets insets;
    if (now.Maximised() && !facts_.child) {
        HMONITOR monitor = nullptr;
        const RECT work = WorkAreaNear(proposed, &monitor);
        if (!autoHideKnown_) {
            autoHideEdges_ = AutoHideEdges(monitor);
            autoHideKnown_ = true;
        }
        insets = MaximisedInsets(ToRect(proposed), ToRect(work), autoHideEdges_);
    }
    // A drawn menu bar takes as many rows as its items need at the new width.
    if (menuBar_) {
        const int width = MenuBarWidth(ToRect(proposed), metrics_, now.Maximised(), insets);
        metrics_ = FitMenuBarRows(metrics_, menuBar_->RowsFor(width),
                                  data_->Metrics().Metric(kMetricCyMenu));
    }
    const Rect client = NcCalcSizeClientRect(ToRect(proposed), metrics_, now.Maximised(), insets);
    const RECT c = ToRECT(client);
    params->rgrc[0] = c;
    if (!wp) return 0;
    params->rgrc[1] = c;
    return WVR_VALIDRECTS;
}

LRESULT TWinSkinForm::NcHitTest(LPARAM lp) {
    LRESULT system = 0;
    if (!PassOn(WM_NCHITTEST, 0, lp, system) || system == HTTRANSPARENT || system == HTERROR)
        return system;
    const POINT p = ToWindow(POINT{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
    const FrameHit hit = HitTestFrame(Layout(), p.x, p.y);
    // The client area is the window's own business (it may answer HTCAPTION there).
    if (hit.code == kHtUseDefault || hit.code == kHtClient) return system;
    return hit.code;
}

bool TWinSkinForm::CanPaintFrame() const {
    return Attached() && !(life_ == Life::Disposed) && frameSkinning_ && data_ &&
           data_->FramePainting() &&
           (state_ == SkinnerState::Running || state_ == SkinnerState::Refreshing) &&
           facts_.frameKind != FrameKind::NoCaption && IsWindowVisible(hwnd_) && !IsIconic(hwnd_) &&
           !(facts_.windowKind == WindowKind::MdiChild && IsZoomed(hwnd_));
}

void TWinSkinForm::RepaintFrame() {
    if (CanPaintFrame()) PaintFrame(nullptr, nullptr, true);
}

void TWinSkinForm::SyncButtons(const FrameLayout& layout) {
    if (buttons_.size() != layout.buttons.size()) return;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        TWinSysButton& b = *buttons_[i];
        b.rect = layout.buttons[i].rect;
        b.visible = layout.buttons[i].visible;
        b.enabled = layout.buttons[i].enabled;
    }
}

void TWinSkinForm::PaintCaptionButton(std::size_t index) {
    if (!CanPaintFrame() || index >= buttons_.size()) return;
    const Rect only = buttons_[index]->rect;
    PaintFrame(nullptr, &only, false);
}

void TWinSkinForm::PaintFramePart(const Rect& part) {
    if (CanPaintFrame()) PaintFrame(nullptr, &part, false);
}

void TWinSkinForm::PaintMenuBarItem(const TNCObject& item) {
    if (!CanPaintFrame() || !menuBar_) return;
    RECT r = tk::WindowRectOf(hwnd_);
    const PixelBuffer& last = painter_.Picture();
    if (last.Width() != r.right - r.left || last.Height() != r.bottom - r.top ||
        !menuBar_->PaintItem(painter_.Surface(), painter_.SurfaceDc(), item)) {
        PaintFramePart(item.rect);
        return;
    }
    tk::WindowDc dc(hwnd_, tk::DcArea::Window);
    if (!dc.Get()) return;
    tk::UnmirroredScope unmirrored(dc.Get());
    painter_.CopyPart(dc.Get(), item.rect);
}

void TWinSkinForm::PaintFrame(HDC given, const Rect* only, bool wholeFrame) {
    if (!data_ || (life_ == Life::Disposed)) return;
    // Painting never fails the window: whatever goes wrong is reported once, and the
    // frame stays as it was (not left to the system's paint).
    tk::Guarded("frame paint", [&] {
        CaptionText();
        const FrameLayout layout = Layout();
        SyncButtons(layout);
        if (!layout.skinned) return;
        if (wholeFrame) {
            // A whole frame shows every button at rest (the one held down stays pressed).
            for (std::size_t i = 0; i < buttons_.size(); ++i)
                if (static_cast<int>(i) != tracking_) buttons_[i]->state = ButtonState::Normal;
            if (tracking_ < 0) hot_ = nullptr;
            if (menuBar_) menuBar_->ResetItems();
        }
        std::vector<ButtonState> states(layout.buttons.size(), ButtonState::Normal);
        if (buttons_.size() == states.size())
            for (std::size_t i = 0; i < states.size(); ++i)
                states[i] = buttons_[i]->state;
        FrameScene scene;
        scene.def = &data_->Definition();
        scene.layout = &layout;
        scene.system = &data_->Metrics();
        scene.states = states;
        scene.text = caption_;
        scene.font = captionFont_.Get();
        scene.icon = icon_.Get();
        scene.menuBar = menuBar_.get();
        if (!painter_.Compose(scene)) return;

        std::optional<tk::WindowDc> own;
        if (!given) own.emplace(hwnd_, tk::DcArea::Window);
        const HDC dc = given ? given : own->Get();
        if (!dc) return;
        tk::UnmirroredScope unmirrored(dc);
        painter_.Blit(dc, layout, only);
    });
}

void TWinSkinForm::FirstSizing(SkinnerState during, bool reapply) {
    if (IsZoomed(hwnd_)) {
        const SkinnerState was = state_;
        state_ = during;
        FrameChanged();
        if (Attached()) state_ = was;
        return;
    }
    RECT client = tk::ClientRectOf(hwnd_);
    FirstSizingInput in;
    in.clientWidth = client.right;
    in.clientHeight = client.bottom;
    // Set-up took the native menu off: the client area grew by its rows, which the drawn
    // menu bar takes now.
    in.clientIncludesMenu = !reapply && menuBar_ && facts_.windowKind != WindowKind::MdiChild;
    in.dialog = facts_.dialog;
    CaptionText();
    in.captionTextWidth = captionExtent_.cx;
    const skin::FirstSizing sizing = ComputeFirstSizing(data_->Definition(), metrics_, in);
    if (sizing.childShift > 0) {
        const BorderMetrics& b = metrics_.border;
        widenedBy_ += sizing.size.width - (in.clientWidth + b.left + b.right);
        childShift_ += sizing.childShift;
        ShiftChildren(sizing.childShift);
    }
    const SkinnerState was = state_;
    state_ = during;
    SetWindowPos(hwnd_, nullptr, 0, 0, sizing.size.width, sizing.size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (!Attached()) return;
    state_ = was;
    changed_.resized = true;
}

void TWinSkinForm::ShapeRegion(bool force) {
    if (!Attached() || state_ == SkinnerState::Dead || !frameSkinning_) return;
    if (facts_.frameKind == FrameKind::NoCaption) return;
    const bool mdiChild = facts_.windowKind == WindowKind::MdiChild;
    if (mdiChild && (IsZoomed(hwnd_) || IsIconic(hwnd_))) return;
    RECT r = tk::WindowRectOf(hwnd_);
    const FrameSize size{r.right - r.left, r.bottom - r.top};
    if (size.width <= 0 || size.height <= 0) return;
    const bool maximised = IsZoomed(hwnd_) != FALSE;
    if (!force && !mdiChild && state_ != SkinnerState::Refreshing && size == regionSize_ &&
        maximised == regionMaximised_)
        return;
    const FrameLayout layout = Layout();
    if (!layout.skinned) return;
    const bool mirror = (tk::ExStyleOf(hwnd_) & WS_EX_LAYOUTRTL) != 0;
    std::vector<Rect> rects = FrameRegionRects(data_->Definition(), layout, mirror);
    // A maximised window shows only the part on its monitor; its frame beyond the work
    // area would otherwise show on the next monitor, and an auto-hide task bar's edge stays
    // free for the mouse.
    if (maximised) rects = {layout.shown};
    regionSize_ = size;
    regionMaximised_ = maximised;
    HRGN region = RegionFromRects(rects);
    if (!region) return;
    // The system owns the region from here on and frees it when it gets another.
    if (SetWindowRgn(hwnd_, region, IsWindowVisible(hwnd_)))
        regionOwned_ = true;
    else
        DeleteObject(region);
}

} // namespace skin
