#include "skin/paint/win_skin_pop_menu.h"
#include "toolkit/window_info.h"

#include <algorithm>

#include "skin/data/colour.h"
#include "skin/data/pixel_ops.h"
#include "skin/layout/menu_codes.h"
#include "skin/layout/menu_compose.h"
#include "skin/layout/skin_options.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "toolkit/dib.h"

namespace skin {
namespace {

// MN_GETHMENU asks a menu window for its menu. MN_SIZEWINDOW is what Windows sends a menu
// window before it measures the items: the last moment to switch them to owner-drawing.
constexpr UINT kMnGetHMenu = 0x01E1;
constexpr UINT kMnSizeWindow = 0x01E2;

std::vector<TWinSkinPopMenu*>& Popups() {
    // Never destroyed: skinners and controls leave it as late as the process's own
    // finalisers, after function-local statics made later would be gone.
    static auto* list = new std::vector<TWinSkinPopMenu*>;
    return *list;
}

// ---------------------------------------------------------------- the owner window

// The owner window of a skinned popup gets the menu's measure and draw requests: while one
// or more popups use it, its subclass answers those for the switched items first. Found
// through the window's subclass chain; it frees itself when let go by the last popup or by
// the window's end.
class OwnerHook final : public tk::SubclassTarget {
  public:
    static bool Acquire(HWND owner) {
        if (!owner || !IsWindow(owner) ||
            GetWindowThreadProcessId(owner, nullptr) != GetCurrentThreadId())
            return false;
        if (OwnerHook* hook = tk::FindSubclass<OwnerHook>(owner)) {
            ++hook->users_;
            return true;
        }
        auto* hook = new OwnerHook(owner);
        hook->Hold(); // until here: the chain holds it from now on
        const bool subclassed = tk::Subclass(owner, *hook);
        hook->Unhold();
        return subclassed;
    }

    static void Release(HWND owner) {
        OwnerHook* hook = tk::FindSubclass<OwnerHook>(owner);
        if (hook && --hook->users_ == 0) tk::Unsubclass(owner, *hook);
    }

    LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
        LRESULT result = 0;
        switch (msg) {
        case WM_MEASUREITEM:
        case WM_DRAWITEM:
            if (AnswerMenuOwnerDraw(msg, wp, lp, result)) {
                if (msg == WM_DRAWITEM) TWinSkinPopMenu::MarkAllDrawn();
                return result;
            }
            break;
        case WM_INITMENUPOPUP:
            result = tk::CallPrevious(hwnd, *this, msg, wp, lp);
            TWinSkinPopMenu::MenuOpening(hwnd, reinterpret_cast<HMENU>(wp));
            return result;
        case WM_MENUCHAR: {
            // Owner-drawn items may not be found by their accelerators on every system.
            result = tk::CallPrevious(hwnd, *this, msg, wp, lp);
            if (HIWORD(result) != MNC_IGNORE) return result;
            bool handled = false;
            const LRESULT answer = AnswerMenuChar(reinterpret_cast<HMENU>(lp),
                                                  static_cast<wchar_t>(LOWORD(wp)), handled);
            return handled ? answer : result;
        }
        default:
            break;
        }
        return tk::CallPrevious(hwnd, *this, msg, wp, lp);
    }
    void Hold() override { ++refs_; }
    void Unhold() override {
        if (--refs_ == 0) delete this;
    }

  private:
    explicit OwnerHook(HWND) {}
    int users_ = 1;
    int refs_ = 0;
};

bool SkinningOn() {
    const TSkinManage* manager = TSkinManage::Instance();
    return manager && manager->SkinningOn();
}

// The window menu: its items carry system commands.
bool IsSystemMenu(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT id = GetMenuItemID(menu, i);
        if (id != static_cast<UINT>(-1) && id >= kScSize && id < 0xF200u) return true;
    }
    return false;
}

bool OwnModule(HWND hwnd) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(hwnd, GWLP_HINSTANCE)) ==
           GetModuleHandleW(nullptr);
}

} // namespace

// ---------------------------------------------------------------- popup skinner

std::unique_ptr<IPopupSkinner> MakeWinSkinPopMenu() {
    return std::make_unique<TWinSkinPopMenu>();
}

TWinSkinPopMenu::~TWinSkinPopMenu() {
    Detach();
}

