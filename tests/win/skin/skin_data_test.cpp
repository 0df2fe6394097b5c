// The skin component: its stored properties, loading skins from files and from the stored
// skin stream, what it asks of the skin manager, and the shared painting resources.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <map>
#include <set>

#include "skin/data/bmp_decode.h"
#include "skin/data/skin_limits.h"
#include "toolkit/text.h"
#include "skin/paint/foreign_class_map.h"
#include "skin/paint/optional_functions.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/skin_stream.h"
#include "skin/paint/system_metrics_win.h"
#include "skin_test_support.h"
#include "toolkit/application.h"
#include "toolkit/control.h"

namespace qf::test {
namespace {

using skin::TSkinData;
using skin::TSkinFormType;
using skin::TSkinManage;

class SkinDataTest : public ::testing::Test {
  protected:
    void SetUp() override {
        tk::Application::Instance().SetTitle(L"岚舟快速打开文件夹2.1");
        tk::Application::Instance().SetPrompts(&prompts);
    }
    void TearDown() override {
        TSkinManage::Shutdown();
        tk::Application::Instance().SetPrompts(nullptr);
    }
    TSkinManage& Manager() { return *TSkinManage::Instance(); }

    RecordingPrompts prompts;
};

TEST_F(SkinDataTest, NewComponentHasTheDefaultsOfItsStoredProperties) {
    TSkinData data;
    EXPECT_FALSE(data.Active());
    EXPECT_EQ(data.DisableTag(), 99);
    EXPECT_EQ(data.SkinControls(), 0x1FFFFBu);
    EXPECT_EQ(data.Options(), 0x448u);
    EXPECT_EQ(data.Skin3rd(), skin::DefaultForeignClassMap());
    EXPECT_EQ(data.SkinFile(), L"");
    EXPECT_EQ(data.SkinFormtype(), TSkinFormType::sfMainform);
    EXPECT_TRUE(data.MenuUpdate());
    EXPECT_FALSE(data.MenuMerge());
    EXPECT_TRUE(data.SkinNotReady());
    EXPECT_TRUE(data.FramePainting());
    EXPECT_NE(data.BackgroundBrush(), nullptr);
    // Two read-only properties: writing them changes nothing.
    data.SetSkinStore("(Good)");
    data.SetVersion("1.0");
    EXPECT_EQ(data.SkinStore(), "(none)");
    EXPECT_EQ(data.Version(), "5.40.07.15");
    // Creating a component registers nothing yet.
    EXPECT_EQ(TSkinManage::Instance(), nullptr);
}

TEST_F(SkinDataTest, SkinData1IsConfiguredInactiveAndInstallsTheHook) {
    TSkinData data;
    skin::ConfigureSkinData1(data);

    using namespace skin;
    SkinControlSet expected = 0x1FFFFBu & ~ControlBit(xcScrollbar); // xcMenuItem already out
    EXPECT_EQ(data.SkinControls(), expected);
    EXPECT_EQ(data.Options(),
              OptionBit(xoPreview) | OptionBit(xoToolbarBK) | OptionBit(xoCaptionButtonHint));
    EXPECT_EQ(data.Skin3rd().size(), 118u);
    EXPECT_FALSE(data.Active());
    EXPECT_TRUE(data.SkinNotReady());
    EXPECT_TRUE(data.RawSkin().empty());

    ASSERT_NE(TSkinManage::Instance(), nullptr);
    EXPECT_TRUE(Manager().HookInstalled());
    EXPECT_EQ(Manager().SkinDataList(), std::vector<TSkinData*>{&data});
    EXPECT_EQ(Manager().MainSkinData(), &data);
    EXPECT_EQ(Manager().PendingAction(), TSkinManage::kActionNone);
    EXPECT_FALSE(Manager().TimerEnabled());
    EXPECT_FALSE(Manager().SkinningOn());

    // Without a main menu kind the system menu is not skinned either.
    TSkinData noMenus;
    noMenus.SetSkinControls(ControlBit(xcMenuItem) | ControlBit(xcSystemMenu) | ControlBit(xcEdit));
    noMenus.Loaded();
    EXPECT_EQ(noMenus.SkinControls(), ControlBit(xcMenuItem) | ControlBit(xcEdit));
}

TEST_F(SkinDataTest, ForeignClassMapHasItsFixedLines) {
    const auto& lines = skin::DefaultForeignClassMap();
    ASSERT_EQ(lines.size(), 118u);
    std::map<std::string, std::set<std::string>> kinds;
    std::map<std::string, int> times;
    for (const std::string& line : lines) {
        const auto eq = line.find('=');
        ASSERT_NE(eq, std::string::npos) << line;
        ASSERT_GT(eq, 0u) << line;
        ASSERT_LT(eq + 1, line.size()) << line;
        kinds[line.substr(0, eq)].insert(line.substr(eq + 1));
        ++times[line];
    }
    EXPECT_EQ(times.size(), 115u);
    std::set<std::string> twice;
    for (const auto& [line, n] : times)
        if (n > 1) twice.insert(line);
    EXPECT_EQ(twice,
              (std::set<std::string>{"TDBCheckboxEh=Checkbox", "TLMDFontSizeCombobox=combobox",
                                     "TWWDBCombobox=Combobox"}));
    for (const auto& [name, set] : kinds)
        EXPECT_EQ(set.size(), 1u) << name << " is mapped to two kinds";

    // Lookups compare lower-case and give the kind lower-case.
    EXPECT_EQ(skin::ForeignClassKind(lines, "TLMDEDIT"), "edit");
    EXPECT_EQ(skin::ForeignClassKind(lines, "tcxbutton"), "bitbtn");
    EXPECT_EQ(skin::ForeignClassKind(lines, "TWWDBCombobox"), "combobox");
    EXPECT_EQ(skin::ForeignClassKind(lines, "TLMDCalculator"), "panel"); // not TLMDCalculatorEdit
    EXPECT_EQ(skin::ForeignClassKind(lines, "TEdit"), "");

    // The setter copies the lines.
    TSkinData data;
    std::vector<std::string> mine{"TFoo=edit"};
    data.SetSkin3rd(mine);
    mine[0] = "TBar=panel";
    EXPECT_EQ(data.Skin3rd(), std::vector<std::string>{"TFoo=edit"});
}

TEST_F(SkinDataTest, SkinStreamIsACountFollowedByTheBytes) {
    struct Case {
        std::vector<std::uint8_t> stored;
        std::optional<std::size_t> consumed;
        std::vector<std::uint8_t> raw;
    };
    const Case cases[] = {
        {{0, 0, 0, 0}, 4, {}},
        {{3, 0, 0, 0, 7, 8, 9, 0xEE}, 7, {7, 8, 9}},         // what follows is not part of it
        {{0xFF, 0xFF, 0xFF, 0xFF, 1}, 4, {}},                // a negative count reads as none
        {{1, 0, 0}, std::nullopt, {0x55}},                   // the count is cut short
        {{4, 0, 0, 0, 1, 2}, std::nullopt, {0x55}},          // fewer bytes than announced
        {{0xFF, 0xFF, 0xFF, 0x7F, 1}, std::nullopt, {0x55}}, // 2 GiB announced
    };
    for (const Case& c : cases) {
        std::vector<std::uint8_t> raw{0x55};
        EXPECT_EQ(skin::ReadSkinStream(c.stored, raw), c.consumed);
        EXPECT_EQ(raw, c.raw);
    }
    std::vector<std::uint8_t> out;
    skin::WriteSkinStream(std::vector<std::uint8_t>{}, out);
    skin::WriteSkinStream(std::vector<std::uint8_t>{1, 2}, out);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0, 0, 0, 0, 2, 0, 0, 0, 1, 2}));
}

