// Adding entries through the folder picker, special-folder items and files
// dropped from another program; changing an entry's path.
#include "app/form_test_support.h"

#include "toolkit/text.h"

#include <shlobj.h>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace qf::test {
namespace {

using Strings = std::vector<std::wstring>;

struct Adding : ::testing::Test {
    FormFixture f;
    void SetUp() override {
        f.Start();
        f.SetList("");
    }
};

TEST_F(Adding, PickedFoldersAreAppendedAndThePickerStartsAtTheLastChoice) {
    std::wstring photos = f.folder.Path() + L"\\资料\\照片";
    f.prompts.folderAnswers = {L"C:\\", photos};
    f.form->ToolBar1.Click("ToolButton1");
    f.form->ClickMenu("tianjiamulu");
    EXPECT_EQ(f.ListTexts(), (Strings{L"C:\\", photos}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"C:\\", L"照片"}));
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 1);
    ASSERT_EQ(f.prompts.folderRequests.size(), 2u);
    EXPECT_EQ(f.prompts.folderRequests[0].first, L"添加目录全路径，请选择一个目录");
    EXPECT_EQ(f.prompts.folderRequests[0].second, L"");
    EXPECT_EQ(f.prompts.folderRequests[1].second, L"C:\\");

    f.form->tianjiamuluClick(); // cancelled
    EXPECT_EQ(f.ListTexts().size(), 2u);
    EXPECT_EQ(f.prompts.folderRequests[2].second, photos);
}

TEST_F(Adding, ChangeKeepsCheckAndSelectionAndMovesThePickerStart) {
    f.prompts.folderAnswers = {L"C:\\one"};
    f.form->tianjiamuluClick();
    f.form->List().SetChecked(0, true);
    f.prompts.folderAnswers = {L"D:\\资料\\two"};
    f.form->ToolBar1.Click("ToolButton2");
    EXPECT_EQ(f.prompts.folderRequests.back().first, L"修改当前目录路径，请选择一个目录");
    EXPECT_EQ(f.prompts.folderRequests.back().second, L"C:\\one"); // not the entry's own path
    EXPECT_EQ(f.ListTexts(), (Strings{L"D:\\资料\\two"}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"two"}));
    EXPECT_EQ(f.Checks(), (std::vector<int>{1}));
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 0);

    f.form->tianjiamuluClick();
    EXPECT_EQ(f.prompts.folderRequests.back().second, L"D:\\资料\\two");

    f.form->CheckListBox1.Select(-1);
    size_t asked = f.prompts.folderRequests.size();
    f.form->xiugailujinClick(); // no selection: no picker
    EXPECT_EQ(f.prompts.folderRequests.size(), asked);
}

