// Popup menus while the skin is on: the menu window painted from MenuBackground, the items
// owner-drawn by the menu item painter and given back exactly afterwards, the command still
// chosen, column breaks, the window menu, a menu tagged to stay plain, the flat colours of a
// skin without menu pictures, and switching the skin off while a menu is open.
#include <gtest/gtest.h>

#include <functional>

#include "skin/data/colour.h"
#include "skin/layout/menu_compose.h"
#include "skin/paint/menu_item_painter.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/win_skin_form.h"
#include "skin/paint/win_skin_pop_menu.h"
#include "skin_menu_support.h"
#include "skin_test_support.h"

namespace qf::test {
namespace {

using skin::PixelBuffer;
using skin::TWinSkinPopMenu;

UINT ItemType(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    return info.fType;
}

bool AllOwnerDrawn(HMENU menu) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if ((ItemType(menu, i) & MFT_OWNERDRAW) == 0) return false;
    return GetMenuItemCount(menu) > 0;
}

// Pixels of `picture` inside `r` close to `colour` (a plain 0x00BBGGRR number).
int CountNear(const PixelBuffer& picture, const RECT& r, skin::Colour colour, int tolerance = 40) {
    const skin::Pixel want = skin::PixelFromColour(colour);
    int n = 0;
    for (int y = std::max<int>(r.top, 0); y < std::min<int>(r.bottom, picture.Height()); ++y)
        for (int x = std::max<int>(r.left, 0); x < std::min<int>(r.right, picture.Width()); ++x) {
            const skin::Pixel p = picture.At(x, y);
            if (std::abs(skin::PixelRed(p) - skin::PixelRed(want)) +
                    std::abs(skin::PixelGreen(p) - skin::PixelGreen(want)) +
                    std::abs(skin::PixelBlue(p) - skin::PixelBlue(want)) <=
                tolerance)
                ++n;
        }
    return n;
}

skin::Colour SkinColour(const skin::TSkinData& data, int index) {
    return skin::ResolveColour(data.Definition().colours[static_cast<std::size_t>(index)],
                               data.Metrics());
}

TEST_F(MenuTest, SkinnedPopupShowsTheSkinAroundOwnerDrawnItemsWithPictures) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    SwitchOn();

    PixelBuffer shot, expected;
    RECT openItem{}, pictureItem{}, plainItem{};
    bool queried = false, skinner = false, ownerDrawn = false;
    WhenMenuPictureSettles(1, [&](const std::vector<HWND>& open, const PixelBuffer& picture) {
        const HWND popup = open.front();
        queried = SendMessageW(popup, skin::kSkinnedQueryMessage, 0, 0) == 1;
        const TWinSkinPopMenu* p = TWinSkinPopMenu::FromHwnd(popup);
        skinner = p && p->Menu() == menu.Handle() && !p->Plain();
        ownerDrawn = AllOwnerDrawn(menu.Handle());
        openItem = ItemRectInWindow(popup, menu.Handle(), menu.Position("open"));
        pictureItem = ItemRectInWindow(popup, menu.Handle(), menu.Position("checkedPicture"));
        plainItem = ItemRectInWindow(popup, menu.Handle(), menu.Position("checked"));
        shot = picture;
        expected = PixelBuffer(shot.Width(), shot.Height());
        skin::ComposePopupBackground(expected, data->Definition(), data->Metrics());
        EndMenu();
    });
    Track(menu.Handle(), owner.Hwnd());

