// The skinned scroll bars and combo boxes: who gets them, the frames each part shows, the
// mouse still scrolling the control, the switch message, everything given back exactly,
// the font dialog's combos and their drop-down lists, and the modal thumb drag surviving
// its window's end.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>

#include <string>

#include "control_test_support.h"
#include "skin/data/frame_draw.h"
#include "skin/layout/control_layout.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/optional_functions.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_combo.h"
#include "skin/paint/skin_scrollbar.h"
#include "skin_test_support.h"
#include "toolkit/check_list_box.h"
#include "toolkit/dib.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace qf::test {
namespace {

using skin::ScrollBarPart;
using skin::TComboxScrollBar;
using skin::TSkinComBox;
using skin::TSkinScrollbar;

// The control form with the main window's folder list (a check list long enough to scroll)
// and, on the window itself, foreign combo boxes of each kind.
class ScrollComboForm : public ControlTestForm {
  public:
    ScrollComboForm() : ControlTestForm(Bigger()) {
        list.Create(panel.Hwnd(), 220, 100, 150, 110, 18);
        for (int i = 0; i < 40; ++i)
            list.Insert(-1, L"C:\\文件夹 " + std::to_wstring(i), i % 3 == 0);
        std::wstring lines;
        for (int i = 0; i < 30; ++i)
            lines += L"第 " + std::to_wstring(i) + L" 行\r\n";
        memo.SetText(lines);
        dropList = MakeCombo(CBS_DROPDOWNLIST, 10, 240);
        dropDown = MakeCombo(CBS_DROPDOWN, 150, 240);
        simple = MakeCombo(CBS_SIMPLE, 290, 240);
    }
    ~ScrollComboForm() override {
        for (HWND combo : {dropList, dropDown, simple})
            if (IsWindow(combo)) DestroyWindow(combo);
    }

    static FrameWindowOptions Bigger() {
        FrameWindowOptions options = Options();
        options.height = 380;
        options.width = 460;
        return options;
    }

    HWND MakeCombo(DWORD type, int x, int y) {
        const HWND combo = CreateWindowExW(
            0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | type, x, y, 120,
            type == CBS_SIMPLE ? 80 : 120, Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(combo, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)),
                     TRUE);
        for (int i = 0; i < 30; ++i) {
            const std::wstring item = L"项目 " + std::to_wstring(i);
            SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        }
        SendMessageW(combo, CB_SETCURSEL, 0, 0);
        // Eight items dropped down: the list scrolls (common controls 6 show 30 otherwise).
        SendMessageW(combo, CB_SETMINVISIBLE, 8, 0);
        return combo;
    }

    tk::CheckListBox list;
    HWND dropList = nullptr;
    HWND dropDown = nullptr;
    HWND simple = nullptr;
};

class ScrollComboTest : public FrameTest {
  protected:
    // The program leaves scroll bars unskinned; a skin that has them on.
    void WithScrollBars() {
        data->SetSkinControls(data->SkinControls() | skin::ControlBit(skin::xcScrollbar));
    }
};

// The drop-down list of a combo is a window of the desktop: its skinner is found through the
// combo's window skinner.
TComboxScrollBar* ListSkinnerOf(HWND combo) {
    auto* skinner = SkinnerAs<TSkinComBox>(combo);
    if (!skinner || !skinner->List()) return nullptr;
    for (HWND up = GetParent(combo); up; up = GetParent(up))
        if (skin::TWinSkinForm* form = skin::TWinSkinForm::FromHwnd(up))
            return dynamic_cast<TComboxScrollBar*>(form->FindControl(skinner->List()));
    return nullptr;
}

LRESULT SkinnedQuery(HWND hwnd) {
    return SendMessageW(hwnd, skin::kSkinnedQueryMessage, 0, 0);
}

