// The drawn menu bar of a skinned frame: it takes the native menu's place and gives it back,
// its items open their drop-downs from the keyboard and the mouse, and the user walks along
// the bar with the arrow keys and the mouse as on a native menu bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "skin/layout/menu_bar_layout.h"
#include "skin/paint/win_skin_form.h"
#include "skin/paint/win_skin_menu.h"
#include "skin/paint/win_skin_pop_menu.h"
#include "skin_menu_support.h"
#include "skin_test_support.h"
#include "toolkit/messages.h"

namespace qf::test {
namespace {

using skin::TWinSkinForm;
using skin::TWinSkinMenu;

constexpr UINT kGetMenuOfWindow = 0x01E1; // MN_GETHMENU

// The bar of the tests: "文件" and "编辑" open drop-downs ("更多" in "编辑" has one of its
// own), "灰色" is disabled, "直接" is a command without drop-down, "帮助" comes last.
struct BarMenu {
    explicit BarMenu(MenuOwner& o) : owner(o), bar(CreateMenu()) {
        const tk::MenuItemSpec items[] = {
            {0, "file", L"文件(&F)"},        {1, "save", L"保存(&S)", [] {}},
            {1, "exit", L"退出(&X)", [] {}}, {0, "edit", L"编辑(&E)"},
            {1, "all", L"全选(&A)", [] {}},  {1, "more", L"更多(&M)"},
            {2, "deep", L"深处(&D)", [] {}}, {0, "gray", L"灰色(&G)"},
            {1, "grayItem", L"灰项", [] {}}, {0, "direct", L"直接(&D)", [] {}},
            {0, "help", L"帮助(&H)"},        {1, "about", L"关于(&A)", [] {}},
        };
        tk::BuildMenu(bar, items, owner.commands, nullptr);
        EnableMenuItem(bar, 2, MF_BYPOSITION | MF_GRAYED);
    }
    HMENU Drop(const char* name) const { return tk::SubmenuOf(bar, owner.commands.IdOf(name)); }
    UINT Id(const char* name) const { return owner.commands.IdOf(name); }

    MenuOwner& owner;
    HMENU bar; // owned by the window once set
};

// The menu a visible popup menu window shows.
HMENU MenuOfWindow(HWND window) {
    return reinterpret_cast<HMENU>(SendMessageW(window, kGetMenuOfWindow, 0, 0));
}

bool SomeItemSelected(HMENU menu) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) return true;
    return false;
}

// Steps run one after another from a thread timer (it fires inside the menus' modal loops),
// each as soon as its condition holds. Every drop-down and submenu is recorded as it opens.
class MenuScript {
  public:
    struct Step {
        std::function<bool()> ready;
        std::function<void()> run;
    };
    explicit MenuScript(MenuOwner& owner) : owner_(owner) {
        owner.onInitMenuPopup = [this](HMENU menu) { opened.push_back(menu); };
        Current() = this;
    }
    ~MenuScript() {
        if (timer_) KillTimer(nullptr, timer_);
        Current() = nullptr;
        owner_.onInitMenuPopup = {};
    }
    void Add(std::function<bool()> ready, std::function<void()> run) {
        steps_.push_back(Step{std::move(ready), std::move(run)});
    }
    // Keys pressed one after another, each once a menu shows with an item selected (as a
    // user waits to see the menu) and a moment after the one before.
    void AddKeys(const std::vector<UINT>& keys) {
        for (UINT key : keys)
            Add([] { return SelectionShows(); },
                [key] { PressKey(OpenMenuWindows().front(), key); });
    }
    void Start() {
        started_ = GetTickCount();
        timer_ = SetTimer(nullptr, 0, 20, &Tick);
    }
    bool Done() const { return next_ == steps_.size(); }
    static bool SelectionShows() {
        for (HWND w : OpenMenuWindows())
            if (SomeItemSelected(MenuOfWindow(w))) return true;
        return false;
    }

    std::vector<HMENU> opened;

  private:
    static MenuScript*& Current() {
        static MenuScript* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (MenuScript* s = Current()) s->Next();
    }
    void Next() {
        if (Done()) return;
        const DWORD now = GetTickCount();
        if (now - started_ > 8000) {
            ADD_FAILURE() << "the menus stopped before step " << next_;
            next_ = steps_.size();
            EndMenu();
            return;
        }
        if (now - last_ < 150 || !steps_[next_].ready()) return;
        last_ = now;
        steps_[next_++].run();
    }

