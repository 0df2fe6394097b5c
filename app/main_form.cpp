#include "app/main_form.h"

#include "app/data_folder.h"
#include "app/resource_ids.h"
#include "settings/os_version.h"
#include "shell/data_box_item_menu.h"
#include "tray/single_instance.h"
#include "tray/tray_columns.h"
#include "toolkit/application.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"

#include <algorithm>

namespace qf {
namespace {

// Design values of the window and its parts, in pixels.
using D = MainDesign;
constexpr int kFormWidth = D::formWidth, kFormHeight = D::formHeight;
constexpr int kPanel1Left = D::panel1Left, kPanel1Top = D::panel1Top, kPanel1Width = D::panel1Width;
constexpr int kPanel1Height = D::panel1Height, kListHeight = D::listHeight,
              kMemoWidth = D::memoWidth;
constexpr int kPanel4Left = D::panel4Left, kPanel4Width = D::panel4Width, kPanel4Height = 317;
constexpr int kBevel = tk::Panel::kBevel;
static_assert(kBevel == D::bevel);

tk::Font MakeFont(const wchar_t* name, int charHeight, bool bold = false) {
    return tk::Font(CreateFontW(-charHeight, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE,
                                FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, name));
}

} // namespace

TForm1::TForm1(FormServices services) : services_(std::move(services)) {
    OpenDialog1 = {L"c:\\", L"txt", L""};
    SaveDialog1 = {L"c:\\", L"txt", L"txt", true}; // 另存为 over a file asks first
}

TForm1::~TForm1() {
    // The window destroys the attached main menu; the popups are owned here.
    if (Hwnd()) DestroyWindow(Hwnd());
}

void TForm1::Create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    icon_.Reset(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(kMainIcon), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    RegisterClassOnce(kClassName, CS_DBLCLKS, icon_.Get(), GetSysColorBrush(COLOR_BTNFACE));
    int x = (GetSystemMetrics(SM_CXSCREEN) - kFormWidth) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - kFormHeight) / 2;
    CreateHwnd(kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, x, y,
               kFormWidth, kFormHeight, nullptr, nullptr);
    // An unexpected failure anywhere in the program is reported from this window's loop.
    tk::Application::Instance().SetReportWindow(Hwnd());
}

void TForm1::Show() {
    ShowWindow(Hwnd(), SW_SHOW);
    FormShow();
}