const std::vector<TWinSkinPopMenu*>& TWinSkinPopMenu::All() {
    return Popups();
}

TWinSkinPopMenu* TWinSkinPopMenu::FromHwnd(HWND hwnd) {
    return tk::FindSubclass<TWinSkinPopMenu>(hwnd);
}

void TWinSkinPopMenu::MarkAllDrawn() {
    for (TWinSkinPopMenu* popup : Popups())
        popup->drawn_ = true;
}

TWinSkinPopMenu* TWinSkinPopMenu::ShowingMenu(HMENU menu) {
    if (!menu) return nullptr;
    for (TWinSkinPopMenu* popup : Popups())
        if (popup->menu_ == menu) return popup;
    return nullptr;
}

void TWinSkinPopMenu::MenuOpening(HWND owner, HMENU menu) {
    if (!menu || !SkinningOn()) return;
    if (TWinSkinPopMenu* showing = ShowingMenu(menu)) {
        showing->SwitchItems(); // picks up what the owner's handler added
        return;
    }
    for (auto it = Popups().rbegin(); it != Popups().rend(); ++it)
        if ((*it)->owner_ == owner && !(*it)->menu_) {
            (*it)->TakeMenu(menu);
            return;
        }
}

void TWinSkinPopMenu::Attach(HWND menuWindow, TSkinData& skinData) {
    if (attached_ || !menuWindow) return;
    hwnd_ = menuWindow;
    data_ = &skinData;
    menuBarPopup_ = false;
    if (!tk::Subclass(hwnd_, *this)) return;
    attached_ = true;
    Popups().push_back(this);
}

void TWinSkinPopMenu::Detach() {
    if (!attached_) return;
    attached_ = false;
    items_.Restore();
    if (ownerHooked_) OwnerHook::Release(owner_);
    ownerHooked_ = false;
    std::erase(Popups(), this);
    tk::Unsubclass(hwnd_, *this);
    background_ = PixelBuffer();
    surface_.Release();
    if (Popups().empty()) TMenuItemPainter::ReleaseResources();
}

LRESULT TWinSkinPopMenu::SubclassMessage(HWND, UINT msg, WPARAM wp, LPARAM lp) {
    return Message(msg, wp, lp);
}

LRESULT TWinSkinPopMenu::CallPrev(UINT msg, WPARAM wp, LPARAM lp) const {
    return tk::CallPrevious(hwnd_, *this, msg, wp, lp);
}

LRESULT TWinSkinPopMenu::Message(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == kSkinnedQueryMessage) return 1;
    if (!SkinningOn()) return CallPrev(msg, wp, lp);
    switch (msg) {
    case WM_CREATE: {
        const LRESULT result = CallPrev(msg, wp, lp);
        // Wine's menu window knows its menu from its creation, before the owner hears of it.
        if (attached_) Prepare();
        return result;
    }
    case kMnSizeWindow:
    case WM_WINDOWPOSCHANGING:
    case WM_SHOWWINDOW:
        Prepare();
        break;
    case WM_DESTROY:
        Detach();
        return CallPrev(msg, wp, lp); // on down from here, though the chain has let go

    case WM_ERASEBKGND:
        if (plain_) break;
        // The system's own erase only when the skin does not claim the menu background.
        if (!data_ || !Has(data_->Options(), xoMenuBG)) CallPrev(msg, wp, lp);
        return 1;
    case WM_NCPAINT:
        // The border strips around the client area, for any part of the frame to be painted
        // (the client area, items and all, is WM_PAINT's). Under Wine the client area is the
        // whole window, and this paints nothing.
        if (!CanPaint() || !PaintBorder()) break;
        return 0;
    case WM_PAINT: {
        // Composed first: a window too large for a picture is left to the system.
        if (!CanPaint() || !Compose()) break;
        PAINTSTRUCT ps;
        if (HDC dc = BeginPaint(hwnd_, &ps)) {
            const POINT offset = ClientOffset();
            RECT client = tk::ClientRectOf(hwnd_);
            BitBlt(dc, 0, 0, client.right, client.bottom, surface_.Dc(), offset.x, offset.y,
                   SRCCOPY);
        }
        EndPaint(hwnd_, &ps);
        return 0;
    }
    case WM_PRINT:
        // Background and items into the given DC, whose origin is the window's corner.
        if (!CanPaint() || !Compose()) break;
        BitBlt(reinterpret_cast<HDC>(wp), 0, 0, surface_.View().Width(), surface_.View().Height(),
               surface_.Dc(), 0, 0, SRCCOPY);
        return 0;
    case WM_PRINTCLIENT: {
        if (!CanPaint() || !Compose()) break;
        const POINT offset = ClientOffset();
        RECT client = tk::ClientRectOf(hwnd_);
        BitBlt(reinterpret_cast<HDC>(wp), 0, 0, client.right, client.bottom, surface_.Dc(),
               offset.x, offset.y, SRCCOPY);
        return 0;
    }
    default:
        break;
    }
    return CallPrev(msg, wp, lp);
}

