#pragma once
// The main window: the folder list with its tool bar, menus and message area.
#include "app/folder_list_view.h"
#include "app/model/folder_list.h"
#include "app/model/list_edit.h"
#include "app/model/list_save_plan.h"
#include "app/model/main_layout.h"
#include "app/services.h"
#include "shell/shell_commands.h"
#include "app/window_state.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_forms.h"
#include "tray/cn_tray_icon.h"
#include "toolkit/check_list_box.h"
#include "toolkit/focus_memory.h"
#include "toolkit/handles.h"
#include "toolkit/hints.h"
#include "toolkit/image_list.h"
#include "toolkit/menu.h"
#include "toolkit/panel.h"
#include "toolkit/simple_controls.h"
#include "toolkit/tool_bar.h"
#include "toolkit/window.h"

namespace qf {

class TForm1 : public tk::Window, public skin::ISkinForm {
  public:
    static constexpr const wchar_t* kClassName = L"TForm1";
    static constexpr const wchar_t* kTitle = L"岚舟快速打开文件夹2.1";

    explicit TForm1(FormServices services = {});
    ~TForm1() override;

    // Creates the window; this runs the start-up sequence (FormCreate).
    void Create();
    // Shows the window as the program does at start (FormShow follows).
    void Show();

    // Parts of the window that commands and tests reach.
    WindowState& State() { return state_; }
    FolderList& List() { return list_; }
    tk::CheckListBox CheckListBox1;
    tk::Memo Memo1;
    tk::ToolBar ToolBar1;
    tk::Button Button2;
    tk::PictureButton BitBtn1, BitBtn3;
    tk::Hints Hints;
    HMENU MainMenu1() const { return mainMenu_; }
    HMENU PopupMenu1() const { return popupMenu1_.Get(); }
    HMENU PopupMenu2() const { return popupMenu2_.Get(); }
    UINT MenuId(const char* name) const { return commands_.IdOf(name); }
    // Runs a menu item's command as a click would; false for an unknown name.
    bool ClickMenu(const char* name);
    tk::FileDialogRequest OpenDialog1, SaveDialog1;

    // Start-up and shut-down.
    void FormCreate();
    void FormShow();
    void FormActivate();
    void FormResize();
    // False when the user chose to keep the program open (a question at the save).
    bool FormClose();
    // Windows ends the session: the list and settings are saved without any dialog.
    void FormEndSession();

    // List files.
    void menuopenmy();
    void mybaocun(const std::wstring& path);
    // Saves as 保存 does, minding a list file changed on disk since it was loaded
    // or saved; false when the user cancelled.
    bool SaveList(SaveOccasion occasion);
    // Reads the list file again when it changed on disk and the list did not.
    void ReloadListFileIfChangedOutside();
    void menuopenClick();
    void menusaveClick();
    void menulincunClick();
    void mu_dakaiyangliClick();
    void menudakaiwenjianjiaClick();
    void menuopen3Click();
    void genxinzairuClick();
    void genxincongzaiClick() { genxinzairuClick(); }
    void bianjidangqianClick();
    void bianjidangqClick() { bianjidangqianClick(); }
    void xiansiwenjianminClick();

    // List editing.
    void mu_quanzeClick();
    void mu_fanzeClick();
    void N55Click();
    void N28Click();
    void N27Click();
    void qinkongliebiaoClick();
    void N42Click();
    void CheckListBox1Click();
    void CheckListBox1ClickCheck();
    void CheckListBox1KeyDown(WPARAM key);
    void CheckListBox1KeyUp(WPARAM key);
    void CheckListBox1StartDrag(int indexAtPointer);
    void CheckListBox1DragDrop(int targetIndex);
    void Button2Click();
    const RangeCheck& RangeChecking() const { return rangeCheck_; }

    // Opening folders.
    void CheckListBox1DblClick();
    void mytuopanClick(UINT itemId);
    void piliangdakaiClick();

    // Adding and changing entries.
    void tianjiamuluClick();
    void zenjiamuluziClick();
    void xiugailujinClick();
    void w1Click();
    void N65Click();
    void N3Click();
    void N11Click();
    void N13Click();
    void N16Click();
    void N22Click();
    void getxitonglujin();
    void CheckListBox1DropFiles(const std::vector<std::wstring>& paths);

    // Settings file and window options.
    void duruseziClick();
    void mu_savesuxinClick();
    void menutopClick();
    void N67Click();
    void xiansituopanClick();
    void cuangtisuofangClick();
    void ApplyListFont(const LOGFONTW& font, COLORREF colour);

