// The skin gallery (QuickFolder.exe /gallery) under the program's skin: every control it
// holds gets the member of the skinned-control family the selection rules give it, the
// members of the common controls (tabs, track bars, up-downs, progress bars, headers, status
// bars, list views, date-time pickers) paint from their skin objects in their states, answer
// the switch message, give every control back exactly, and leave no GUI objects behind over
// many on/off cycles.
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "app/gallery_form.h"
#include "control_test_support.h"
#include "skin/data/frame_draw.h"
#include "skin/layout/control_parts.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/control_selection.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_date_time.h"
#include "skin/paint/skin_header.h"
#include "skin/paint/skin_list_view.h"
#include "skin/paint/skin_menu_button.h"
#include "skin/paint/skin_progress.h"
#include "skin/paint/skin_status_bar.h"
#include "skin/paint/skin_tab.h"
#include "skin/paint/skin_track_bar.h"
#include "skin/paint/skin_up_down.h"
#include "skin/paint/win_rect.h"
#include "skin_test_support.h"
#include "toolkit/handles.h"
#include "toolkit/window_info.h"

namespace qf::test {
namespace {

using skin::ControlSkinner;

// The gallery as a test holds it: the test's skin component drives it.
class Gallery : public TGalleryForm {
  public:
    Gallery() {
        Create(false, false);
        Show();
        Pump();
    }
};

LRESULT SkinnedQuery(HWND hwnd) {
    return SendMessageW(hwnd, skin::kSkinnedQueryMessage, 0, 0);
}

LPARAM At(int x, int y) {
    return MAKELPARAM(x, y);
}

POINT CentreOf(const RECT& r) {
    return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

struct Expected {
    const char* what;
    HWND hwnd;
    ControlSkinner kind;
};

// Every control of the gallery and the member the program's skin settings give it.
std::vector<Expected> ExpectedMembers(Gallery& g) {
    return {
        {"tool bar", g.toolBar.Hwnd(), ControlSkinner::Box},
        {"button panel", g.buttonPanel.Hwnd(), ControlSkinner::Box},
        {"push button", g.button.Hwnd(), ControlSkinner::Button},
        {"two-line button", g.twoLineButton.Hwnd(), ControlSkinner::Button},
        {"disabled button", g.disabledButton.Hwnd(), ControlSkinner::Button},
        {"bit button", g.bitButton.Hwnd(), ControlSkinner::BitButton},
        {"menu button", g.menuButton.Hwnd(), ControlSkinner::MenuButton},
        {"unchecked box", g.unchecked.Hwnd(), ControlSkinner::CheckBox},
        {"checked box", g.checked.Hwnd(), ControlSkinner::CheckBox},
        {"mixed box", g.mixed.Hwnd(), ControlSkinner::CheckBox},
        {"disabled box", g.disabledCheck.Hwnd(), ControlSkinner::CheckBox},
        {"group box", g.radioGroup.Hwnd(), ControlSkinner::GroupBox},
        {"radio 1", g.radio1.Hwnd(), ControlSkinner::RadioButton},
        {"radio 2", g.radio2.Hwnd(), ControlSkinner::RadioButton},
        {"radio 3", g.radio3.Hwnd(), ControlSkinner::RadioButton},
        {"vertical progress", g.vertProgress.Hwnd(), ControlSkinner::Progress},
        {"vertical track bar", g.vertTrackBar.Hwnd(), ControlSkinner::TrackBar},
        {"input panel", g.inputPanel.Hwnd(), ControlSkinner::Box},
        {"edit", g.edit.Hwnd(), ControlSkinner::Edit},
        // The gallery skins scroll bars too: a memo and a list box are scrolled controls.
        {"memo", g.memo.Hwnd(), ControlSkinner::Scrollbar},
        {"combo box", g.combo.Hwnd(), ControlSkinner::ComboBox},
        {"list box", g.listBox.Hwnd(), ControlSkinner::Scrollbar},
        // No built-in rule names a scroll bar control of the toolkit ("TScrollBar"); the
        // scroll bar windows of the system's dialogs are taken by the foreign rules.
        {"horizontal scroll bar", g.horzScroll.Hwnd(), ControlSkinner::None},
        {"vertical scroll bar", g.vertScroll.Hwnd(), ControlSkinner::None},
        {"date-time picker", g.dateTime.Hwnd(), ControlSkinner::DateTime},
        {"page control", g.pages.Hwnd(), ControlSkinner::Tab},
        {"sheet 1", g.pages.Sheet(0).Hwnd(), ControlSkinner::TabSheet},
        {"sheet 2", g.pages.Sheet(1).Hwnd(), ControlSkinner::TabSheet},
        {"sheet 3", g.pages.Sheet(2).Hwnd(), ControlSkinner::TabSheet},
        {"track bar", g.trackBar.Hwnd(), ControlSkinner::TrackBar},
        {"spin edit", g.spinEdit.Hwnd(), ControlSkinner::Edit},
        {"up-down", g.upDown.Hwnd(), ControlSkinner::UpDown},
        {"progress bar", g.progress.Hwnd(), ControlSkinner::Progress},
        {"check box on a sheet", g.sheetCheck.Hwnd(), ControlSkinner::CheckBox},
        {"list panel", g.listPanel.Hwnd(), ControlSkinner::Box},
        {"header", g.header.Hwnd(), ControlSkinner::Header},
        {"list view", g.listView.Hwnd(), ControlSkinner::ListView},
        {"status bar", g.statusBar.Hwnd(), ControlSkinner::StatusBar},
    };
}

void ExpectMembers(const std::vector<Expected>& table) {
    for (const Expected& e : table) {
        skin::TSkinControl* skinner = SkinnerOf(e.hwnd);
        if (e.kind == ControlSkinner::None) {
            EXPECT_EQ(skinner, nullptr) << e.what << " has a skinner it should not have";
            continue;
        }
        ASSERT_NE(skinner, nullptr) << e.what << " has no skinner";
        EXPECT_EQ(skinner->Kind(), e.kind) << e.what;
        EXPECT_EQ(SkinnedQuery(e.hwnd), 1) << e.what;
    }
}

// The member controls of this branch and a plain picture of each, for comparisons.
std::vector<HWND> MemberControls(Gallery& g) {
    return {g.pages.Hwnd(),  g.trackBar.Hwnd(),  g.vertTrackBar.Hwnd(),
            g.upDown.Hwnd(), g.progress.Hwnd(),  g.vertProgress.Hwnd(),
            g.header.Hwnd(), g.statusBar.Hwnd(), g.dateTime.Hwnd()};
}

// What frame `frame` of `object` looks like at `width` x `height` over the face colour.
skin::PixelBuffer ExpectedFrame(const skin::TDataSkinObject& object, int width, int height,
                                int frame) {
    skin::PixelBuffer expected(width, height, skin::PixelFromColour(kDefaultSkinFace));
    skin::DrawObjectFrame(expected, expected.Bounds(), object, frame);
    return expected;
}

// The pixels in `r` that differ between two pictures.
int DifferingPixels(const skin::PixelBuffer& a, const skin::PixelBuffer& b, const RECT& r) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (!skin::SameRgb(a.At(x, y), b.At(x, y))) ++count;
    return count;
}

// With the gallery's own skin settings.
class GalleryTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        TGalleryForm::ConfigureSkin(*data);
        data->SetSkinFile(DefaultSkinPath());
    }
};