bool ScrollBarShown(HWND hwnd, LONG id) {
    SCROLLBARINFO info{sizeof(info)};
    if (!GetScrollBarInfo(hwnd, id, &info)) return false;
    return (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
}

struct ControlSnapshot {
    LONG_PTR proc;
    DWORD style;
    DWORD exStyle;
    bool vertical;
    bool horizontal;
    RECT client;
};

ControlSnapshot SnapshotOf(HWND hwnd) {
    return ControlSnapshot{GetWindowLongPtrW(hwnd, GWLP_WNDPROC),
                           tk::StyleOf(hwnd),
                           tk::ExStyleOf(hwnd),
                           ScrollBarShown(hwnd, OBJID_VSCROLL),
                           ScrollBarShown(hwnd, OBJID_HSCROLL),
                           tk::ClientRectOf(hwnd)};
}

void ExpectSame(const ControlSnapshot& a, const ControlSnapshot& b) {
    EXPECT_EQ(a.proc, b.proc);
    EXPECT_EQ(a.style, b.style);
    EXPECT_EQ(a.exStyle, b.exStyle);
    EXPECT_EQ(a.vertical, b.vertical);
    EXPECT_EQ(a.horizontal, b.horizontal);
    EXPECT_TRUE(EqualRect(&a.client, &b.client));
}

// The parts of a window's vertical bar now, in window coordinates.
skin::ScrollBarParts VerticalParts(const TSkinScrollbar& skinner, HWND hwnd) {
    return skinner.Vertical().Layout(skinner.Vertical().Read(hwnd));
}

// The screen point at the centre of a part (window coordinates).
POINT CentreOnScreen(HWND hwnd, const skin::Rect& part) {
    const RECT window = tk::WindowRectOf(hwnd);
    return POINT{window.left + (part.left + part.right) / 2,
                 window.top + (part.top + part.bottom) / 2};
}

// A press on the vertical bar at `at` (screen) that moves by `dy` and is released: the moves
// and the release are queued first, and the modal loop of the press reads them.
void PressOnBar(HWND hwnd, POINT at, int dy = 0) {
    if (dy != 0) {
        POINT to{at.x, at.y + dy};
        ScreenToClient(hwnd, &to);
        PostMessageW(hwnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
    }
    POINT up = at;
    ScreenToClient(hwnd, &up);
    PostMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
    SendMessageW(hwnd, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(at.x, at.y));
}

// What frame `frame` of `object` looks like at `part`'s size over the face colour.
skin::PixelBuffer ExpectedPart(const skin::TDataSkinObject& object, const skin::Rect& part,
                               int frame) {
    skin::PixelBuffer expected(static_cast<int>(part.Width()), static_cast<int>(part.Height()),
                               skin::PixelFromColour(kDefaultSkinFace));
    skin::DrawObjectFrame(expected, expected.Bounds(), object, frame);
    return expected;
}

// Whether `part` of a window picture is `expected`.
bool PartIs(const skin::PixelBuffer& picture, const skin::Rect& part,
            const skin::PixelBuffer& expected) {
    if (part.IsEmpty()) return false;
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            if (!skin::SameRgb(picture.At(part.left + x, part.top + y), expected.At(x, y)))
                return false;
    return true;
}

TEST_F(ScrollComboTest, ScrolledControlsGetTheScrollBarSkinnerAndEverythingBack) {
    WithScrollBars();
    ScrollComboForm form;
    Pump();
    const ControlSnapshot list = SnapshotOf(form.list.Hwnd());
    const ControlSnapshot memo = SnapshotOf(form.memo.Hwnd());
    ASSERT_TRUE(list.vertical);
    SwitchOn();
    ASSERT_NE(SkinnerAs<TSkinScrollbar>(form.list.Hwnd()), nullptr) << "the folder list";
    ASSERT_NE(SkinnerAs<TSkinScrollbar>(form.memo.Hwnd()), nullptr) << "the memo";
    EXPECT_EQ(SkinnedQuery(form.list.Hwnd()), 1);
    // Nothing of the window changes: the system's bars stay where they are.
    EXPECT_EQ(ScrollBarShown(form.list.Hwnd(), OBJID_VSCROLL), list.vertical);
    SwitchOff();
    EXPECT_EQ(SkinnedQuery(form.list.Hwnd()), 0);
    ExpectSame(list, SnapshotOf(form.list.Hwnd()));
    ExpectSame(memo, SnapshotOf(form.memo.Hwnd()));
}

TEST_F(ScrollComboTest, WithoutScrollBarsInTheSkinTheListKeepsItsOwnBars) {
    // The program's own setting: xcScrollbar is off.
    ScrollComboForm form;
    Pump();
    SwitchOn();
    EXPECT_EQ(SkinnerAs<TSkinScrollbar>(form.list.Hwnd()), nullptr);
    EXPECT_EQ(SkinnerAs<TSkinScrollbar>(form.memo.Hwnd()), nullptr);
    // The combo's drop-down list needs no kind of its own.
    auto* combo = SkinnerAs<TSkinComBox>(form.dropList);
    ASSERT_NE(combo, nullptr);
    EXPECT_NE(ListSkinnerOf(form.dropList), nullptr);
    SwitchOff();
}

TEST_F(ScrollComboTest, TheBarShowsEachPartInItsState) {
    WithScrollBars();
    ScrollComboForm form;
    Pump();
    SwitchOn();
    const HWND list = form.list.Hwnd();
    auto* skinner = SkinnerAs<TSkinScrollbar>(list);
    ASSERT_NE(skinner, nullptr);
    const skin::TSkinDefinition& def = data->Definition();
    ASSERT_TRUE(def.scrollbar && def.vertScrollThumb);
    const skin::ScrollBarParts parts = VerticalParts(*skinner, list);
    ASSERT_TRUE(parts.HasThumb());

    skin::PixelBuffer picture = PaintedPicture(list);
    EXPECT_TRUE(
        PartIs(picture, parts.startArrow, ExpectedPart(*def.scrollbar, parts.startArrow, 9)));
    EXPECT_TRUE(PartIs(picture, parts.endArrow, ExpectedPart(*def.scrollbar, parts.endArrow, 13)));
    // The thumb's first rows (above its gripper).
    const skin::Rect thumbTop{parts.thumb.left, parts.thumb.top, parts.thumb.right,
                              parts.thumb.top + 3};
    const skin::PixelBuffer thumb = ExpectedPart(*def.vertScrollThumb, parts.thumb, 1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < thumb.Width(); ++x)
            ASSERT_TRUE(
                skin::SameRgb(picture.At(thumbTop.left + x, thumbTop.top + y), thumb.At(x, y)));

    // Hot: the mouse over the end arrow.
    const POINT endArrow = CentreOnScreen(list, parts.endArrow);
    SendMessageW(list, WM_NCMOUSEMOVE, HTVSCROLL, MAKELPARAM(endArrow.x, endArrow.y));
    EXPECT_EQ(skinner->Vertical().hot, ScrollBarPart::EndArrow);
    picture = PaintedPicture(list);
    EXPECT_TRUE(PartIs(picture, parts.endArrow, ExpectedPart(*def.scrollbar, parts.endArrow, 14)));
    // Hot thumb.
    const POINT thumbCentre = CentreOnScreen(list, parts.thumb);
    SendMessageW(list, WM_NCMOUSEMOVE, HTVSCROLL, MAKELPARAM(thumbCentre.x, thumbCentre.y));
    EXPECT_EQ(skinner->Vertical().hot, ScrollBarPart::Thumb);
    picture = PaintedPicture(list);
    const skin::PixelBuffer hotThumb = ExpectedPart(*def.vertScrollThumb, parts.thumb, 3);
    const int mid = hotThumb.Width() / 2;
    EXPECT_TRUE(skin::SameRgb(picture.At(parts.thumb.left + mid, parts.thumb.top + 1),
                              hotThumb.At(mid, 1)));
    SendMessageW(list, WM_NCMOUSELEAVE, 0, 0);
    EXPECT_EQ(skinner->Vertical().hot, ScrollBarPart::None);

    // Pressed: seen from inside the press's loop, then released.
    bool seenPressed = false;
    {
        RepeatingTimer watch(20, [&] {
            if (!skinner->Tracking()) return true;
            const skin::PixelBuffer during = PaintedPicture(list);
            seenPressed =
                skinner->Vertical().pressed == ScrollBarPart::EndArrow &&
                PartIs(during, parts.endArrow, ExpectedPart(*def.scrollbar, parts.endArrow, 15));
            POINT up = endArrow;
            ScreenToClient(list, &up);
            PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(up.x, up.y));
            return false;
        });
        SetCursorPos(endArrow.x, endArrow.y);
        SendMessageW(list, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(endArrow.x, endArrow.y));
    }
    EXPECT_TRUE(seenPressed);
    EXPECT_FALSE(skinner->Tracking());
    EXPECT_GT(SendMessageW(list, LB_GETTOPINDEX, 0, 0), 0);

    // Disabled: the arrows' disabled frames, no thumb.
    EnableWindow(list, FALSE);
    picture = PaintedPicture(list);
    EXPECT_TRUE(
        PartIs(picture, parts.startArrow, ExpectedPart(*def.scrollbar, parts.startArrow, 12)));
    EnableWindow(list, TRUE);
    SwitchOff();
}

TEST_F(ScrollComboTest, ArrowTrackAndThumbStillScrollTheControl) {
    WithScrollBars();
    ScrollComboForm form;
    Pump();
    SwitchOn();
    const HWND list = form.list.Hwnd();
    auto* skinner = SkinnerAs<TSkinScrollbar>(list);
    ASSERT_NE(skinner, nullptr);
    const auto top = [&] { return static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0)); };
    ASSERT_EQ(top(), 0);

    skin::ScrollBarParts parts = VerticalParts(*skinner, list);
    PressOnBar(list, CentreOnScreen(list, parts.endArrow));
    EXPECT_EQ(top(), 1) << "one line down";
    parts = VerticalParts(*skinner, list);
    PressOnBar(list, CentreOnScreen(list, parts.startArrow));
    EXPECT_EQ(top(), 0) << "one line up";

    // The track below the thumb: a page down.
    parts = VerticalParts(*skinner, list);
    const skin::Rect below{parts.track.left, parts.thumb.bottom, parts.track.right,
                           parts.track.bottom};
    PressOnBar(list, CentreOnScreen(list, below));
    const int page = top();
    EXPECT_GT(page, 1);

    // The thumb dragged 30 pixels down: the position the drag formula gives.
    SendMessageW(list, WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    parts = VerticalParts(*skinner, list);
    const skin::ScrollBarFacts facts = skinner->Vertical().Read(list);
    const auto expected = skin::ThumbDragPosition(facts.range, parts.thumbOffset + 30,
                                                  parts.trackLength, parts.thumbLength);
    ASSERT_TRUE(expected.has_value());
    PressOnBar(list, CentreOnScreen(list, parts.thumb), 30);
    EXPECT_EQ(top(), *expected);
    EXPECT_GT(top(), 0);
    // Dragged far beyond the end: the last page, never past it.
    parts = VerticalParts(*skinner, list);
    PressOnBar(list, CentreOnScreen(list, parts.thumb), 2000);
    SCROLLINFO si{sizeof(si), SIF_ALL};
    GetScrollInfo(list, SB_VERT, &si);
    EXPECT_EQ(si.nPos, si.nMax - static_cast<int>(si.nPage) + 1);
    // The memo scrolls by its arrow too.
    auto* memo = SkinnerAs<TSkinScrollbar>(form.memo.Hwnd());
    ASSERT_NE(memo, nullptr);
    PressOnBar(form.memo.Hwnd(),
               CentreOnScreen(form.memo.Hwnd(), VerticalParts(*memo, form.memo.Hwnd()).endArrow));
    EXPECT_EQ(SendMessageW(form.memo.Hwnd(), EM_GETFIRSTVISIBLELINE, 0, 0), 1);
    SwitchOff();
}

