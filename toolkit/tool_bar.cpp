#include "toolkit/tool_bar.h"

#include <commctrl.h>
#include <cstring>

namespace tk {
namespace {
constexpr int kFirstId = 100;
}

void ToolBar::Create(HWND parent, HIMAGELIST images, int buttonW, int buttonH, int gap,
                     std::vector<ToolButtonSpec> buttons) {
    buttons_ = std::move(buttons);
    CreateChild(TOOLBARCLASSNAMEW, L"",
                WS_TABSTOP | TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_TOP | CCS_NODIVIDER, 0, parent,
                0, 0, 0, 0);
    HWND tb = Hwnd();
    SendMessageW(tb, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(tb, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images));
    std::vector<TBBUTTON> items;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        if (i > 0) {
            TBBUTTON sep{};
            sep.iBitmap = gap;
            sep.fsStyle = BTNS_SEP;
            items.push_back(sep);
        }
        TBBUTTON b{};
        b.iBitmap = buttons_[i].image;
        b.idCommand = kFirstId + static_cast<int>(i);
        b.fsState = TBSTATE_ENABLED;
        b.fsStyle = BTNS_BUTTON;
        b.iString = reinterpret_cast<INT_PTR>(buttons_[i].caption.c_str());
        items.push_back(b);
    }
    SendMessageW(tb, TB_ADDBUTTONSW, items.size(), reinterpret_cast<LPARAM>(items.data()));
    SendMessageW(tb, TB_SETBUTTONSIZE, 0, MAKELPARAM(buttonW, buttonH));
    SendMessageW(tb, TB_AUTOSIZE, 0, 0);
    Subclass();
}

LRESULT ToolBar::OnSubclassMessage(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
    case WM_SETFOCUS: {
        // The focus shows as a hot button, the one that had it before.
        LRESULT r = CallPrevious(msg, wp, lp);
        SendMessageW(Hwnd(), TB_SETHOTITEM, keyboardHot_, 0);
        return r;
    }
    case WM_KILLFOCUS: {
        // Wine's tool bar keeps the button hot without the focus.
        auto hot = static_cast<int>(SendMessageW(Hwnd(), TB_GETHOTITEM, 0, 0));
        if (hot >= 0) keyboardHot_ = hot;
        SendMessageW(Hwnd(), TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
        break;
    }
    }
    return CallPrevious(msg, wp, lp);
}

bool ToolBar::OnNotify(NMHDR* hdr, LRESULT* result) {
    if (hdr->code == NM_CUSTOMDRAW)
        return onCustomDraw && onCustomDraw(*reinterpret_cast<NMTBCUSTOMDRAW*>(hdr), *result);
    if (hdr->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(hdr);
        size_t index = hdr->idFrom - kFirstId;
        if (index < buttons_.size())
            info->lpszText = const_cast<wchar_t*>(buttons_[index].hint.c_str());
        return true;
    }
    return false;
}

int ToolBar::CommandOf(const char* name) const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (std::strcmp(buttons_[i].name, name) == 0) return kFirstId + static_cast<int>(i);
    return 0;
}

bool ToolBar::RunCommand(int id) {
    size_t index = static_cast<size_t>(id - kFirstId);
    if (id < kFirstId || index >= buttons_.size()) return false;
    if (buttons_[index].onClick) buttons_[index].onClick();
    return true;
}

bool ToolBar::Click(const char* name) {
    return RunCommand(CommandOf(name));
}

} // namespace tk