TEST_F(SkinDataTest, StoredSkinStreamLoadsWithoutAnnouncingAChange) {
    const auto file = GoodSkin("Stored");
    std::vector<std::uint8_t> stored;
    skin::WriteSkinStream(file, stored);

    TSkinData data;
    EXPECT_FALSE(data.ReadSkinStreamValue(std::span(stored).first(10)));
    EXPECT_TRUE(data.SkinNotReady());
    ASSERT_TRUE(data.ReadSkinStreamValue(stored));
    EXPECT_EQ(data.RawSkin(), file);
    EXPECT_FALSE(data.SkinNotReady());
    EXPECT_EQ(data.SkinName(), "Stored");
    EXPECT_EQ(TSkinManage::Instance(), nullptr); // no announcement, so no manager

    std::vector<std::uint8_t> written;
    data.WriteSkinStreamValue(written);
    EXPECT_EQ(written, stored);
}

TEST_F(SkinDataTest, MissingSkinFileLeavesTheComponentOff) {
    TSkinData data;
    skin::ConfigureSkinData1(data);
    data.SetSkinFile(L"C:\\没有这个文件夹\\skin.skn");
    EXPECT_EQ(data.SkinFile(), L"C:\\没有这个文件夹\\skin.skn");
    EXPECT_TRUE(data.SkinNotReady());
    data.SetActive(true);
    EXPECT_FALSE(data.Active());
    EXPECT_FALSE(Manager().SkinningOn());
    EXPECT_EQ(Manager().PendingAction(), TSkinManage::kActionNone);
    EXPECT_TRUE(prompts.boxes.empty());
}

