// The skin manager with recording skinners: which windows get a skinner, when, with which
// skin data, what happens on switching off, on a skin change and on teardown.
#include <gtest/gtest.h>

#include <algorithm>

#include "skin/paint/private_messages.h"
#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "skin_test_support.h"

namespace qf::test {
namespace {

using skin::TSkinData;
using skin::TSkinFormType;
using skin::TSkinManage;

class SkinManageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        skin::SetWindowSkinnerFactory([this] { return std::make_unique<RecordingSkinner>(log); });
        data = std::make_unique<TSkinData>();
        skin::ConfigureSkinData1(*data);
        data->SetSkinFile(skinFile.Path());
        ASSERT_FALSE(data->SkinNotReady());
    }
    void TearDown() override {
        data.reset();
        TSkinManage::Shutdown();
        skin::SetWindowSkinnerFactory({});
        skin::SetPopupSkinnerFactory({});
        EXPECT_EQ(log.live, 0);
    }
    TSkinManage& Manager() { return *TSkinManage::Instance(); }
    // Switches on through the timer, as the program does, once the engine runs.
    void SwitchOn() {
        data->SetActive(true);
        Pump(450);
    }
    const RecordingSkinner* SkinnerOf(HWND hwnd) {
        return static_cast<const RecordingSkinner*>(Manager().FindSkinner(hwnd));
    }

    SkinnerLog log;
    TempFile skinFile{L"白柳绿.skn", GoodSkin()};
    std::unique_ptr<TSkinData> data;
};

TEST_F(SkinManageTest, SwitchingOnSkinsTheVisibleFormsAfterTheDelay) {
    TestForm form;                      // activated now: the engine starts
    TestForm disabled(99, L"Tag 99");   // never skinned
    TestForm hidden(0, L"隐藏", false); // not swept
    Pump();
    EXPECT_EQ(Manager().EngineState(), TSkinManage::kEngineRunning);
    int changed = 0;
    data->OnSkinChanged = [&](TSkinData&) { ++changed; };

    data->SetActive(true);
    EXPECT_TRUE(Manager().TimerEnabled());
    EXPECT_EQ(Manager().TimerInterval(), 250u);
    Pump(120);
    EXPECT_EQ(log.Count("setup"), 0) << "skinned before the delay";
    Pump(400);
    EXPECT_EQ(log.Count("setup", form.Hwnd()), 1);
    EXPECT_EQ(log.Count("setup"), 1);
    EXPECT_EQ(changed, 1);

    const RecordingSkinner* skinner = SkinnerOf(form.Hwnd());
    ASSERT_NE(skinner, nullptr);
    EXPECT_EQ(skinner->Given().className, "QfSkinTestForm");
    EXPECT_EQ(skinner->Given().form, &form);
    EXPECT_EQ(skinner->Given().skinData, data.get());
    EXPECT_EQ(skinner->Given().manager, &Manager());
    EXPECT_EQ(skinner->Given().moduleInstance, nullptr);
    EXPECT_EQ(form.skinStarts, std::vector<UINT>{1000});

    // Activating the others later: the hidden form is skinned then, Tag 99 never.
    ShowWindow(hidden.Hwnd(), SW_SHOW);
    SetForegroundWindow(disabled.Hwnd());
    Pump(50);
    EXPECT_EQ(log.Count("setup", hidden.Hwnd()), 1);
    EXPECT_EQ(log.Count("setup", disabled.Hwnd()), 0);
    // A second attempt on a skinned window attaches nothing.
    EXPECT_FALSE(Manager().SkinWindow(form.Hwnd()));
}

TEST_F(SkinManageTest, SwitchedOnBeforeAnyActivationTheFirstActivatedWindowIsSkinned) {
    ASSERT_EQ(Manager().EngineState(), TSkinManage::kEngineNotStarted);
    data->SetActive(true);
    EXPECT_TRUE(Manager().SkinningOn());
    EXPECT_FALSE(Manager().TimerEnabled());
    TestForm form; // its activation skins it at once, without the timer
    EXPECT_EQ(log.Count("setup", form.Hwnd()), 1);
}