TEST_F(GalleryTest, TheCommandLineSwitchAsksForTheGallery) {
    EXPECT_TRUE(WantsGallery(L"QuickFolder.exe /gallery"));
    EXPECT_TRUE(WantsGallery(L"\"C:\\Program Files\\QF\\QuickFolder.exe\" /GALLERY"));
    EXPECT_TRUE(WantsGallery(L"QuickFolder.exe -gallery"));
    EXPECT_FALSE(WantsGallery(L"QuickFolder.exe"));
    EXPECT_FALSE(WantsGallery(L"QuickFolder.exe /galleryx"));
    EXPECT_FALSE(WantsGallery(L"\"C:\\gallery\\QuickFolder.exe\""));
    EXPECT_FALSE(WantsGallery(L""));
}

TEST_F(GalleryTest, TheGalleryOpensSkinnedWithEveryControlGivenItsMember) {
    Gallery g;
    // One of each control the family covers, labelled in Chinese.
    EXPECT_EQ(tk::WindowText(g.twoLineButton.Hwnd()), L"两行||标题");
    EXPECT_EQ(SendMessageW(g.mixed.Hwnd(), BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    EXPECT_EQ(g.pages.SheetCount(), 3);
    EXPECT_GE(ListView_GetItemCount(g.listView.Hwnd()), 3);
    SwitchOn();
    skin::TWinSkinForm* form = skin::TWinSkinForm::FromHwnd(g.Hwnd());
    ASSERT_NE(form, nullptr) << "the gallery is skinned as every window of the program";
    ExpectMembers(ExpectedMembers(g));
    SwitchOff();
}

TEST_F(GalleryTest, TheListViewAndItsHeaderGetTheirMembers) {
    Gallery g;
    const HWND header = g.listView.Header();
    ASSERT_NE(header, nullptr);
    SwitchOn();
    ASSERT_NE(SkinnerAs<skin::TSkinListView>(g.listView.Hwnd()), nullptr);
    auto* headerSkinner = SkinnerAs<skin::TSkinHeader>(header);
    ASSERT_NE(headerSkinner, nullptr) << "the list view's header gets a TSkinHeader";
    EXPECT_EQ(SkinnedQuery(header), 1);
    // The border in the skin's shadow colour.
    const skin::PixelBuffer picture = PaintedPicture(g.listView.Hwnd());
    ASSERT_FALSE(picture.IsEmpty());
    EXPECT_EQ(PixelAt(picture, 0, 0), skin::SkinColour(*data, skin::kColButtonShadow));
    EXPECT_EQ(PixelAt(picture, picture.Width() / 2, picture.Height() - 1),
              skin::SkinColour(*data, skin::kColButtonShadow));
    // The header's sections from Headerbar: the first frame's bottom line at its middle.
    const skin::PixelBuffer headerPicture = PaintedPicture(header);
    RECT section{};
    Header_GetItemRect(header, 0, &section);
    const skin::TDataSkinObject& bar = *data->Definition().headerbar;
    const skin::PixelBuffer expected =
        ExpectedFrame(bar, section.right - section.left, section.bottom - section.top, 1);
    EXPECT_TRUE(skin::SameRgb(headerPicture.At(section.left + 2, section.bottom - 1),
                              expected.At(2, expected.Height() - 1)));
    SwitchOff();
    EXPECT_EQ(SkinnerOf(header), nullptr);
    EXPECT_EQ(SkinnedQuery(header), 0);
}

TEST_F(GalleryTest, TheSelectedTabDiffersFromTheOthersAndAHotTabFromANormalOne) {
    Gallery g;
    SwitchOn();
    const HWND tabs = g.pages.Hwnd();
    auto* skinner = SkinnerAs<skin::TSkinTab>(tabs);
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->TabFrameOf(0), 2); // selected
    EXPECT_EQ(skinner->TabFrameOf(1), 1);
    const skin::TDataSkinBorder& object = *data->Definition().tabs;

    // The left edge of each tab (no caption there) is its frame's.
    const skin::PixelBuffer picture = PaintedPicture(tabs);
    const RECT client = tk::ClientRectOf(tabs);
    const auto leftEdgeOf = [&](int index, bool selected, int frame) {
        RECT item{};
        TabCtrl_GetItemRect(tabs, index, &item);
        const skin::Rect place =
            skin::TabDrawRect(skin::ToRect(item), selected, skin::ToRect(client));
        const skin::PixelBuffer expected = ExpectedFrame(object, static_cast<int>(place.Width()),
                                                         static_cast<int>(place.Height()), frame);
        int same = 0, all = 0;
        for (int y = 6; y < expected.Height() - 4; ++y)
            for (int x = 0; x < 3; ++x, ++all)
                if (skin::SameRgb(picture.At(place.left + x, place.top + y), expected.At(x, y)))
                    ++same;
        return std::pair{same, all};
    };
    const auto [selectedSame, selectedAll] = leftEdgeOf(0, true, 2);
    EXPECT_EQ(selectedSame, selectedAll) << "the selected tab from Tabs frame 2";
    // (The third: the selected tab, drawn last and wider, covers the second's left edge.)
    const auto [otherSame, otherAll] = leftEdgeOf(2, false, 1);
    EXPECT_EQ(otherSame, otherAll) << "another tab from Tabs frame 1";

    // The selected tab and another, at the same size, differ.
    RECT first{}, second{};
    TabCtrl_GetItemRect(tabs, 0, &first);
    TabCtrl_GetItemRect(tabs, 1, &second);
    const skin::PixelBuffer selectedLook =
        ExpectedFrame(object, first.right - first.left, first.bottom - first.top, 2);
    const skin::PixelBuffer otherLook =
        ExpectedFrame(object, first.right - first.left, first.bottom - first.top, 1);
    EXPECT_FALSE(SamePicture(selectedLook, otherLook));

    // Hot under the mouse.
    const POINT over = CentreOf(second);
    SendMessageW(tabs, WM_MOUSEMOVE, 0, At(over.x, over.y));
    EXPECT_EQ(skinner->TabFrameOf(1), 4);
    const skin::PixelBuffer hot = PaintedPicture(tabs);
    EXPECT_GT(DifferingPixels(picture, hot, second), 0) << "a hot tab differs from a normal one";
    SendMessageW(tabs, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(skinner->TabFrameOf(1), 1);
    EXPECT_TRUE(SamePicture(PaintedPicture(tabs), picture));

    // The texts on a sheet take the face colour the sheet is filled with.
    const HWND sheet = g.pages.Sheet(0).Hwnd();
    const HWND label = GetWindow(sheet, GW_CHILD);
    tk::MemoryDc dc(CreateCompatibleDC(nullptr));
    const auto brush = reinterpret_cast<HBRUSH>(SendMessageW(sheet, WM_CTLCOLORSTATIC,
                                                             reinterpret_cast<WPARAM>(dc.Get()),
                                                             reinterpret_cast<LPARAM>(label)));
    LOGBRUSH logBrush{};
    ASSERT_TRUE(brush && GetObjectW(brush, sizeof(logBrush), &logBrush));
    EXPECT_EQ(logBrush.lbColor, kDefaultSkinFace);
    EXPECT_EQ(GetBkColor(dc.Get()), kDefaultSkinFace);

    // Another tab selected: the frames follow.
    g.pages.Select(1);
    EXPECT_EQ(skinner->TabFrameOf(0), 1);
    EXPECT_EQ(skinner->TabFrameOf(1), 2);
    EXPECT_FALSE(IsWindowVisible(g.pages.Sheet(0).Hwnd()));
    EXPECT_TRUE(IsWindowVisible(g.pages.Sheet(1).Hwnd()));
    SwitchOff();
}

TEST_F(GalleryTest, TabScrollersAndButtonStyleTabsGetTheirMembers) {
    Gallery g;
    // Too many tabs for its width: the control makes a scroller, skinned as an up-down.
    tk::PageControl narrow;
    narrow.Create(g.listPanel.Hwnd(), 8, 8, 120, 60);
    for (const wchar_t* caption : {L"第一页", L"第二页", L"第三页", L"第四页"})
        narrow.AddSheet(caption);
    tk::PageControl buttons;
    buttons.Create(g.listPanel.Hwnd(), 8, 80, 200, 60, TCS_BUTTONS);
    buttons.AddSheet(L"甲");
    buttons.AddSheet(L"乙");
    const HWND scroller = FindWindowExW(narrow.Hwnd(), nullptr, UPDOWN_CLASSW, nullptr);
    ASSERT_NE(scroller, nullptr);
    SwitchOn();
    ASSERT_NE(SkinnerAs<skin::TSkinTab>(narrow.Hwnd()), nullptr);
    EXPECT_NE(SkinnerAs<skin::TSkinUpDown>(scroller), nullptr) << "the tab scroller";
    // One that comes while skinned is skinned too.
    for (int i = 0; i < 8; ++i)
        g.pages.AddSheet(L"更多的页");
    const HWND late = FindWindowExW(g.pages.Hwnd(), nullptr, UPDOWN_CLASSW, nullptr);
    ASSERT_NE(late, nullptr);
    EXPECT_NE(SkinnerAs<skin::TSkinUpDown>(late), nullptr) << "a scroller made while skinned";

    auto* tabButtons = SkinnerAs<skin::TSkinTabBtn>(buttons.Hwnd());
    ASSERT_NE(tabButtons, nullptr);
    EXPECT_EQ(tabButtons->Kind(), ControlSkinner::TabButtons);
    // The selected tab is a pressed button (frame 2), the other a normal one.
    const skin::PixelBuffer picture = PaintedPicture(buttons.Hwnd());
    RECT first{}, second{};
    TabCtrl_GetItemRect(buttons.Hwnd(), 0, &first);
    TabCtrl_GetItemRect(buttons.Hwnd(), 1, &second);
    const skin::TDataSkinButton& object = data->Definition().buttons;
    const skin::PixelBuffer pressed =
        ExpectedFrame(object, first.right - first.left, first.bottom - first.top, 2);
    const skin::PixelBuffer normal =
        ExpectedFrame(object, second.right - second.left, second.bottom - second.top, 1);
    // Their left edges, where no caption is.
    for (int x = 0; x < 3; ++x) {
        const int firstMiddle = (first.bottom - first.top) / 2;
        const int secondMiddle = (second.bottom - second.top) / 2;
        EXPECT_TRUE(skin::SameRgb(picture.At(first.left + x, first.top + firstMiddle),
                                  pressed.At(x, firstMiddle)));
        EXPECT_TRUE(skin::SameRgb(picture.At(second.left + x, second.top + secondMiddle),
                                  normal.At(x, secondMiddle)));
    }
    EXPECT_FALSE(
        skin::SameRgb(pressed.At(1, pressed.Height() / 2), normal.At(1, normal.Height() / 2)) &&
        skin::SameRgb(pressed.At(2, pressed.Height() / 2), normal.At(2, normal.Height() / 2)))
        << "a pressed and a normal button differ at their edge";
    SwitchOff();
    EXPECT_EQ(SkinnerOf(scroller), nullptr);
    EXPECT_EQ(SkinnedQuery(late), 0);
}

TEST_F(GalleryTest, TheTrackBarThumbIsHotUnderTheMouseAndPressedWhileDragged) {
    Gallery g;
    SwitchOn();
    const HWND bar = g.trackBar.Hwnd();
    auto* skinner = SkinnerAs<skin::TSkinTrackBar>(bar);
    ASSERT_NE(skinner, nullptr);
    SetFocus(g.edit.Hwnd());
    EXPECT_EQ(skinner->ThumbFrame(), 1);
    const skin::PixelBuffer normal = PaintedPicture(bar);
    RECT thumb{};
    SendMessageW(bar, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    ASSERT_FALSE(IsRectEmpty(&thumb));
    // The thumb is Trackbar.ThumbDown's first frame.
    const skin::PixelBuffer expected = ExpectedFrame(
        *data->Definition().thumbDown, thumb.right - thumb.left, thumb.bottom - thumb.top, 1);
    const POINT centre = CentreOf(thumb);
    EXPECT_TRUE(skin::SameRgb(normal.At(centre.x, centre.y),
                              expected.At(centre.x - thumb.left, centre.y - thumb.top)));

    SendMessageW(bar, WM_MOUSEMOVE, 0, At(centre.x, centre.y));
    EXPECT_EQ(skinner->ThumbFrame(), 4);
    const skin::PixelBuffer hot = PaintedPicture(bar);
    EXPECT_GT(DifferingPixels(normal, hot, thumb), 0) << "hot differs from normal";

    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(centre.x, centre.y));
    EXPECT_EQ(skinner->ThumbFrame(), 2);
    const skin::PixelBuffer pressed = PaintedPicture(bar);
    EXPECT_GT(DifferingPixels(hot, pressed, thumb), 0) << "pressed differs from hot";
    // Dragged away, the thumb stays pressed.
    SendMessageW(bar, WM_MOUSEMOVE, MK_LBUTTON, At(centre.x + 40, centre.y));
    EXPECT_EQ(skinner->ThumbFrame(), 2);
    SendMessageW(bar, WM_LBUTTONUP, 0, At(centre.x + 40, centre.y));
    SendMessageW(bar, WM_MOUSELEAVE, 0, 0);
    SetFocus(g.edit.Hwnd());
    EXPECT_EQ(skinner->ThumbFrame(), 1);
    // A press on the channel pages; the thumb is not pressed.
    RECT channel{};
    SendMessageW(bar, TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&channel));
    SendMessageW(bar, WM_LBUTTONDOWN, MK_LBUTTON, At(channel.right - 3, centre.y));
    EXPECT_NE(skinner->ThumbFrame(), 2);
    SendMessageW(bar, WM_LBUTTONUP, 0, At(channel.right - 3, centre.y));
    SetFocus(g.edit.Hwnd());

    // The thumb follows the position.
    g.trackBar.SetPosition(9);
    const skin::PixelBuffer moved = PaintedPicture(bar);
    EXPECT_GT(DifferingPixels(normal, moved, thumb), 0);
    SwitchOff();
}

TEST_F(GalleryTest, EachHalfOfTheUpDownHasItsOwnHotAndPressedFrames) {
    Gallery g;
    SwitchOn();
    const HWND spin = g.upDown.Hwnd();
    auto* skinner = SkinnerAs<skin::TSkinUpDown>(spin);
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->HalfFrame(0), 1);
    EXPECT_EQ(skinner->HalfFrame(1), 5);
    const RECT client = tk::ClientRectOf(spin);
    const skin::UpDownHalves halves = skin::UpDownLayout(skin::ToRect(client), false);
    const RECT up = skin::ToRECT(halves.first), down = skin::ToRECT(halves.second);
    const skin::PixelBuffer normal = PaintedPicture(spin);
    // The up half from UpDown.Vert's first frame: its top edge at the middle.
    const skin::PixelBuffer expected =
        ExpectedFrame(*data->Definition().upDownVert, up.right - up.left, up.bottom - up.top, 1);
    EXPECT_TRUE(skin::SameRgb(normal.At(up.right / 2, 0), expected.At(up.right / 2, 0)));

    const POINT overUp = CentreOf(up);
    SendMessageW(spin, WM_MOUSEMOVE, 0, At(overUp.x, overUp.y));
    EXPECT_EQ(skinner->HalfFrame(0), 2);
    EXPECT_EQ(skinner->HalfFrame(1), 5);
    const skin::PixelBuffer hot = PaintedPicture(spin);
    EXPECT_GT(DifferingPixels(normal, hot, up), 0) << "the hot half differs";
    EXPECT_EQ(DifferingPixels(normal, hot, down), 0) << "the other half stays";

    const POINT overDown = CentreOf(down);
    SendMessageW(spin, WM_MOUSEMOVE, 0, At(overDown.x, overDown.y));
    SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, At(overDown.x, overDown.y));
    EXPECT_EQ(skinner->HalfFrame(1), 7);
    EXPECT_EQ(skinner->HalfFrame(0), 1);
    const skin::PixelBuffer pressed = PaintedPicture(spin);
    EXPECT_GT(DifferingPixels(normal, pressed, down), 0) << "the pressed half differs";
    SendMessageW(spin, WM_LBUTTONUP, 0, At(overDown.x, overDown.y));
    SendMessageW(spin, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(skinner->HalfFrame(1), 5);
    EXPECT_TRUE(SamePicture(PaintedPicture(spin), normal));
    SwitchOff();
}