TEST_F(SkinDataTest, SkinStepLoadsSwitchesOnAndASecondStepAnnouncesAChange) {
    TempFile first(L"白柳绿.skn", GoodSkin("First"));
    TempFile second(L"第二.skn", GoodSkin("Second"));
    TSkinData data;
    skin::ConfigureSkinData1(data);
    int changed = 0;
    data.OnSkinChanged = [&](TSkinData& sender) {
        EXPECT_EQ(&sender, &data);
        ++changed;
    };

    data.SetSkinFile(first.Path());
    EXPECT_FALSE(data.SkinNotReady());
    EXPECT_EQ(data.SkinName(), "First");
    EXPECT_EQ(Manager().PendingSkinData(), &data);
    EXPECT_FALSE(Manager().TimerEnabled()); // the engine has not started: no action 3

    data.SetActive(true);
    EXPECT_TRUE(data.Active());
    // No window has been activated yet: switching on only sets the flag.
    EXPECT_TRUE(Manager().SkinningOn());
    EXPECT_FALSE(Manager().TimerEnabled());
    EXPECT_EQ(Manager().EngineState(), TSkinManage::kEngineRunning);

    // The same step again: the file is read again and a skin change is announced.
    data.SetSkinFile(second.Path());
    EXPECT_EQ(data.SkinName(), "Second");
    EXPECT_EQ(Manager().PendingAction(), TSkinManage::kActionSkinChanged);
    EXPECT_TRUE(Manager().TimerEnabled());
    EXPECT_EQ(Manager().TimerInterval(), 250u);
    data.SetActive(true);
    EXPECT_EQ(Manager().PendingAction(), TSkinManage::kActionSkinChanged);

    Pump(500);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Manager().PendingSkinData(), nullptr);
    EXPECT_FALSE(Manager().TimerEnabled());
}