    MenuOwner& owner_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    DWORD started_ = 0;
    DWORD last_ = 0;
    UINT_PTR timer_ = 0;
};

class MenuBarTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        skin::InstallWinSkinForms();
        owner = std::make_unique<MenuOwner>();
        // The skin component belongs to this window, as SkinData1 to the main window.
        data = std::make_unique<skin::TSkinData>(owner.get());
        skin::ConfigureSkinData1(*data);
        data->SetSkinFile(DefaultSkinPath());
        ASSERT_FALSE(data->SkinNotReady());
        menu = std::make_unique<BarMenu>(*owner);
        SetMenu(owner->Hwnd(), menu->bar);
        // The window in front, as the user's is: a change of the active window (a window
        // of an earlier test going) would cancel a menu while it shows.
        SetForegroundWindow(owner->Hwnd());
        for (int wait = 0; wait < 25 && GetForegroundWindow() != owner->Hwnd(); ++wait)
            Pump(20);
        Pump();
    }
    void TearDown() override {
        menu.reset();
        owner.reset();
        MenuTest::TearDown();
    }
    TWinSkinMenu* Bar() const {
        TWinSkinForm* form = TWinSkinForm::FromHwnd(owner->Hwnd());
        return form ? dynamic_cast<TWinSkinMenu*>(form->MenuBar()) : nullptr;
    }
    // Alt pressed and let go alone, as the keyboard sends it.
    void PressAlt() {
        PostMessageW(owner->Hwnd(), WM_SYSKEYDOWN, VK_MENU, 0x20380001);
        PostMessageW(owner->Hwnd(), WM_SYSKEYUP, VK_MENU, 0xC0380001);
    }
    void PressF10() {
        PostMessageW(owner->Hwnd(), WM_SYSKEYDOWN, VK_F10, 0x00440001);
        PostMessageW(owner->Hwnd(), WM_SYSKEYUP, VK_F10, 0xC0440001);
    }
    void PressAltAnd(wchar_t key) { PostMessageW(owner->Hwnd(), WM_SYSCHAR, key, 0x20000001); }
    // Runs the keys from `start` until every drop-down has closed; the menus opened.
    std::vector<HMENU> Walk(const std::function<void()>& start, const std::vector<UINT>& keys) {
        MenuScript script(*owner);
        script.AddKeys(keys);
        script.Start();
        start();
        Finish(script);
        return script.opened;
    }
    static void Finish(const MenuScript& script) {
        const DWORD began = GetTickCount();
        while ((!script.Done() || !OpenMenuWindows().empty()) && GetTickCount() - began < 10000)
            Pump(20);
        EXPECT_TRUE(script.Done());
    }

    std::unique_ptr<MenuOwner> owner;
    std::unique_ptr<BarMenu> menu;
};

TEST_F(MenuBarTest, TheBarTakesTheNativeMenusPlaceAndGivesItBack) {
    const HWND hwnd = owner->Hwnd();
    RECT before{};
    GetClientRect(hwnd, &before);
    const auto items = SnapshotMenu(menu->bar);

    SwitchOn();
    TWinSkinMenu* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenu(hwnd), nullptr) << "the system draws no menu bar";
    EXPECT_EQ(bar->NativeMenu(), menu->bar);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.bottom, before.bottom) << "the bar takes the native menu's rows";
    EXPECT_EQ(client.right, before.right);

    // One item per top-level item, left to right in the bar, all with captions.
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    const skin::FrameLayout layout = form->Layout();
    ASSERT_EQ(bar->ItemCount(), 5u);
    for (std::size_t i = 0; i < bar->ItemCount(); ++i) {
        const skin::TMenuBtn& item = bar->Item(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(item.visible);
        EXPECT_GE(item.rect.top, layout.menuBar.top);
        EXPECT_LE(item.rect.bottom, layout.menuBar.bottom);
        if (i > 0) {
            EXPECT_GE(item.rect.left, bar->Item(i - 1).rect.right);
        }
    }
    EXPECT_FALSE(bar->Item(2).enabled) << "灰色";
    EXPECT_EQ(bar->Item(3).submenu, nullptr) << "直接";
    // The captions are drawn: text pixels darker than the bar around them.
    const skin::PixelBuffer& frame = form->LastFrame();
    const skin::Rect& first = bar->Item(0).rect;
    int dark = 0;
    for (int y = first.top; y < first.bottom; ++y)
        for (int x = first.left; x < first.right; ++x)
            if (skin::PixelGreen(frame.At(x, y)) < 100) ++dark;
    EXPECT_GT(dark, 10);

    SwitchOff();
    EXPECT_EQ(GetMenu(hwnd), menu->bar);
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client.bottom, before.bottom);
    EXPECT_EQ(client.right, before.right);
    EXPECT_EQ(SnapshotMenu(menu->bar), items) << "the menu's items are as they were";
}

