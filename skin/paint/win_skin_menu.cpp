#include "skin/paint/win_skin_menu.h"
#include "toolkit/window_info.h"
#include "toolkit/callback.h"

#include <algorithm>
#include <string_view>

#include "skin/layout/menu_codes.h"
#include "skin/layout/window_styles.h"
#include "skin/layout/menu_keys.h"
#include "skin/paint/menu_item_painter.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_form.h"

namespace skin {
namespace {

static_assert(kDtCenter == DT_CENTER && kDtVCenter == DT_VCENTER && kDtSingleLine == DT_SINGLELINE);

// Top-level captions longer than this are cut: a bar item is a word or two.
constexpr int kMaxCaption = 80;

// The drop-down open in the process (one at a time), from its opening to the return of
// TrackPopupMenuEx.
struct Tracking {
    TWinSkinMenu* bar = nullptr; // cleared when the bar is freed meanwhile
    bool itemsChanged = false;   // the bar was made again meanwhile
    int open = -1;
    HMENU submenu = nullptr;
    HWND hwnd = nullptr;
    bool rightToLeft = false;
    MenuBarLayout layout; // the bar as it was when the drop-down opened
    bool firstMessage = false;
    bool switchPending = false; // the user is moving to another bar item
    int switchTo = -1;
    POINT lastCursor{};
    HHOOK hook = nullptr;
};

Tracking& Track() {
    // Never destroyed: skinners and controls leave it as late as the process's own
    // finalisers, after function-local statics made later would be gone.
    static auto* tracking = new Tracking;
    return *tracking;
}

POINT ToWindow(HWND hwnd, POINT screen) {
    RECT r = tk::WindowRectOf(hwnd);
    return POINT{screen.x - r.left, screen.y - r.top};
}

void SwitchTo(int item) {
    Tracking& t = Track();
    t.switchPending = true;
    t.switchTo = item;
    // The open menu ends; OpenItem opens the other one when TrackPopupMenuEx has returned.
    EndMenu();
}

// The open popup menu windows of this thread.
int OpenMenuWindowCount() {
    int count = 0;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lp) noexcept -> BOOL {
            wchar_t name[8] = {};
            if (IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 8) &&
                std::wstring_view(name) == L"#32768")
                ++*reinterpret_cast<int*>(lp);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    return count;
}

// The selected item of `menu`, or -1.
int SelectedItem(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i)
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) return i;
    return -1;
}

// Where the selection is now, read from the menus themselves: the drop-down and the
// submenus open below it, one level per open menu window. (The selection messages the
// system sends tell less: closing a submenu with Left does not always report the item
// selected again in its parent.)
DropDownSelection CurrentSelection(HMENU dropDown) {
    DropDownSelection selection;
    const int depth = OpenMenuWindowCount();
    HMENU menu = dropDown;
    for (int level = 1;; ++level) {
        const int item = SelectedItem(menu);
        if (item < 0) return selection;
        HMENU sub = GetSubMenu(menu, item);
        if (level < depth && sub) {
            menu = sub;
            continue;
        }
        selection.any = true;
        selection.inOpenDropDown = level == 1;
        selection.hasSubItems = sub != nullptr;
        return selection;
    }
}

// The message-filter hook while a drop-down of the bar is open.
LRESULT FilterMenuMessage(int code, LPARAM lp, LRESULT next);

LRESULT CALLBACK MenuFilterProc(int code, WPARAM wp, LPARAM lp) noexcept {
    const LRESULT next = CallNextHookEx(Track().hook, code, wp, lp);
    return tk::Guarded("menu filter hook", next, [&] { return FilterMenuMessage(code, lp, next); });
}