void TForm1::CreateComponents() {
    HWND form = Hwnd();
    ImageList2.LoadStrip(MAKEINTRESOURCEW(kImageList2), 16, 16);
    BuildMenus();
    SetMenu(form, mainMenu_);

    formFont_ = MakeFont(L"宋体", 13);
    toolBarFont_ = MakeFont(L"宋体", 14);
    listFont_ = MakeFont(L"MS Sans Serif", 16);
    GetObjectW(listFont_.Get(), sizeof(fontDialogFont_), &fontDialogFont_);
    memoFont_ = MakeFont(L"MS Sans Serif", 16, true);
    buttonFont_ = MakeFont(L"宋体", 16);
    Hints.Create(form);

    auto on = [this](void (TForm1::*handler)()) { return [this, handler] { (this->*handler)(); }; };
    ToolBar1.Create(
        form, ImageList2.Handle(), 63, 37, 8,
        {{"ToolButton5", L"保存", L"保存", 4, on(&TForm1::menusaveClick)},
         {"ToolButton1", L"添加", L"添加目录", 0, on(&TForm1::tianjiamuluClick)},
         {"ToolButton2", L"修改", L"修改当前路径", 1, on(&TForm1::xiugailujinClick)},
         {"ToolButton3", L"批量打开", L"批量打开文件夹", 2, on(&TForm1::piliangdakaiClick)},
         {"ToolButton4", L"删除", L"单项删除", 3, on(&TForm1::N28Click)}});
    ToolBar1.SetFont(toolBarFont_.Get());
    SendMessageW(ToolBar1.Hwnd(), TB_SETBUTTONSIZE, 0, MAKELPARAM(63, 37));
    SendMessageW(ToolBar1.Hwnd(), TB_AUTOSIZE, 0, 0);

    Panel1.Create(form, kPanel1Left, kPanel1Top, kPanel1Width, kPanel1Height);
    int inner = kPanel1Width - 2 * kBevel;
    CheckListBox1.Create(Panel1.Hwnd(), kBevel, kBevel, inner, kListHeight, 20);
    CheckListBox1.SetFont(listFont_.Get());
    SetListHint(L"");
    CheckListBox1.SetHintWindow(Hints.Hwnd());
    focus_.SetDefault(CheckListBox1.Hwnd());
    int panel2Height = kPanel1Height - 2 * kBevel - kListHeight;
    Panel2.Create(Panel1.Hwnd(), kBevel, kBevel + kListHeight, inner, panel2Height);
    Memo1.Create(Panel2.Hwnd(), kBevel, kBevel, kMemoWidth, panel2Height - 2 * kBevel);
    Memo1.SetFont(memoFont_.Get());
    Panel3.Create(Panel2.Hwnd(), kBevel + kMemoWidth, kBevel, inner - 2 * kBevel - kMemoWidth,
                  panel2Height - 2 * kBevel);
    Button2.Create(Panel3.Hwnd(), L"清除", 29, 13, 52, 28);
    Button2.SetFont(buttonFont_.Get());
    Button2.onClick = on(&TForm1::Button2Click);
    Hints.Set(Button2.Hwnd(), L"清空编辑框");

    Panel4.Create(form, kPanel4Left, kPanel1Top, kPanel4Width, kPanel4Height);
    keepCheckedGlyph_.LoadStrip(MAKEINTRESOURCEW(kKeepCheckedGlyph), 16, 32);
    clearAllGlyph_.LoadStrip(MAKEINTRESOURCEW(kClearAllGlyph), 16, 32);
    bitBtn1Icon_.Reset(keepCheckedGlyph_.MakeIcon(0));
    bitBtn3Icon_.Reset(clearAllGlyph_.MakeIcon(0));
    BitBtn1.Create(Panel4.Hwnd(), bitBtn1Icon_.Get(), 8, 56, 25, 49);
    Hints.Set(BitBtn1.Hwnd(), L"部分删除_保留勾");
    BitBtn3.Create(Panel4.Hwnd(), bitBtn3Icon_.Get(), 8, 154, 25, 49);
    Hints.Set(BitBtn3.Hwnd(), L"全部删除");
    BitBtn1.onClick = on(&TForm1::N27Click);
    BitBtn3.onClick = on(&TForm1::qinkongliebiaoClick);

    // The skin component starts inactive; creating it installs the skin manager's hook.
    skinForm_ = std::make_unique<skin::SkinFormRegistration>(this);
    SkinData1 = std::make_unique<skin::TSkinData>(this);
    skin::ConfigureSkinData1(*SkinData1);

    // The tray icon appears now, before the start-up steps run.
    CnTrayIcon1 = std::make_unique<TCnTrayIcon>(form);
    CnTrayIcon1->SetHint(L"岚舟快速打开文件夹");
    CnTrayIcon1->SetAutoHide(true);
    CnTrayIcon1->SetPopupMenu(
        TrayPopupMenu{PopupMenu2(), form, true, [this] { PopupMenu2Popup(); }});
    CnTrayIcon1->OnClick = [this](TCnTrayIcon&, TMouseButton, TShiftState, int, int) {
        CnTrayIcon1Click();
    };
    CnTrayIcon1->SetIcon(icon_.Get());

    view_.Attach(&list_, &CheckListBox1, popupMenu2_.Get(), &state_.firstMirrorIndex, &commands_,
                 [this](UINT id) { mytuopanClick(id); });
    list_.SetObserver(&view_);
    CheckListBox1.onToggleRequest = [this](int i) {
        list_.SetChecked(static_cast<size_t>(i), !list_.At(static_cast<size_t>(i)).checked);
        CheckListBox1ClickCheck();
    };
    CheckListBox1.onSelect = on(&TForm1::CheckListBox1Click);
    CheckListBox1.onDblClick = on(&TForm1::CheckListBox1DblClick);
    CheckListBox1.onKeyDown = [this](WPARAM key) { CheckListBox1KeyDown(key); };
    CheckListBox1.onKeyUp = [this](WPARAM key) { CheckListBox1KeyUp(key); };
    CheckListBox1.onDragStart = [this](int i) { CheckListBox1StartDrag(i); };
    CheckListBox1.onDrop = [this](int i) { CheckListBox1DragDrop(i); };
    CheckListBox1.onDropFiles = [this](const std::vector<std::wstring>& paths) {
        CheckListBox1DropFiles(paths);
    };
}