// The entry that 修改 changes is the one selected when the picker closes: the
// list may change while it is up.
TEST_F(Adding, ChangeTakesTheEntrySelectedWhenThePickerCloses) {
    struct Case {
        const char* meanwhile;
        std::function<void(TForm1&)> change;
        Strings after;
    } cases[] = {
        {"nothing", [](TForm1&) {}, {L"A:\\", L"E:\\new", L"C:\\", L"D:\\"}},
        {"another entry selected",
         [](TForm1& form) { form.CheckListBox1.Select(2); },
         {L"A:\\", L"B:\\", L"E:\\new", L"D:\\"}},
        {"an entry before it deleted",
         [](TForm1& form) { form.List().Remove(0); },
         {L"E:\\new", L"C:\\", L"D:\\"}},
        {"nothing selected",
         [](TForm1& form) { form.CheckListBox1.Select(-1); },
         {L"A:\\", L"B:\\", L"C:\\", L"D:\\"}},
        {"the list emptied", [](TForm1& form) { form.List().Clear(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.meanwhile);
        f.SetList("A:\\\r\nB:\\\r\nC:\\\r\nD:\\\r\n");
        f.form->CheckListBox1.Select(1);
        f.prompts.folderAnswers = {L"E:\\new"};
        f.prompts.whilePickerIsUp = [&] { c.change(*f.form); };
        f.form->xiugailujinClick();
        EXPECT_EQ(f.ListTexts(), c.after);
        EXPECT_EQ(f.MirrorCaptions().size(), c.after.size());
        EXPECT_EQ(f.form->State().lastChosenFolder, L"E:\\new");
    }
}

// What a dialog of this thread looked like once it showed; the timer then cancels it.
struct PickerSeen {
    bool found = false;
    bool ownerEnabled = true;
    HWND owner = nullptr;
    int ticks = 0;
};
PickerSeen* watched = nullptr;

void CALLBACK WatchPicker(HWND, UINT, UINT_PTR, DWORD) {
    if (!watched || watched->found || ++watched->ticks > 400) return;
    for (HWND w = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); w;
         w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
        if (GetWindowThreadProcessId(w, nullptr) != GetCurrentThreadId() || !IsWindowVisible(w))
            continue;
        watched->found = true;
        watched->owner = GetWindow(w, GW_OWNER);
        watched->ownerEnabled = IsWindowEnabled(watched->owner);
        PostMessageW(w, WM_COMMAND, IDCANCEL, 0);
        return;
    }
}

// Both commands give the picker the main window as its owner, and the system's picker keeps
// its owner from input while it is up: the list cannot change under 修改.
TEST_F(Adding, ThePickerIsModalToTheMainWindow) {
    f.SetList("C:\\\r\n");
    f.form->CheckListBox1.Select(0);
    f.form->tianjiamuluClick();
    f.form->xiugailujinClick();
    EXPECT_EQ(f.prompts.folderOwners, (std::vector<HWND>{f.form->Hwnd(), f.form->Hwnd()}));

    PickerSeen seen;
    watched = &seen;
    UINT_PTR timer = SetTimer(nullptr, 0, 50, &WatchPicker);
    tk::SystemPrompts::Instance().BrowseForFolder(f.form->Hwnd(),
                                                  L"修改当前目录路径，请选择一个目录", L"");
    KillTimer(nullptr, timer);
    watched = nullptr;
    ASSERT_TRUE(seen.found) << "no picker came up";
    EXPECT_EQ(seen.owner, f.form->Hwnd());
    EXPECT_FALSE(seen.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(f.form->Hwnd())) << "enabled again once it closed";
}

TEST_F(Adding, PathsWithoutAGbkFormAreRefused) {
    std::wstring thai = L"C:\\\u0E01\u0E02";
    f.prompts.folderAnswers = {thai};
    f.form->tianjiamuluClick();
    EXPECT_EQ(f.form->CheckListBox1.Count(), 0);
    EXPECT_TRUE(f.MirrorCaptions().empty());
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_NE(f.prompts.messages[0].text.find(thai), std::wstring::npos);
}

TEST_F(Adding, SpecialFoldersAddTheirNames) {
    f.form->ClickMenu("N3");
    f.form->ClickMenu("N3");
    f.form->ClickMenu("w1");
    f.form->ClickMenu("N22");
    EXPECT_EQ(f.ListTexts(), (Strings{L"我的文档", L"我的文档", L"我的电脑", L"发送到"}));
    EXPECT_EQ(f.MirrorCaptions(), f.ListTexts());
    EXPECT_EQ(f.form->CheckListBox1.Selected(), 3);
}

TEST_F(Adding, SpecialFolderPathsComeFromTheShell) {
    const int ids[] = {CSIDL_PERSONAL, CSIDL_FAVORITES, CSIDL_STARTMENU, CSIDL_COMMON_STARTMENU,
                       CSIDL_SENDTO};
    for (size_t i = 0; i < 5; ++i) {
        wchar_t path[MAX_PATH] = {};
        SHGetFolderPathW(nullptr, ids[i], nullptr, SHGFP_TYPE_CURRENT, path);
        // Compared without a final backslash, which the two shell calls differ on.
        auto trim = [](std::wstring p) {
            if (p.size() > 3 && p.back() == L'\\') p.pop_back();
            return p;
        };
        EXPECT_EQ(trim(f.form->State().specialFolders[i]), trim(path)) << i;
    }
    EXPECT_FALSE(f.form->State().specialFolders[0].empty());
}

HGLOBAL MakeDrop(const Strings& paths) {
    std::wstring list;
    for (const auto& p : paths)
        list += p + L'\0';
    list += L'\0';
    HGLOBAL mem = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size() * sizeof(wchar_t));
    auto* df = static_cast<DROPFILES*>(GlobalLock(mem));
    df->pFiles = sizeof(DROPFILES);
    df->fWide = TRUE;
    memcpy(reinterpret_cast<char*>(df) + sizeof(DROPFILES), list.data(),
           list.size() * sizeof(wchar_t));
    GlobalUnlock(mem);
    return mem;
}

TEST_F(Adding, FoldersDroppedFromExplorerAreAddedInOrder) {
    std::wstring a = f.folder.Path() + L"\\保存";
    std::wstring b = f.folder.Path() + L"\\音效";
    std::wstring file = f.folder.Path() + L"\\音效\\保存.wav";
    SendMessageW(f.form->CheckListBox1.Hwnd(), WM_DROPFILES,
                 reinterpret_cast<WPARAM>(MakeDrop({b, file, a})), 0);
    EXPECT_EQ(f.ListTexts(), (Strings{b, a}));
    EXPECT_EQ(f.MirrorCaptions(), (Strings{L"音效", L"保存"}));
}

} // namespace
} // namespace qf::test