TEST_F(GalleryTest, TheProgressFillGrowsWithThePosition) {
    Gallery g;
    SwitchOn();
    const HWND bar = g.progress.Hwnd();
    ASSERT_NE(SkinnerAs<skin::TSkinProgress>(bar), nullptr);
    const RECT client = tk::ClientRectOf(bar);
    const int middle = client.bottom / 2;
    g.progress.SetPosition(0);
    const skin::PixelBuffer empty = PaintedPicture(bar);
    // The empty bar is the Progress object's first frame.
    const skin::PixelBuffer frame =
        ExpectedFrame(*data->Definition().progress, client.right, client.bottom, 1);
    EXPECT_TRUE(SamePicture(empty, frame));
    const RECT row{0, middle, client.right, middle + 1};
    int last = 0;
    for (int position : {20, 50, 80, 100}) {
        g.progress.SetPosition(position);
        const int filled = DifferingPixels(empty, PaintedPicture(bar), row);
        EXPECT_GT(filled, last) << "at " << position;
        last = filled;
    }
    // The vertical bar fills from the bottom.
    const HWND vertical = g.vertProgress.Hwnd();
    const RECT vclient = tk::ClientRectOf(vertical);
    g.vertProgress.SetPosition(0);
    const skin::PixelBuffer vempty = PaintedPicture(vertical);
    g.vertProgress.SetPosition(50);
    const skin::PixelBuffer vhalf = PaintedPicture(vertical);
    const int column = vclient.right / 2;
    EXPECT_GT(DifferingPixels(
                  vempty, vhalf,
                  RECT{column, vclient.bottom * 3 / 4, column + 1, vclient.bottom * 3 / 4 + 1}),
              0);
    EXPECT_EQ(DifferingPixels(vempty, vhalf,
                              RECT{column, vclient.bottom / 4, column + 1, vclient.bottom / 4 + 1}),
              0);
    SwitchOff();
}

