// Menus built from the data box and the shortcut collection folders.
#include "shell/data_box_item_menu.h"
#include "shell/folder_menus.h"
#include "shell_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qf {
namespace {

using test::ScratchFolder;

struct Item {
    std::wstring caption; // "-" for a separator
    UINT id;
};

std::vector<Item> ItemsOf(HMENU menu) {
    std::vector<Item> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        MENUITEMINFOW mii{sizeof(mii)};
        mii.fMask = MIIM_FTYPE | MIIM_ID;
        GetMenuItemInfoW(menu, i, TRUE, &mii);
        items.push_back({mii.fType & MFT_SEPARATOR ? L"-" : tk::MenuCaptionAt(menu, i), mii.wID});
    }
    return items;
}

std::vector<std::wstring> CaptionsOf(HMENU menu) {
    std::vector<std::wstring> captions;
    for (const Item& item : ItemsOf(menu))
        captions.push_back(item.caption);
    return captions;
}

// Item, separator, item, separator, ... for the names in order.
std::vector<std::wstring> Layout(const std::vector<std::wstring>& names) {
    std::vector<std::wstring> layout;
    for (const std::wstring& n : names)
        layout.insert(layout.end(), {n, L"-"});
    return layout;
}

TEST(FolderMenus, DataBoxListsEveryTxtEntryInSearchOrder) {
    ScratchFolder app;
    std::wstring box = DataBoxFolder(app.Path());
    EXPECT_EQ(box, app.Path() + L"\\我的数据盒");
    app.MakeFolder(L"我的数据盒");
    app.Write(L"我的数据盒\\a.txt");
    app.Write(L"我的数据盒\\家.txt");
    app.Write(L"我的数据盒\\B.TXT");
    app.MakeFolder(L"我的数据盒\\x.txt"); // a folder: listed as well
    SetFileAttributesW(app.Write(L"我的数据盒\\h.txt").c_str(),
                       FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    app.Write(L"我的数据盒\\notes.doc");
    app.Write(L"我的数据盒\\notes.txt1"); // may match *.txt by its short name

    std::vector<std::wstring> found = FindFolderEntries(box, L".txt");
    std::vector<std::wstring> sorted = found;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted,
              (std::vector<std::wstring>{L"B.TXT", L"a.txt", L"h.txt", L"x.txt", L"家.txt"}));

    tk::Menu menu(CreatePopupMenu());
    tk::CommandTable commands;
    std::vector<std::wstring> clicked;
    BuildDataBoxMenu(
        menu.Get(), app.Path(), [&](const std::wstring& name) { clicked.push_back(name); },
        commands);
    EXPECT_EQ(CaptionsOf(menu.Get()), Layout(found));

    std::vector<Item> items = ItemsOf(menu.Get());
    EXPECT_TRUE(commands.Invoke(items[2].id));
    EXPECT_EQ(clicked, (std::vector<std::wstring>{found[1]}));
}

TEST(FolderMenus, RebuildingReplacesItemsAndForgetsTheirCommands) {
    ScratchFolder app;
    app.MakeFolder(L"我的数据盒");
    app.Write(L"我的数据盒\\one.txt");
    tk::Menu menu(CreatePopupMenu());
    tk::CommandTable commands;
    auto ignore = [](const std::wstring&) {};
    BuildDataBoxMenu(menu.Get(), app.Path(), ignore, commands);
    std::vector<Item> first = ItemsOf(menu.Get());
    ASSERT_EQ(first.size(), 2u);

    app.Write(L"我的数据盒\\two.txt");
    BuildDataBoxMenu(menu.Get(), app.Path(), ignore, commands);
    EXPECT_EQ(ItemsOf(menu.Get()).size(), 4u);

    // A missing folder empties the menu, and no command of the old items is left.
    ScratchFolder empty;
    BuildDataBoxMenu(menu.Get(), empty.Path(), ignore, commands);
    EXPECT_EQ(GetMenuItemCount(menu.Get()), 0);
    for (const Item& item : first)
        EXPECT_FALSE(commands.Has(item.id));
}