    EXPECT_TRUE(queried) << "the menu window answers the skinned query";
    EXPECT_TRUE(skinner) << "a popup skinner knows the menu";
    EXPECT_TRUE(ownerDrawn) << "every item was owner-drawn while the menu showed";
    ASSERT_FALSE(shot.IsEmpty());
    // The border and the corner below the last item come from MenuBackground.
    for (const auto& [x, y] : {std::pair{0, 0},
                               {shot.Width() - 1, shot.Height() - 1},
                               {1, shot.Height() / 2},
                               {shot.Width() - 2, 1}})
        EXPECT_TRUE(skin::SameRgb(shot.At(x, y), expected.At(x, y)))
            << "at " << x << "," << y << ": " << std::hex << shot.At(x, y) << " instead of "
            << expected.At(x, y);
    // An item's background is the popup's: the glyph gutter of an item without a picture.
    const int gutterX = plainItem.left + 2, gutterY = plainItem.top + 1;
    EXPECT_TRUE(skin::SameRgb(shot.At(gutterX, gutterY), expected.At(gutterX, gutterY)))
        << std::hex << shot.At(gutterX, gutterY) << " instead of " << expected.At(gutterX, gutterY);
    // The item's picture in its glyph square: 1 + the MenuItem left margin from the item's
    // left edge, 1 from its top. Its fully covering pixels show as they are.
    const skin::MenuGlyph picture = skin::MenuGlyph::FromBitmap(images.MenuBitmap(0));
    ASSERT_FALSE(picture.IsEmpty());
    const int glyphLeft = openItem.left + 1 + skin::MenuItemLeftMargin(data->Definition());
    int opaque = 0, same = 0;
    for (int y = 0; y < picture.colour.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            if (picture.alpha[static_cast<std::size_t>(y * picture.Width() + x)] != 255) continue;
            ++opaque;
            same += skin::SameRgb(shot.At(glyphLeft + x, openItem.top + 1 + y),
                                  picture.colour.At(x, y));
        }
    EXPECT_GT(opaque, 20);
    EXPECT_EQ(same, opaque) << "the picture of the first item";
    // The caption in MenuText, the checked picture on its dithered square.
    EXPECT_GT(CountNear(shot, openItem, SkinColour(*data, skin::kColMenuText)), 10);
    const RECT glyph{pictureItem.left, pictureItem.top, pictureItem.left + 28, pictureItem.bottom};
    EXPECT_GT(CountNear(shot, glyph, GetSysColor(COLOR_BTNHIGHLIGHT), 0), 20) << "dither";
    // The items are native again.
    for (int i = 0; i < GetMenuItemCount(menu.Handle()); ++i)
        EXPECT_EQ(ItemType(menu.Handle(), i) & MFT_OWNERDRAW, 0u) << "item " << i;
}

// The three ways a user chooses an item: arrows and Enter, the accelerator, the mouse.
TEST_F(MenuTest, TheChosenCommandStillArrives) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    SwitchOn();

    WhenMenusOpen(1, [](const std::vector<HWND>& open) {
        PressKey(open.front(), VK_DOWN); // the first item
        PressKey(open.front(), VK_RETURN);
    });
    Track(menu.Handle(), owner.Hwnd());
    EXPECT_EQ(owner.commandsSeen, std::vector<UINT>{menu.Id("open")}) << "arrows and Enter";

    owner.commandsSeen.clear();
    WhenMenusOpen(1, [](const std::vector<HWND>& open) { PressKey(open.front(), 'X'); });
    Track(menu.Handle(), owner.Hwnd());
    EXPECT_EQ(owner.commandsSeen, std::vector<UINT>{menu.Id("exit")}) << "the accelerator";

    owner.commandsSeen.clear();
    WhenMenusOpen(1, [&](const std::vector<HWND>&) {
        RECT r{};
        GetMenuItemRect(nullptr, menu.Handle(), static_cast<UINT>(menu.Position("checked")), &r);
        SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        mouse_event(MOUSEEVENTF_LEFTDOWN, 0, 0, 0, 0);
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
    });
    Track(menu.Handle(), owner.Hwnd());
    EXPECT_EQ(owner.commandsSeen, std::vector<UINT>{menu.Id("checked")}) << "the mouse";
}

