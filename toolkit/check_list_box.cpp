#include "toolkit/check_list_box.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tk {

namespace {

// The design's rows: 20 pixels for a font of character height 16, with a
// 13-pixel check box.
constexpr int kRowPadding = 4;
constexpr int kDesignBox = 13, kDesignText = 16;
constexpr int kBoxMargin = 2; // left of the box, and between the box and the text
// The list box keeps its row height in a byte.
constexpr int kMaxItemHeight = 255;
// Letters typed closer together than this continue one search.
constexpr DWORD kTypeAheadPause = 1000;

} // namespace

void CheckListBox::Create(HWND parent, int x, int y, int w, int h, int itemHeight) {
    minItemHeight_ = itemHeight_ = itemHeight;
    CreateChild(L"LISTBOX", L"",
                WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS |
                    LBS_NOINTEGRALHEIGHT,
                WS_EX_CLIENTEDGE, parent, x, y, w, h);
    SendMessageW(Hwnd(), LB_SETITEMHEIGHT, 0, itemHeight);
    Subclass();
    DragAcceptFiles(Hwnd(), TRUE);
}

void CheckListBox::FitRowsTo(HFONT font) {
    HDC dc = GetDC(Hwnd());
    HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc, &tm);
    SelectObject(dc, old);
    ReleaseDC(Hwnd(), dc);
    // As the design's rows stand to their font's character height, and never
    // lower than the whole text cell.
    int em = static_cast<int>(tm.tmHeight - tm.tmInternalLeading);
    int rows = std::max(em + kRowPadding, static_cast<int>(tm.tmHeight));
    itemHeight_ = std::clamp(rows, minItemHeight_, kMaxItemHeight);
    // The box grows with the text, as it stands to the design's font.
    boxSize_ = std::min(std::max(em * kDesignBox / kDesignText, kDesignBox), itemHeight_ - 2);
    SendMessageW(Hwnd(), LB_SETITEMHEIGHT, 0, itemHeight_);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

int CheckListBox::Count() const {
    return static_cast<int>(SendMessageW(Hwnd(), LB_GETCOUNT, 0, 0));
}

int CheckListBox::Selected() const {
    LRESULT i = SendMessageW(Hwnd(), LB_GETCURSEL, 0, 0);
    return i == LB_ERR ? -1 : static_cast<int>(i);
}

void CheckListBox::Select(int index) {
    SendMessageW(Hwnd(), LB_SETCURSEL, index, 0);
}

