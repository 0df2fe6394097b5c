// The one subclass chain: targets in front of a window's procedure, one message going down
// once whatever a target throws, a subclass of someone else on top, and the window's end.
#include "toolkit/application.h"
#include "toolkit/callback.h"
#include "toolkit/errors.h"
#include "toolkit/prompts.h"
#include "toolkit/subclass.h"
#include "toolkit/window.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk {
namespace {

constexpr UINT kProbe = WM_APP + 7;

// A plain window whose own procedure counts what reaches it.
std::map<UINT, int> ownCounts;

LRESULT CALLBACK OwnProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    ++ownCounts[msg];
    if (msg == kProbe) return 42;
    return DefWindowProcW(hwnd, msg, wp, lp);
}

HWND MakePlainWindow() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"QfSubclassTestWindow";
    RegisterClassW(&wc);
    return CreateWindowW(L"QfSubclassTestWindow", L"", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr,
                         wc.hInstance, nullptr);
}

// A target that records, passes down, and throws as told.
struct Target : SubclassTarget {
    enum class Throw { Never, BeforePassing, AfterPassing };
    Throw how = Throw::Never;
    int seen = 0, holds = 0;
    LRESULT passed = 0;
    std::vector<std::string>* order = nullptr;
    std::string name;
    LRESULT SubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) override {
        if (msg != kProbe) return CallPrevious(hwnd, *this, msg, wp, lp);
        ++seen;
        if (order) order->push_back(name);
        if (how == Throw::BeforePassing) throw std::runtime_error("before");
        passed = CallPrevious(hwnd, *this, msg, wp, lp);
        if (how == Throw::AfterPassing) throw std::runtime_error("after");
        return passed + 1;
    }
    void Hold() override { ++holds; }
    void Unhold() override { --holds; }
};

class RecordingPrompts : public Prompts {
  public:
    std::vector<std::wstring> boxes;
    int Message(HWND, const std::wstring& text, const std::wstring&, UINT) override {
        boxes.push_back(text);
        return IDOK;
    }
    std::optional<std::wstring> OpenFileName(HWND, const FileDialogRequest&) override { return {}; }
    std::optional<std::wstring> SaveFileName(HWND, const FileDialogRequest&) override { return {}; }
    std::wstring BrowseForFolder(HWND, const std::wstring&, const std::wstring&) override {
        return {};
    }
    bool PickFont(HWND, LOGFONTW&, COLORREF&) override { return false; }
};

// The application's report window, as the main window is in the program.
class ReportWindow : public Window {
  public:
    ReportWindow() {
        RegisterClassOnce(L"QfReportTestWindow", 0, nullptr, nullptr);
        CreateHwnd(L"QfReportTestWindow", L"", WS_POPUP, 0, 0, 0, 0, 0, nullptr, nullptr);
    }
};

void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&msg);
}

struct SubclassTest : ::testing::Test {
    HWND hwnd = MakePlainWindow();
    RecordingPrompts prompts;
    ReportWindow report;
    void SetUp() override {
        ownCounts.clear();
        Application::Instance().SetPrompts(&prompts);
        Application::Instance().SetReportWindow(report.Hwnd());
    }
    void TearDown() override {
        if (IsWindow(hwnd)) DestroyWindow(hwnd);
        Application::Instance().SetPrompts(nullptr);
        Application::Instance().SetReportWindow(nullptr);
    }
};

TEST_F(SubclassTest, TheLastTargetPutSeesAMessageFirstAndPassesItDown) {
    std::vector<std::string> order;
    Target lower, upper;
    lower.order = upper.order = &order;
    lower.name = "lower";
    upper.name = "upper";
    ASSERT_TRUE(Subclass(hwnd, lower));
    ASSERT_TRUE(Subclass(hwnd, upper));
    EXPECT_EQ(FindSubclass<Target>(hwnd), &upper);
    EXPECT_EQ(SendMessageW(hwnd, kProbe, 0, 0), 44); // 42 from the window, +1 from each
    EXPECT_EQ(order, (std::vector<std::string>{"upper", "lower"}));
    EXPECT_EQ(ownCounts[kProbe], 1);

    Unsubclass(hwnd, upper);
    EXPECT_EQ(SendMessageW(hwnd, kProbe, 0, 0), 43);
    Unsubclass(hwnd, lower);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OwnProc))
        << "the window has its own procedure back";
    EXPECT_EQ(lower.holds, 0);
    EXPECT_EQ(upper.holds, 0);
}