TEST_F(ScrollComboTest, TheSwitchMessageGivesTheSystemsBarsBackAndTakesThemAgain) {
    WithScrollBars();
    ScrollComboForm form;
    Pump();
    const HWND list = form.list.Hwnd();
    const skin::PixelBuffer plain = PaintedPicture(list, false);
    SwitchOn();
    const skin::PixelBuffer skinned = PaintedPicture(list, false);
    EXPECT_FALSE(SamePicture(plain, skinned));
    SendMessageW(list, skin::kControlSkinSwitchMessage, 0, 0);
    EXPECT_EQ(SkinnedQuery(list), 0);
    EXPECT_TRUE(SamePicture(PaintedPicture(list, false), plain));
    SendMessageW(list, skin::kControlSkinSwitchMessage, 1, 0);
    EXPECT_EQ(SkinnedQuery(list), 1);
    EXPECT_TRUE(SamePicture(PaintedPicture(list, false), skinned));
    SwitchOff();
    EXPECT_TRUE(SamePicture(PaintedPicture(list, false), plain));
}

TEST_F(ScrollComboTest, TheCheckListKeepsPaintingItsItems) {
    WithScrollBars();
    ScrollComboForm form;
    Pump();
    const HWND list = form.list.Hwnd();
    const auto clientPicture = [&] {
        const RECT client = tk::ClientRectOf(list);
        tk::MemoryDc dc(CreateCompatibleDC(nullptr));
        void* bits = nullptr;
        tk::Bitmap bitmap(tk::CreateTopDownDib32(client.right, client.bottom, &bits));
        const HGDIOBJ old = SelectObject(dc.Get(), bitmap.Get());
        SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc.Get()), PRF_CLIENT);
        GdiFlush();
        skin::PixelBuffer copy = skin::PixelBuffer::Wrap(static_cast<skin::Pixel*>(bits),
                                                         client.right, client.bottom, client.right);
        skin::PixelBuffer owned = copy;
        SelectObject(dc.Get(), old);
        return owned;
    };
    const skin::PixelBuffer before = clientPicture();
    SwitchOn();
    ASSERT_NE(SkinnerAs<TSkinScrollbar>(list), nullptr);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    const skin::PixelBuffer during = clientPicture();
    EXPECT_TRUE(SamePicture(before, during)) << "the items are the list's own painting";
    // And they show text.
    int dark = 0;
    for (int y = 0; y < during.Height(); ++y)
        for (int x = 0; x < during.Width(); ++x) {
            const skin::Pixel p = during.At(x, y);
            if (skin::PixelRed(p) + skin::PixelGreen(p) + skin::PixelBlue(p) < 200) ++dark;
        }
    EXPECT_GT(dark, 50);
    SwitchOff();
}