LRESULT FilterMenuMessage(int code, LPARAM lp, LRESULT next) {
    Tracking& t = Track();
    if (code != MSGF_MENU || next != 0 || !t.bar || lp == 0) return next;
    MSG& msg = *reinterpret_cast<MSG*>(lp);
    if (t.rightToLeft && (msg.message == WM_KEYDOWN || msg.message == WM_KEYUP))
        msg.wParam = static_cast<WPARAM>(WalkKey(static_cast<int>(msg.wParam), true));
    if (t.firstMessage) {
        // The drop-down opens with its first item selected, as a menu bar's does.
        t.firstMessage = false;
        PostMessageW(t.hwnd, WM_KEYDOWN, VK_DOWN, 0);
    }
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
        const DropDownKey key =
            DecideDropDownKey(static_cast<int>(msg.wParam), msg.message == WM_SYSKEYDOWN,
                              CurrentSelection(t.submenu));
        if (key == DropDownKey::EndSwitch) {
            t.switchPending = false;
        } else if (key == DropDownKey::Previous || key == DropDownKey::Next) {
            const int target = KeyWalkTarget(t.layout, t.open, key);
            if (target >= 0 && target != t.open) {
                SwitchTo(target);
                return 1;
            }
        }
        break;
    }
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: {
        if (msg.pt.x == t.lastCursor.x && msg.pt.y == t.lastCursor.y) break;
        t.lastCursor = msg.pt;
        const POINT p = ToWindow(t.hwnd, msg.pt);
        const int target = MouseWalkTarget(t.layout, t.open, p.x, p.y);
        if (target >= 0) SwitchTo(target);
        break;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: {
        // A click on the open item closes its drop-down, and the click goes no further (it
        // would open it again).
        const POINT p = ToWindow(t.hwnd, msg.pt);
        if (MenuBarItemAt(t.layout, p.x, p.y) == t.open) {
            t.switchPending = false;
            EndMenu();
            return 1;
        }
        break;
    }
    default:
        break;
    }
    return 0;
}

// The system's menu font, as the drop-downs use it.
HFONT BarFont() {
    return TMenuItemPainter::MenuFont(false);
}

} // namespace

// --- TMenuBtn ---

void TMenuBtn::Press() {
    TNCObject::Press();
    // The bar may be gone when this returns: nothing of it is used after.
    bar_.OpenItem(index_);
}

void TMenuBtn::Paint() {
    if (visible) form_.PaintMenuBarItem(*this);
}

// --- TWinSkinMenu ---

TWinSkinMenu::TWinSkinMenu(TWinSkinForm& form) : form_(form), data_(form.SkinData()) {}

TWinSkinMenu::~TWinSkinMenu() {
    Tracking& t = Track();
    if (t.bar == this) {
        t.bar = nullptr;
        EndMenu();
    }
}

TWinSkinMenu* TWinSkinMenu::OpenBar() {
    return Track().bar;
}

int TWinSkinMenu::OpenIndex() {
    return Track().bar ? Track().open : -1;
}

void TWinSkinMenu::Build(HMENU nativeMenu) {
    nativeMenu_ = nativeMenu;
    ReadItems(nativeMenu);
    // The system no longer draws the menu: the window has none while it is skinned.
    SetMenu(form_.Hwnd(), nullptr);
}

void TWinSkinMenu::Restore(bool) {
    Tracking& t = Track();
    if (t.bar == this) EndMenu();
    const HWND hwnd = form_.Hwnd();
    // Also a window being destroyed gets its menu back: the system destroys it with the
    // window, as it would have without the skin.
    if (nativeMenu_ && IsWindow(hwnd) && !GetMenu(hwnd) && IsMenu(nativeMenu_))
        SetMenu(hwnd, nativeMenu_);
    nativeMenu_ = nullptr;
}

void TWinSkinMenu::Rebuild() {
    const HWND hwnd = form_.Hwnd();
    if (HMENU current = GetMenu(hwnd)) {
        nativeMenu_ = current;
        SetMenu(hwnd, nullptr);
    }
    if (nativeMenu_ && IsMenu(nativeMenu_)) ReadItems(nativeMenu_);
}