void TWinSkinPopMenu::Prepare() {
    if (prepared_ || !attached_) return;
    if (!owner_) {
        HWND owner = GetWindow(hwnd_, GW_OWNER);
        if (!owner) {
            GUITHREADINFO info{};
            info.cbSize = sizeof(info);
            if (GetGUIThreadInfo(GetCurrentThreadId(), &info)) owner = info.hwndMenuOwner;
        }
        if (owner) {
            owner_ = owner;
            ownerHooked_ = OwnerHook::Acquire(owner_);
        }
    }
    if (HMENU menu = reinterpret_cast<HMENU>(SendMessageW(hwnd_, kMnGetHMenu, 0, 0));
        menu && IsMenu(menu))
        TakeMenu(menu);
}

void TWinSkinPopMenu::TakeMenu(HMENU menu) {
    if (prepared_ || !attached_) return;
    prepared_ = true;
    menu_ = menu;
    MENUINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = MIM_MENUDATA;
    if (data_ && GetMenuInfo(menu, &info) &&
        info.dwMenuData == static_cast<ULONG_PTR>(static_cast<LONG_PTR>(data_->DisableTag()))) {
        plain_ = true;
        return;
    }
    SwitchItems();
}

void TWinSkinPopMenu::SwitchItems() {
    // Without the owner's subclass nobody would answer the requests: the items stay native.
    if (plain_ || !menu_ || !ownerHooked_ || !data_) return;
    const bool systemMenu = IsSystemMenu(menu_);
    // Only the program's own menus and window menus are owner-drawn. A menu of another
    // module (a shell or common dialog context menu) keeps its items: their item data and
    // HBMMENU_CALLBACK pictures belong to whoever made them and answers for them; its
    // background and border are still the skin's.
    if (!systemMenu && !OwnModule(owner_)) return;
    const MenuMeasure how =
        systemMenu || !menuBarPopup_ ? MenuMeasure::Popup : MenuMeasure::FormItem;
    items_.Convert(menu_, *data_, how, systemMenu, this);
}

bool TWinSkinPopMenu::CanPaint() const {
    return attached_ && !plain_ && data_ && HasPopupBackground(data_->Definition());
}

POINT TWinSkinPopMenu::ClientOffset() const {
    POINT origin{0, 0};
    RECT window{};
    if (!hwnd_ || !ClientToScreen(hwnd_, &origin) || !GetWindowRect(hwnd_, &window))
        return POINT{0, 0};
    return POINT{origin.x - window.left, origin.y - window.top};
}

bool TWinSkinPopMenu::EnsureBackground(int width, int height) const {
    if (!background_.IsEmpty() && background_.Width() == width && background_.Height() == height)
        return true;
    if (!data_ || width <= 0 || height <= 0 || !PixelBuffer::IsValidSize(width, height))
        return false;
    PixelBuffer picture(width, height);
    if (!ComposePopupBackground(picture, data_->Definition(), data_->Metrics())) return false;
    background_ = std::move(picture);
    return true;
}

const PixelBuffer* TWinSkinPopMenu::Background() const {
    if (!CanPaint()) return nullptr;
    RECT window{};
    if (!GetWindowRect(hwnd_, &window)) return nullptr;
    return EnsureBackground(window.right - window.left, window.bottom - window.top) ? &background_
                                                                                    : nullptr;
}