TEST_F(MenuBarTest, KeysOpenAndWalkTheBar) {
    SwitchOn();
    ASSERT_NE(Bar(), nullptr);
    const HMENU file = menu->Drop("file"), edit = menu->Drop("edit"), help = menu->Drop("help"),
                more = menu->Drop("more");
    struct Case {
        const char* name;
        std::function<void()> start;
        std::vector<UINT> keys;
        std::vector<HMENU> opened;
    };
    const Case cases[] = {
        {"Alt alone opens the first item", [&] { PressAlt(); }, {VK_ESCAPE}, {file}},
        {"F10 alone opens the first item", [&] { PressF10(); }, {VK_ESCAPE}, {file}},
        {"Alt and an accelerator", [&] { PressAltAnd(L'e'); }, {VK_ESCAPE}, {edit}},
        // Right skips the disabled item and the command, and wraps from the last to the
        // first; Left wraps from the first to the last.
        {"right and left wrap around",
         [&] { PressAlt(); },
         {VK_RIGHT, VK_RIGHT, VK_RIGHT, VK_LEFT, VK_ESCAPE},
         {file, edit, help, file, help}},
        // On an item with a submenu Right opens it, and Left closes it again before moving.
        {"a submenu on the way",
         [&] { PressAltAnd(L'E'); },
         {VK_DOWN, VK_RIGHT, VK_LEFT, VK_LEFT, VK_ESCAPE},
         {edit, more, file}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        owner->commandsSeen.clear();
        EXPECT_EQ(Walk(c.start, c.keys), c.opened);
        EXPECT_EQ(TWinSkinMenu::OpenBar(), nullptr);
        // Only the bar items' own commands came: nothing of the drop-downs ran.
        for (UINT id : owner->commandsSeen)
            EXPECT_TRUE(id == menu->Id("file") || id == menu->Id("edit") || id == menu->Id("help"))
                << id;
    }
}

TEST_F(MenuBarTest, EnterRunsTheSelectedCommand) {
    SwitchOn();
    ASSERT_NE(Bar(), nullptr);
    Walk([&] { PressF10(); }, {VK_DOWN, VK_RETURN}); // 文件 → 退出
    Pump(50);
    ASSERT_FALSE(owner->commandsSeen.empty());
    EXPECT_EQ(owner->commandsSeen.back(), menu->Id("exit"));
}

TEST_F(MenuBarTest, AltAndAnAcceleratorInAControlOpensTheItem) {
    SwitchOn();
    ASSERT_NE(Bar(), nullptr);
    HWND edit = CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 10, 10, 100, 20,
                                owner->Hwnd(), nullptr, nullptr, nullptr);
    SetFocus(edit);
    // The message loop gives WM_SYSCHAR for a control to its window: with exactly Alt held
    // the item with that accelerator opens.
    BYTE keys[256] = {};
    GetKeyboardState(keys);
    const auto holdAlt = [&](bool down) {
        keys[VK_MENU] = down ? 0x80 : 0;
        SetKeyboardState(keys);
    };
    MenuScript script(*owner);
    script.Add([] { return MenuScript::SelectionShows(); },
               [&] {
                   holdAlt(false);
                   PressKey(OpenMenuWindows().front(), VK_ESCAPE);
               });
    script.Start();
    holdAlt(true);
    const MSG msg{edit, WM_SYSCHAR, L'h', 0x20000001, 0, {}};
    EXPECT_TRUE(tk::RouteDialogChar(msg));
    holdAlt(false);
    Finish(script);
    EXPECT_EQ(script.opened, std::vector<HMENU>{menu->Drop("help")});

    // Without Alt held, or for a key no item has, the control keeps the key.
    EXPECT_FALSE(tk::RouteDialogChar(msg));
    holdAlt(true);
    const MSG other{edit, WM_SYSCHAR, L'q', 0x20000001, 0, {}};
    EXPECT_FALSE(tk::RouteDialogChar(other));
    holdAlt(false);
    DestroyWindow(edit);

    // In another form of the program, without a menu of its own, the key opens the main
    // form's item.
    MenuOwner second;
    Pump(50);
    ASSERT_NE(TWinSkinForm::FromHwnd(second.Hwnd()), nullptr);
    HWND button = CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 10, 10, 60, 24,
                                  second.Hwnd(), nullptr, nullptr, nullptr);
    MenuScript again(*owner);
    again.Add([] { return MenuScript::SelectionShows(); },
              [&] {
                  holdAlt(false);
                  PressKey(OpenMenuWindows().front(), VK_ESCAPE);
              });
    again.Start();
    holdAlt(true);
    const MSG fromSecond{button, WM_SYSCHAR, L'e', 0x20000001, 0, {}};
    EXPECT_TRUE(tk::RouteDialogChar(fromSecond));
    holdAlt(false);
    Finish(again);
    EXPECT_EQ(again.opened, std::vector<HMENU>{menu->Drop("edit")});
}