// An exception from a target never reaches the system, and never sends one message down
// twice: the chain goes on below the target unless the target had passed it down already.
TEST_F(SubclassTest, AThrowingTargetIsReportedOnceAndTheMessageGoesDownOnce) {
    struct Case {
        Target::Throw how;
        LRESULT result;
    } cases[] = {
        {Target::Throw::BeforePassing, 43}, // the lower target and the window, as if not there
        {Target::Throw::AfterPassing, 43},  // what had come back from below
    };
    Target lower;
    ASSERT_TRUE(Subclass(hwnd, lower));
    for (const Case& c : cases) {
        Target upper;
        upper.how = c.how;
        ASSERT_TRUE(Subclass(hwnd, upper));
        ownCounts.clear();
        lower.seen = 0;
        EXPECT_EQ(SendMessageW(hwnd, kProbe, 0, 0), c.result);
        EXPECT_EQ(upper.seen, 1);
        EXPECT_EQ(lower.seen, 1);
        EXPECT_EQ(ownCounts[kProbe], 1) << "the window's procedure saw the message once";
        EXPECT_EQ(upper.holds, 1) << "held by the chain only, also after the throw";
        Unsubclass(hwnd, upper);
    }
    Pump();
    ASSERT_EQ(prompts.boxes.size(), 1u) << "two failures, one report";
    EXPECT_NE(prompts.boxes[0].find(L"before"), std::wstring::npos);
    Unsubclass(hwnd, lower);
}

// A target taken out during its own message still passes that message on from its place,
// and lives (held) until the message is done.
TEST_F(SubclassTest, ATargetLeavingDuringItsMessagePassesItOnFromItsPlace) {
    struct Leaving : Target {
        LRESULT SubclassMessage(HWND h, UINT msg, WPARAM wp, LPARAM lp) override {
            if (msg == kProbe) {
                Unsubclass(h, *this);
                EXPECT_EQ(holds, 1) << "held for the message";
            }
            return CallPrevious(h, *this, msg, wp, lp);
        }
    } leaving;
    Target lower;
    Subclass(hwnd, lower);
    Subclass(hwnd, leaving);
    EXPECT_EQ(SendMessageW(hwnd, kProbe, 0, 0), 43);
    EXPECT_EQ(leaving.holds, 0);
    EXPECT_FALSE(IsSubclassedBy(hwnd, leaving));
    EXPECT_EQ(FindSubclass<Target>(hwnd), &lower);
    Unsubclass(hwnd, lower);
}

// Someone else subclassed on top of us: our place stays and only forwards until our
// procedure is on top again.
LONG_PTR foreignPrevious = 0;
int foreignSeen = 0;
LRESULT CALLBACK ForeignProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) noexcept {
    if (msg == kProbe) ++foreignSeen;
    return CallWindowProcW(reinterpret_cast<WNDPROC>(foreignPrevious), hwnd, msg, wp, lp);
}

TEST_F(SubclassTest, ASubclassOnTopKeepsOurPlaceForwardingUntilItGoes) {
    Target target;
    Subclass(hwnd, target);
    const LONG_PTR ours = GetWindowLongPtrW(hwnd, GWLP_WNDPROC);
    foreignPrevious =
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ForeignProc));
    Unsubclass(hwnd, target);
    EXPECT_EQ(target.holds, 0);
    foreignSeen = 0;
    EXPECT_EQ(SendMessageW(hwnd, kProbe, 0, 0), 42)
        << "through the foreign one, then ours, to the window";
    EXPECT_EQ(foreignSeen, 1);
    EXPECT_EQ(target.seen, 0);

    // The other one leaves: with the next message the window gets its own procedure back.
    SetWindowLongPtrW(hwnd, GWLP_WNDPROC, ours);
    EXPECT_EQ(SendMessageW(hwnd, kProbe, 0, 0), 42);
    EXPECT_EQ(GetWindowLongPtrW(hwnd, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OwnProc));
}

TEST_F(SubclassTest, TheWindowsEndLetsGoOfItsTargets) {
    Target target;
    Subclass(hwnd, target);
    EXPECT_EQ(target.holds, 1);
    DestroyWindow(hwnd);
    EXPECT_EQ(target.holds, 0);
    EXPECT_FALSE(IsSubclassedBy(hwnd, target));
    Unsubclass(hwnd, target); // too late: nothing happens
    EXPECT_EQ(target.holds, 0);
}

TEST(CallbackBoundary, AToolkitErrorShowsEveryTimeAnUnexpectedOneOnce) {
    RecordingPrompts prompts;
    Application::Instance().SetPrompts(&prompts);
    // Every command error shows (the standard error box), as it always has.
    for (int i = 0; i < 2; ++i)
        Guarded("test", [] { throw Error(L"无法写入"); });
    EXPECT_EQ(prompts.boxes, (std::vector<std::wstring>{L"无法写入", L"无法写入"}));
    EXPECT_EQ(Guarded("test", 7, []() -> int { throw 5; }), 7);
    Application::Instance().SetPrompts(nullptr);
}

} // namespace
} // namespace tk