void TForm1::ComputePaths() {
    WindowState& s = state_;
    s.appFolder = services_.appFolder.empty() ? tk::ExecutableFolder() : services_.appFolder;
    DataFolder data = ChooseDataFolder(s.appFolder, services_.folderWritable(s.appFolder),
                                       services_.userDataFolder);
    s.dataFolder = data.path;
    s.dataFolderMoved = data.moved;
    s.soundFolder = s.appFolder + L"\\音效";
    s.sampleFolder = s.dataFolder + L"\\样例文件夹";
    s.settingsFile = s.dataFolder + L"\\set";
    s.shortcutFolder = s.appFolder + L"\\程序快捷方式总集";
    s.sampleXp = s.sampleFolder + L"\\winxp.txt";
    s.sampleVista = s.sampleFolder + L"\\vista.txt";
    s.sample7 = s.sampleFolder + L"\\win7.txt";
}

void TForm1::FormCreate() {
    WindowState& s = state_;
    s.layoutSuspended = true;
    RECT w;
    GetWindowRect(Hwnd(), &w);
    s.rightMargin = (w.right - w.left) - kPanel4Left - kPanel4Width;
    s.bottomMargin = (w.bottom - w.top) - kPanel1Top - kPanel1Height;
    cuangtisuofangClick();
    s.layoutSuspended = false;
    s.trayColumnOffset = 2;
    s.trayRowsPerColumn = TrayRowsPerColumn(static_cast<int>(services_.screenSize().cy));
    s.firstActivationDone = false;
    getxitonglujin();
    Memo1.Clear();
    s.listFontSize = 14;
    s.listFontName = L"宋体";
    s.listFontColour = 0xFF000008;
    s.lastChosenFolder.clear();
    s.closing = false;
    s.firstMirrorIndex = tk::MenuPositionOf(PopupMenu2(), commands_.IdOf("lastmenu")) + 1;
    rangeCheck_.Reset();
    s.trayIconWanted = true;
    s.listLineLimit = 3000;
    s.starting = true;

    // A placeholder entry lives until the default list replaces it.
    list_.Assign(
        {"\xC0\xFA\xCA\xB7\xCE\xC4\xB1\xBE\xC1\xD0\xB1\xED\xBF\xF2\xA3\xAC\xB5\xA5\xBB\xF7"
         "\xCE\xAA\xB8\xB4\xD6\xC6\xB5\xBD\xBC\xF4\xC7\xD0\xB0\xE5\xA3\xAC\xCB\xAB\xBB\xF7"
         "\xCE\xAA\xB8\xB4\xD6\xC6\xBC\xD3\xD2\xFE\xB2\xD8\xA3\xAC\xCC\xEE\xB1\xED\xC4\xA3"
         "\xCA\xBD\xB0\xB4\xC5\xA5\xCE\xAA\xC7\xD0\xBB\xBB\xB4\xB0\xBF\xDA\xB4\xF3\xD0\xA1"},
        MirrorCaptions::First40Bytes);
    tk::SetMenuChecked(MainMenu1(), MenuId("menutop"), false);
    ComputePaths();
    s.currentListFile.clear();
    s.saveFile.clear();
    duruseziClick();
    wodesujuhedongtaiClick();
    s.starting = false;
    qidongduruzuceClick();
    mu_dakaiyangliClick();
    cenxvkuaijiedongtaiClick();
    OSVERSIONINFOA version{sizeof(version)};
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    GetVersionExA(&version); // what the system reports to this program, manifest included
#pragma GCC diagnostic pop
    s.osVersionText = tk::FromUtf8(
        OsVersionText(version.dwPlatformId, version.dwMajorVersion, version.dwMinorVersion));
    huanpifuClick();
}