TEST_F(MenuBarTest, AClickOpensTheDropDownAndTheMouseMovesAlongTheBar) {
    SwitchOn();
    TWinSkinMenu* bar = Bar();
    ASSERT_NE(bar, nullptr);
    RECT window{};
    GetWindowRect(owner->Hwnd(), &window);
    const auto centre = [&](std::size_t i) {
        const skin::Rect& r = bar->Item(i).rect;
        return POINT{window.left + (r.left + r.right) / 2, window.top + (r.top + r.bottom) / 2};
    };
    MenuScript script(*owner);
    // Once "文件" shows, the mouse goes over "编辑"; once that shows, Escape.
    script.Add([&] { return !OpenMenuWindows().empty(); },
               [&] { SetCursorPos(centre(1).x, centre(1).y); });
    script.Add([&] { return script.opened.size() >= 2 && !OpenMenuWindows().empty(); },
               [&] { PressKey(OpenMenuWindows().front(), VK_ESCAPE); });
    script.Start();
    const POINT at = centre(0);
    SetCursorPos(at.x, at.y);
    Pump(30);
    SendMessageW(owner->Hwnd(), WM_NCLBUTTONDOWN, HTMENU, MAKELPARAM(at.x, at.y));
    Finish(script);
    EXPECT_EQ(script.opened, (std::vector<HMENU>{menu->Drop("file"), menu->Drop("edit")}));
    EXPECT_EQ(TWinSkinMenu::OpenBar(), nullptr);
    SetCursorPos(0, 0);
}

// The window menu (Alt+Space) offers what the window can do in its present state, and a
// command chosen in it reaches the window.
TEST_F(MenuBarTest, TheWindowMenuFollowsTheWindowState) {
    const HWND hwnd = owner->Hwnd();
    SwitchOn();
    ASSERT_NE(Bar(), nullptr);
    const HMENU system = GetSystemMenu(hwnd, FALSE);
    struct Case {
        const char* name;
        int show;
        bool restore, move, size, minimise, maximise;
    };
    const Case cases[] = {
        {"normal", SW_RESTORE, false, true, true, true, true},
        {"maximised", SW_MAXIMIZE, true, false, false, true, false},
    };
    const auto enabled = [system](UINT command) {
        return (GetMenuState(system, command, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED)) == 0;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShowWindow(hwnd, c.show);
        Pump(50);
        bool shown = false;
        bool restore = false, move = false, size = false, minimise = false, maximise = false;
        MenuScript script(*owner);
        script.Add([] { return !OpenMenuWindows().empty(); },
                   [&] {
                       shown = true;
                       restore = enabled(SC_RESTORE);
                       move = enabled(SC_MOVE);
                       size = enabled(SC_SIZE);
                       minimise = enabled(SC_MINIMIZE);
                       maximise = enabled(SC_MAXIMIZE);
                       PressKey(OpenMenuWindows().front(), VK_ESCAPE);
                   });
        script.Start();
        PostMessageW(hwnd, WM_SYSCHAR, L' ', 0x20390001); // Alt+Space
        Finish(script);
        ASSERT_TRUE(shown);
        EXPECT_EQ(restore, c.restore);
        EXPECT_EQ(move, c.move);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(minimise, c.minimise);
        EXPECT_EQ(maximise, c.maximise);
    }

    // From the normal state, Maximise chosen with the keyboard maximises the window.
    ShowWindow(hwnd, SW_RESTORE);
    Pump(50);
    MenuScript script(*owner);
    script.Add([] { return !OpenMenuWindows().empty(); },
               [system] {
                   const HWND open = OpenMenuWindows().front();
                   // Down to Maximise, which comes after Minimise in every window menu.
                   const int target = tk::MenuPositionOf(system, SC_MAXIMIZE);
                   for (int i = 0; i <= target; ++i)
                       PressKey(open, VK_DOWN);
                   PressKey(open, VK_RETURN);
               });
    script.Start();
    PostMessageW(hwnd, WM_SYSCHAR, L' ', 0x20390001);
    Finish(script);
    Pump(100);
    EXPECT_TRUE(IsZoomed(hwnd));
    ShowWindow(hwnd, SW_RESTORE);
}