TEST_F(ScrollComboTest, DropDownCombosGetTheSkinnerSimpleOnesDoNot) {
    ScrollComboForm form;
    Pump();
    const ControlSnapshot dropList = SnapshotOf(form.dropList);
    const ControlSnapshot simple = SnapshotOf(form.simple);
    SwitchOn();
    auto* list = SkinnerAs<TSkinComBox>(form.dropList);
    auto* drop = SkinnerAs<TSkinComBox>(form.dropDown);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(SkinnerOf(form.simple), nullptr);
    EXPECT_EQ(SkinnedQuery(form.simple), 0);
    ASSERT_NE(list->List(), nullptr);
    EXPECT_EQ(SkinnedQuery(list->List()), 1) << "its drop-down list";
    EXPECT_TRUE(list->CanPaint());

    // The frames: normal, focused, dropped down, disabled.
    SetFocus(form.memo.Hwnd());
    EXPECT_EQ(list->Frame(), 1);
    SetFocus(form.dropList);
    EXPECT_EQ(list->Frame(), 4);
    SendMessageW(form.dropList, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_EQ(list->Frame(), 2);
    SendMessageW(form.dropList, CB_SHOWDROPDOWN, FALSE, 0);
    SetFocus(form.memo.Hwnd());
    EnableWindow(form.dropList, FALSE);
    EXPECT_EQ(list->Frame(), 3);
    EnableWindow(form.dropList, TRUE);

    // The picture: the composite strip's button part at the right, in the frame of the state.
    const skin::TDataSkinBorder& button = *data->Definition().comboButton;
    ASSERT_EQ(button.style, 2) << "the default skin has the composite button";
    const RECT r = tk::WindowRectOf(form.dropList);
    const int width = r.right - r.left, height = r.bottom - r.top;
    const skin::PixelBuffer picture = PaintedPicture(form.dropList);
    skin::PixelBuffer expected(width, height, skin::kMagentaPixel);
    skin::DrawNineSlice(expected, expected.Bounds(), button.bitmap, false, button.tile != 0, true,
                        button.frameCount, 1, button.margins);
    int compared = 0;
    for (int y = 0; y < height; ++y)
        for (int x = width - button.margins.right; x < width; ++x) {
            if (skin::SameRgb(expected.At(x, y), skin::kMagentaPixel)) continue;
            ASSERT_TRUE(skin::SameRgb(picture.At(x, y), expected.At(x, y))) << x << "," << y;
            ++compared;
        }
    EXPECT_GT(compared, 100);

    SwitchOff();
    ExpectSame(dropList, SnapshotOf(form.dropList));
    ExpectSame(simple, SnapshotOf(form.simple));
    EXPECT_EQ(SkinnedQuery(form.dropList), 0);
}

TEST_F(ScrollComboTest, AComboBoxExGetsTheSkinnerOnItsInnerCombo) {
    INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_USEREX_CLASSES};
    InitCommonControlsEx(&icc);
    ScrollComboForm form;
    const HWND ex =
        CreateWindowExW(0, WC_COMBOBOXEXW, L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 10, 300,
                        150, 150, form.Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(ex, nullptr);
    Pump();
    SwitchOn();
    const HWND inner = FindWindowExW(ex, nullptr, L"ComboBox", nullptr);
    ASSERT_NE(inner, nullptr);
    EXPECT_NE(SkinnerAs<TSkinComBox>(inner), nullptr);
    EXPECT_EQ(SkinnerOf(ex), nullptr);
    SwitchOff();
    DestroyWindow(ex);
}

// The parent's side of a scroll bar control: it moves the bar as the scroll messages say.
LRESULT CALLBACK MoveTheBar(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp, UINT_PTR, DWORD_PTR) {
    if (msg != WM_VSCROLL || !lp) return DefSubclassProc(hwnd, msg, wp, lp);
    const auto bar = reinterpret_cast<HWND>(lp);
    int position = GetScrollPos(bar, SB_CTL);
    switch (LOWORD(wp)) {
    case SB_LINEUP:
        --position;
        break;
    case SB_LINEDOWN:
        ++position;
        break;
    case SB_PAGEDOWN:
        position += 10;
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        position = HIWORD(wp);
        break;
    default:
        return 0;
    }
    SetScrollPos(bar, SB_CTL, position, TRUE);
    return 0;
}

TEST_F(ScrollComboTest, AScrollBarControlIsDrawnFromTheSkinAndStillTellsItsParent) {
    WithScrollBars();
    ScrollComboForm form;
    const HWND bar =
        CreateWindowExW(0, L"SCROLLBAR", L"", WS_CHILD | WS_VISIBLE | SBS_VERT, 420, 20, 17, 200,
                        form.Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(bar, nullptr);
    SCROLLINFO range{sizeof(range), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, 10, 0, 0};
    SetScrollInfo(bar, SB_CTL, &range, TRUE);
    ASSERT_TRUE(SetWindowSubclass(form.Hwnd(), MoveTheBar, 1, 0));
    Pump();
    const LONG_PTR proc = GetWindowLongPtrW(bar, GWLP_WNDPROC);
    const DWORD style = tk::StyleOf(bar);
    SwitchOn();
    auto* skinner = SkinnerAs<TSkinScrollbar>(bar);
    ASSERT_NE(skinner, nullptr);
    skin::ScrollBarParts parts = VerticalParts(*skinner, bar);
    ASSERT_TRUE(parts.HasThumb());
    EXPECT_EQ(parts.startArrow, (skin::Rect{0, 0, 17, 17}));
    const skin::TSkinDefinition& def = data->Definition();
    const skin::PixelBuffer picture = PaintedPicture(bar);
    EXPECT_TRUE(PartIs(picture, parts.endArrow, ExpectedPart(*def.scrollbar, parts.endArrow, 13)));

    const auto press = [bar](POINT at, int dy) {
        POINT down = at, to{at.x, at.y + dy};
        ScreenToClient(bar, &down);
        ScreenToClient(bar, &to);
        if (dy) PostMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        PostMessageW(bar, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
        SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(down.x, down.y));
    };
    press(CentreOnScreen(bar, parts.endArrow), 0);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 1);
    parts = VerticalParts(*skinner, bar);
    const auto expected =
        skin::ThumbDragPosition(skinner->Vertical().Read(bar).range, parts.thumbOffset + 40,
                                parts.trackLength, parts.thumbLength);
    ASSERT_TRUE(expected.has_value());
    press(CentreOnScreen(bar, parts.thumb), 40);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), *expected);
    // The thumb is painted where the position now is.
    EXPECT_NEAR(VerticalParts(*skinner, bar).thumbOffset, parts.thumbOffset + 40, 1);

    SwitchOff();
    EXPECT_EQ(GetWindowLongPtrW(bar, GWLP_WNDPROC), proc);
    EXPECT_EQ(tk::StyleOf(bar), style);
    EXPECT_EQ(SkinnedQuery(bar), 0);
    RemoveWindowSubclass(form.Hwnd(), MoveTheBar, 1);
    DestroyWindow(bar);
}

