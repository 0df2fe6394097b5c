#include "skin_menu_support.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "skin/paint/skin_manage.h"
#include "skin/paint/window_skinner.h"
#include "skin_test_support.h"
#include "toolkit/dib.h"
#include "toolkit/text.h"

namespace qf::test {

std::wstring DefaultSkinPath() {
    return L"Z:" + tk::FromUtf8(QF_DIST_DIR) +
           L"\\皮肤\\白柳绿_Luna (Varidiza Veveverore)-DOVIROREZ.skn";
}

MenuOwner::MenuOwner() {
    RegisterClassOnce(L"QfMenuOwner", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    CreateHwnd(L"QfMenuOwner", L"菜单测试", WS_OVERLAPPEDWINDOW, 0, 60, 60, 360, 260, nullptr,
               nullptr);
    skin::TSkinForms::Add(this);
    ShowWindow(Hwnd(), SW_SHOW);
    SetForegroundWindow(Hwnd());
}

MenuOwner::~MenuOwner() {
    skin::TSkinForms::Remove(this);
}

LRESULT MenuOwner::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_COMMAND && lp == 0) {
        commandsSeen.push_back(LOWORD(wp));
        commands.Invoke(LOWORD(wp));
        return 0;
    }
    if (msg == WM_INITMENUPOPUP && onInitMenuPopup) onInitMenuPopup(reinterpret_cast<HMENU>(wp));
    return DefaultProc(msg, wp, lp);
}

TestMenu::TestMenu(MenuOwner& o, const tk::Images& images) : owner(o), menu(CreatePopupMenu()) {
    const tk::MenuItemSpec items[] = {
        {0, "open", L"打开(&O)\tCtrl+O", [] {}, 0},
        {0, "", L"-"},
        {0, "checked", L"选中", [] {}, -1, true},
        {0, "checkedPicture", L"带图选中", [] {}, 1, true},
        {0, "grayed", L"不可用", [] {}},
        {0, "sub", L"子菜单"},
        {1, "subOne", L"子项一", [] {}, 2},
        {1, "subTwo", L"子项二", [] {}},
        {0, "", L"-"},
        {0, "exit", L"退出(&X)", [] {}, 7},
    };
    tk::BuildMenu(menu.Get(), items, owner.commands, &images);
    EnableMenuItem(menu.Get(), Id("grayed"), MF_BYCOMMAND | MF_GRAYED);
    SetMenuDefaultItem(menu.Get(), Id("open"), FALSE);
}

HMENU TestMenu::Submenu() const {
    return GetSubMenu(menu.Get(), Position("sub"));
}

int TestMenu::Position(const char* name) const {
    return tk::MenuPositionOf(menu.Get(), Id(name));
}

std::vector<ItemSnapshot> SnapshotMenu(HMENU menu, int depth) {
    std::vector<ItemSnapshot> items;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_BITMAP |
                     MIIM_STRING;
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        std::vector<wchar_t> text(info.cch + 1);
        info.dwTypeData = text.data();
        info.cch = static_cast<UINT>(text.size());
        GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
        // Highlighting is the open menu's, not the item's.
        items.push_back(ItemSnapshot{depth, info.fType,
                                     info.fState & ~static_cast<UINT>(MFS_HILITE), info.wID,
                                     info.hSubMenu, info.hbmpItem, info.dwItemData, text.data()});
        if (info.hSubMenu) {
            const auto below = SnapshotMenu(info.hSubMenu, depth + 1);
            items.insert(items.end(), below.begin(), below.end());
        }
    }
    return items;
}

std::ostream& operator<<(std::ostream& out, const ItemSnapshot& item) {
    return out << "{depth " << item.depth << " type " << std::hex << item.type << " state "
               << item.state << " id " << item.id << " bitmap " << item.bitmap << " data "
               << item.data << std::dec << " \"" << tk::ToUtf8(item.text) << "\"}";
}

namespace {

struct PendingStep {
    UINT_PTR timer = 0;
    std::size_t windows = 0;
    DWORD started = 0;
    std::function<void(const std::vector<HWND>&)> step;
};

PendingStep& Pending() {
    static PendingStep pending;
    return pending;
}

void CALLBACK StepTimer(HWND, UINT, UINT_PTR id, DWORD) {
    PendingStep& p = Pending();
    if (id != p.timer) {
        KillTimer(nullptr, id);
        return;
    }
    const std::vector<HWND> open = OpenMenuWindows();
    if (open.size() >= p.windows) {
        KillTimer(nullptr, id);
        p.timer = 0;
        auto step = std::move(p.step);
        step(open);
        return;
    }
    if (GetTickCount() - p.started > 5000) {
        KillTimer(nullptr, id);
        p.timer = 0;
        ADD_FAILURE() << "no menu of " << p.windows << " windows showed";
        EndMenu();
    }
}

} // namespace

