#include "app/gallery_form.h"

#include <commctrl.h>

#include <algorithm>
#include <cwctype>

#include "app/resource_ids.h"
#include "toolkit/application.h"
#include "toolkit/file_io.h"

namespace qf {
namespace {

constexpr int kFormWidth = 820;
constexpr int kFormHeight = 592;
constexpr const wchar_t* kSkinFile = L"\\皮肤\\白柳绿_Luna (Varidiza Veveverore)-DOVIROREZ.skn";

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

} // namespace

bool WantsGallery(const std::wstring& commandLine) {
    const std::wstring line = Lower(commandLine);
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == L' ' || line[at] == L'\t'))
            ++at;
        std::size_t end = at;
        bool quoted = false;
        while (end < line.size() && (quoted || (line[end] != L' ' && line[end] != L'\t'))) {
            if (line[end] == L'"') quoted = !quoted;
            ++end;
        }
        std::wstring word = line.substr(at, end - at);
        std::erase(word, L'"');
        if (word == L"/gallery" || word == L"-gallery") return true;
        at = end;
    }
    return false;
}

TGalleryForm::TGalleryForm() = default;

TGalleryForm::~TGalleryForm() {
    // The skin goes before the controls and the window it paints.
    skinData_.reset();
    registration_.reset();
}

void TGalleryForm::Create(bool ownSkin, bool endsProgram) {
    endsProgram_ = endsProgram;
    HINSTANCE instance = GetModuleHandleW(nullptr);
    icon_.Reset(static_cast<HICON>(
        LoadImageW(instance, MAKEINTRESOURCEW(kMainIcon), IMAGE_ICON, 0, 0, LR_DEFAULTSIZE)));
    RegisterClassOnce(kClassName, CS_DBLCLKS, icon_.Get(), GetSysColorBrush(COLOR_BTNFACE));
    const int x = (GetSystemMetrics(SM_CXSCREEN) - kFormWidth) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - kFormHeight) / 2;
    CreateHwnd(kClassName, kTitle, WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
               std::max(x, 0), std::max(y, 0), kFormWidth, kFormHeight, nullptr, nullptr);
    font_.Reset(CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                            DEFAULT_PITCH | FF_DONTCARE, L"宋体"));
    CreateControls();
    registration_ = std::make_unique<skin::SkinFormRegistration>(this);
    if (ownSkin) {
        skinData_ = std::make_unique<skin::TSkinData>(this);
        ConfigureSkin(*skinData_);
        skinData_->SetSkinFile(tk::ExecutableFolder() + kSkinFile);
        skinData_->SetActive(true);
    }
}

void TGalleryForm::ConfigureSkin(skin::TSkinData& data) {
    skin::ConfigureSkinData1(data);
    data.SetSkinControls(data.SkinControls() | skin::ControlBit(skin::xcScrollbar));
}

void TGalleryForm::Show() {
    ShowWindow(Hwnd(), SW_SHOW);
    UpdateWindow(Hwnd());
    SetForegroundWindow(Hwnd());
}

void TGalleryForm::ApplyFont(HWND hwnd) {
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
}

