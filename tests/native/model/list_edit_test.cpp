#include "app/model/folder_open.h"
#include "app/model/list_edit.h"
#include "model/gbk_text.h"

#include <gtest/gtest.h>

namespace qf {
namespace {

FolderList Make(std::vector<std::string> texts, std::vector<int> checked = {}) {
    FolderList list;
    list.Assign(std::move(texts));
    for (int i : checked)
        list.SetChecked(static_cast<size_t>(i), true);
    return list;
}

std::vector<std::string> Checked(const FolderList& list) {
    std::vector<std::string> out;
    for (const auto& e : list.Entries())
        if (e.checked) out.push_back(e.text);
    return out;
}

struct Recorder : FolderListObserver {
    std::vector<std::string> events;
    void OnListReset(MirrorCaptions c) override {
        events.push_back("reset" + std::to_string(int(c)));
    }
    void OnEntryInserted(size_t i) override { events.push_back("ins" + std::to_string(i)); }
    void OnEntryRemoved(size_t i) override { events.push_back("rm" + std::to_string(i)); }
    void OnEntryTextChanged(size_t i) override { events.push_back("txt" + std::to_string(i)); }
    void OnEntryCheckChanged(size_t) override {}
};

TEST(ListEdit, CheckCommands) {
    auto list = Make({"a", "b", "c"}, {1});
    InvertChecks(list);
    EXPECT_EQ(Checked(list), (std::vector<std::string>{"a", "c"}));
    CheckAll(list);
    EXPECT_EQ(Checked(list).size(), 3u);
    UncheckAll(list);
    EXPECT_TRUE(Checked(list).empty());
}

TEST(ListEdit, DeleteUncheckedWalksAtTheCurrentIndex) {
    auto list = Make({"a", "b", "c", "d", "e"}, {1, 3});
    Recorder rec;
    list.SetObserver(&rec);
    DeleteUnchecked(list);
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(Checked(list), list.Texts());
    // Each removal is announced where the entry stands at that moment.
    EXPECT_EQ(rec.events, (std::vector<std::string>{"rm0", "rm1", "rm2"}));

    auto none = Make({"a", "b"});
    DeleteUnchecked(none);
    EXPECT_TRUE(none.Empty());
}

TEST(ListEdit, SortKeepsCheckMarksInPlaceAndRebuildsWithWholeTexts) {
    auto list = Make({"C:\\b", "C:\\a"}, {0});
    Recorder rec;
    list.SetObserver(&rec);
    SortEntries(list, [](const std::string& a, const std::string& b) { return a < b; });
    EXPECT_EQ(list.Texts(), (std::vector<std::string>{"C:\\a", "C:\\b"}));
    EXPECT_TRUE(list.At(0).checked);
    EXPECT_FALSE(list.At(1).checked);
    EXPECT_EQ(rec.events.front(), "reset1"); // MirrorCaptions::WholeText
}

TEST(ListEdit, MoveLandsBeforeTheDropTarget) {
    struct Case {
        int source, target;
        std::vector<std::string> result;
        int final;
    } cases[] = {
        {1, 3, {"A", "C", "B", "D", "E"}, 2}, // B onto D
        {3, 1, {"A", "D", "B", "C", "E"}, 1}, // D onto B
        {0, 4, {"B", "C", "D", "A", "E"}, 3}, // onto the last: second to last
        {2, 2, {"A", "B", "C", "D", "E"}, -1},
        {1, -1, {"A", "B", "C", "D", "E"}, -1}, // below the last entry
        {-1, 2, {"A", "B", "C", "D", "E"}, -1},
    };
    for (const auto& c : cases) {
        auto list = Make({"A", "B", "C", "D", "E"}, {0, 1, 2, 3, 4});
        EXPECT_EQ(MoveEntry(list, c.source, c.target), c.final) << c.source << "->" << c.target;
        EXPECT_EQ(list.Texts(), c.result);
        if (c.final >= 0) {
            EXPECT_FALSE(list.At(static_cast<size_t>(c.final)).checked); // a new entry
            EXPECT_EQ(Checked(list).size(), 4u);
        }
    }
}

TEST(ListEdit, ShiftRangeChecking) {
    auto list = Make({"0", "1", "2", "3", "4", "5", "6"});
    RangeCheck rc;
    list.SetChecked(2, true);
    rc.Toggled(list, 2);
    EXPECT_EQ(rc.Anchor(), 2);
    rc.KeyDown(true);
    list.SetChecked(5, true);
    rc.Toggled(list, 5);
    EXPECT_EQ(Checked(list), (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_FALSE(rc.ShiftHeld());
    EXPECT_EQ(rc.Anchor(), 2); // the anchor does not move

    // Unchecking without Shift moves the anchor to the first entry.
    list.SetChecked(2, false);
    rc.Toggled(list, 2);
    EXPECT_EQ(rc.Anchor(), 0);

    // Unchecking with Shift leaves the flag set; the next check fills from 0.
    rc.KeyDown(true);
    list.SetChecked(4, false);
    rc.Toggled(list, 4);
    EXPECT_TRUE(rc.ShiftHeld());
    list.SetChecked(6, true);
    rc.Toggled(list, 6);
    EXPECT_EQ(Checked(list).size(), 7u);

    rc.KeyDown(false); // Ctrl+Shift and the like do not count
    EXPECT_FALSE(rc.ShiftHeld());
    rc.KeyDown(true);
    rc.KeyUp();
    EXPECT_FALSE(rc.ShiftHeld());
}

TEST(FolderOpen, ClassifiesSpecialNamesExactly) {
    EXPECT_EQ(ClassifyEntry(GBK_WODEDIANNAO).kind, OpenTarget::Computer);
    EXPECT_EQ(ClassifyEntry("\xBC\xC6\xCB\xE3\xBB\xFA").kind, OpenTarget::Computer); // 计算机
    auto docs = ClassifyEntry("\xCE\xD2\xB5\xC4\xCE\xC4\xB5\xB5");                   // 我的文档
    EXPECT_EQ(docs.kind, OpenTarget::Special);
    EXPECT_EQ(docs.special, SpecialFolder::Documents);
    EXPECT_EQ(ClassifyEntry("\xB7\xA2\xCB\xCD\xB5\xBD").special, SpecialFolder::SendTo); // 发送到
    EXPECT_EQ(ClassifyEntry(GBK_WODEDIANNAO " ").kind, OpenTarget::Path);
    EXPECT_EQ(ClassifyEntry("C:\\").kind, OpenTarget::Path);
    for (int i = 0; i < int(SpecialFolder::Count); ++i)
        EXPECT_EQ(ClassifyEntry(SpecialFolderName(SpecialFolder(i))).special, SpecialFolder(i));
}

TEST(FolderOpen, BatchPlanAndSummary) {
    auto isFolder = [](const std::string& t) { return t.rfind("ok", 0) == 0; };
    auto list = Make({"ok1", "bad", "ok2", "ok3", GBK_WODEDIANNAO}, {0, 1, 2, 4});
    auto plan = PlanBatchOpen(list, isFolder);
    EXPECT_EQ(plan.toOpen, (std::vector<size_t>{0, 2}));
    EXPECT_EQ(plan.failed, (std::vector<size_t>{1, 4})); // special names are not translated
    EXPECT_EQ(plan.summary, BatchSummary::SomeFailed);

    EXPECT_EQ(PlanBatchOpen(Make({"ok"}), isFolder).summary, BatchSummary::NoneOpened);
    EXPECT_EQ(PlanBatchOpen(Make({"ok", "x"}, {0}), isFolder).summary, BatchSummary::AllOpened);
    EXPECT_EQ(PlanBatchOpen(Make({"x"}, {0}), isFolder).summary, BatchSummary::NoneOpened);
}

} // namespace
} // namespace qf