TEST_F(SkinManageTest, SwitchingOffRestoresEveryWindowAndFreesItsSkinner) {
    TestForm first(0, L"一");
    TestForm second(0, L"二");
    SwitchOn();
    ASSERT_EQ(Manager().Skinners().size(), 2u);
    log.Clear();

    data->SetActive(false);
    EXPECT_EQ(log.Count("restore"), 0) << "restored before the delay";
    Pump(450);
    for (HWND hwnd : {first.Hwnd(), second.Hwnd()}) {
        EXPECT_EQ(log.Count("restore", hwnd), 1);
        EXPECT_EQ(log.Count("free", hwnd), 1);
    }
    EXPECT_TRUE(Manager().Skinners().empty());
    EXPECT_FALSE(Manager().SkinningOn());
    // Windows activated while off stay as they are.
    SetForegroundWindow(first.Hwnd());
    Pump(50);
    EXPECT_EQ(log.Count("setup"), 0);
}

// Closes the message box that the test opens, once its skinner had a chance to attach.
VOID CALLBACK CloseMessageBox(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    if (HWND box = FindWindowW(L"#32770", L"皮肤消息框")) PostMessageW(box, WM_COMMAND, IDOK, 0);
}

HWND MakeDialog(HWND owner, DWORD style) {
    struct {
        DLGTEMPLATE head;
        WORD menu, windowClass, title;
    } dialog{};
    dialog.head.style = style | WS_CAPTION | WS_SYSMENU | WS_POPUP;
    dialog.head.cx = 120;
    dialog.head.cy = 60;
    return CreateDialogIndirectParamW(
        GetModuleHandleW(nullptr), &dialog.head, owner,
        [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; }, 0);
}

TEST_F(SkinManageTest, MessageBoxesAndDialogsAreSkinnedUnlessSetForeground) {
    TestForm form;
    SwitchOn();
    log.Clear();

    SetTimer(nullptr, 0, 300, CloseMessageBox);
    MessageBoxW(form.Hwnd(), L"内容", L"皮肤消息框", MB_OK);
    const auto box = std::find_if(log.events.begin(), log.events.end(),
                                  [](const SkinnerEvent& e) { return e.what == "setup"; });
    ASSERT_NE(box, log.events.end()) << "the message box was not skinned";
    EXPECT_EQ(box->className, "#32770");

    HWND plain = MakeDialog(form.Hwnd(), 0);
    HWND foreground = MakeDialog(form.Hwnd(), DS_SETFOREGROUND);
    ASSERT_TRUE(plain && foreground);
    ShowWindow(plain, SW_SHOW);
    ShowWindow(foreground, SW_SHOW);
    Pump(50);
    EXPECT_EQ(log.Count("setup", plain), 1);
    EXPECT_EQ(log.Count("setup", foreground), 0);
    DestroyWindow(plain);
    DestroyWindow(foreground);
}

class ExcludedWindow {
  public:
    ExcludedWindow(const wchar_t* className, DWORD style, HWND parent = nullptr,
                   HINSTANCE instance = GetModuleHandleW(nullptr), int size = 100) {
        WNDCLASSEXW wc{sizeof(wc)};
        if (!GetClassInfoExW(instance, className, &wc)) {
            wc = WNDCLASSEXW{sizeof(wc)};
            wc.lpfnWndProc = Proc;
            wc.hInstance = instance;
            wc.lpszClassName = className;
            RegisterClassExW(&wc);
        }
        hwnd = CreateWindowExW(0, className, L"", style, 10, 10, size, size, parent, nullptr,
                               instance, nullptr);
    }
    ~ExcludedWindow() { DestroyWindow(hwnd); }
    static LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        if (msg == skin::kSkinnedQueryMessage && GetPropW(hwnd, L"skinned")) return 1;
        return DefWindowProcW(hwnd, msg, wp, lp);
    }
    HWND hwnd;
};