TEST_F(GalleryTest, AHotHeaderSectionDiffersFromANormalOne) {
    Gallery g;
    SwitchOn();
    const HWND header = g.header.Hwnd();
    auto* skinner = SkinnerAs<skin::TSkinHeader>(header);
    ASSERT_NE(skinner, nullptr);
    RECT second{};
    Header_GetItemRect(header, 1, &second);
    EXPECT_EQ(skinner->SectionFrame(1), 1);
    const skin::PixelBuffer normal = PaintedPicture(header);
    const POINT centre = CentreOf(second);
    SendMessageW(header, WM_MOUSEMOVE, 0, At(centre.x, centre.y));
    EXPECT_EQ(skinner->SectionFrame(1), 3);
    EXPECT_EQ(skinner->SectionFrame(0), 1);
    const skin::PixelBuffer hot = PaintedPicture(header);
    EXPECT_GT(DifferingPixels(normal, hot, second), 0);
    RECT first{};
    Header_GetItemRect(header, 0, &first);
    EXPECT_EQ(DifferingPixels(normal, hot, first), 0);
    SendMessageW(header, WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(SamePicture(PaintedPicture(header), normal));
    SwitchOff();
}

TEST_F(GalleryTest, TheStatusBarAndTheDatePickerPaintFromTheSkin) {
    Gallery g;
    const skin::PixelBuffer ownBar = PaintedPicture(g.statusBar.Hwnd(), false);
    SwitchOn();
    const HWND bar = g.statusBar.Hwnd();
    ASSERT_NE(SkinnerAs<skin::TSkinStatusBar>(bar), nullptr);
    const skin::PixelBuffer picture = PaintedPicture(bar);
    const skin::PixelBuffer whole =
        ExpectedFrame(*data->Definition().statusBarEdges, picture.Width(), picture.Height(), 3);
    EXPECT_TRUE(skin::SameRgb(picture.At(1, 0), whole.At(1, 0))) << "the bar from frame 3";
    EXPECT_FALSE(SamePicture(picture, ownBar));

    auto* picker = SkinnerAs<skin::TSkinDateTime>(g.dateTime.Hwnd());
    ASSERT_NE(picker, nullptr);
    const HWND arrow = picker->ArrowHwnd();
    ASSERT_NE(arrow, nullptr) << "the arrow button stands over the picker's button";
    EXPECT_EQ(GetParent(arrow), g.dateTime.Hwnd());
    EXPECT_EQ(picker->Arrow()->Frame(), 1);
    SendMessageW(arrow, WM_MOUSEMOVE, 0, At(2, 2));
    EXPECT_EQ(picker->Arrow()->Frame(), 4);
    SendMessageW(arrow, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(picker->Arrow()->Frame(), 1);
    const skin::PixelBuffer pickerPicture = PaintedPicture(g.dateTime.Hwnd());
    EXPECT_EQ(PixelAt(pickerPicture, 0, 0), skin::SkinColour(*data, skin::kColButtonShadow));
    SwitchOff();
    EXPECT_FALSE(IsWindow(arrow)) << "the arrow button goes with the skin";
}

TEST_F(GalleryTest, TheMenuButtonsDropDownPartShowsItsOwnState) {
    Gallery g;
    SwitchOn();
    const HWND button = g.menuButton.Hwnd();
    auto* skinner = SkinnerAs<skin::TSkinMenuButton>(button);
    ASSERT_NE(skinner, nullptr);
    SetFocus(g.edit.Hwnd());
    EXPECT_EQ(skinner->DropDownFrame(), 1);
    EXPECT_EQ(skinner->Frame(), 1);
    const skin::PixelBuffer normal = PaintedPicture(button);
    const RECT client = tk::ClientRectOf(button);
    const skin::MenuButtonParts parts =
        skin::MenuButtonLayout(skin::ToRect(client), GetSystemMetrics(SM_CXVSCROLL), 2);
    ASSERT_FALSE(parts.dropDown.IsEmpty());
    ASSERT_FALSE(parts.caption.IsEmpty());
    // The divider in the skin's shadow colour.
    const int middle = client.bottom / 2;
    EXPECT_EQ(PixelAt(normal, parts.divider.left, middle),
              skin::SkinColour(*data, skin::kColButtonShadow));

    // The part pushed (its menu open): the arrow's pressed frame, the face not pressed.
    SendMessageW(button, BCM_SETDROPDOWNSTATE, TRUE, 0);
    EXPECT_EQ(skinner->DropDownFrame(), 2);
    const skin::PixelBuffer pushed = PaintedPicture(button);
    EXPECT_GT(DifferingPixels(normal, pushed, skin::ToRECT(parts.dropDown)), 0);
    EXPECT_EQ(DifferingPixels(normal, pushed, skin::ToRECT(parts.caption)), 0);
    SendMessageW(button, BCM_SETDROPDOWNSTATE, FALSE, 0);
    EXPECT_EQ(skinner->DropDownFrame(), 1);
    EXPECT_TRUE(SamePicture(PaintedPicture(button), normal));

    // Disabled: the push button's frame 3 and the arrow's disabled frame.
    EnableWindow(button, FALSE);
    EXPECT_EQ(skinner->Frame(), 3);
    EXPECT_EQ(skinner->DropDownFrame(), 3);
    EnableWindow(button, TRUE);
    SwitchOff();
}

TEST_F(GalleryTest, EachMemberAnswersTheSwitchMessageAndTheDcProtocol) {
    Gallery g;
    SwitchOn();
    tk::MemoryDc dc(CreateCompatibleDC(nullptr));
    for (HWND control : MemberControls(g)) {
        ASSERT_NE(SkinnerOf(control), nullptr);
        const skin::PixelBuffer skinned = PaintedPicture(control, false);
        SendMessageW(control, skin::kControlSkinSwitchMessage, 0, 0);
        EXPECT_EQ(SkinnedQuery(control), 0);
        SendMessageW(control, skin::kControlSkinSwitchMessage, 1, 0);
        EXPECT_EQ(SkinnedQuery(control), 1);
        EXPECT_TRUE(SamePicture(PaintedPicture(control, false), skinned));
        EXPECT_EQ(SendMessageW(control, skin::kPaintControlToDcMessage,
                               reinterpret_cast<WPARAM>(dc.Get()), skin::kProtocolValue),
                  skin::kProtocolValue);
    }
    SwitchOff();
}

TEST_F(GalleryTest, SwitchingOffGivesEveryControlBackExactly) {
    Gallery g;
    SetFocus(g.edit.Hwnd());
    Pump();
    std::vector<HWND> all;
    for (tk::Control* control : g.Controls())
        all.push_back(control->Hwnd());
    for (int i = 0; i < g.pages.SheetCount(); ++i)
        all.push_back(g.pages.Sheet(i).Hwnd());
    all.push_back(g.listView.Header());
    std::vector<WindowSnapshot> before;
    for (HWND hwnd : all)
        before.push_back(Snapshot(hwnd));
    std::vector<skin::PixelBuffer> pictures;
    for (HWND hwnd : MemberControls(g))
        pictures.push_back(PaintedPicture(hwnd, false));
    const int childCount = [&] {
        int n = 0;
        for (HWND c = GetWindow(g.dateTime.Hwnd(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            ++n;
        return n;
    }();

    SwitchOn();
    SwitchOff();
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SkinnerOf(all[i]), nullptr);
        EXPECT_EQ(SkinnedQuery(all[i]), 0);
        ExpectSameWindow(before[i], Snapshot(all[i]));
    }
    const std::vector<HWND> members = MemberControls(g);
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(SamePicture(PaintedPicture(members[i], false), pictures[i]));
    }
    int after = 0;
    for (HWND c = GetWindow(g.dateTime.Hwnd(), GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
        ++after;
    EXPECT_EQ(after, childCount);
}

TEST_F(GalleryTest, OnOffCyclesWithTheGalleryOpenLeaveGuiObjectCountsUnchanged) {
    Gallery g;
    const auto cycle = [&](int i) {
        SwitchOn();
        RedrawWindow(g.Hwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        if (i % 20 == 0) {
            SendMessageW(g.trackBar.Hwnd(), WM_MOUSEMOVE, 0, At(4, 4));
            SendMessageW(g.header.Hwnd(), WM_MOUSEMOVE, 0, At(4, 4));
            g.pages.Select(i / 20 % 3);
        }
        SwitchOff();
    };
    ExpectNoGuiObjectsLeft(cycle);
}

} // namespace
} // namespace qf::test