void TForm1::SayWhereDataLives() {
    if (state_.dataFolderMoved)
        Memo1.SetText(L"程序所在的文件夹不能写入，列表、设置和数据盒保存在：" + state_.dataFolder);
}

void TForm1::FormShow() {
    ReloadListFileIfChangedOutside();
    SetFocus(CheckListBox1.Hwnd());
    if (!state_.trayIconWanted) xiansituopanClick();
    CnTrayIcon1->ShowApplication();
}

void TForm1::FormActivate() {
    // Back from Notepad (编辑 当前列表框文件) or elsewhere: show the file as it is now.
    ReloadListFileIfChangedOutside();
    if (state_.firstActivationDone) return;
    state_.firstActivationDone = true;
    // Posted, so the minimise runs after the activation has finished.
    PostMessageW(Hwnd(), WM_SYSCOMMAND, SC_MINIMIZE, 0);
}

void TForm1::ApplyLayout(const MainLayout& l) {
    HDWP dwp = BeginDeferWindowPos(2);
    dwp = DeferWindowPos(dwp, Panel1.Hwnd(), nullptr, l.panel1Left, l.panel1Top, l.panel1Width,
                         l.panel1Height, SWP_NOZORDER | SWP_NOACTIVATE);
    dwp = DeferWindowPos(dwp, Panel4.Hwnd(), nullptr, l.panel4Left, l.panel1Top, kPanel4Width,
                         l.listHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    EndDeferWindowPos(dwp);
    CheckListBox1.SetBounds(kBevel, kBevel, l.listWidth, l.listHeight);
    Panel2.SetBounds(kBevel, kBevel + l.listHeight, l.listWidth, l.panel2Height);
    Memo1.SetBounds(kBevel, kBevel, l.memoWidth, l.panel2Height - 2 * kBevel);
    Panel3.SetBounds(kBevel + l.memoWidth, kBevel, l.panel3Width, l.panel2Height - 2 * kBevel);
}

void TForm1::LayoutFor(int width, int height) {
    ApplyLayout(LayoutForSize({state_.rightMargin, state_.bottomMargin}, width, height));
}

void TForm1::FormResize() {
    if (state_.layoutSuspended || IsIconic(Hwnd())) return;
    RECT w;
    GetWindowRect(Hwnd(), &w);
    LayoutFor(w.right - w.left, w.bottom - w.top);
}

void TForm1::KeepMinimumSize(MINMAXINFO& info) const {
    // Not before the margins are known, nor while minimised (no client area to measure).
    if (state_.layoutSuspended || IsIconic(Hwnd())) return;
    LayoutSize layout = MinimumLayoutSize({state_.rightMargin, state_.bottomMargin});
    // Every tool bar button stays in view.
    int buttons = static_cast<int>(SendMessageW(ToolBar1.Hwnd(), TB_BUTTONCOUNT, 0, 0));
    RECT last{}, window{}, client{};
    SendMessageW(ToolBar1.Hwnd(), TB_GETITEMRECT, buttons - 1, reinterpret_cast<LPARAM>(&last));
    GetWindowRect(Hwnd(), &window);
    GetClientRect(Hwnd(), &client);
    LONG frameWidth = (window.right - window.left) - client.right;
    info.ptMinTrackSize.x =
        std::max({info.ptMinTrackSize.x, LONG{layout.width}, last.right + frameWidth});
    info.ptMinTrackSize.y = std::max(info.ptMinTrackSize.y, LONG{layout.height});
}

void TForm1::PlaySoundFile(const std::wstring& path) {
    if (tk::FileExists(path)) services_.sound->PlayAsync(path);
}

void TForm1::ShowInfo(const std::wstring& text) {
    services_.prompts->Message(Hwnd(), text, kTitle, MB_OK);
}

LRESULT TForm1::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (tk::Control::Reflect(msg, wp, lp, &result)) return result;
    if (msg == SingleInstance::ShowRunningMessage()) {
        // A second copy was started: it ends, and this one comes up.
        if (CnTrayIcon1) CnTrayIcon1->ShowApplication();
        return 0;
    }
    switch (msg) {
    case WM_MENURBUTTONUP: {
        // A right click on a data box item offers loading it or editing it.
        DataBoxRightClick r{Hwnd(),
                            tk::SubmenuOf(MainMenu1(), MenuId("menudakaisujuhe")),
                            [this](const std::wstring& name) { MyClick(name); },
                            [this](const std::wstring& name) { EditDataBoxFile(Ctx(), name); },
                            {}};
        if (HandleDataBoxRightClick(r, reinterpret_cast<HMENU>(lp), static_cast<UINT>(wp)))
            return 0;
        break;
    }
    case WM_SYSCOMMAND:
        if (CnTrayIcon1 && CnTrayIcon1->InterceptMinimize(wp)) return 0;
        break;
    case WM_CREATE:
        CreateComponents();
        // A failing start-up step is reported and ends the sequence; the window opens.
        tk::Application::Guard([this] { FormCreate(); });
        SayWhereDataLives();
        return 0;
    case WM_SIZE:
        SendMessageW(ToolBar1.Hwnd(), TB_AUTOSIZE, 0, 0);
        FormResize();
        return 0;
    case WM_GETMINMAXINFO:
        KeepMinimumSize(*reinterpret_cast<MINMAXINFO*>(lp));
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wp) != WA_INACTIVE) FormActivate();
        if (focus_.OnFormMessage(Hwnd(), msg, wp)) return 0;
        break;
    case WM_SETFOCUS:
        if (focus_.OnFormMessage(Hwnd(), msg, wp)) return 0;
        break;
    case WM_COMMAND:
        if (lp == 0 && commands_.Invoke(LOWORD(wp))) return 0;
        break;
    case WM_CONTEXTMENU:
        if (reinterpret_cast<HWND>(wp) == CheckListBox1.Hwnd()) {
            POINT pt{static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            if (pt.x == -1 && pt.y == -1) {
                RECT r;
                GetWindowRect(CheckListBox1.Hwnd(), &r);
                pt = {r.left + 8, r.top + 8};
            }
            TrackPopupMenu(PopupMenu1(), TPM_RIGHTBUTTON, pt.x, pt.y, 0, Hwnd(), nullptr);
            return 0;
        }
        break;
    case WM_CLOSE:
        if (FormClose()) DestroyWindow(Hwnd());
        return 0;
    case WM_QUERYENDSESSION:
        return TRUE; // nothing to ask: the list is saved at WM_ENDSESSION
    case WM_ENDSESSION:
        // https://learn.microsoft.com/windows/win32/shutdown/wm-endsession: the process
        // may be ended any time after this returns, so the window goes now too.
        if (wp) {
            FormEndSession();
            DestroyWindow(Hwnd());
        }
        return 0;
    case WM_DESTROY:
        tk::Application::Instance().SetReportWindow(nullptr);
        list_.SetObserver(nullptr);
        tk::Application::Instance().Terminate();
        return 0;
    }
    return DefaultProc(msg, wp, lp);
}

} // namespace qf