// Drops a combo's list down, scrolled to its top, and drags its skinned thumb `dy` pixels;
// the list's top index after, or -1 when there was nothing to drag.
int DragDroppedList(HWND combo, int dy) {
    auto* skinner = SkinnerAs<TSkinComBox>(combo);
    if (!skinner || !skinner->List()) return -1;
    const HWND list = skinner->List();
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    SendMessageW(list, LB_SETTOPINDEX, 0, 0);
    auto* bar = ListSkinnerOf(combo);
    if (!bar) return -1;
    const skin::ScrollBarParts parts = VerticalParts(*bar, list);
    if (!parts.HasThumb()) return -1;
    PressOnBar(list, CentreOnScreen(list, parts.thumb), dy);
    const int top = static_cast<int>(SendMessageW(list, LB_GETTOPINDEX, 0, 0));
    SendMessageW(combo, CB_SHOWDROPDOWN, FALSE, 0);
    return top;
}

TEST_F(ScrollComboTest, TheDropDownListScrollsByItsSkinnedThumb) {
    ScrollComboForm form;
    Pump();
    SwitchOn();
    EXPECT_GT(DragDroppedList(form.dropList, 40), 0);
    EXPECT_GT(DragDroppedList(form.dropDown, 40), 0);
    SwitchOff();
}

