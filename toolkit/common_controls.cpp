#include "toolkit/common_controls.h"

#include <memory>

#include "toolkit/window_info.h"

namespace tk {
namespace {

void SetDefaultFont(HWND hwnd) {
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                 FALSE);
}

} // namespace

void CheckBox::Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h,
                      bool threeState) {
    CreateChild(L"BUTTON", caption.c_str(),
                WS_TABSTOP | (threeState ? BS_AUTO3STATE : BS_AUTOCHECKBOX), 0, parent, x, y, w, h);
}

void CheckBox::SetState(int state) {
    SendMessageW(Hwnd(), BM_SETCHECK, static_cast<WPARAM>(state), 0);
}

int CheckBox::State() const {
    return static_cast<int>(SendMessageW(Hwnd(), BM_GETCHECK, 0, 0));
}

void RadioButton::Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h,
                         bool firstOfGroup) {
    CreateChild(L"BUTTON", caption.c_str(),
                BS_AUTORADIOBUTTON | (firstOfGroup ? WS_GROUP | WS_TABSTOP : 0), 0, parent, x, y, w,
                h);
}

void RadioButton::SetChecked(bool checked) {
    SendMessageW(Hwnd(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool RadioButton::Checked() const {
    return SendMessageW(Hwnd(), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void GroupBox::Create(HWND parent, const std::wstring& caption, int x, int y, int w, int h) {
    CreateChild(L"BUTTON", caption.c_str(), BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                parent, x, y, w, h);
    Subclass();
}

LRESULT GroupBox::OnSubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (Control::Reflect(msg, wp, lp, &result)) return result;
    switch (msg) {
    case WM_ERASEBKGND: {
        // The button class erases nothing, and a parent with WS_CLIPCHILDREN leaves the
        // inside of the frame unpainted: the background a static text would get.
        const auto dc = reinterpret_cast<HDC>(wp);
        auto brush = reinterpret_cast<HBRUSH>(SendMessageW(GetParent(Hwnd()), WM_CTLCOLORSTATIC, wp,
                                                           reinterpret_cast<LPARAM>(Hwnd())));
        if (!brush) brush = GetSysColorBrush(COLOR_BTNFACE);
        const RECT client = ClientRectOf(Hwnd());
        FillRect(dc, &client, brush);
        return 1;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return SendMessageW(GetParent(Hwnd()), msg, wp, lp);
    default:
        return CallPrevious(msg, wp, lp);
    }
}

void Edit::Create(HWND parent, const std::wstring& text, int x, int y, int w, int h,
                  DWORD extraStyle) {
    CreateChild(L"EDIT", text.c_str(), WS_TABSTOP | ES_AUTOHSCROLL | extraStyle, WS_EX_CLIENTEDGE,
                parent, x, y, w, h);
}

void ComboBox::Create(HWND parent, int x, int y, int w, int h, bool dropDownList) {
    CreateChild(L"COMBOBOX", L"",
                WS_TABSTOP | WS_VSCROLL | (dropDownList ? CBS_DROPDOWNLIST : CBS_DROPDOWN), 0,
                parent, x, y, w, h);
}

void ComboBox::Add(const std::wstring& item) {
    SendMessageW(Hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void ComboBox::Select(int index) {
    SendMessageW(Hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void ListBox::Create(HWND parent, int x, int y, int w, int h) {
    CreateChild(L"LISTBOX", L"", WS_TABSTOP | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                WS_EX_CLIENTEDGE, parent, x, y, w, h);
}

void ListBox::Add(const std::wstring& item) {
    SendMessageW(Hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void ScrollBar::Create(HWND parent, bool vertical, int x, int y, int w, int h) {
    CreateChild(L"SCROLLBAR", L"", WS_TABSTOP | (vertical ? SBS_VERT : SBS_HORZ), 0, parent, x, y,
                w, h);
}

void ScrollBar::SetRange(int minimum, int maximum, int page, int position) {
    SCROLLINFO info{sizeof(info), SIF_ALL, minimum, maximum, static_cast<UINT>(page), position, 0};
    SetScrollInfo(Hwnd(), SB_CTL, &info, TRUE);
}

void TabSheet::Create(HWND parent, int x, int y, int w, int h) {
    RegisterClassOnce(L"QFTabSheet", 0, nullptr, GetSysColorBrush(COLOR_BTNFACE));
    HWND hwnd = CreateHwnd(L"QFTabSheet", L"", WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                           WS_EX_CONTROLPARENT, x, y, w, h, parent, nullptr);
    Control::Adopt(hwnd);
}

LRESULT TabSheet::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    LRESULT result = 0;
    if (Control::Reflect(msg, wp, lp, &result)) return result;
    switch (msg) {
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        // The top-level window decides colours (a skin may change them).
        return SendMessageW(GetAncestor(Hwnd(), GA_ROOT), msg, wp, lp);
    default:
        return DefaultProc(msg, wp, lp);
    }
}

void PageControl::Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle) {
    CreateChild(WC_TABCONTROLW, L"", WS_TABSTOP | WS_CLIPCHILDREN | extraStyle, 0, parent, x, y, w,
                h);
    SetDefaultFont(Hwnd());
}

TabSheet& PageControl::AddSheet(const std::wstring& caption) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    std::wstring text = caption;
    item.pszText = text.data();
    const int index = SheetCount();
    SendMessageW(Hwnd(), TCM_INSERTITEMW, static_cast<WPARAM>(index),
                 reinterpret_cast<LPARAM>(&item));
    RECT area = ClientRectOf(Hwnd());
    SendMessageW(Hwnd(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    auto sheet = std::make_unique<TabSheet>();
    sheet->Create(Hwnd(), area.left, area.top, area.right - area.left, area.bottom - area.top);
    sheets_.push_back(std::move(sheet));
    ShowSelected();
    return *sheets_.back();
}

void PageControl::Select(int index) {
    SendMessageW(Hwnd(), TCM_SETCURSEL, static_cast<WPARAM>(index), 0);
    ShowSelected();
}

int PageControl::Selected() const {
    return static_cast<int>(SendMessageW(Hwnd(), TCM_GETCURSEL, 0, 0));
}

bool PageControl::OnNotify(NMHDR* hdr, LRESULT* /*result*/) {
    if (hdr->code != TCN_SELCHANGE) return false;
    ShowSelected();
    return true;
}

void PageControl::ShowSelected() {
    const int selected = Selected();
    for (int i = 0; i < SheetCount(); ++i)
        ShowWindow(sheets_[static_cast<std::size_t>(i)]->Hwnd(), i == selected ? SW_SHOW : SW_HIDE);
}

void TrackBar::Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle) {
    CreateChild(TRACKBAR_CLASSW, L"", WS_TABSTOP | TBS_AUTOTICKS | extraStyle, 0, parent, x, y, w,
                h);
}

void TrackBar::SetRange(int minimum, int maximum) {
    SendMessageW(Hwnd(), TBM_SETRANGEMIN, FALSE, minimum);
    SendMessageW(Hwnd(), TBM_SETRANGEMAX, TRUE, maximum);
}

void TrackBar::SetPosition(int position) {
    SendMessageW(Hwnd(), TBM_SETPOS, TRUE, position);
}

void UpDown::Create(HWND parent, HWND buddy, int minimum, int maximum, int position,
                    DWORD extraStyle) {
    CreateChild(UPDOWN_CLASSW, L"",
                UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS | UDS_NOTHOUSANDS | extraStyle, 0,
                parent, 0, 0, 0, 0);
    SendMessageW(Hwnd(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    SendMessageW(Hwnd(), UDM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
    SendMessageW(Hwnd(), UDM_SETPOS32, 0, position);
}

void ProgressBar::Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle) {
    CreateChild(PROGRESS_CLASSW, L"", extraStyle, 0, parent, x, y, w, h);
}

void ProgressBar::SetRange(int minimum, int maximum) {
    SendMessageW(Hwnd(), PBM_SETRANGE32, static_cast<WPARAM>(minimum), maximum);
}

void ProgressBar::SetPosition(int position) {
    SendMessageW(Hwnd(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

void HeaderControl::Create(HWND parent, int x, int y, int w, int h) {
    CreateChild(WC_HEADERW, L"", HDS_BUTTONS | HDS_HORZ | HDS_HOTTRACK, 0, parent, x, y, w, h);
    SetDefaultFont(Hwnd());
}

void HeaderControl::AddSection(const std::wstring& text, int width) {
    HDITEMW item{};
    item.mask = HDI_TEXT | HDI_WIDTH | HDI_FORMAT;
    std::wstring copy = text;
    item.pszText = copy.data();
    item.cxy = width;
    item.fmt = HDF_LEFT | HDF_STRING;
    const auto count = SendMessageW(Hwnd(), HDM_GETITEMCOUNT, 0, 0);
    SendMessageW(Hwnd(), HDM_INSERTITEMW, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(&item));
}

void StatusBar::Create(HWND parent) {
    CreateChild(STATUSCLASSNAMEW, L"", SBARS_SIZEGRIP, 0, parent, 0, 0, 0, 0);
    SetDefaultFont(Hwnd());
}

void StatusBar::SetPanels(const std::vector<int>& rightEdges) {
    std::vector<int> edges = rightEdges;
    SendMessageW(Hwnd(), SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void StatusBar::SetText(int panel, const std::wstring& text) {
    SendMessageW(Hwnd(), SB_SETTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(text.c_str()));
}

void ListView::Create(HWND parent, int x, int y, int w, int h) {
    CreateChild(WC_LISTVIEWW, L"", WS_TABSTOP | LVS_REPORT | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE,
                parent, x, y, w, h);
    SendMessageW(Hwnd(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    SetDefaultFont(Hwnd());
}

void ListView::AddColumn(const std::wstring& caption, int width) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    std::wstring copy = caption;
    column.pszText = copy.data();
    column.cx = width;
    HWND header = Header();
    const auto count = header ? SendMessageW(header, HDM_GETITEMCOUNT, 0, 0) : 0;
    SendMessageW(Hwnd(), LVM_INSERTCOLUMNW, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(&column));
}

void ListView::AddRow(const std::vector<std::wstring>& cells) {
    if (cells.empty()) return;
    std::vector<std::wstring> copies = cells;
    LVITEMW item{};
    item.mask = LVIF_TEXT;
    item.iItem = static_cast<int>(SendMessageW(Hwnd(), LVM_GETITEMCOUNT, 0, 0));
    item.pszText = copies[0].data();
    const auto row =
        static_cast<int>(SendMessageW(Hwnd(), LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    for (std::size_t i = 1; i < copies.size(); ++i) {
        LVITEMW cell{};
        cell.iSubItem = static_cast<int>(i);
        cell.pszText = copies[i].data();
        SendMessageW(Hwnd(), LVM_SETITEMTEXTW, static_cast<WPARAM>(row),
                     reinterpret_cast<LPARAM>(&cell));
    }
}

HWND ListView::Header() const {
    return reinterpret_cast<HWND>(SendMessageW(Hwnd(), LVM_GETHEADER, 0, 0));
}

void DateTimePicker::Create(HWND parent, int x, int y, int w, int h, DWORD extraStyle) {
    CreateChild(DATETIMEPICK_CLASSW, L"", WS_TABSTOP | DTS_SHORTDATEFORMAT | extraStyle, 0, parent,
                x, y, w, h);
    SetDefaultFont(Hwnd());
}

} // namespace tk
