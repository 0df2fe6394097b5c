// Shell integration: Explorer's view options, the menus built from the data
// box and the shortcut collection, and the help and about commands.
#include "app/about_box.h"
#include "app/main_form.h"

#include "shell/data_box_item_menu.h"
#include "shell/explorer_options.h"
#include "shell/explorer_refresh.h"
#include "shell/folder_menus.h"
#include "shell/links.h"

namespace qf {

void TForm1::qidongduruzuceClick() {
    HMENU bar = MainMenu1(), tray = PopupMenu2();
    auto marked = [](HMENU menu, UINT id) { return tk::IsMenuChecked(menu, id); };
    ExplorerMarks current{
        marked(bar, MenuId("xisikuozanmin")), marked(tray, MenuId("xisikuozanmin2")),
        marked(bar, MenuId("xiansiyincang")), marked(tray, MenuId("xiansiyincang2"))};
    ExplorerStartRead read = ReadExplorerMarks(*services_.registry, current);
    tk::SetMenuChecked(bar, MenuId("xisikuozanmin"), read.marks.showExtensions);
    tk::SetMenuChecked(tray, MenuId("xisikuozanmin2"), read.marks.showExtensions2);
    tk::SetMenuChecked(bar, MenuId("xiansiyincang"), read.marks.showHidden);
    tk::SetMenuChecked(tray, MenuId("xiansiyincang2"), read.marks.showHidden2);
    if (!read.keyOpened) PlaySoundFile(state_.soundFolder + L"\\海浪.wav");
}

// The main item has just toggled its own mark; the twin in the tray menu
// follows, the registry is written and Explorer refreshed.
void TForm1::SwitchExplorerOption(const char* item, const char* twin, bool extensions) {
    HWND previous = GetActiveWindow();
    bool on = tk::IsMenuChecked(MainMenu1(), MenuId(item));
    tk::SetMenuChecked(PopupMenu2(), MenuId(twin), on);
    ExplorerSwitchResult r = extensions ? SwitchShowExtensions(*services_.registry, on)
                                        : SwitchShowHidden(*services_.registry, on);
    if (!r.keyOpened)
        services_.prompts->Message(Hwnd(), r.failureText, kExplorerErrorCaption, MB_OK);
    RefreshExplorer({RefreshMethodFor(state_.osVersionText), Hwnd(), previous, state_.appFolder,
                     services_.shell});
}

void TForm1::xisikuozanminClick() {
    UINT id = MenuId("xisikuozanmin");
    tk::SetMenuChecked(MainMenu1(), id, !tk::IsMenuChecked(MainMenu1(), id));
    SwitchExplorerOption("xisikuozanmin", "xisikuozanmin2", true);
}

void TForm1::xiansiyincangClick() {
    UINT id = MenuId("xiansiyincang");
    tk::SetMenuChecked(MainMenu1(), id, !tk::IsMenuChecked(MainMenu1(), id));
    SwitchExplorerOption("xiansiyincang", "xiansiyincang2", false);
}

void TForm1::xisikuozanmin2Click() {
    UINT id = MenuId("xisikuozanmin2");
    bool on = !tk::IsMenuChecked(PopupMenu2(), id);
    tk::SetMenuChecked(MainMenu1(), MenuId("xisikuozanmin"), on);
    SwitchExplorerOption("xisikuozanmin", "xisikuozanmin2", true);
}

void TForm1::xiansiyincang2Click() {
    UINT id = MenuId("xiansiyincang2");
    bool on = !tk::IsMenuChecked(PopupMenu2(), id);
    tk::SetMenuChecked(MainMenu1(), MenuId("xiansiyincang"), on);
    SwitchExplorerOption("xiansiyincang", "xiansiyincang2", false);
}

void TForm1::xiansizuomianClick() {
    ShowDesktop(Hwnd());
}

void TForm1::wodesujuhedongtaiClick() {
    BuildDataBoxMenu(
        tk::SubmenuOf(MainMenu1(), MenuId("menudakaisujuhe")), state_.dataFolder,
        [this](const std::wstring& name) { MyClick(name); }, commands_);
}

void TForm1::MyClick(const std::wstring& fileName) {
    std::wstring path = DataBoxFolder(state_.dataFolder) + L"\\" + fileName;
    state_.currentListFile = path;
    if (DataBoxFileReady(Ctx(), path)) menuopenmy();
}

void TForm1::cenxvkuaijiedongtaiClick() {
    BuildShortcutMenus(
        tk::SubmenuOf(MainMenu1(), MenuId("menu_cenxvkuaijie")),
        tk::SubmenuOf(PopupMenu2(), MenuId("tuo_cenxvkuaijie")), state_.shortcutFolder,
        [this](const std::wstring& name) { menu_cenxvkuaijieClick(name); }, commands_);
}

void TForm1::menu_cenxvkuaijieClick(const std::wstring& fileName) {
    if (!StartShortcut(Ctx(), fileName)) Memo1.AppendLine(L"快捷方式启动失败  " + fileName);
}

void TForm1::N56Click() {
    if (AboutBox) AboutBox->Show();
}

void TForm1::N58Click() {
    StartFeedbackForm(Ctx());
}
void TForm1::N60Click() {
    ShowThanks(Ctx());
}
void TForm1::N70Click() {
    OpenWebPage(Ctx(), kUpgradePage);
}

} // namespace qf