TEST_F(ScrollComboTest, TheDragEndsWhenTheComboIsDestroyedMidway) {
    ScrollComboForm form;
    Pump();
    SwitchOn();
    skin::TWinSkinForm* skinned = skin::TWinSkinForm::FromHwnd(form.Hwnd());
    ASSERT_NE(skinned, nullptr);
    const HWND combo = form.dropList;
    auto* skinner = SkinnerAs<TSkinComBox>(combo);
    ASSERT_NE(skinner, nullptr);
    const HWND list = skinner->List();
    auto* bar = ListSkinnerOf(form.dropList);
    ASSERT_NE(bar, nullptr);
    const std::size_t count = skinned->ControlCount();
    SendMessageW(combo, CB_SHOWDROPDOWN, TRUE, 0);
    const skin::ScrollBarParts parts = VerticalParts(*bar, list);
    const skin::ScrollBarFacts facts = bar->Vertical().Read(list);
    ASSERT_TRUE(parts.HasThumb()) << facts.visible << " " << facts.bar.top << "-"
                                  << facts.bar.bottom << " " << facts.range.max << "/"
                                  << facts.range.page;
    bool destroyed = false;
    {
        // Mid-drag (the loop is running, no release comes), the combo goes.
        RepeatingTimer killer(30, [&] {
            if (!bar->Tracking()) return true;
            DestroyWindow(combo);
            destroyed = true;
            return false;
        });
        const POINT at = CentreOnScreen(list, parts.thumb);
        POINT to{at.x, at.y + 20};
        ScreenToClient(list, &to);
        PostMessageW(list, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(to.x, to.y));
        SendMessageW(list, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(at.x, at.y));
    }
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(IsWindow(combo));
    EXPECT_FALSE(IsWindow(list));
    // Both skinners went with their windows, at once.
    EXPECT_EQ(skinned->FindControl(combo), nullptr);
    EXPECT_EQ(skinned->FindControl(list), nullptr);
    EXPECT_EQ(skinned->ControlCount(), count - 2);
    form.dropList = nullptr;
    Pump();
    SwitchOff();
}