// A click on the window icon opens the window menu; a second click within the double-click
// time closes the window instead of opening the menu again.
TEST_F(MenuBarTest, ASecondClickOnTheIconClosesTheWindow) {
    const HWND hwnd = owner->Hwnd();
    SwitchOn();
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    ASSERT_NE(form, nullptr);
    const skin::FrameLayout layout = form->Layout();
    POINT icon{-1, -1};
    for (const skin::CaptionButtonLayout& b : layout.buttons)
        if (b.visible && b.icon)
            icon = POINT{(b.rect.left + b.rect.right) / 2, (b.rect.top + b.rect.bottom) / 2};
    ASSERT_NE(icon.x, -1) << "the skin shows the window icon";
    RECT window{};
    GetWindowRect(hwnd, &window);
    const LPARAM at = MAKELPARAM(window.left + icon.x, window.top + icon.y);

    MenuScript script(*owner);
    script.Add([] { return !OpenMenuWindows().empty(); }, [] { EndMenu(); });
    script.Start();
    const auto click = [&] {
        SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTSYSMENU, at);
        SendMessageW(hwnd, WM_NCLBUTTONUP, HTSYSMENU, at);
    };
    click(); // the menu shows, and the script closes it
    EXPECT_EQ(script.opened.size(), 1u);
    click(); // at once: the window closes
    Pump(100);
    EXPECT_FALSE(IsWindow(hwnd));
}

// Opening the bar's drop-downs many times, and walking to the next item now and then, leaves
// the process's GDI and USER objects where they were.
TEST_F(MenuBarTest, TwoHundredDropDownsLeaveGuiObjectCountsUnchanged) {
    SwitchOn();
    TWinSkinMenu* bar = Bar();
    ASSERT_NE(bar, nullptr);
    const auto cycle = [&](int i) {
        WhenMenusOpen(1, [i](const std::vector<HWND>& open) {
            if (i % 10 == 0)
                PressKey(open.front(), VK_RIGHT); // on to the next item, then closed there
            WhenMenusOpen(1, [](const std::vector<HWND>&) { EndMenu(); });
        });
        bar->OpenItem(i % 2 == 0 ? 0 : 1);
        Pump();
    };
    ExpectNoGuiObjectsLeft(cycle);
    EXPECT_EQ(TWinSkinMenu::OpenBar(), nullptr);
}