    // Tray icon.
    std::unique_ptr<TCnTrayIcon> CnTrayIcon1;
    void CnTrayIcon1Click();
    void PopupMenu2Popup();
    void tuopantuicuClick();

    // Explorer view options.
    void qidongduruzuceClick();
    void xisikuozanminClick();
    void xisikuozanmin2Click();
    void xiansiyincangClick();
    void xiansiyincang2Click();
    void xiansizuomianClick();

    // Menus built from folders beside the program.
    void wodesujuhedongtaiClick();
    void MyClick(const std::wstring& fileName);
    void cenxvkuaijiedongtaiClick();
    void genxincenxvkuaijieClick() { cenxvkuaijiedongtaiClick(); }
    void menu_cenxvkuaijieClick(const std::wstring& fileName);

    // Help, about and links.
    class TAboutBox* AboutBox = nullptr; // created after the main window
    void readmeClick() { OpenHelpFile(Ctx(), L"帮助.txt"); }
    void mu_geClick() { OpenHelpFile(Ctx(), L"个人介绍.txt"); }
    void N23Click() { OpenHelpFile(Ctx(), L"接受定做软件.txt"); }
    void N1001Click() { OpenHelpFile(Ctx(), L"100%杀毒软件.txt"); }
    void N94Click() { OpenHelpFile(Ctx(), L"主动防御.txt"); }
    void N96Click() { OpenHelpFile(Ctx(), L"保护你的账号.txt"); }
    void cakanqidongClick() { OpenProgramFolder(Ctx(), L""); }
    void N83Click() { OpenProgramFolder(Ctx(), L"程序快捷方式总集"); }
    void N85Click() { OpenDataFolder(Ctx(), L"我的数据盒"); }
    void N87Click() { OpenDataFolder(Ctx(), L"样例文件夹"); }
    void N56Click();
    void N58Click();
    void N60Click();
    void N70Click();

    // The skin component; the skin step switches it on at start.
    std::unique_ptr<skin::TSkinData> SkinData1;
    void huanpifuClick();
    HWND FormHwnd() const override { return Hwnd(); }

    // Plays a sound file if it exists.
    void PlaySoundFile(const std::wstring& path);

    // Entry texts (in the list's encoding) as the windows show them.
    std::wstring EntryToWide(std::string_view text) const;

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    void CreateComponents();
    void BuildMenus();
    void ApplyLayout(const MainLayout& layout);
    void LayoutFor(int width, int height); // outer size
    void KeepMinimumSize(MINMAXINFO& info) const;
    void ShowInfo(const std::wstring& text);
    void ComputePaths();
    void ClearHintAndMemo();
    ShellCommandContext Ctx() const {
        return {Hwnd(),          state_.appFolder, services_.prompts,
                services_.shell, kTitle,           state_.dataFolder};
    }
    void SwitchExplorerOption(const char* item, const char* twin, bool extensions);
    void SetListHint(const std::wstring& text) { Hints.Set(CheckListBox1.Hwnd(), text, true); }
    void OpenEntry(int index, bool minimiseAfter);
    void AddSpecialFolder(std::string_view name);
    bool AddPickedFolder(const std::wstring& folder);
    void MinimiseApplication();
    // The entry text of a folder in the list's encoding. A folder that GBK cannot
    // write offers to keep the list as UTF-8; false when it is not added.
    bool EncodeNewEntry(const std::wstring& folder, std::string* text);
    std::string ListImage() const;
    void RememberListFile(const std::wstring& path, const tk::FileStamp& stamp);
    bool ListChangedSinceBaseline() const;
    bool FileChangedOnDisk(const std::wstring& path) const;
    void ReadListFileAgain(const std::wstring& path);
    void SayWhereDataLives();
    std::wstring pickedFolder_;
    std::unique_ptr<skin::SkinFormRegistration> skinForm_;
    LOGFONTW fontDialogFont_{}; // the font dialog keeps the style last chosen
    RangeCheck rangeCheck_;
    tk::FocusMemory focus_; // the control that had the focus, the list at first

    FormServices services_;
    WindowState state_;
    FolderList list_;
    FolderListView view_;
    tk::CommandTable commands_;
    tk::Images ImageList2, keepCheckedGlyph_, clearAllGlyph_;
    HMENU mainMenu_ = nullptr; // owned by the window once attached
    tk::Menu popupMenu1_, popupMenu2_;
    tk::Panel Panel1, Panel2, Panel3, Panel4;
    tk::Font formFont_, toolBarFont_, listFont_, memoFont_, buttonFont_;
    tk::Icon icon_, bitBtn1Icon_, bitBtn3Icon_;
};

} // namespace qf