TEST_F(SkinManageTest, WindowsOutsideTheRulesStayUnskinned) {
    TestForm form;
    SwitchOn();
    const DWORD popup = WS_POPUP | WS_CAPTION;

    ExcludedWindow child(L"STATIC", WS_CHILD | WS_VISIBLE, form.Hwnd());
    EXPECT_FALSE(Manager().SkinWindow(child.hwnd));
    // Another module's window without a form object; the program's own one is taken.
    ExcludedWindow foreign(L"STATIC", popup, nullptr, GetModuleHandleW(L"user32.dll"));
    EXPECT_FALSE(Manager().SkinWindow(foreign.hwnd));
    ExcludedWindow own(L"QfSkinOwnPopup", popup);
    EXPECT_TRUE(Manager().SkinWindow(own.hwnd));
    ExcludedWindow empty(L"QfSkinOwnPopup", WS_POPUP, nullptr, GetModuleHandleW(nullptr), 0);
    EXPECT_FALSE(Manager().SkinWindow(empty.hwnd));
    ExcludedWindow answering(L"QfSkinOwnPopup", popup);
    SetPropW(answering.hwnd, L"skinned", reinterpret_cast<HANDLE>(1));
    EXPECT_FALSE(Manager().SkinWindow(answering.hwnd));
    RemovePropW(answering.hwnd, L"skinned");
    for (const wchar_t* name : {L"TApplication", L"TcxPopupEditPopupWindowX", L"TTERenderWindow",
                                L"tpopupdbtreeview", L"SysMonthCal32"}) {
        ExcludedWindow excluded(name, popup);
        EXPECT_FALSE(Manager().SkinWindow(excluded.hwnd)) << excluded.hwnd;
    }

    // Preview windows only with xoPreview; the form-skin event has the last word.
    ExcludedWindow preview(L"TPrintPreviewForm", popup);
    data->SetOptions(skin::kDefaultSkinOptions & ~skin::OptionBit(skin::xoPreview));
    EXPECT_FALSE(Manager().SkinWindow(preview.hwnd));
    data->OnFormSkin = [](TSkinData&, std::string_view name, bool& doSkin) {
        doSkin = name == "TPrintPreviewForm";
    };
    EXPECT_TRUE(Manager().SkinWindow(preview.hwnd));
    EXPECT_EQ(data->LastQueriedWindow(), preview.hwnd);
    ExcludedWindow refused(L"QfSkinOwnPopup", popup);
    EXPECT_FALSE(Manager().SkinWindow(refused.hwnd));
}

TEST_F(SkinManageTest, DialogsTakeTheDialogSkinDataWhenThereIsOne) {
    TestForm form;
    SwitchOn();
    TempFile dialogSkin(L"dialog.skn", GoodSkin("Dialog"));
    TSkinData dialogs;
    dialogs.SetSkinFormtype(TSkinFormType::sfDialog);
    dialogs.Loaded();
    dialogs.SetSkinFile(dialogSkin.Path());

    HWND dialog = MakeDialog(form.Hwnd(), 0);
    ExcludedWindow other(L"QfSkinOwnPopup", WS_POPUP | WS_CAPTION);
    ASSERT_TRUE(Manager().SkinWindow(dialog));
    ASSERT_TRUE(Manager().SkinWindow(other.hwnd));
    EXPECT_EQ(SkinnerOf(dialog)->Given().skinData, &dialogs);
    EXPECT_EQ(SkinnerOf(other.hwnd)->Given().skinData, data.get());
    DestroyWindow(dialog);
    Manager().Purge();
}

TEST_F(SkinManageTest, SkinChangeRebuildsEveryFrameBeforeReapplyingColours) {
    TestForm first(0, L"一");
    TestForm second(0, L"二");
    SwitchOn();
    log.Clear();
    TempFile other(L"other.skn", GoodSkin("Other"));
    data->SetSkinFile(other.Path());
    EXPECT_EQ(log.Count("drop"), 2) << "caption buttons are dropped at once";
    Pump(450);
    std::vector<std::string> order;
    for (const SkinnerEvent& e : log.events)
        order.push_back(e.what);
    EXPECT_EQ(order, (std::vector<std::string>{"drop", "drop", "drop", "rebuild", "drop", "rebuild",
                                               "colours", "colours"}));
}

TEST_F(SkinManageTest, ReskinningAWindowRestoresItAndAttachesANewSkinner) {
    TestForm form;
    SwitchOn();
    log.Clear();
    Manager().ReskinWindow(form.Hwnd(), 20);
    Pump(200);
    EXPECT_EQ(log.Count("restore", form.Hwnd()), 1);
    EXPECT_EQ(log.Count("free", form.Hwnd()), 1);
    EXPECT_EQ(log.Count("setup", form.Hwnd()), 1);
    EXPECT_NE(Manager().FindSkinner(form.Hwnd()), nullptr);
    EXPECT_EQ(form.skinStarts.size(), 2u);
}

TEST_F(SkinManageTest, SkinnersOfDestroyedWindowsAreFreedAtTheNextPurge) {
    auto form = std::make_unique<TestForm>();
    TestForm other(0, L"另一个");
    SwitchOn();
    const HWND gone = form->Hwnd();
    form.reset();
    EXPECT_EQ(log.Count("free", gone), 0);
    SetForegroundWindow(other.Hwnd()); // any skinning attempt purges first
    Manager().Purge();
    EXPECT_EQ(log.Count("free", gone), 1);
    EXPECT_EQ(log.Count("restore", gone), 0) << "a gone window cannot be restored";
    EXPECT_EQ(Manager().Skinners().size(), 1u);
}