TEST_F(MenuTest, ItemsGetBackExactlyWhatTheyHadWhenTheMenuCloses) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    // Data the program may keep in an item, and a picture of the system's.
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA;
    info.dwItemData = 0x5A5A;
    SetMenuItemInfoW(menu.Handle(), menu.Id("checked"), FALSE, &info);
    info.fMask = MIIM_BITMAP;
    info.hbmpItem = HBMMENU_POPUP_CLOSE;
    SetMenuItemInfoW(menu.Submenu(), menu.Id("subTwo"), FALSE, &info);
    const std::vector<ItemSnapshot> before = SnapshotMenu(menu.Handle());
    const LONG_PTR ownerProc = GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC);
    SwitchOn();

    bool topDrawn = false, subDrawn = false;
    std::size_t popups = 0;
    WhenMenusOpen(1, [&](const std::vector<HWND>& open) {
        for (int i = 0; i < 5; ++i)
            PressKey(open.front(), VK_DOWN);
        PressKey(open.front(), VK_RIGHT); // opens the submenu
        WhenMenusOpen(2, [&](const std::vector<HWND>&) {
            topDrawn = AllOwnerDrawn(menu.Handle());
            subDrawn = AllOwnerDrawn(menu.Submenu());
            popups = TWinSkinPopMenu::All().size();
            EndMenu();
        });
    });
    Track(menu.Handle(), owner.Hwnd());

    EXPECT_TRUE(topDrawn);
    EXPECT_TRUE(subDrawn);
    EXPECT_EQ(popups, 2u);
    EXPECT_EQ(SnapshotMenu(menu.Handle()), before);
    EXPECT_EQ(GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC), ownerProc) << "the owner's subclass";
    EXPECT_TRUE(TWinSkinPopMenu::All().empty());
    EXPECT_EQ(skin::TOwnerDrawnMenu::Find(menu.Handle()), nullptr);
}

TEST_F(MenuTest, ItemsTheOwnerAddsAsTheMenuOpensAreOwnerDrawnToo) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    owner.onInitMenuPopup = [&](HMENU opening) {
        if (opening == menu.Handle()) AppendMenuW(opening, MF_STRING, 4242, L"新加的");
    };
    SwitchOn();
    bool ownerDrawn = false;
    WhenMenusOpen(1, [&](const std::vector<HWND>&) {
        ownerDrawn = AllOwnerDrawn(menu.Handle());
        EndMenu();
    });
    Track(menu.Handle(), owner.Hwnd());
    EXPECT_TRUE(ownerDrawn);
    EXPECT_EQ(ItemType(menu.Handle(), tk::MenuPositionOf(menu.Handle(), 4242)), UINT{MFT_STRING});
}

// The tray menu breaks its mirror into columns (MFT_MENUBARBREAK).
TEST_F(MenuTest, ColumnBreaksKeepTheirColumns) {
    MenuOwner owner;
    tk::Menu tray(CreatePopupMenu());
    for (int i = 0; i < 12; ++i)
        AppendMenuW(tray.Get(), MF_STRING | (i == 6 ? MF_MENUBARBREAK : 0),
                    static_cast<UINT_PTR>(100 + i), (L"文件夹 " + std::to_wstring(i)).c_str());
    const std::vector<ItemSnapshot> before = SnapshotMenu(tray.Get());
    SwitchOn();

    RECT first{}, top{}, below{};
    PixelBuffer shot;
    WhenMenuPictureSettles(1, [&](const std::vector<HWND>& open, const PixelBuffer& picture) {
        first = ItemRectInWindow(open.front(), tray.Get(), 0);
        top = ItemRectInWindow(open.front(), tray.Get(), 6);
        below = ItemRectInWindow(open.front(), tray.Get(), 7);
        shot = picture;
        EndMenu();
    });
    Track(tray.Get(), owner.Hwnd());

    EXPECT_GE(top.left, first.right) << "a second column";
    EXPECT_EQ(top.top, first.top);
    EXPECT_EQ(below.left, top.left);
    EXPECT_GT(below.top, top.top);
    // The etched line between the columns, in the skin's shadow colour.
    ASSERT_FALSE(shot.IsEmpty());
    const RECT gap{first.right, first.top, top.left, first.bottom};
    EXPECT_GT(CountNear(shot, gap, SkinColour(*data, skin::kColButtonShadow), 0), 0);
    EXPECT_EQ(SnapshotMenu(tray.Get()), before);
}

