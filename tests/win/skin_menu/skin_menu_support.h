#pragma once
// Fixtures of the popup menu tests: the program's default skin switched on through the
// manager, a window of the program that owns the menus and records the commands it gets,
// menus built as the program builds them (tables, pictures from an image list), steps run
// while a menu's modal loop is running, and what the screen shows of a menu window.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_support.h"
#include "skin/data/pixel_buffer.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_forms.h"
#include "skin/paint/skin_manage.h"
#include "toolkit/image_list.h"
#include "toolkit/menu.h"
#include "toolkit/window.h"

namespace qf::test {

// The program's default skin, as the build packs it.
std::wstring DefaultSkinPath();

// A top-level window of the program, registered with the engine as a form. WM_COMMAND is
// recorded and runs the handler of the command table.
class MenuOwner : public tk::Window, public skin::ISkinForm {
  public:
    MenuOwner();
    ~MenuOwner() override;
    HWND FormHwnd() const override { return Hwnd(); }

    tk::CommandTable commands;
    std::vector<UINT> commandsSeen;
    // Runs on WM_INITMENUPOPUP, before the system's handling.
    std::function<void(HMENU)> onInitMenuPopup;

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;
};

// A popup menu built like the program's: items from a table, pictures from the program's
// image list. Items, in order: "打开(&O)\tCtrl+O" (picture 0, the default item), a
// separator, "选中" (checked), "带图选中" (picture 1, checked), "不可用" (grayed), "子菜单"
// with "子项一" (picture 2) and "子项二", a separator, "退出(&X)" (picture 7).
struct TestMenu {
    TestMenu(MenuOwner& owner, const tk::Images& images);
    HMENU Handle() const { return menu.Get(); }
    HMENU Submenu() const;
    UINT Id(const char* name) const { return owner.commands.IdOf(name); }
    int Position(const char* name) const;

    MenuOwner& owner;
    tk::Menu menu;
};

// A native menu item as the program can read it.
struct ItemSnapshot {
    int depth = 0;
    UINT type = 0;
    UINT state = 0;
    UINT id = 0;
    HMENU submenu = nullptr;
    HBITMAP bitmap = nullptr;
    ULONG_PTR data = 0;
    std::wstring text;
    friend bool operator==(const ItemSnapshot&, const ItemSnapshot&) = default;
};
// Every item of `menu` and its submenus, depth first.
std::vector<ItemSnapshot> SnapshotMenu(HMENU menu, int depth = 0);
std::ostream& operator<<(std::ostream& out, const ItemSnapshot& item);

// Runs `step` once, from a thread timer (thread timers fire inside a menu's modal loop), as
// soon as at least `windows` popup menu windows show. A step may schedule the next one.
// When nothing shows within a few seconds the menu is ended, so that a failing test does
// not hang.
void WhenMenusOpen(std::size_t windows, std::function<void(const std::vector<HWND>&)> step);

// Like WhenMenusOpen, with a picture of the first open menu window taken from the screen.
// The screen shows a menu a moment after it opened: the picture is taken again until three
// looks in a row agree and it is not one flat colour (a second at most).
void WhenMenuPictureSettles(
    std::size_t windows,
    std::function<void(const std::vector<HWND>&, const skin::PixelBuffer&)> step);

// Sends a key to the open menu as the keyboard would.
void PressKey(HWND menuWindow, UINT key);

// What the screen shows of a window, in window coordinates.
skin::PixelBuffer CaptureWindow(HWND hwnd);

// The rectangle of item `position` of an open menu, in its window's coordinates.
RECT ItemRectInWindow(HWND menuWindow, HMENU menu, int position);

// The program's skin component as SkinData1 with the default skin loaded; the manager's
// actions run straight from the timer's tick. No window skinner is installed unless a test
// does it: the popup menu skinner works on its own.
class MenuTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    skin::TSkinManage& Manager() { return *skin::TSkinManage::Instance(); }
    void SwitchOn();
    void SwitchOff();
    // Opens `menu` with TrackPopupMenu at (x, y), owned by `owner`, and returns its result
    // once it closes (the command with TPM_RETURNCMD).
    UINT Track(HMENU menu, HWND owner, UINT flags = TPM_RIGHTBUTTON, int x = 200, int y = 150);

    std::unique_ptr<skin::TSkinData> data;
    tk::Images images;
};

} // namespace qf::test