TEST_F(SkinDataTest, OlderSkinFileShowsTheReadersMessage) {
    TempFile old(L"old.skn", MakeSkinFile("[TitlebarSkin]\r\nSkinName=Old\r\n", {}, 80000));
    TSkinData data;
    skin::ConfigureSkinData1(data);
    data.SetSkinFile(old.Path());
    ASSERT_EQ(prompts.boxes.size(), 1u);
    EXPECT_EQ(prompts.boxes[0].text,
              L"This is Older Skin File\rPlease update to new version !\r" + old.Path());
    EXPECT_EQ(prompts.boxes[0].caption, L"岚舟快速打开文件夹2.1");
    EXPECT_EQ(prompts.boxes[0].type, static_cast<UINT>(MB_OK));
    EXPECT_TRUE(data.SkinNotReady());
    data.SetActive(true);
    EXPECT_FALSE(Manager().SkinningOn());
}

// A skin that cannot be used is refused with one message naming it and the reason; the
// program goes on unskinned.
TEST_F(SkinDataTest, AnUnusableSkinFileIsRefusedWithOneMessageNamingIt) {
    const std::vector<std::uint8_t> notBmp{'B', 'M', 1, 2, 3};
    std::vector<std::uint8_t> damaged = GoodSkin("Damaged");
    damaged[3] = 0x70; // announces far more than the rest can make
    std::vector<std::uint8_t> huge(skin::kMaxSkinFileBytes + 1, 0);
    struct Case {
        const wchar_t* name;
        std::vector<std::uint8_t> bytes;
        const wchar_t* reason;
    } cases[] = {
        {L"bad image.skn", MakeSkinFile("[Personality]\r\nTop=top.bmp\r\n", {{"top.bmp", notBmp}}),
         L"它的内容已损坏"},
        {L"damaged.skn", damaged, L"它的压缩数据已损坏"},
        {L"huge.skn", huge, L"文件最大 16 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(tk::ToUtf8(c.name));
        prompts.boxes.clear();
        TempFile file(c.name, c.bytes);
        TSkinData data;
        skin::ConfigureSkinData1(data);
        data.SetSkinFile(file.Path());
        EXPECT_TRUE(data.SkinNotReady());
        ASSERT_EQ(prompts.boxes.size(), 1u);
        EXPECT_NE(prompts.boxes[0].text.find(file.Path()), std::wstring::npos);
        EXPECT_NE(prompts.boxes[0].text.find(c.reason), std::wstring::npos);
        data.SetActive(true);
        EXPECT_FALSE(Manager().SkinningOn());
    }
}

TEST_F(SkinDataTest, FormSkinQueryRemembersTheWindowAndLetsTheEventDecide) {
    using namespace skin;
    TSkinData data;
    const auto hwnd = reinterpret_cast<HWND>(0x1234);
    struct Case {
        const char* className;
        SkinControlSet controls;
        bool expected;
    };
    const Case cases[] = {
        {"TForm1", kDefaultSkinControls, true},
        {"SysMonthCal32", kDefaultSkinControls, false},
        {"TfrPreviewForm", kDefaultSkinControls, true},
        {"TfrPreviewForm", kDefaultSkinControls | ControlBit(xcFastReport), false},
        {"TFRPreviewForm", kDefaultSkinControls | ControlBit(xcFastReport), true},
    };
    for (const Case& c : cases) {
        data.SetSkinControls(c.controls);
        EXPECT_EQ(data.FormSkinQuery(hwnd, c.className, true), c.expected) << c.className;
    }
    EXPECT_EQ(data.LastQueriedWindow(), hwnd);

    // The event decides alone, in both directions.
    std::vector<std::string> asked;
    data.OnFormSkin = [&](TSkinData&, std::string_view className, bool& doSkin) {
        asked.emplace_back(className);
        doSkin = className == "SysMonthCal32";
    };
    EXPECT_TRUE(data.FormSkinQuery(hwnd, "SysMonthCal32", false));
    EXPECT_FALSE(data.FormSkinQuery(hwnd, "TForm1", true));
    EXPECT_EQ(asked, (std::vector<std::string>{"SysMonthCal32", "TForm1"}));
}

TEST_F(SkinDataTest, MenuGlyphsAreTheFourPicturesOfTheResource) {
    TSkinData data;
    HIMAGELIST list = data.MenuGlyphs();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(ImageList_GetImageCount(list), 4);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(list, &cx, &cy);
    EXPECT_EQ(cx, 16);
    EXPECT_EQ(cy, 16);

    // Drawn on red: white is the mask, the glyph itself is black.
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 16 * 4, 16);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 64, 16};
    FillRect(dc, &all, red);
    for (int i = 0; i < 4; ++i)
        ImageList_Draw(list, i, dc, 16 * i, 0, ILD_NORMAL);
    EXPECT_EQ(GetPixel(dc, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 16 + 3, 8), RGB(0, 0, 0));   // maximise: the window's left side
    EXPECT_EQ(GetPixel(dc, 32 + 6, 11), RGB(0, 0, 0));  // minimise: the bar
    EXPECT_EQ(GetPixel(dc, 32 + 6, 5), RGB(255, 0, 0)); // nothing above the bar
    EXPECT_EQ(GetPixel(dc, 48 + 7, 7), RGB(0, 0, 0));   // close: the crossing
    EXPECT_EQ(GetPixel(dc, 48 + 7, 1), RGB(255, 0, 0));
    SelectObject(dc, old);
    DeleteObject(red);
    DeleteObject(bitmap);
    DeleteDC(dc);
}