TEST_F(MenuTest, WindowMenuItemsShowTheSkinsGlyphs) {
    MenuOwner owner;
    HMENU system = GetSystemMenu(owner.Hwnd(), FALSE);
    const int close = tk::MenuPositionOf(system, SC_CLOSE);
    ASSERT_GE(close, 0);
    // Opened once unskinned first: the system sets the items' states as the menu opens.
    WhenMenusOpen(1, [](const std::vector<HWND>&) { EndMenu(); });
    Track(system, owner.Hwnd());
    const std::vector<ItemSnapshot> before = SnapshotMenu(system);
    SwitchOn();

    // The close glyph (a black cross) in the glyph square. The picture is taken from the
    // screen, which may show the menu a moment after it opened: it is looked at again
    // until the glyph shows or half a second has passed.
    int crossPixels = 0;
    std::function<void(const std::vector<HWND>&)> look;
    int looks = 0;
    look = [&](const std::vector<HWND>& open) {
        const RECT item = ItemRectInWindow(open.front(), system, close);
        UpdateWindow(open.front());
        const PixelBuffer shot = CaptureWindow(open.front());
        const RECT glyph{item.left, item.top, item.left + 24, item.bottom};
        crossPixels = shot.IsEmpty() ? 0 : CountNear(shot, glyph, 0x000000, 30);
        if (crossPixels > 8 || ++looks >= 30)
            EndMenu();
        else
            WhenMenusOpen(1, look);
    };
    WhenMenusOpen(1, look);
    Track(system, owner.Hwnd());
    EXPECT_GT(crossPixels, 8);
    EXPECT_EQ(SnapshotMenu(system), before);
}

TEST_F(MenuTest, AMenuTaggedWithDisableTagStaysPlain) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    MENUINFO tag{};
    tag.cbSize = sizeof(tag);
    tag.fMask = MIM_MENUDATA;
    tag.dwMenuData = static_cast<ULONG_PTR>(data->DisableTag());
    SetMenuInfo(menu.Handle(), &tag);
    SwitchOn();

    bool plain = false, ownerDrawn = true;
    PixelBuffer shot;
    WhenMenuPictureSettles(1, [&](const std::vector<HWND>& open, const PixelBuffer& picture) {
        const TWinSkinPopMenu* popup = TWinSkinPopMenu::FromHwnd(open.front());
        plain = popup && popup->Plain();
        ownerDrawn = (ItemType(menu.Handle(), 0) & MFT_OWNERDRAW) != 0;
        shot = picture;
        EndMenu();
    });
    Track(menu.Handle(), owner.Hwnd());
    EXPECT_TRUE(plain);
    EXPECT_FALSE(ownerDrawn);
    ASSERT_FALSE(shot.IsEmpty());
    PixelBuffer skinned(shot.Width(), shot.Height());
    skin::ComposePopupBackground(skinned, data->Definition(), data->Metrics());
    EXPECT_FALSE(skin::SameRgb(shot.At(0, 0), skinned.At(0, 0))) << "the system's border";
}