TEST_F(ScrollComboTest, AQuitDuringTheDragEndsItAndIsPostedAgain) {
    ScrollComboForm form;
    Pump();
    SwitchOn();
    auto* skinner = SkinnerAs<TSkinComBox>(form.dropList);
    ASSERT_NE(skinner, nullptr);
    const HWND list = skinner->List();
    auto* bar = ListSkinnerOf(form.dropList);
    ASSERT_NE(bar, nullptr);
    SendMessageW(form.dropList, CB_SHOWDROPDOWN, TRUE, 0);
    const skin::ScrollBarParts parts = VerticalParts(*bar, list);
    ASSERT_TRUE(parts.HasThumb());
    PostQuitMessage(7);
    const POINT at = CentreOnScreen(list, parts.thumb);
    SendMessageW(list, WM_NCLBUTTONDOWN, HTVSCROLL, MAKELPARAM(at.x, at.y));
    EXPECT_FALSE(bar->Tracking());
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
    SendMessageW(form.dropList, CB_SHOWDROPDOWN, FALSE, 0);
    SwitchOff();
}

struct FontDialogSeen {
    bool found = false;
    int dropDownCombos = 0;
    int skinnedCombos = 0;
    int simpleSkinned = 0;
    int topAfter = -1;
};

// Waits for the font dialog to be skinned, looks at its combos, scrolls one drop-down list
// by its skinned thumb, and closes the dialog.
RepeatingTimer WatchFontDialog(FontDialogSeen& seen) {
    return WhenDialogSkinned([&seen](HWND box) {
        seen.found = true;
        HWND scroller = nullptr;
        bool ownerDrawnScroller = false;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            if (std::wstring(name) != L"ComboBox") continue;
            const bool simple = (tk::StyleOf(child) & 3u) == CBS_SIMPLE;
            auto* skinner = SkinnerAs<TSkinComBox>(child);
            if (simple) {
                if (skinner) ++seen.simpleSkinned;
                continue;
            }
            ++seen.dropDownCombos;
            if (!skinner) continue;
            ++seen.skinnedCombos;
            // One that lists text (the script list) rather than colours, if there is one.
            const bool ownerDrawn =
                (tk::StyleOf(child) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0;
            if (IsWindowVisible(child) && IsWindowEnabled(child) &&
                (!scroller || (!ownerDrawn && ownerDrawnScroller))) {
                scroller = child;
                ownerDrawnScroller = ownerDrawn;
            }
        }
        if (scroller) {
            // Enough items for the dropped list to scroll.
            const auto owner = tk::StyleOf(scroller) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE);
            if (!owner)
                for (int i = 0; SendMessageW(scroller, CB_GETCOUNT, 0, 0) < 40 && i < 40; ++i)
                    SendMessageW(scroller, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"测试"));
            SendMessageW(scroller, CB_SETMINVISIBLE, 8, 0);
            seen.topAfter = DragDroppedList(scroller, 40);
        }
    });
}

TEST_F(ScrollComboTest, TheFontDialogsCombosAreSkinnedAndTheirListsScroll) {
    ControlTestForm owner;
    Pump();
    SwitchOn();
    FontDialogSeen seen;
    {
        auto watch = WatchFontDialog(seen);
        LOGFONTW font{};
        font.lfHeight = -12;
        wcscpy_s(font.lfFaceName, L"Tahoma");
        CHOOSEFONTW cf{sizeof(cf)};
        cf.hwndOwner = owner.Hwnd();
        cf.lpLogFont = &font;
        cf.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
        ChooseFontW(&cf);
    }
    ASSERT_TRUE(seen.found);
    EXPECT_GT(seen.dropDownCombos, 0);
    EXPECT_EQ(seen.skinnedCombos, seen.dropDownCombos);
    EXPECT_EQ(seen.simpleSkinned, 0) << "simple combos are left alone";
    EXPECT_GT(seen.topAfter, 0) << "the dropped list scrolled by the skinned thumb";
    SwitchOff();
}

} // namespace
} // namespace qf::test
