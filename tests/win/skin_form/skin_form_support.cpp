#include "skin_form_support.h"

#include <map>

#include "skin_test_support.h"
#include "toolkit/text.h"

namespace qf::test {

std::wstring DefaultSkinPath() {
    return L"Z:" + tk::FromUtf8(QF_DIST_DIR) +
           L"\\皮肤\\白柳绿_Luna (Varidiza Veveverore)-DOVIROREZ.skn";
}

FrameTestWindow::FrameTestWindow(const FrameWindowOptions& o) : tag_(o.tag) {
    HICON icon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1));
    RegisterClassOnce(L"QfFrameTestWindow", 0, icon, GetSysColorBrush(COLOR_BTNFACE));
    HMENU menu = nullptr;
    if (o.menu) {
        menu = CreateMenu();
        HMENU file = CreatePopupMenu();
        AppendMenuW(file, MF_STRING, 101, L"打开");
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file), L"文件");
        AppendMenuW(menu, MF_STRING, 102, L"帮助");
    }
    CreateHwnd(L"QfFrameTestWindow", o.title, o.style, o.exStyle, o.x, o.y, o.width, o.height,
               nullptr, menu);
    skin::TSkinForms::Add(this);
    if (o.show) ShowWindow(Hwnd(), SW_SHOW);
}

FrameTestWindow::~FrameTestWindow() {
    skin::TSkinForms::Remove(this);
}

LRESULT FrameTestWindow::OnMessage(UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == skin::kCaptionActionMessage) {
        customActions.push_back(wp);
        return 0;
    }
    if (msg == skin::kAskButtonMessage) return askAnswer;
    return DefaultProc(msg, wp, lp);
}

void FrameTest::SetUp() {
    data = std::make_unique<skin::TSkinData>();
    skin::ConfigureSkinData1(*data);
    data->SetSkinFile(DefaultSkinPath());
    ASSERT_FALSE(data->SkinNotReady()) << "the default skin did not load";
}

void FrameTest::TearDown() {
    data.reset();
    skin::TSkinManage::Shutdown();
    skin::InstallWinSkinForms(); // a test may have taken the menu bar away
    Pump();
}

void FrameTest::SwitchOn() {
    data->SetActive(true);
    Manager().OnTimer();
    Pump(); // the skin-start messages
}

void FrameTest::SwitchOff() {
    data->SetActive(false);
    Manager().OnTimer();
    Pump();
}

std::vector<RECT> WindowRegionRects(HWND hwnd, bool* hasRegion) {
    std::vector<RECT> rects;
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    const bool has = GetWindowRgn(hwnd, region) != ERROR;
    if (hasRegion) *hasRegion = has;
    if (has) {
        const DWORD size = GetRegionData(region, 0, nullptr);
        std::vector<std::uint8_t> bytes(size);
        auto* data = reinterpret_cast<RGNDATA*>(bytes.data());
        if (size && GetRegionData(region, size, data)) {
            const auto* r = reinterpret_cast<const RECT*>(data->Buffer);
            rects.assign(r, r + data->rdh.nCount);
        }
    }
    DeleteObject(region);
    return rects;
}

COLORREF ErasedColour(HWND hwnd) {
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 8, 8);
    HGDIOBJ old = SelectObject(dc, bitmap);
    RECT all{0, 0, 8, 8};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SendMessageW(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    const COLORREF colour = GetPixel(dc, 2, 2);
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return colour;
}

WindowSnapshot Snapshot(HWND hwnd) {
    WindowSnapshot s;
    s.proc = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    s.style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    s.exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    s.menu = GetMenu(hwnd);
    RECT client{};
    GetClientRect(hwnd, &client);
    s.client = SIZE{client.right, client.bottom};
    GetWindowRect(hwnd, &s.window);
    s.region = WindowRegionRects(hwnd, &s.hasRegion);
    s.erased = ErasedColour(hwnd);
    return s;
}

void ExpectSameWindow(const WindowSnapshot& before, const WindowSnapshot& after) {
    EXPECT_EQ(after.proc, before.proc) << "window procedure";
    EXPECT_EQ(after.style, before.style) << "style";
    EXPECT_EQ(after.exStyle, before.exStyle) << "extended style";
    EXPECT_EQ(after.menu, before.menu) << "menu";
    EXPECT_EQ(after.client.cx, before.client.cx) << "client width";
    EXPECT_EQ(after.client.cy, before.client.cy) << "client height";
    EXPECT_TRUE(EqualRect(&after.window, &before.window)) << "window rectangle";
    EXPECT_EQ(after.hasRegion, before.hasRegion) << "region";
    ASSERT_EQ(after.region.size(), before.region.size()) << "region";
    for (std::size_t i = 0; i < before.region.size(); ++i)
        EXPECT_TRUE(EqualRect(&after.region[i], &before.region[i])) << "region rectangle " << i;
    EXPECT_EQ(after.erased, before.erased) << "background colour";
}

HWND FindThreadDialog() {
    HWND found = nullptr;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM lp) -> BOOL {
            wchar_t name[16];
            if (IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 16) &&
                lstrcmpW(name, L"#32770") == 0) {
                *reinterpret_cast<HWND*>(lp) = hwnd;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

POINT ScreenCentre(HWND hwnd, const skin::Rect& rect) {
    RECT window{};
    GetWindowRect(hwnd, &window);
    return POINT{window.left + (rect.left + rect.right) / 2,
                 window.top + (rect.top + rect.bottom) / 2};
}

const skin::CaptionButtonLayout* FindButton(const skin::FrameLayout& layout, int action) {
    for (const auto& b : layout.buttons)
        if (b.visible && b.button->action == action) return &b;
    return nullptr;
}

std::optional<skin::Rect> ButtonRect(HWND hwnd, int action) {
    skin::TWinSkinForm* form = skin::TWinSkinForm::FromHwnd(hwnd);
    if (!form) return std::nullopt;
    const skin::FrameLayout layout = form->Layout();
    const skin::CaptionButtonLayout* button = FindButton(layout, action);
    return button ? std::optional<skin::Rect>(button->rect) : std::nullopt;
}

namespace {
std::map<UINT_PTR, RepeatingTimer*>& Timers() {
    static std::map<UINT_PTR, RepeatingTimer*> timers;
    return timers;
}
} // namespace

RepeatingTimer::RepeatingTimer(UINT interval, std::function<bool()> tick) : tick_(std::move(tick)) {
    id_ = SetTimer(nullptr, 0, interval, &RepeatingTimer::Proc);
    Timers()[id_] = this;
}

RepeatingTimer::~RepeatingTimer() {
    if (id_) {
        KillTimer(nullptr, id_);
        Timers().erase(id_);
    }
}

void CALLBACK RepeatingTimer::Proc(HWND, UINT, UINT_PTR id, DWORD) {
    const auto it = Timers().find(id);
    if (it == Timers().end()) return;
    RepeatingTimer* self = it->second;
    if (!self->tick_()) {
        KillTimer(nullptr, id);
        Timers().erase(id);
        self->id_ = 0;
    }
}

} // namespace qf::test