// A window of another module (a shell or common dialog context menu, say): its menu shows
// the skin around items that stay its own, item data and owner-drawn pictures included.
struct ForeignOwner {
    HWND hwnd = nullptr;
    static inline int measured = 0;
    static LRESULT CALLBACK Proc(HWND h, UINT msg, WPARAM wp, LPARAM lp) noexcept {
        if (msg == WM_MEASUREITEM) {
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            if (item->CtlType == ODT_MENU) {
                ++measured;
                item->itemWidth = item->itemHeight = 16;
                return TRUE;
            }
        }
        return DefWindowProcW(h, msg, wp, lp);
    }
    ForeignOwner() {
        WNDCLASSW wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"QfForeignMenuOwner";
        RegisterClassW(&wc);
        hwnd = CreateWindowW(L"QfForeignMenuOwner", L"foreign", WS_POPUP | WS_VISIBLE, 100, 100,
                             100, 100, nullptr, nullptr, wc.hInstance, nullptr);
        // In user32's name: the window is no window of the program.
        SetWindowLongPtrW(hwnd, GWLP_HINSTANCE,
                          reinterpret_cast<LONG_PTR>(GetModuleHandleW(L"user32.dll")));
    }
    ~ForeignOwner() { DestroyWindow(hwnd); }
};

TEST_F(MenuTest, AForeignMenuKeepsItsItemsAndGetsTheSkinAroundThem) {
    ForeignOwner owner;
    ASSERT_NE(owner.hwnd, nullptr);
    tk::Menu menu(CreatePopupMenu());
    AppendMenuW(menu.Get(), MF_STRING, 11, L"打开");
    AppendMenuW(menu.Get(), MF_STRING, 12, L"属性");
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_DATA | MIIM_BITMAP;
    info.dwItemData = 0x5A5A;
    info.hbmpItem = HBMMENU_CALLBACK;
    SetMenuItemInfoW(menu.Get(), 12, FALSE, &info);
    const std::vector<ItemSnapshot> before = SnapshotMenu(menu.Get());
    SwitchOn();

    std::vector<ItemSnapshot> during;
    bool attached = false;
    ForeignOwner::measured = 0;
    WhenMenusOpen(1, [&](const std::vector<HWND>& open) {
        const TWinSkinPopMenu* popup = TWinSkinPopMenu::FromHwnd(open.front());
        attached = popup && !popup->Plain() && popup->OwnerDrawnItems() == 0;
        during = SnapshotMenu(menu.Get());
        EndMenu();
    });
    Track(menu.Get(), owner.hwnd);
    EXPECT_TRUE(attached) << "skinned around its items, none of them switched";
    EXPECT_EQ(during, before) << "while it shows, the items are as their owner made them";
    EXPECT_GT(ForeignOwner::measured, 0) << "the callback picture is measured by its owner";
    EXPECT_EQ(SnapshotMenu(menu.Get()), before);
}

// A skin without MenuBackground and MenuItem pictures: the window keeps the system's border
// and background, the items are drawn in the colour table's flat colours.
TEST_F(MenuTest, ASkinWithoutMenuPicturesDrawsItemsInFlatColours) {
    TempFile plain(L"plain.skn", GoodSkin("Plain"));
    data->SetSkinFile(plain.Path());
    ASSERT_FALSE(data->SkinNotReady());
    MenuOwner owner;
    TestMenu menu(owner, images);
    SwitchOn();

    PixelBuffer shot;
    RECT selected{}, other{};
    bool background = true, ownerDrawn = false;
    WhenMenusOpen(1, [&](const std::vector<HWND>& open) {
        PressKey(open.front(), VK_DOWN);
        WhenMenuPictureSettles(1, [&](const std::vector<HWND>& again, const PixelBuffer& picture) {
            const TWinSkinPopMenu* popup = TWinSkinPopMenu::FromHwnd(again.front());
            background = popup && popup->Background() != nullptr;
            ownerDrawn = AllOwnerDrawn(menu.Handle());
            selected = ItemRectInWindow(again.front(), menu.Handle(), menu.Position("open"));
            other = ItemRectInWindow(again.front(), menu.Handle(), menu.Position("checked"));
            shot = picture;
            EndMenu();
        });
    });
    Track(menu.Handle(), owner.Hwnd());

    EXPECT_FALSE(background);
    EXPECT_TRUE(ownerDrawn);
    ASSERT_FALSE(shot.IsEmpty());
    const RECT selectedEnd{selected.right - 4, selected.top + 2, selected.right - 1,
                           selected.bottom - 2};
    EXPECT_EQ(CountNear(shot, selectedEnd, SkinColour(*data, skin::kColHilight), 0),
              3 * (selected.bottom - selected.top - 4));
    const RECT otherEnd{other.right - 4, other.top + 2, other.right - 1, other.bottom - 2};
    EXPECT_EQ(CountNear(shot, otherEnd, SkinColour(*data, skin::kColMenu), 0),
              3 * (other.bottom - other.top - 4));
}

