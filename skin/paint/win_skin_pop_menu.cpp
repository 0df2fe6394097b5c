#include "skin/paint/win_skin_pop_menu.h"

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

// ---------------------------------------------------------------- window procedure swaps

WNDPROC SwapProc(HWND hwnd, bool unicode, WNDPROC proc) {
    const auto value = reinterpret_cast<LONG_PTR>(proc);
    return reinterpret_cast<WNDPROC>(unicode ? SetWindowLongPtrW(hwnd, GWLP_WNDPROC, value)
                                             : SetWindowLongPtrA(hwnd, GWLP_WNDPROC, value));
}

WNDPROC CurrentProc(HWND hwnd, bool unicode) {
    return reinterpret_cast<WNDPROC>(unicode ? GetWindowLongPtrW(hwnd, GWLP_WNDPROC)
                                             : GetWindowLongPtrA(hwnd, GWLP_WNDPROC));
}

LRESULT CallProc(WNDPROC proc, bool unicode, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (!proc)
        return unicode ? DefWindowProcW(hwnd, msg, wp, lp) : DefWindowProcA(hwnd, msg, wp, lp);
    return unicode ? CallWindowProcW(proc, hwnd, msg, wp, lp)
                   : CallWindowProcA(proc, hwnd, msg, wp, lp);
}

// A window whose procedure could not be given back (another subclass went on top of ours):
// our procedure stays in its chain and passes every message on until the window goes.
struct PassThrough {
    HWND hwnd;
    WNDPROC prev;
    bool unicode;
};

std::vector<PassThrough>& PopupPassThroughs() {
    static std::vector<PassThrough> list;
    return list;
}

std::vector<TWinSkinPopMenu*>& Popups() {
    static std::vector<TWinSkinPopMenu*> list;
    return list;
}

LRESULT ForwardPassThrough(std::vector<PassThrough>& list, HWND hwnd, UINT msg, WPARAM wp,
                           LPARAM lp) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [hwnd](const PassThrough& p) { return p.hwnd == hwnd; });
    if (it == list.end()) return DefWindowProcW(hwnd, msg, wp, lp);
    const PassThrough entry = *it;
    if (msg == WM_NCDESTROY) list.erase(it);
    return CallProc(entry.prev, entry.unicode, hwnd, msg, wp, lp);
}

// ---------------------------------------------------------------- the owner window

// The owner window of a skinned popup gets the menu's measure and draw requests: while one
// or more popups use it, a subclass answers those for the switched items first.
struct OwnerHook {
    HWND hwnd;
    WNDPROC prev;
    bool unicode;
    int users; // 0: only passing messages on (see PassThrough)
};

std::vector<OwnerHook>& OwnerHooks() {
    static std::vector<OwnerHook> list;
    return list;
}

OwnerHook* FindOwnerHook(HWND hwnd) {
    for (OwnerHook& hook : OwnerHooks())
        if (hook.hwnd == hwnd) return &hook;
    return nullptr;
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

bool AcquireOwnerHook(HWND owner) {
    if (!owner || !IsWindow(owner) ||
        GetWindowThreadProcessId(owner, nullptr) != GetCurrentThreadId())
        return false;
    if (OwnerHook* hook = FindOwnerHook(owner)) {
        ++hook->users;
        return true;
    }
    const bool unicode = IsWindowUnicode(owner) != FALSE;
    const WNDPROC prev = SwapProc(owner, unicode, &OwnerProc);
    if (!prev) return false;
    OwnerHooks().push_back(OwnerHook{owner, prev, unicode, 1});
    return true;
}

void ReleaseOwnerHook(HWND owner) {
    OwnerHook* hook = FindOwnerHook(owner);
    if (!hook || hook->users <= 0 || --hook->users > 0) return;
    if (CurrentProc(owner, hook->unicode) == &OwnerProc) {
        SwapProc(owner, hook->unicode, hook->prev);
        std::erase_if(OwnerHooks(), [owner](const OwnerHook& h) { return h.hwnd == owner; });
    }
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    const OwnerHook* hook = FindOwnerHook(hwnd);
    if (!hook) return DefWindowProcW(hwnd, msg, wp, lp);
    // Copied: the table may change while the message is handled.
    const WNDPROC prev = hook->prev;
    const bool unicode = hook->unicode;
    const bool active = hook->users > 0;
    if (msg == WM_NCDESTROY) {
        std::erase_if(OwnerHooks(), [hwnd](const OwnerHook& h) { return h.hwnd == hwnd; });
        return CallProc(prev, unicode, hwnd, msg, wp, lp);
    }
    if (active) {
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
            result = CallProc(prev, unicode, hwnd, msg, wp, lp);
            TWinSkinPopMenu::MenuOpening(hwnd, reinterpret_cast<HMENU>(wp));
            return result;
        case WM_MENUCHAR: {
            // Owner-drawn items may not be found by their accelerators on every system.
            result = CallProc(prev, unicode, hwnd, msg, wp, lp);
            if (HIWORD(result) != MNC_IGNORE) return result;
            bool handled = false;
            const LRESULT answer = AnswerMenuChar(reinterpret_cast<HMENU>(lp),
                                                  static_cast<wchar_t>(LOWORD(wp)), handled);
            return handled ? answer : result;
        }
        default:
            break;
        }
    }
    return CallProc(prev, unicode, hwnd, msg, wp, lp);
}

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
    for (TWinSkinPopMenu* popup : Popups())
        if (popup->hwnd_ == hwnd) return popup;
    return nullptr;
}