void TWinSkinMenu::ReadItems(HMENU menu) {
    Tracking& t = Track();
    if (t.bar == this) {
        // The items of the open drop-down change under it: it closes.
        t.itemsChanged = true;
        t.switchPending = false;
        EndMenu();
    }
    for (const auto& button : buttons_)
        if (form_.HotObject() == button.get()) form_.SetHotObject(nullptr);
    buttons_.clear();
    measured_ = false;
    placed_ = false;
    rightToLeft_ = (GetWindowLongPtrW(form_.Hwnd(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[kMaxCaption + 1] = {};
        MENUITEMINFOW mii{};
        mii.cbSize = sizeof(mii);
        mii.fMask = MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_FTYPE | MIIM_STRING;
        mii.dwTypeData = text;
        mii.cch = kMaxCaption + 1;
        auto button = std::make_unique<TMenuBtn>(form_, *this, i);
        if (GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &mii)) {
            if ((mii.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) == 0)
                button->caption = text;
            button->enabled = (mii.fState & (MFS_GRAYED | MFS_DISABLED)) == 0;
            button->submenu = mii.hSubMenu;
            button->command = mii.wID;
            if (i == 0 && (mii.fType & MFT_RIGHTORDER)) rightToLeft_ = true;
        }
        buttons_.push_back(std::move(button));
    }
}

void TWinSkinMenu::Measure() {
    if (measured_) return;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    if (!dc) return;
    const HGDIOBJ oldFont = SelectObject(dc, BarFont());
    for (const auto& button : buttons_) {
        RECT r{};
        if (!button->caption.empty())
            DrawTextW(dc, button->caption.c_str(), static_cast<int>(button->caption.size()), &r,
                      DT_CALCRECT | DT_SINGLELINE);
        button->captionWidth = r.right - r.left;
    }
    SelectObject(dc, oldFont);
    DeleteDC(dc);
    measured_ = true;
}

std::vector<MenuBarItem> TWinSkinMenu::BarItems() const {
    std::vector<MenuBarItem> items;
    items.reserve(buttons_.size());
    for (const auto& button : buttons_)
        items.push_back(MenuBarItem{button->caption, button->captionWidth, true, button->enabled,
                                    button->submenu != nullptr});
    return items;
}

int TWinSkinMenu::RowsFor(int barWidth) {
    Measure();
    const std::vector<MenuBarItem> items = BarItems();
    MenuBarOptions options;
    options.rightToLeft = rightToLeft_;
    return MenuBarRows(data_->Definition(), items, barWidth, options);
}

void TWinSkinMenu::Place(const FrameLayout& frame) {
    // The mouse asks on every move: the items are laid out again only when the bar changed.
    const int mdiButtonsLeft = MdiButtonsLeft(frame);
    if (measured_ && placed_ && layout_.bar == frame.menuBar && placedMdiLeft_ == mdiButtonsLeft)
        return;
    Measure();
    const std::vector<MenuBarItem> items = BarItems();
    MenuBarOptions options;
    options.rightToLeft = rightToLeft_;
    options.mdiButtonsLeft = mdiButtonsLeft;
    const ISystemMetrics& system = data_->Metrics();
    layout_ = LayoutMenuBar(data_->Definition(), frame.menuBar, system.Metric(kMetricCyMenu), items,
                            system, options);
    for (std::size_t i = 0; i < buttons_.size() && i < layout_.items.size(); ++i) {
        TMenuBtn& button = *buttons_[i];
        button.rect = layout_.items[i].rect;
        button.visible = !button.rect.IsEmpty();
    }
    placed_ = true;
    placedMdiLeft_ = mdiButtonsLeft;
}

void TWinSkinMenu::Paint(PixelBuffer& frame, HDC frameDc, const FrameLayout& layout) {
    Place(layout);
    // The background as the frame composition drew it, kept for item repaints.
    const Rect bar = layout.menuBar.Intersect(Rect{0, 0, frame.Width(), frame.Height()});
    if (background_.Width() != bar.Width() || background_.Height() != bar.Height())
        background_ = PixelBuffer(bar.Width(), bar.Height());
    backgroundRect_ = bar;
    for (int y = 0; y < bar.Height(); ++y)
        std::copy_n(frame.Row(bar.top + y) + bar.left, bar.Width(), background_.Row(y));
    // GDI may still be writing into the bits; the captions are drawn after the frames.
    GdiFlush();
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        DrawItem(frame, frameDc, i);
    GdiFlush();
}

bool TWinSkinMenu::PaintItem(PixelBuffer& frame, HDC frameDc, const TNCObject& item) {
    const auto it = std::find_if(buttons_.begin(), buttons_.end(),
                                 [&item](const auto& button) { return button.get() == &item; });
    if (it == buttons_.end() || background_.IsEmpty()) return false;
    const Rect r = item.rect.Intersect(backgroundRect_);
    if (r.IsEmpty() || frame.Width() < backgroundRect_.right ||
        frame.Height() < backgroundRect_.bottom)
        return false;
    GdiFlush();
    for (int y = r.top; y < r.bottom; ++y)
        std::copy_n(background_.Row(y - backgroundRect_.top) + (r.left - backgroundRect_.left),
                    r.Width(), frame.Row(y) + r.left);
    DrawItem(frame, frameDc, static_cast<std::size_t>(it - buttons_.begin()));
    GdiFlush();
    return true;
}

void TWinSkinMenu::DrawItem(PixelBuffer& frame, HDC frameDc, std::size_t index) const {
    const TMenuBtn& button = *buttons_[index];
    if (!button.visible || index >= layout_.items.size()) return;
    const Rect& r = button.rect;
    const Rect& bar = layout_.bar;
    const bool open = OpenBar() == this && OpenIndex() == static_cast<int>(index);
    if (MenuBarItemFramed(open ? ButtonState::Pressed : button.state)) {
        const Pixel line =
            PixelFromColour(MenuBarFrameColour(data_->Definition(), data_->Metrics()));
        frame.FillRect(Rect{r.left, r.top, r.right, r.top + 1}, line, bar);
        frame.FillRect(Rect{r.left, r.bottom - 1, r.right, r.bottom}, line, bar);
        frame.FillRect(Rect{r.left, r.top, r.left + 1, r.bottom}, line, bar);
        frame.FillRect(Rect{r.right - 1, r.top, r.right, r.bottom}, line, bar);
        GdiFlush();
    }
    const MenuBarItemLayout& item = layout_.items[index];
    const int saved = SaveDC(frameDc);
    IntersectClipRect(frameDc, bar.left, bar.top, bar.right, bar.bottom);
    SelectObject(frameDc, BarFont());
    SetBkMode(frameDc, TRANSPARENT);
    SetTextColor(frameDc, static_cast<COLORREF>(item.textColour));
    RECT text{r.left, r.top, r.right, r.bottom};
    DrawTextW(frameDc, button.caption.c_str(), static_cast<int>(button.caption.size()), &text,
              item.textFlags);
    RestoreDC(frameDc, saved);
}

void TWinSkinMenu::ResetItems() {
    for (const auto& button : buttons_)
        button->state = ButtonState::Normal;
}

TNCObject* TWinSkinMenu::ItemAt(const FrameLayout& layout, int x, int y) {
    Place(layout);
    const int i = MenuBarItemAt(layout_, x, y);
    return i >= 0 && static_cast<std::size_t>(i) < buttons_.size()
               ? buttons_[static_cast<std::size_t>(i)].get()
               : nullptr;
}

void TWinSkinMenu::OpenItemAt(POINT screen) {
    const POINT p = ToWindow(form_.Hwnd(), screen);
    Place(form_.Layout());
    const int i = MenuBarItemAt(layout_, p.x, p.y);
    if (i >= 0) OpenItem(i);
}

bool TWinSkinMenu::KeyMenu(wchar_t key) {
    Place(form_.Layout());
    const bool tracking = OpenBar() != nullptr || form_.MenuTracking();
    const KeyMenuDecision d = DecideKeyMenu(&layout_, key, tracking, GetCapture() != nullptr);
    if (d.action != KeyMenuAction::OpenItem) return false;
    OpenItem(d.item);
    return true;
}

bool TWinSkinMenu::DialogChar(wchar_t key) {
    if (OpenBar()) return false;
    Place(form_.Layout());
    const bool onlyAlt =
        GetKeyState(VK_MENU) < 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_SHIFT) >= 0;
    const int item = DialogCharItem(layout_, key, onlyAlt);
    if (item < 0) return false;
    OpenItem(item);
    return true;
}