TEST_F(MenuTest, SwitchingTheSkinOffWhileAMenuIsOpenIsHarmless) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    const std::vector<ItemSnapshot> before = SnapshotMenu(menu.Handle());
    SwitchOn();

    bool passesThrough = false;
    WhenMenusOpen(1, [&](const std::vector<HWND>& open) {
        SwitchOff();
        RedrawWindow(open.front(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_FRAME | RDW_ERASE | RDW_UPDATENOW);
        passesThrough = !Manager().SkinningOn();
        PressKey(open.front(), VK_DOWN);
        PressKey(open.front(), VK_RETURN);
    });
    Track(menu.Handle(), owner.Hwnd());

    EXPECT_TRUE(passesThrough);
    EXPECT_EQ(owner.commandsSeen, std::vector<UINT>{menu.Id("open")});
    EXPECT_EQ(SnapshotMenu(menu.Handle()), before);
    EXPECT_TRUE(TWinSkinPopMenu::All().empty());
}

// The skin component goes while its menu is open: the items are native again at once.
TEST_F(MenuTest, DestroyingTheSkinWhileAMenuIsOpenGivesTheItemsBackAtOnce) {
    MenuOwner owner;
    TestMenu menu(owner, images);
    const std::vector<ItemSnapshot> before = SnapshotMenu(menu.Handle());
    const LONG_PTR ownerProc = GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC);
    SwitchOn();

    bool nativeAgain = false;
    WhenMenusOpen(1, [&](const std::vector<HWND>& open) {
        data.reset();
        nativeAgain = SnapshotMenu(menu.Handle()) == before;
        RedrawWindow(open.front(), nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        EndMenu();
    });
    Track(menu.Handle(), owner.Hwnd());
    EXPECT_TRUE(nativeAgain);
    EXPECT_EQ(SnapshotMenu(menu.Handle()), before);
    EXPECT_EQ(GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC), ownerProc);
}

// The program's own case: the owner is a window with a skinned frame, whose skinner sits in
// front of its procedure; the menu's subclass goes on top for the time the menu shows.
TEST_F(MenuTest, AMenuOfAWindowWithASkinnedFrame) {
    skin::InstallWinSkinForms();
    MenuOwner owner;
    TestMenu menu(owner, images);
    const LONG_PTR unskinned = GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC);
    SwitchOn();
    ASSERT_NE(Manager().FindSkinner(owner.Hwnd()), nullptr);
    const LONG_PTR framed = GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC);

    bool ownerDrawn = false;
    WhenMenusOpen(1, [&](const std::vector<HWND>& open) {
        ownerDrawn = AllOwnerDrawn(menu.Handle()) && TWinSkinPopMenu::FromHwnd(open.front());
        PressKey(open.front(), 'O');
    });
    Track(menu.Handle(), owner.Hwnd());
    EXPECT_TRUE(ownerDrawn);
    EXPECT_EQ(owner.commandsSeen, std::vector<UINT>{menu.Id("open")});
    EXPECT_EQ(GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC), framed);

    SwitchOff();
    EXPECT_EQ(GetWindowLongPtrW(owner.Hwnd(), GWLP_WNDPROC), unskinned);
}

} // namespace
} // namespace qf::test
