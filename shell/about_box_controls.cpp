#include "shell/about_box_controls.h"

#include <cstring>
#include <vector>

#include "toolkit/dib.h"

namespace qf {

void ClickLabel::Create(HWND parent, const std::wstring& text, int x, int y, HFONT font) {
    HWND hwnd = CreateChild(L"STATIC", text.c_str(), SS_LEFT | SS_NOTIFY | SS_NOPREFIX, 0, parent,
                            x, y, 0, 0);
    SetFont(font);
    // Measure with the label's own font, so the clickable area is the text.
    tk::WindowDc dc(hwnd);
    tk::SelectObjectScope select(dc.Get(), font);
    SIZE size{};
    GetTextExtentPoint32W(dc.Get(), text.c_str(), static_cast<int>(text.size()), &size);
    SetBounds(x, y, size.cx, size.cy);
}

std::wstring ClickLabel::Text() const {
    std::vector<wchar_t> buffer(static_cast<size_t>(GetWindowTextLengthW(Hwnd())) + 1);
    GetWindowTextW(Hwnd(), buffer.data(), static_cast<int>(buffer.size()));
    return buffer.data();
}

bool ClickLabel::OnCommand(WORD code, WORD /*id*/) {
    const std::function<void()>* handler = code == STN_CLICKED  ? &onClick
                                           : code == STN_DBLCLK ? &onDoubleClick
                                                                : nullptr;
    if (!handler) return false;
    if (*handler) (*handler)();
    return true;
}

void PictureBox::Create(HWND parent, int x, int y, int w, int h) {
    CreateChild(L"STATIC", L"", SS_OWNERDRAW, 0, parent, x, y, w, h);
}

void PictureBox::SetPicture(const image::Picture& picture) {
    bitmap_.Reset();
    width_ = picture.width;
    height_ = picture.height;
    if (picture.pixels.empty()) return;
    void* bits = nullptr;
    bitmap_.Reset(tk::CreateTopDownDib32(width_, height_, &bits)); // rows as the decoder's
    if (!bitmap_) return;
    std::memcpy(bits, picture.pixels.data(), picture.pixels.size() * sizeof(picture.pixels[0]));
    InvalidateRect(Hwnd(), nullptr, TRUE);
}

bool PictureBox::OnDrawItem(DRAWITEMSTRUCT* dis) {
    const RECT& r = dis->rcItem;
    FillRect(dis->hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
    if (!bitmap_) return true;
    tk::MemoryDc source(CreateCompatibleDC(dis->hDC));
    tk::SelectObjectScope select(source.Get(), bitmap_.Get());
    int oldMode = SetStretchBltMode(dis->hDC, HALFTONE);
    POINT oldOrigin;
    SetBrushOrgEx(dis->hDC, 0, 0, &oldOrigin); // HALFTONE wants it set after the mode
    StretchBlt(dis->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, source.Get(), 0, 0,
               width_, height_, SRCCOPY);
    SetBrushOrgEx(dis->hDC, oldOrigin.x, oldOrigin.y, nullptr);
    SetStretchBltMode(dis->hDC, oldMode);
    return true;
}

LRESULT AboutPanel::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(Hwnd(), &ps);
        RECT r;
        GetClientRect(Hwnd(), &r);
        DrawEdge(dc, &r, BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT);
        EndPaint(Hwnd(), &ps);
        return 0;
    }
    case WM_SETCURSOR:
        // The link label answers clicks: the hand says so.
        if (link && reinterpret_cast<HWND>(wp) == link) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            return TRUE;
        }
        break;
    case WM_CTLCOLORSTATIC: {
        LRESULT brush = tk::Panel::OnMessage(msg, wp, lp);
        if (link && reinterpret_cast<HWND>(lp) == link)
            SetTextColor(reinterpret_cast<HDC>(wp), RGB(0, 0, 204));
        return brush;
    }
    }
    return tk::Panel::OnMessage(msg, wp, lp);
}

} // namespace qf