void TWinSkinMenu::OpenItem(int index) {
    if (Track().bar) return; // one drop-down at a time
    TWinSkinMenu* self = this;
    int next = index;
    while (self && next >= 0)
        next = TrackItem(self, next);
}

int TWinSkinMenu::TrackItem(TWinSkinMenu*& self, int index) {
    TWinSkinMenu& bar = *self;
    if (index < 0 || static_cast<std::size_t>(index) >= bar.buttons_.size()) return -1;
    TWinSkinForm& form = bar.form_;
    const HWND hwnd = form.Hwnd();
    // The form hears of the item first (it may bring its menu up to date).
    if (const UINT command = bar.buttons_[static_cast<std::size_t>(index)]->command)
        PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(command, 0), 0);
    bar.Place(form.Layout());
    TMenuBtn& item = *bar.buttons_[static_cast<std::size_t>(index)];
    if (!item.submenu || !item.enabled || !item.visible) {
        if (item.state != ButtonState::Normal) item.Reset();
        return -1;
    }

    Tracking& t = Track();
    t = Tracking{};
    t.bar = self;
    t.open = index;
    t.submenu = item.submenu;
    t.hwnd = hwnd;
    t.rightToLeft = bar.rightToLeft_;
    t.layout = bar.layout_;
    t.firstMessage = true;
    GetCursorPos(&t.lastCursor);
    if (form.HotObject() != &item) {
        if (TNCObject* hot = form.HotObject()) hot->Reset();
        form.SetHotObject(&item);
    }
    item.state = ButtonState::Pressed;
    item.Paint();
    if (TSkinManage* manager = form.Manager())
        manager->OpenPopup({MenuKind::MenuBarDropDown, hwnd, item.submenu, true});

    RECT window = tk::WindowRectOf(hwnd);
    const MenuPoint at =
        DropDownPoint(bar.layout_.items[static_cast<std::size_t>(index)], t.rightToLeft);
    TPMPARAMS params{};
    params.cbSize = sizeof(params);
    // The drop-down never covers its item, also where it has to open upwards.
    params.rcExclude = RECT{window.left + item.rect.left, window.top + item.rect.top,
                            window.left + item.rect.right, window.top + item.rect.bottom};
    const UINT flags = TPM_TOPALIGN | TPM_VERTICAL | TPM_RIGHTBUTTON |
                       (t.rightToLeft ? TPM_RIGHTALIGN : TPM_LEFTALIGN);
    form.Hold();
    t.hook = SetWindowsHookExW(WH_MSGFILTER, &MenuFilterProc, nullptr, GetCurrentThreadId());
    TrackPopupMenuEx(item.submenu, flags, window.left + at.x, window.top + at.y, hwnd, &params);
    if (t.hook) UnhookWindowsHookEx(t.hook);

    const bool barGone = t.bar == nullptr;
    const bool itemsChanged = t.itemsChanged;
    const int switchTo = t.switchPending ? t.switchTo : -1;
    t = Tracking{};
    if (barGone) {
        self = nullptr;
        form.Unhold();
        return -1;
    }
    if (!itemsChanged) {
        if (form.HotObject() == &item) form.SetHotObject(nullptr);
        item.state = ButtonState::Normal;
        item.Paint();
    }
    // The bar lives as long as the form holds it, and the form outlives this hold.
    form.Unhold();
    return itemsChanged ? -1 : switchTo;
}

void InstallWinSkinMenus() {
    SetFrameMenuBarFactory([](TWinSkinForm& form) -> std::unique_ptr<IFrameMenuBar> {
        return std::make_unique<TWinSkinMenu>(form);
    });
}

} // namespace skin