void TWinSkinPopMenu::MarkAllDrawn() {
    for (TWinSkinPopMenu* popup : Popups())
        popup->drawn_ = true;
}

void TWinSkinPopMenu::GiveMenuToNewest(HMENU menu) {
    if (!menu || ShowingMenu(menu)) return;
    for (auto it = Popups().rbegin(); it != Popups().rend(); ++it)
        if (!(*it)->menu_) {
            (*it)->TakeMenu(menu);
            return;
        }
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
    unicode_ = IsWindowUnicode(hwnd_) != FALSE;
    prevProc_ = SwapProc(hwnd_, unicode_, &TWinSkinPopMenu::Proc);
    if (!prevProc_) return;
    attached_ = true;
    Popups().push_back(this);
}

void TWinSkinPopMenu::Detach() {
    if (!attached_) return;
    attached_ = false;
    items_.Restore();
    if (ownerHooked_) ReleaseOwnerHook(owner_);
    ownerHooked_ = false;
    std::erase(Popups(), this);
    if (IsWindow(hwnd_)) {
        if (CurrentProc(hwnd_, unicode_) == &TWinSkinPopMenu::Proc)
            SwapProc(hwnd_, unicode_, prevProc_);
        else
            PopupPassThroughs().push_back(PassThrough{hwnd_, prevProc_, unicode_});
    }
    background_ = PixelBuffer();
    surface_.Release();
    if (Popups().empty()) TMenuItemPainter::ReleaseResources();
}

LRESULT CALLBACK TWinSkinPopMenu::Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    TWinSkinPopMenu* self = FromHwnd(hwnd);
    if (!self) return ForwardPassThrough(PopupPassThroughs(), hwnd, msg, wp, lp);
    return self->Message(msg, wp, lp);
}

LRESULT TWinSkinPopMenu::CallPrev(UINT msg, WPARAM wp, LPARAM lp) const {
    return CallProc(prevProc_, unicode_, hwnd_, msg, wp, lp);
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
    case WM_DESTROY: {
        const HWND hwnd = hwnd_;
        const WNDPROC prev = prevProc_;
        const bool unicode = unicode_;
        Detach();
        return CallProc(prev, unicode, hwnd, msg, wp, lp);
    }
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
            RECT client;
            GetClientRect(hwnd_, &client);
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
        RECT client;
        GetClientRect(hwnd_, &client);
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
            ownerHooked_ = AcquireOwnerHook(owner_);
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
    const bool programs = OwnModule(owner_);
    const MenuMeasure how = systemMenu || (programs && !menuBarPopup_) ? MenuMeasure::Popup
                            : programs                                 ? MenuMeasure::FormItem
                                                                       : MenuMeasure::Native;
    items_.Convert(menu_, *data_, how, !programs && !systemMenu, systemMenu, this);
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
    HDC dc = GetWindowDC(hwnd_);
    if (!dc) return false;
    const POINT offset = ClientOffset();
    RECT client{};
    GetClientRect(hwnd_, &client);
    ExcludeClipRect(dc, offset.x, offset.y, offset.x + client.right, offset.y + client.bottom);
    const BITMAPINFO info = tk::TopDownInfo32(background_.Stride(), background_.Height());
    SetDIBitsToDevice(dc, 0, 0, static_cast<DWORD>(background_.Width()),
                      static_cast<DWORD>(background_.Height()), 0, 0, 0,
                      static_cast<UINT>(background_.Height()), background_.Data(), &info,
                      DIB_RGB_COLORS);
    ReleaseDC(hwnd_, dc);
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
    RECT client{};
    GetClientRect(hwnd_, &client);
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