TEST(FolderMenus, ShortcutMenusAreBuiltTogetherWithTheSameItems) {
    ScratchFolder app;
    std::wstring folder = ShortcutFolder(app.Path());
    EXPECT_EQ(folder, app.Path() + L"\\程序快捷方式总集");
    tk::Menu mainMenu(CreatePopupMenu()), trayMenu(CreatePopupMenu());
    tk::CommandTable commands;
    std::vector<std::wstring> clicked;
    auto onClick = [&](const std::wstring& name) { clicked.push_back(name); };

    BuildShortcutMenus(mainMenu.Get(), trayMenu.Get(), folder, onClick, commands); // no folder yet
    EXPECT_EQ(GetMenuItemCount(mainMenu.Get()), 0);
    EXPECT_EQ(GetMenuItemCount(trayMenu.Get()), 0);

    app.MakeFolder(L"程序快捷方式总集");
    app.Write(L"程序快捷方式总集\\记事本.lnk");
    app.Write(L"程序快捷方式总集\\R&D.lnk");
    app.Write(L"程序快捷方式总集\\readme.txt");
    BuildShortcutMenus(mainMenu.Get(), trayMenu.Get(), folder, onClick, commands);
    std::vector<std::wstring> names = FindFolderEntries(folder, L".lnk");
    ASSERT_EQ(names.size(), 2u);
    // An '&' is doubled in the caption so the menu shows it; the handler gets the real name.
    std::vector<std::wstring> shown = Layout(names);
    for (std::wstring& s : shown)
        if (s == L"R&D.lnk") s = L"R&&D.lnk";
    EXPECT_EQ(CaptionsOf(mainMenu.Get()), shown);
    EXPECT_EQ(CaptionsOf(trayMenu.Get()), shown);

    for (HMENU m : {mainMenu.Get(), trayMenu.Get()})
        for (const Item& item : ItemsOf(m))
            if (item.caption != L"-") commands.Invoke(item.id);
    std::vector<std::wstring> twice = names;
    twice.insert(twice.end(), names.begin(), names.end());
    EXPECT_EQ(clicked, twice);
}

} // namespace
} // namespace qf

namespace qf {
namespace {

TEST(DataBoxRightClick, OffersLoadAndEditForFileItemsOnly) {
    ScratchFolder app;
    app.MakeFolder(L"我的数据盒");
    app.Write(L"我的数据盒\\A&B.txt");
    tk::Menu dataBox(CreatePopupMenu()), other(CreatePopupMenu());
    tk::CommandTable commands;
    BuildDataBoxMenu(
        dataBox.Get(), app.Path(), [](const std::wstring&) {}, commands);
    AppendMenuW(other.Get(), MF_STRING, 1, L"A.txt");

    std::vector<std::wstring> loaded, edited;
    DataBoxItemChoice answer = DataBoxItemChoice::Edit;
    int asked = 0;
    DataBoxRightClick r{nullptr, dataBox.Get(), [&](const std::wstring& n) { loaded.push_back(n); },
                        [&](const std::wstring& n) { edited.push_back(n); },
                        [&](HWND, POINT) {
                            ++asked;
                            return answer;
                        }};
    EXPECT_EQ(FileNameOfItem(dataBox.Get(), 0), L"A&B.txt");
    EXPECT_TRUE(HandleDataBoxRightClick(r, dataBox.Get(), 0));
    EXPECT_EQ(edited, (std::vector<std::wstring>{L"A&B.txt"}));
    answer = DataBoxItemChoice::Load;
    EXPECT_TRUE(HandleDataBoxRightClick(r, dataBox.Get(), 0));
    EXPECT_EQ(loaded, (std::vector<std::wstring>{L"A&B.txt"}));
    answer = DataBoxItemChoice::None;
    EXPECT_TRUE(HandleDataBoxRightClick(r, dataBox.Get(), 0));
    EXPECT_EQ(asked, 3);

    // The separator, another menu: not ours, nothing asked.
    EXPECT_FALSE(HandleDataBoxRightClick(r, dataBox.Get(), 1));
    EXPECT_FALSE(HandleDataBoxRightClick(r, other.Get(), 0));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(loaded.size() + edited.size(), 2u);
}

} // namespace
} // namespace qf