bool TWinSkinPopMenu::PaintBorder() {
    RECT window{};
    if (!GetWindowRect(hwnd_, &window) ||
        !EnsureBackground(window.right - window.left, window.bottom - window.top))
        return false;
    tk::WindowDc windowDc(hwnd_, tk::DcArea::Window);
    const HDC dc = windowDc.Get();
    if (!dc) return false;
    const POINT offset = ClientOffset();
    RECT client = tk::ClientRectOf(hwnd_);
    ExcludeClipRect(dc, offset.x, offset.y, offset.x + client.right, offset.y + client.bottom);
    const BITMAPINFO info = tk::TopDownInfo32(background_.Stride(), background_.Height());
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(background_.Width()),
                      static_cast<DWORD>(background_.Height()), 0, 0, 0,
                      static_cast<UINT>(background_.Height()), background_.Data(), &info,
                      DIB_RGB_COLORS);
    return true;
}

bool TWinSkinPopMenu::Compose() {
    RECT window{};
    if (!GetWindowRect(hwnd_, &window)) return false;
    const int width = window.right - window.left, height = window.bottom - window.top;
    if (!EnsureBackground(width, height) || !surface_.Ensure(width, height)) return false;
    PixelBuffer& picture = surface_.View();
    GdiFlush();
    CopyPixels(picture, 0, 0, background_, background_.Bounds());

    // The system prints the client area (the items, owner-drawn through the painter) into
    // the picture.
    const POINT offset = ClientOffset();
    RECT client = tk::ClientRectOf(hwnd_);
    HDC dc = surface_.Dc();
    const int saved = SaveDC(dc);
    SetViewportOrgEx(dc, offset.x, offset.y, nullptr);
    IntersectClipRect(dc, 0, 0, client.right, client.bottom);
    CallPrev(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    RestoreDC(dc, saved);
    GdiFlush();
    if (!menu_) return true; // nothing known of the items: the system's picture stays

    // Around the items the background comes back: the system fills borders and gaps in
    // its own colours.
    std::vector<Rect> items;
    std::vector<bool> breaks;
    const int count = GetMenuItemCount(menu_);
    for (int i = 0; i < count; ++i) {
        RECT r{};
        if (!GetMenuItemRect(nullptr, menu_, static_cast<UINT>(i), &r)) continue;
        items.push_back(Rect{r.left - window.left, r.top - window.top, r.right - window.left,
                             r.bottom - window.top});
        breaks.push_back(
            (GetMenuState(menu_, static_cast<UINT>(i), MF_BYPOSITION) & MF_MENUBARBREAK) != 0);
    }
    const Rect clientRect = Rect{0, 0, client.right, client.bottom}.Offset(offset.x, offset.y);
    // A menu taller than the screen scrolls: its scroll arrows lie outside the items, and
    // the system's picture is kept whole.
    const bool scrolling = std::any_of(items.begin(), items.end(), [&clientRect](const Rect& r) {
        return !r.IsEmpty() && r.Intersect(clientRect) != r;
    });
    if (items.empty() || scrolling) return true;
    const PixelBuffer printed = picture;
    CopyPixels(picture, 0, 0, background_, background_.Bounds());
    for (const Rect& r : items)
        if (!r.IsEmpty()) CopyPixels(picture, r.left, r.top, printed, r);
    DrawColumnLines(picture, items, breaks);
    return true;
}

void TWinSkinPopMenu::DrawColumnLines(PixelBuffer& picture, const std::vector<Rect>& items,
                                      const std::vector<bool>& breaks) const {
    // A column that starts with a bar break gets an etched line in the gap before it.
    const TSkinDefinition& def = data_->Definition();
    const ISystemMetrics& system = data_->Metrics();
    const Pixel shadow = PixelFromColour(ResolveColour(def.colours[kColButtonShadow], system));
    const Pixel light = PixelFromColour(ResolveColour(def.colours[kColButtonHilight], system));
    const Rect inner = PopupItemsClip(picture.Width(), picture.Height());
    for (std::size_t i = 1; i < items.size(); ++i) {
        if (!breaks[i]) continue;
        int previousRight = inner.left;
        for (std::size_t j = 0; j < i; ++j)
            if (items[j].right <= items[i].left)
                previousRight = std::max(previousRight, items[j].right);
        const int gap = items[i].left - previousRight;
        if (gap < 2) continue;
        const int x = previousRight + (gap - 2) / 2;
        picture.FillRect(Rect{x, inner.top, x + 1, inner.bottom}, shadow);
        picture.FillRect(Rect{x + 1, inner.top, x + 2, inner.bottom}, light);
    }
}

} // namespace skin