std::wstring CheckListBox::Text(int index) const {
    LRESULT n = SendMessageW(Hwnd(), LB_GETTEXTLEN, index, 0);
    if (n == LB_ERR) return {};
    std::vector<wchar_t> buffer(static_cast<size_t>(n) + 1);
    SendMessageW(Hwnd(), LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
    return std::wstring(buffer.data(), static_cast<size_t>(n));
}

bool CheckListBox::IsChecked(int index) const {
    LRESULT data = SendMessageW(Hwnd(), LB_GETITEMDATA, index, 0);
    return data != LB_ERR && data != 0;
}

void CheckListBox::BeginUpdate() {
    SendMessageW(Hwnd(), WM_SETREDRAW, FALSE, 0);
}

void CheckListBox::EndUpdate() {
    SendMessageW(Hwnd(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

void CheckListBox::Clear() {
    SendMessageW(Hwnd(), LB_RESETCONTENT, 0, 0);
}

void CheckListBox::Insert(int index, const std::wstring& text, bool checked) {
    LRESULT at =
        SendMessageW(Hwnd(), LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
    if (at >= 0) SendMessageW(Hwnd(), LB_SETITEMDATA, at, checked ? 1 : 0);
}

void CheckListBox::Remove(int index) {
    SendMessageW(Hwnd(), LB_DELETESTRING, index, 0);
}

void CheckListBox::SetText(int index, const std::wstring& text) {
    bool checked = IsChecked(index);
    int selected = Selected();
    SendMessageW(Hwnd(), WM_SETREDRAW, FALSE, 0);
    Remove(index);
    Insert(index, text, checked);
    if (selected == index) Select(index);
    EndUpdate();
}

void CheckListBox::SetChecked(int index, bool checked) {
    SendMessageW(Hwnd(), LB_SETITEMDATA, index, checked ? 1 : 0);
    RECT r;
    if (SendMessageW(Hwnd(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r)) != LB_ERR)
        InvalidateRect(Hwnd(), &r, FALSE);
}

void CheckListBox::SetTextColour(COLORREF colour) {
    textColour_ = colour;
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

bool CheckListBox::OnCommand(WORD code, WORD /*id*/) {
    if (code == LBN_SELCHANGE && onSelect)
        onSelect();
    else if (code == LBN_DBLCLK && onDblClick)
        onDblClick();
    return true;
}

bool CheckListBox::OnDrawItem(DRAWITEMSTRUCT* dis) {
    if (dis->itemID == static_cast<UINT>(-1)) return true;
    HDC dc = dis->hDC;
    RECT r = dis->rcItem;
    bool selected = dis->itemState & ODS_SELECTED;
    FillRect(dc, &r, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));

    int box = std::min<int>(boxSize_, r.bottom - r.top - 2);
    RECT boxRect{r.left + kBoxMargin, r.top + (r.bottom - r.top - box) / 2, 0, 0};
    boxRect.right = boxRect.left + box;
    boxRect.bottom = boxRect.top + box;
    // The check box sits on the window colour even on a selected row.
    FillRect(dc, &boxRect, GetSysColorBrush(COLOR_WINDOW));
    UINT state = DFCS_BUTTONCHECK | DFCS_FLAT | (dis->itemData ? DFCS_CHECKED : 0);
    DrawFrameControl(dc, &boxRect, DFC_BUTTON, state);

    std::wstring text = Text(static_cast<int>(dis->itemID));
    RECT textRect = r;
    textRect.left = boxRect.right + 2 * kBoxMargin;
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, selected                     ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                     : textColour_ == CLR_DEFAULT ? GetSysColor(COLOR_WINDOWTEXT)
                                                  : textColour_);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &textRect,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if ((dis->itemState & ODS_FOCUS) && !(dis->itemState & ODS_NOFOCUSRECT)) DrawFocusRect(dc, &r);
    return true;
}

int CheckListBox::ItemAt(LPARAM point) const {
    LRESULT hit = SendMessageW(Hwnd(), LB_ITEMFROMPOINT, 0, point);
    return HIWORD(hit) != 0 ? -1 : static_cast<int>(LOWORD(hit));
}

void CheckListBox::DropFiles(HDROP drop) {
    std::vector<std::wstring> paths;
    UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        UINT n = DragQueryFileW(drop, i, nullptr, 0);
        std::wstring path(n + 1, L'\0');
        DragQueryFileW(drop, i, path.data(), n + 1);
        path.resize(n);
        paths.push_back(std::move(path));
    }
    DragFinish(drop);
    if (onDropFiles) onDropFiles(paths);
}

bool CheckListBox::InCheckBox(LPARAM lp, int* index) const {
    int x = static_cast<short>(LOWORD(lp));
    LRESULT hit = SendMessageW(Hwnd(), LB_ITEMFROMPOINT, 0, lp);
    if (HIWORD(hit) != 0) return false; // outside every item
    *index = LOWORD(hit);
    return x >= 0 && x < kBoxMargin + boxSize_ + kBoxMargin;
}

void CheckListBox::RequestToggle(int index) {
    if (index >= 0 && index < Count() && onToggleRequest) onToggleRequest(index);
}

void CheckListBox::TypeAhead(wchar_t typed, DWORD time) {
    if (time - typedAt_ > kTypeAheadPause) typed_.clear();
    typedAt_ = time;
    typed_ += typed;
    // One letter typed again steps through the items that begin with it.
    bool sameLetter = typed_.find_first_not_of(typed_[0]) == std::wstring::npos;
    std::wstring prefix = sameLetter ? typed_.substr(0, 1) : typed_;
    // LB_FINDSTRING looks from the item after `start` round to `start`: a new
    // letter moves on, a longer prefix may still fit the current item.
    int current = Selected();
    int start = sameLetter ? current : current - 1;
    LRESULT found =
        SendMessageW(Hwnd(), LB_FINDSTRING, start, reinterpret_cast<LPARAM>(prefix.c_str()));
    if (found == LB_ERR || found == current) return;
    Select(static_cast<int>(found));
    if (onSelect) onSelect();
}

LRESULT CheckListBox::OnSubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (hintWindow_ && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) {
        MSG m{Hwnd(), msg, wp, lp, 0, {}};
        SendMessageW(hintWindow_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
    }
    switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        int index = -1;
        if (InCheckBox(lp, &index)) {
            // Select first, like a plain click, then toggle: the toggled item is the selected one.
            LRESULT r = CallPrevious(WM_LBUTTONDOWN, wp, lp);
            RequestToggle(index);
            return r;
        }
        if (msg == WM_LBUTTONDOWN) {
            // The press selects; moving past the drag threshold starts a drag.
            LRESULT r = CallPrevious(msg, wp, lp);
            dragArmed_ = true;
            dragging_ = false;
            dragFrom_ = {static_cast<short>(LOWORD(lp)), static_cast<short>(HIWORD(lp))};
            return r;
        }
        break;
    }
    case WM_MOUSEMOVE:
        if (dragArmed_ && (wp & MK_LBUTTON)) {
            int dx = static_cast<short>(LOWORD(lp)) - dragFrom_.x;
            int dy = static_cast<short>(HIWORD(lp)) - dragFrom_.y;
            if (!dragging_ && (std::abs(dx) > GetSystemMetrics(SM_CXDRAG) / 2 ||
                               std::abs(dy) > GetSystemMetrics(SM_CYDRAG) / 2)) {
                dragging_ = true;
                SetCapture(Hwnd());
                if (onDragStart) onDragStart(ItemAt(lp));
            }
            if (dragging_) {
                SetCursor(LoadCursorW(nullptr, ItemAt(lp) >= 0 ? IDC_ARROW : IDC_NO));
                return 0; // the selection stays on the dragged item
            }
        }
        break;
    case WM_LBUTTONUP:
        if (dragArmed_) {
            bool dropped = dragging_;
            dragArmed_ = dragging_ = false;
            // The list box ends its own capture first: it notifies the
            // selection change only while it still holds the mouse.
            LRESULT r = CallPrevious(msg, wp, lp);
            if (GetCapture() == Hwnd()) ReleaseCapture();
            if (dropped && onDrop) onDrop(ItemAt(lp));
            return r;
        }
        break;
    case WM_CAPTURECHANGED:
        if (dragging_ && reinterpret_cast<HWND>(lp) != Hwnd()) dragArmed_ = dragging_ = false;
        break;
    case WM_DROPFILES:
        DropFiles(reinterpret_cast<HDROP>(wp));
        return 0;
    case WM_CHAR:
        if (wp == L' ') {
            RequestToggle(Selected());
            return 0;
        }
        // Searched here: the list box's own search looks at each letter alone
        // (Wine's does), so "wa" would find "a..." after "w...".
        if (wp > L' ') {
            TypeAhead(static_cast<wchar_t>(wp), static_cast<DWORD>(GetMessageTime()));
            return 0;
        }
        break;
    case WM_SETFONT: {
        LRESULT r = CallPrevious(msg, wp, lp);
        FitRowsTo(reinterpret_cast<HFONT>(wp));
        return r;
    }
    case WM_KEYDOWN:
        if (onKeyDown) onKeyDown(wp);
        break;
    case WM_KEYUP:
        if (onKeyUp) onKeyUp(wp);
        break;
    }
    return CallPrevious(msg, wp, lp);
}

} // namespace tk
