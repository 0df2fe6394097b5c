// Which windows the manager skins, with which skin data, and which popup menus.
#include <gtest/gtest.h>

#include <vector>

#include "skin/layout/window_filter.h"
#include "skin/layout/window_styles.h"

namespace skin {
namespace {

constexpr std::uintptr_t kWindow = 0x1234;

SkinDataFacts Data(TSkinFormType type, bool ready = true, std::uintptr_t owner = 0) {
    SkinDataFacts d;
    d.formType = type;
    d.ready = ready;
    d.ownerWindow = owner;
    return d;
}

// A form of the program, visible, top level.
WindowCandidate Form(std::string_view className = "TForm1") {
    WindowCandidate w;
    w.window = kWindow;
    w.className = className;
    w.style = kWsCaption | kWsSysMenu;
    w.skinningOn = true;
    w.hasFormObject = true;
    w.ownModule = true;
    return w;
}

TEST(WindowFilter, RulesInOrder) {
    const std::vector<SkinDataFacts> list = {Data(TSkinFormType::sfMainform)};
    struct Case {
        const char* what;
        WindowCandidate w;
        SkinRefusal refusal;
    };
    std::vector<Case> cases;
    const auto add = [&](const char* what, auto change, SkinRefusal refusal) {
        WindowCandidate w = Form();
        change(w);
        cases.push_back({what, w, refusal});
    };
    add(
        "a form", [](WindowCandidate&) {}, SkinRefusal::None);
    add(
        "skinning off", [](WindowCandidate& w) { w.skinningOn = false; }, SkinRefusal::SkinningOff);
    add(
        "already skinned", [](WindowCandidate& w) { w.alreadySkinned = true; },
        SkinRefusal::AlreadySkinned);
    add(
        "child", [](WindowCandidate& w) { w.style |= kWsChild; }, SkinRefusal::ChildWindow);
    add(
        "child during the sweep",
        [](WindowCandidate& w) {
            w.style |= kWsChild;
            w.activationSweep = true;
        },
        SkinRefusal::None);
    add(
        "MDI child",
        [](WindowCandidate& w) {
            w.style |= kWsChild;
            w.exStyle = kWsExMdiChild;
        },
        SkinRefusal::None);
    add(
        "child of an MDI client",
        [](WindowCandidate& w) {
            w.style |= kWsChild;
            w.parentClassName = "MDIClient";
        },
        SkinRefusal::None);
    add(
        "foreign window",
        [](WindowCandidate& w) {
            w.hasFormObject = false;
            w.ownModule = false;
        },
        SkinRefusal::ForeignWindow);
    add(
        "own window without form", [](WindowCandidate& w) { w.hasFormObject = false; },
        SkinRefusal::None);
    add(
        "foreign standard dialog",
        [](WindowCandidate& w) {
            w.hasFormObject = false;
            w.ownModule = false;
            w.className = "#32770";
        },
        SkinRefusal::None);
    add(
        "empty rectangle", [](WindowCandidate& w) { w.emptyRect = true; }, SkinRefusal::EmptyRect);
    add(
        "empty MDI child",
        [](WindowCandidate& w) {
            w.emptyRect = true;
            w.exStyle = kWsExMdiChild;
        },
        SkinRefusal::None);
    add(
        "Tag 99", [](WindowCandidate& w) { w.formTag = 99; }, SkinRefusal::Tag99);
    add(
        "Tag 98", [](WindowCandidate& w) { w.formTag = 98; }, SkinRefusal::None);
    add(
        "Tag 99 without form object",
        [](WindowCandidate& w) {
            w.hasFormObject = false;
            w.formTag = 99;
        },
        SkinRefusal::None);
    add(
        "TApplication", [](WindowCandidate& w) { w.className = "TApplication"; },
        SkinRefusal::ExcludedClass);
    add(
        "popup editor", [](WindowCandidate& w) { w.className = "TcxPopupEditPopupWindowX"; },
        SkinRefusal::ExcludedClass);
    add(
        "render window", [](WindowCandidate& w) { w.className = "MyTTERenderWindow"; },
        SkinRefusal::ExcludedClass);
    add(
        "preview with xoPreview", [](WindowCandidate& w) { w.className = "TPrintPreview"; },
        SkinRefusal::None);
    add(
        "foreground dialog",
        [](WindowCandidate& w) {
            w.className = "#32770";
            w.style |= kDsSetForeground;
        },
        SkinRefusal::Filtered);
    add(
        "db tree view", [](WindowCandidate& w) { w.className = "TPopupDBTreeView"; },
        SkinRefusal::Filtered);
    add(
        "month calendar", [](WindowCandidate& w) { w.className = "SysMonthCal32"; },
        SkinRefusal::Filtered);
    add(
        "report class without xcFastReport",
        [](WindowCandidate& w) { w.className = "TfrDesigner"; }, SkinRefusal::None);
    // Skinning off is checked before everything else.
    add(
        "off and Tag 99",
        [](WindowCandidate& w) {
            w.skinningOn = false;
            w.formTag = 99;
        },
        SkinRefusal::SkinningOff);
    for (const Case& c : cases) {
        const SkinDecision d = DecideSkinWindow(c.w, list);
        EXPECT_EQ(d.refusal, c.refusal) << c.what;
        EXPECT_EQ(d.skinData, c.refusal == SkinRefusal::None ? 0 : -1) << c.what;
    }
}

TEST(WindowFilter, MainSkinDataOptionsAndEvent) {
    std::vector<SkinDataFacts> list = {Data(TSkinFormType::sfMainform)};
    list[0].options = 0; // without xoPreview
    list[0].skinControls |= ControlBit(xcFastReport);
    EXPECT_EQ(DecideSkinWindow(Form("TPrintPREVIEWForm"), list).refusal, SkinRefusal::Filtered);
    EXPECT_EQ(DecideSkinWindow(Form("TfrDesigner"), list).refusal, SkinRefusal::Filtered);

    // The event decides alone: it sees the filter's verdict and may overturn either way.
    std::vector<std::string> asked;
    list[0].onFormSkin = [&](std::string_view name, bool& doSkin) {
        asked.emplace_back(name);
        doSkin = name != "TForm1";
    };
    EXPECT_EQ(DecideSkinWindow(Form("TForm1"), list).refusal, SkinRefusal::Filtered);
    EXPECT_EQ(DecideSkinWindow(Form("TPrintPreview"), list).refusal, SkinRefusal::None);
    EXPECT_EQ(DecideSkinWindow(Form("SysMonthCal32"), list).refusal, SkinRefusal::None);
    EXPECT_EQ(asked, (std::vector<std::string>{"TForm1", "TPrintPreview", "SysMonthCal32"}));
    bool seen = true;
    list[0].onFormSkin = [&](std::string_view, bool& doSkin) { seen = doSkin; };
    EXPECT_FALSE(PassesWindowFilter("TPopupDBTreeView", 0, list.data()));
    EXPECT_FALSE(seen);

    // Without a main skin data there is no filter.
    const std::vector<SkinDataFacts> dialogsOnly = {Data(TSkinFormType::sfDialog)};
    EXPECT_EQ(MainSkinData(dialogsOnly), -1);
    EXPECT_EQ(DecideSkinWindow(Form("SysMonthCal32"), dialogsOnly).refusal, SkinRefusal::None);
}

TEST(WindowFilter, ChoiceOfSkinData) {
    using T = TSkinFormType;
    const std::vector<SkinDataFacts> list = {
        Data(T::sfMainform),                    // 0
        Data(T::sfDialog),                      // 1
        Data(T::sfOnlyThisForm, true, kWindow), // 2
        Data(T::sfDialog),                      // 3
        Data(T::sfMainform),                    // 4
        Data(T::sfOnlyThisForm, true, 0x9999),  // 5
    };
    EXPECT_EQ(ChooseSkinData(list, kWindow, "TForm1"), 2);
    EXPECT_EQ(ChooseSkinData(list, kWindow, "#32770"), 2);
    EXPECT_EQ(ChooseSkinData(list, 0x5555, "#32770"), 3); // the last sfDialog
    EXPECT_EQ(ChooseSkinData(list, 0x5555, "TMessageForm"), 3);
    EXPECT_EQ(ChooseSkinData(list, 0x5555, "TForm1"), 4); // the last sfMainform
    EXPECT_EQ(ChooseSkinData(list, 0, "TForm1"), 4);      // no owner matches window 0
    const std::vector<SkinDataFacts> others = {Data(T::sfDLL), Data(T::sfDialog)};
    EXPECT_EQ(ChooseSkinData(others, kWindow, "TForm1"), 0); // else the first
    EXPECT_EQ(ChooseSkinData({}, kWindow, "TForm1"), std::nullopt);

    // The main skin data is the first sfMainform; the chosen one must be ready.
    EXPECT_EQ(MainSkinData(list), 0);
    EXPECT_EQ(DecideSkinWindow(Form(), {}).refusal, SkinRefusal::NoSkinData);
    const std::vector<SkinDataFacts> notReady = {Data(T::sfMainform, true),
                                                 Data(T::sfMainform, false)};
    EXPECT_EQ(DecideSkinWindow(Form(), notReady).refusal, SkinRefusal::SkinNotReady);
    const SkinDecision d = DecideSkinWindow(Form("#32770"), list);
    EXPECT_TRUE(d.Accepted());
    EXPECT_EQ(d.skinData, 2);
}

TEST(WindowFilter, PopupMenus) {
    SkinDataFacts data = Data(TSkinFormType::sfMainform);
    // The program's set: everything but xcMenuItem, xcScrollbar and xcFastReport.
    data.skinControls = kDefaultSkinControls & ~ControlBit(xcScrollbar);
    std::vector<SkinDataFacts> list = {data};
    PopupCandidate p;
    p.skinningOn = true;
    for (MenuKind kind : {MenuKind::Popup, MenuKind::MenuBarDropDown, MenuKind::SystemMenu}) {
        p.kind = kind;
        EXPECT_EQ(DecidePopupMenu(p, list), 0) << static_cast<int>(kind);
    }
    struct Case {
        MenuKind kind;
        SkinControlSet controls;
        bool skinned;
    };
    const Case cases[] = {
        {MenuKind::Popup, ControlBit(xcMainMenu), false},
        {MenuKind::MenuBarDropDown, ControlBit(xcMenuItem), true},
        {MenuKind::MenuBarDropDown, ControlBit(xcPopupMenu), false},
        {MenuKind::SystemMenu, ControlBit(xcPopupMenu) | ControlBit(xcMainMenu), false},
    };
    for (const Case& c : cases) {
        list[0].skinControls = c.controls;
        p.kind = c.kind;
        EXPECT_EQ(DecidePopupMenu(p, list).has_value(), c.skinned) << static_cast<int>(c.kind);
    }
    list[0].skinControls = kDefaultSkinControls;
    p.kind = MenuKind::Popup;
    p.skinningOn = false;
    EXPECT_FALSE(DecidePopupMenu(p, list));
    p.skinningOn = true;
    p.alreadySkinned = true;
    EXPECT_FALSE(DecidePopupMenu(p, list));
    p.alreadySkinned = false;
    list[0].ready = false;
    EXPECT_FALSE(DecidePopupMenu(p, list));
    EXPECT_FALSE(DecidePopupMenu(p, {}));
}

} // namespace
} // namespace skin