TEST_F(SkinManageTest, DestroyingTheSkinDataRestoresTheWindowsItSkinned) {
    TestForm form;
    SwitchOn();
    data.reset();
    EXPECT_EQ(log.Count("restore", form.Hwnd()), 1);
    EXPECT_TRUE(Manager().Skinners().empty());
}

TEST_F(SkinManageTest, ShutdownDetachesEverySkinnerAndLeavesNoHookOrTimer) {
    TestForm form;
    SwitchOn();
    data->SetActive(false); // pending on the timer
    const HWND timer = Manager().TimerWindow();
    ASSERT_TRUE(IsWindow(timer));
    log.Clear();

    TSkinManage::Shutdown();
    EXPECT_EQ(TSkinManage::Instance(), nullptr);
    EXPECT_EQ(log.Count("detach", form.Hwnd()), 1);
    EXPECT_EQ(log.Count("restore"), 0);
    EXPECT_EQ(log.Count("free", form.Hwnd()), 1);
    EXPECT_FALSE(IsWindow(timer));

    TestForm later(0, L"之后");
    Pump(400);
    EXPECT_EQ(log.Count("setup"), 0);
    EXPECT_EQ(log.Count("restore"), 0);
}

// Ends the popup menu that the test opens.
VOID CALLBACK EndTheMenu(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    EndMenu();
}

void ShowPopupMenu(HWND owner) {
    HMENU menu = CreatePopupMenu();
    AppendMenuW(menu, MF_STRING, 1, L"项目");
    SetForegroundWindow(owner);
    SetTimer(nullptr, 0, 150, EndTheMenu);
    TrackPopupMenu(menu, TPM_RETURNCMD, 200, 200, 0, owner, nullptr);
    DestroyMenu(menu);
    Pump(20);
}

TEST_F(SkinManageTest, PopupMenuWindowsFollowThePopupRule) {
    TestForm form;
    SwitchOn();
    // Without a menu painter the rule decides and attaches nothing.
    ShowPopupMenu(form.Hwnd());
    EXPECT_EQ(Manager().PopupSkinnerCount(), 0u);

    skin::SetPopupSkinnerFactory([this] { return std::make_unique<RecordingPopupSkinner>(log); });
    log.Clear();
    Manager().OpenPopup({skin::MenuKind::MenuBarDropDown, form.Hwnd(), nullptr, true});
    ShowPopupMenu(form.Hwnd());
    EXPECT_EQ(log.Count("popup-attach"), 1);
    EXPECT_EQ(log.Count("popup-detach"), 1) << "the menu window's destruction detaches it";
    EXPECT_EQ(Manager().PopupSkinnerCount(), 0u);
    EXPECT_FALSE(Manager().Pending().menuBar) << "cleared with the last popup";

    // Not without xcPopupMenu, and not while skinning is off.
    log.Clear();
    data->SetSkinControls(data->SkinControls() & ~skin::ControlBit(skin::xcPopupMenu));
    ShowPopupMenu(form.Hwnd());
    EXPECT_EQ(log.Count("popup-attach"), 0);
    data->SetSkinControls(skin::kDefaultSkinControls);
    Manager().SetSkinningOn(false);
    ShowPopupMenu(form.Hwnd());
    EXPECT_EQ(log.Count("popup-attach"), 0);
}

TEST_F(SkinManageTest, SubordinateManagersFollowSwitchingOnAndOff) {
    TestForm form;
    Pump();
    TSkinManage sub(GetModuleHandleW(nullptr), &Manager());
    sub.SetEngineState(TSkinManage::kEngineRunning);
    sub.SetSkinningOn(true);
    Manager().AddSubordinate(&sub);

    data->SetActive(true);
    EXPECT_EQ(sub.PendingAction(), TSkinManage::kActionSwitchOn);
    EXPECT_EQ(sub.PendingSkinData(), data.get());
    EXPECT_EQ(sub.TimerInterval(), 300u);
    sub.OnTimer(); // carried out in the subordinate itself
    Pump(450);
    data->SetActive(false);
    EXPECT_FALSE(sub.SkinningOn());
    EXPECT_FALSE(sub.HookInstalled()) << "only the main program hooks the thread";
    TSkinManage::Shutdown(); // before `sub` goes
}

} // namespace
} // namespace qf::test