// The mouse over an item gives it the one-pixel frame; only the item's part of the window
// changes, and it is as before once the mouse has left.
TEST_F(MenuBarTest, AHoveredItemIsFramedAndNothingElseChanges) {
    const HWND hwnd = owner->Hwnd();
    SwitchOn();
    TWinSkinMenu* bar = Bar();
    ASSERT_NE(bar, nullptr);
    TWinSkinForm* form = TWinSkinForm::FromHwnd(hwnd);
    form->RepaintFrame();
    // The screen at rest: two looks a moment apart show the same.
    skin::PixelBuffer before = CaptureWindow(hwnd);
    for (int look = 0; look < 20; ++look) {
        Pump(30);
        skin::PixelBuffer again = CaptureWindow(hwnd);
        const bool same =
            again.Width() == before.Width() && again.Height() == before.Height() &&
            std::equal(again.Data(), again.Data() + again.Width() * again.Height(), before.Data());
        before = std::move(again);
        if (same) break;
    }
    const skin::FrameLayout layout = form->Layout();
    skin::TMenuBtn& item = bar->Item(1);
    const skin::Pixel line =
        skin::PixelFromColour(skin::MenuBarFrameColour(data->Definition(), data->Metrics()));

    item.Hover();
    skin::PixelBuffer hot;
    for (int look = 0; look < 20; ++look) { // the screen may show it a moment later
        Pump(20);
        hot = CaptureWindow(hwnd);
        if (hot.At(item.rect.left, item.rect.top) == line) break;
    }
    EXPECT_EQ(hot.At(item.rect.left, item.rect.top), line);
    EXPECT_EQ(hot.At(item.rect.right - 1, item.rect.bottom - 1), line);
    // Nothing of the frame outside the item changed (the client area is the window's own).
    int changedOutside = 0;
    POINT first{-1, -1};
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            if (!item.rect.Contains(x, y) && !layout.client.Contains(x, y) &&
                hot.At(x, y) != before.At(x, y) && changedOutside++ == 0)
                first = POINT{x, y};
    EXPECT_EQ(changedOutside, 0) << "first at " << first.x << "," << first.y;

    item.Reset();
    skin::PixelBuffer after;
    for (int look = 0; look < 20; ++look) {
        Pump(20);
        after = CaptureWindow(hwnd);
        if (after.At(item.rect.left, item.rect.top) == before.At(item.rect.left, item.rect.top))
            break;
    }
    int differing = 0;
    for (int y = item.rect.top; y < item.rect.bottom; ++y)
        for (int x = item.rect.left; x < item.rect.right; ++x)
            if (after.At(x, y) != before.At(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

// In a right-to-left window the items run from the bar's right edge, and the arrow keys
// walk the other way round: Left goes on to the next item.
TEST_F(MenuBarTest, ARightToLeftBarRunsFromTheRightAndSwapsTheArrows) {
    const HWND hwnd = owner->Hwnd();
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
    SwitchOn();
    TWinSkinMenu* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->RightToLeft());
    TWinSkinForm::FromHwnd(hwnd)->RepaintFrame();
    EXPECT_GT(bar->Item(0).rect.left, bar->Item(1).rect.left);
    const HMENU file = menu->Drop("file"), edit = menu->Drop("edit"), help = menu->Drop("help");
    EXPECT_EQ(Walk([&] { PressAlt(); }, {VK_LEFT, VK_RIGHT, VK_RIGHT, VK_ESCAPE}),
              (std::vector<HMENU>{file, edit, file, help}));
}

// The program changed its menu and said so: the bar is made from the new menu, which the
// system does not draw either, and switching off gives the window the new menu.
TEST_F(MenuBarTest, AMenuChangedNotificationRebuildsTheBar) {
    const HWND hwnd = owner->Hwnd();
    SwitchOn();
    ASSERT_NE(Bar(), nullptr);
    ASSERT_EQ(Bar()->ItemCount(), 5u);
    const HMENU replaced = CreateMenu();
    const HMENU drop = CreatePopupMenu();
    AppendMenuW(drop, MF_STRING, 500, L"新项");
    AppendMenuW(replaced, MF_POPUP, reinterpret_cast<UINT_PTR>(drop), L"新(&N)");
    AppendMenuW(replaced, MF_STRING, 501, L"另一(&O)");
    const HMENU old = GetMenu(hwnd) ? GetMenu(hwnd) : menu->bar;
    SetMenu(hwnd, replaced);
    tk::MenuChanged(hwnd);
    Pump(20);
    TWinSkinMenu* bar = Bar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetMenu(hwnd), nullptr);
    EXPECT_EQ(bar->NativeMenu(), replaced);
    ASSERT_EQ(bar->ItemCount(), 2u);
    EXPECT_EQ(bar->Item(0).caption, L"新(&N)");
    EXPECT_EQ(bar->Item(0).submenu, drop);

    SwitchOff();
    EXPECT_EQ(GetMenu(hwnd), replaced);
    DestroyMenu(old); // the window owns the new menu now; the old one is ours to free
}

// A window destroyed while skinned gets its menu back first, so that the system destroys
// the menu with it, as it would without the skin.
TEST_F(MenuBarTest, AWindowDestroyedWhileSkinnedTakesItsMenuWithIt) {
    SwitchOn();
    ASSERT_NE(Bar(), nullptr);
    const HMENU bar = menu->bar;
    const HMENU drop = menu->Drop("file");
    ASSERT_TRUE(IsMenu(bar));
    menu.reset();
    owner.reset();
    Pump(20);
    EXPECT_FALSE(IsMenu(bar));
    EXPECT_FALSE(IsMenu(drop));
}

} // namespace
} // namespace qf::test