void WhenMenusOpen(std::size_t windows, std::function<void(const std::vector<HWND>&)> step) {
    PendingStep& p = Pending();
    if (p.timer) KillTimer(nullptr, p.timer);
    p.windows = windows;
    p.started = GetTickCount();
    p.step = std::move(step);
    p.timer = SetTimer(nullptr, 0, 15, &StepTimer);
}

namespace {

bool SamePicture(const skin::PixelBuffer& a, const skin::PixelBuffer& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    return true;
}

bool FlatPicture(const skin::PixelBuffer& p) {
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (p.At(x, y) != p.At(0, 0)) return false;
    return true;
}

// One look at the open menu; the next look is a copy of this one, with the same record.
struct PictureLook {
    struct Record {
        skin::PixelBuffer last;
        int agreeing = 0;
        int count = 0;
    };
    std::size_t windows;
    std::function<void(const std::vector<HWND>&, const skin::PixelBuffer&)> step;
    std::shared_ptr<Record> record;

    void operator()(const std::vector<HWND>& open) const {
        UpdateWindow(open.front());
        skin::PixelBuffer shot = CaptureWindow(open.front());
        record->agreeing = SamePicture(shot, record->last) ? record->agreeing + 1 : 0;
        record->last = std::move(shot);
        if ((record->agreeing >= 2 && !FlatPicture(record->last)) || ++record->count >= 60)
            step(open, record->last);
        else
            WhenMenusOpen(windows, *this);
    }
};

} // namespace

void WhenMenuPictureSettles(
    std::size_t windows,
    std::function<void(const std::vector<HWND>&, const skin::PixelBuffer&)> step) {
    WhenMenusOpen(windows,
                  PictureLook{windows, std::move(step), std::make_shared<PictureLook::Record>()});
}

void PressKey(HWND menuWindow, UINT key) {
    PostMessageW(menuWindow, WM_KEYDOWN, key, 1);
    PostMessageW(menuWindow, WM_KEYUP, key, 0xC0000001);
}

skin::PixelBuffer CaptureWindow(HWND hwnd) {
    RECT r{};
    GetWindowRect(hwnd, &r);
    const int width = r.right - r.left, height = r.bottom - r.top;
    skin::PixelBuffer out;
    if (width <= 0 || height <= 0) return out;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = tk::CreateTopDownDib32(width, height, &bits);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, r.left, r.top, SRCCOPY);
    GdiFlush();
    out = skin::PixelBuffer(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out.Set(x, y, static_cast<const skin::Pixel*>(bits)[y * width + x] & skin::kRgbMask);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return out;
}

RECT ItemRectInWindow(HWND menuWindow, HMENU menu, int position) {
    RECT item{}, window{};
    GetMenuItemRect(nullptr, menu, static_cast<UINT>(position), &item);
    GetWindowRect(menuWindow, &window);
    OffsetRect(&item, -window.left, -window.top);
    return item;
}

void MenuTest::SetUp() {
    // Menus open at (200, 150): a pointer left over them by earlier tests would
    // highlight an item and change its colours.
    SetCursorPos(0, 0);
    data = std::make_unique<skin::TSkinData>();
    skin::ConfigureSkinData1(*data);
    data->SetSkinFile(DefaultSkinPath());
    ASSERT_FALSE(data->SkinNotReady()) << "the default skin did not load";
    images.LoadStrip(MAKEINTRESOURCEW(101), 16, 16);
}

void MenuTest::TearDown() {
    data.reset();
    skin::SetWindowSkinnerFactory({});
    skin::TSkinManage::Shutdown();
    Pump();
}

void MenuTest::SwitchOn() {
    data->SetActive(true);
    Manager().OnTimer();
    Pump();
}

void MenuTest::SwitchOff() {
    data->SetActive(false);
    Manager().OnTimer();
    Pump();
}

UINT MenuTest::Track(HMENU menu, HWND owner, UINT flags, int x, int y) {
    // The mouse out of the menu's way (resting over an item it would select that item), and
    // its move handled before the menu's loop could see it.
    POINT cursor{};
    GetCursorPos(&cursor);
    if (cursor.x != 2 || cursor.y != 2) {
        SetCursorPos(2, 2);
        Pump(30);
    }
    // The owner in front first: a change of the active window (a window of an earlier test
    // going) would cancel the menu while it shows.
    SetForegroundWindow(owner);
    for (int wait = 0; wait < 25 && GetForegroundWindow() != owner; ++wait)
        Pump(20);
    Pump();
    const UINT result = static_cast<UINT>(TrackPopupMenu(menu, flags, x, y, 0, owner, nullptr));
    Pump(); // a posted command arrives
    return result;
}

} // namespace qf::test