HWND TGalleryForm::Label(HWND parent, const std::wstring& text, int x, int y, int w, int h) {
    HWND label = CreateWindowExW(0, L"STATIC", text.c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, x, y,
                                 w, h, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    ApplyFont(label);
    labels_.push_back(label);
    return label;
}

void TGalleryForm::CreateControls() {
    HWND form = Hwnd();
    try {
        toolImages_.LoadStrip(MAKEINTRESOURCEW(kImageList2), 16, 16);
    } catch (...) {
        // A host without the program's pictures (a test): the tool bar shows captions only.
    }
    toolBar.Create(form, toolImages_.Handle(), 56, 36, 6,
                   {{"Save", L"保存", L"工具栏按钮", 4, nullptr},
                    {"Add", L"添加", L"工具栏按钮", 0, nullptr},
                    {"Open", L"打开", L"工具栏按钮", 2, nullptr}});
    toolBar.SetFont(font_.Get());
    const int top = 50;

    // Buttons.
    buttonPanel.Create(form, 8, top, 250, 470);
    HWND p = buttonPanel.Hwnd();
    Label(p, L"按钮 (TButton):", 10, 8, 200);
    button.Create(p, L"确定", 10, 28, 75, 25);
    twoLineButton.Create(p, L"两行||标题", 92, 28, 75, 40);
    disabledButton.Create(p, L"已禁用", 174, 28, 66, 25);
    EnableWindow(disabledButton.Hwnd(), FALSE);
    Label(p, L"图标按钮 (TBitBtn) 与菜单按钮:", 10, 76, 230);
    bitButton.Create(p, LoadIconW(nullptr, IDI_INFORMATION), 10, 94, 36, 26);
    menuButton.Create(p, L"菜单按钮", 54, 94, 110, 26);
    menuButton.items = {L"第一项", L"第二项", L"第三项"};
    Label(p, L"复选框 (TCheckBox):", 10, 124, 200);
    unchecked.Create(p, L"未选中", 10, 144, 110, 20);
    checked.Create(p, L"已选中", 124, 144, 110, 20);
    checked.SetState(BST_CHECKED);
    mixed.Create(p, L"不确定", 10, 168, 110, 20, true);
    mixed.SetState(BST_INDETERMINATE);
    disabledCheck.Create(p, L"已禁用", 124, 168, 110, 20);
    EnableWindow(disabledCheck.Hwnd(), FALSE);
    radioGroup.Create(p, L"单选按钮 (TGroupBox)", 10, 200, 228, 104);
    HWND group = radioGroup.Hwnd();
    radio1.Create(group, L"选项一", 12, 22, 200, 20, true);
    radio2.Create(group, L"选项二 (已选中)", 12, 46, 200, 20);
    radio2.SetChecked(true);
    radio3.Create(group, L"选项三 (已禁用)", 12, 70, 200, 20);
    EnableWindow(radio3.Hwnd(), FALSE);
    Label(p, L"进度条 (TProgressBar) 与轨迹条:", 10, 316, 230);
    vertProgress.Create(p, 10, 340, 22, 120, PBS_VERTICAL | PBS_SMOOTH);
    vertProgress.SetRange(0, 100);
    vertProgress.SetPosition(40);
    vertTrackBar.Create(p, 40, 336, 40, 128, TBS_VERT | TBS_BOTH);
    vertTrackBar.SetRange(0, 10);
    vertTrackBar.SetPosition(3);
    Label(p, L"竖直的进度条和轨迹条", 90, 390, 150, 32);

    // Text input and lists.
    inputPanel.Create(form, 266, top, 250, 470);
    p = inputPanel.Hwnd();
    Label(p, L"编辑框 (TEdit):", 10, 8, 200);
    edit.Create(p, L"可以编辑的文字", 10, 26, 228, 22);
    Label(p, L"多行编辑框 (TMemo):", 10, 56, 200);
    memo.Create(p, 10, 74, 228, 80);
    std::wstring lines;
    for (int i = 1; i <= 12; ++i)
        lines += L"第 " + std::to_wstring(i) + L" 行文字\r\n";
    memo.SetText(lines);
    Label(p, L"下拉组合框 (TComboBox):", 10, 162, 200);
    combo.Create(p, 10, 180, 228, 160);
    for (const wchar_t* item : {L"我的电脑", L"我的文档", L"桌面", L"回收站"})
        combo.Add(item);
    combo.Select(0);
    Label(p, L"列表框 (TListBox):", 10, 212, 200);
    listBox.Create(p, 10, 230, 228, 90);
    for (int i = 1; i <= 10; ++i)
        listBox.Add(L"列表项 " + std::to_wstring(i));
    SendMessageW(listBox.Hwnd(), LB_SETCURSEL, 1, 0);
    Label(p, L"滚动条 (TScrollBar):", 10, 328, 200);
    horzScroll.Create(p, false, 10, 348, 200, 17);
    horzScroll.SetRange(0, 100, 20, 30);
    vertScroll.Create(p, true, 221, 348, 17, 110);
    vertScroll.SetRange(0, 100, 20, 60);
    Label(p, L"日期时间 (TDateTimePicker):", 10, 376, 200);
    dateTime.Create(p, 10, 396, 150, 22);

    // Tabs with sheets.
    pages.Create(form, 524, top, 282, 186);
    tk::TabSheet& general = pages.AddSheet(L"常规");
    tk::TabSheet& more = pages.AddSheet(L"高级");
    tk::TabSheet& about = pages.AddSheet(L"关于");
    HWND s = general.Hwnd();
    Label(s, L"轨迹条 (TTrackBar):", 6, 4, 200);
    trackBar.Create(s, 4, 20, 260, 32, TBS_BOTTOM);
    trackBar.SetRange(0, 10);
    trackBar.SetPosition(4);
    Label(s, L"微调 (TUpDown):", 6, 60, 110);
    spinEdit.Create(s, L"", 120, 56, 70, 22, ES_NUMBER);
    upDown.Create(s, spinEdit.Hwnd(), 0, 100, 42);
    Label(s, L"进度条 (TProgressBar):", 6, 88, 200);
    progress.Create(s, 6, 106, 256, 20);
    progress.SetRange(0, 100);
    progress.SetPosition(60);
    sheetCheck.Create(more.Hwnd(), L"第二页上的复选框", 8, 8, 220, 20);
    Label(about.Hwnd(), L"多页控件 (TPageControl) 的第三页", 8, 8, 250);

    // The header, the list view and the status bar.
    listPanel.Create(form, 524, top + 194, 282, 276);
    p = listPanel.Hwnd();
    Label(p, L"标题栏 (THeaderControl):", 8, 6, 250);
    header.Create(p, 8, 24, 266, 24);
    header.AddSection(L"名称", 100);
    header.AddSection(L"大小", 70);
    header.AddSection(L"类型", 90);
    Label(p, L"列表视图 (TListView):", 8, 56, 250);
    listView.Create(p, 8, 74, 266, 190);
    listView.AddColumn(L"文件夹", 110);
    listView.AddColumn(L"路径", 150);
    for (const auto& row : std::vector<std::vector<std::wstring>>{{L"我的电脑", L"::{20D04FE0}"},
                                                                  {L"我的文档", L"C:\\users\\文档"},
                                                                  {L"桌面", L"C:\\users\\桌面"},
                                                                  {L"下载", L"C:\\users\\下载"},
                                                                  {L"音乐", L"C:\\users\\音乐"}})
        listView.AddRow(row);
    ListView_SetItemState(listView.Hwnd(), 1, LVIS_SELECTED, LVIS_SELECTED);

    statusBar.Create(form);
    statusBar.SetPanels({200, 420, -1});
    statusBar.SetText(0, L"状态栏 (TStatusBar)");
    statusBar.SetText(1, L"第二格");
    statusBar.SetText(2, L"皮肤样品");

    for (tk::Control* control : Controls())
        ApplyFont(control->Hwnd());
    ApplyFont(upDown.Hwnd());
}

std::vector<tk::Control*> TGalleryForm::Controls() {
    return {&toolBar,   &buttonPanel, &button,       &twoLineButton, &disabledButton, &bitButton,
            &unchecked, &checked,     &mixed,        &disabledCheck, &radioGroup,     &radio1,
            &radio2,    &radio3,      &vertProgress, &vertTrackBar,  &inputPanel,     &edit,
            &memo,      &combo,       &listBox,      &horzScroll,    &vertScroll,     &dateTime,
            &pages,     &trackBar,    &spinEdit,     &upDown,        &progress,       &sheetCheck,
            &listPanel, &header,      &listView,     &statusBar};
}

LRESULT TGalleryForm::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (tk::Control::Reflect(msg, wp, lp, &result)) return result;
    switch (msg) {
    case WM_SIZE:
        SendMessageW(statusBar.Hwnd(), WM_SIZE, 0, 0);
        SendMessageW(toolBar.Hwnd(), TB_AUTOSIZE, 0, 0);
        break;
    case WM_DESTROY:
        if (endsProgram_) tk::Application::Instance().Terminate();
        return 0;
    default:
        break;
    }
    return DefaultProc(msg, wp, lp);
}

} // namespace qf