TEST_F(SkinDataTest, CaptionFontAndApplicationIconComeFromTheSystem) {
    TSkinData data;
    skin::ConfigureSkinData1(data);

    NONCLIENTMETRICSW metrics{sizeof(metrics)};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    LOGFONTW font{};
    ASSERT_TRUE(GetObjectW(data.CaptionFont(), sizeof(font), &font));
    EXPECT_STREQ(font.lfFaceName, metrics.lfCaptionFont.lfFaceName);
    EXPECT_EQ(font.lfHeight, metrics.lfCaptionFont.lfHeight);

    // This test program carries an icon: it is drawn on magenta at small-icon size.
    ASSERT_NE(data.AppIconBitmap(), nullptr);
    DIBSECTION dib{};
    ASSERT_EQ(GetObjectW(data.AppIconBitmap(), sizeof(dib), &dib), static_cast<int>(sizeof(dib)));
    EXPECT_EQ(dib.dsBm.bmBitsPixel, 24);
    EXPECT_EQ(dib.dsBm.bmWidth, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(dib.dsBm.bmHeight, GetSystemMetrics(SM_CYSMICON));
    int magenta = 0, other = 0;
    for (int y = 0; y < dib.dsBm.bmHeight; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(dib.dsBm.bmBits) + y * dib.dsBm.bmWidthBytes;
        for (int x = 0; x < dib.dsBm.bmWidth; ++x) {
            const std::uint8_t* p = row + 3 * x; // B, G, R
            (p[0] == 255 && p[1] == 0 && p[2] == 255 ? magenta : other)++;
        }
    }
    EXPECT_GT(other, 0);
    EXPECT_EQ(data.MaxWidth(), GetSystemMetrics(SM_CXMAXIMIZED));
}

TEST_F(SkinDataTest, CaptionHintShowsOnlyWithItsOptionAndOneAtATime) {
    TSkinData data;
    const RECT at{200, 150, 240, 170};
    data.SetOptions(skin::kDefaultSkinOptions & ~skin::OptionBit(skin::xoCaptionButtonHint));
    data.ShowCaptionHint(at, L"Close");
    EXPECT_FALSE(data.CaptionHintShowing());
    EXPECT_EQ(data.CaptionHint().Hwnd(), nullptr);

    data.SetOptions(skin::kDefaultSkinOptions);
    data.ShowCaptionHint(at, L"Close");
    ASSERT_TRUE(data.CaptionHintShowing());
    ASSERT_TRUE(data.CaptionHint().Visible());
    RECT shown{};
    GetWindowRect(data.CaptionHint().Hwnd(), &shown);
    EXPECT_EQ(shown.left, 200);
    EXPECT_EQ(shown.top, 150);
    EXPECT_GT(shown.right - shown.left, 10);
    EXPECT_LE(shown.right - shown.left, skin::TCaptionHint::kMaxWidth + 16);
    EXPECT_NE(GetForegroundWindow(), data.CaptionHint().Hwnd());

    data.ShowCaptionHint(RECT{10, 10, 20, 20}, L"Minimize"); // one is showing already
    EXPECT_EQ(data.CaptionHint().Text(), L"Close");
    data.HideCaptionHint();
    EXPECT_FALSE(data.CaptionHintShowing());
    EXPECT_FALSE(data.CaptionHint().Visible());

    // Long texts wrap at the hint's greatest width, words longer than it too.
    std::wstring words;
    for (int i = 0; i < 100; ++i)
        words += L"Close ";
    for (const std::wstring& text : {words, std::wstring(400, L'W')}) {
        data.ShowCaptionHint(at, text);
        GetWindowRect(data.CaptionHint().Hwnd(), &shown);
        EXPECT_LE(shown.right - shown.left, skin::TCaptionHint::kMaxWidth + 16);
        EXPECT_GT(shown.bottom - shown.top, 40) << "no line break";
        data.HideCaptionHint();
    }
}

class TestControl : public tk::Control {
  public:
    explicit TestControl(HWND parent) { CreateChild(L"STATIC", L"x", 0, 0, parent, 0, 0, 20, 20); }
};

TEST_F(SkinDataTest, ControlOfFindsTheToolkitControlBehindAWindow) {
    TestForm form(0, L"控件", false);
    TestControl control(form.Hwnd());
    EXPECT_EQ(TSkinData::ControlOf(control.Hwnd()), &control);
    EXPECT_EQ(TSkinData::ControlOf(form.Hwnd()), nullptr);
    EXPECT_EQ(TSkinData::ControlOf(nullptr), nullptr);
}

TEST_F(SkinDataTest, PlatformServicesAnswerFromTheDesktop) {
    const auto& metrics = skin::WinSystemMetrics::Instance();
    EXPECT_EQ(metrics.SysColour(skin::kSysButtonFace), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(metrics.SysColour(skin::kSysHighlight), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(metrics.Metric(skin::kMetricCyCaption), GetSystemMetrics(SM_CYCAPTION));

    // Both functions exist on every system this program runs on.
    const auto& functions = skin::OptionalFunctions();
    EXPECT_NE(functions.getScrollBarInfo, nullptr);
    EXPECT_NE(functions.trackMouseEvent, nullptr);
    TestForm form(0, L"滚动条", false);
    SetWindowLongPtrW(form.Hwnd(), GWL_STYLE,
                      GetWindowLongPtrW(form.Hwnd(), GWL_STYLE) | WS_VSCROLL);
    SetWindowPos(form.Hwnd(), nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    SCROLLBARINFO info{};
    EXPECT_TRUE(skin::SkinGetScrollBarInfo(form.Hwnd(), OBJID_VSCROLL, info));
    skin::SkinTrackMouseLeave(form.Hwnd()); // must simply not fail
}

TEST_F(SkinDataTest, DestroyingTheComponentUnregistersIt) {
    TempFile file(L"a.skn", GoodSkin());
    auto data = std::make_unique<TSkinData>();
    skin::ConfigureSkinData1(*data);
    data->SetSkinFile(file.Path());
    data->SetActive(true);
    EXPECT_EQ(Manager().PendingSkinData(), data.get());
    data.reset();
    EXPECT_TRUE(Manager().SkinDataList().empty());
    EXPECT_EQ(Manager().MainSkinData(), nullptr);
    EXPECT_EQ(Manager().PendingSkinData(), nullptr);
    Manager().OnTimer(); // nothing left to act on
}

} // namespace
} // namespace qf::test
