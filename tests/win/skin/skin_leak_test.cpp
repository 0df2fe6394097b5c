// Switching the skin component on and off many times leaves the process's GDI and USER
// objects where they were.
#include <gtest/gtest.h>

#include "skin/paint/skin_data.h"
#include "skin/paint/skin_manage.h"
#include "skin_test_support.h"

namespace qf::test {
namespace {

using skin::TSkinData;
using skin::TSkinManage;

TEST(SkinLeakTest, TwoHundredOnOffCyclesLeaveGuiObjectCountsUnchanged) {
    SkinnerLog log;
    skin::SetWindowSkinnerFactory([&log] { return std::make_unique<RecordingSkinner>(log); });
    TempFile first(L"一.skn", GoodSkin("One"));
    TempFile second(L"二.skn", GoodSkin("Two"));
    {
        TestForm form(0, L"主窗口");
        TestForm keptPlain(99, L"Tag 99");
        TSkinData data;
        skin::ConfigureSkinData1(data);
        data.SetSkinFile(first.Path());
        TSkinManage& manager = *TSkinManage::Instance();

        // One cycle first, so that everything made once per process (window classes, the
        // hint window's font, cached DCs) exists before counting. The actions run through
        // the timer's tick directly: 400 timed waits of 250 ms would take minutes.
        const auto cycle = [&](int i) {
            if (i % 10 == 0) data.SetSkinFile(i % 20 == 0 ? second.Path() : first.Path());
            data.SetActive(true);
            manager.OnTimer();
            if (i % 25 == 0) data.ShowCaptionHint(RECT{100, 100, 120, 120}, L"Close");
            data.HideCaptionHint();
            data.SetActive(false);
            manager.OnTimer();
            Pump();
        };
        const GuiCounts before = ExpectNoGuiObjectsLeft(cycle);

        EXPECT_EQ(log.Count("setup", form.Hwnd()), 201);
        EXPECT_EQ(log.Count("restore", form.Hwnd()), 201);
        EXPECT_EQ(log.Count("setup", keptPlain.Hwnd()), 0);
        EXPECT_EQ(log.live, 0);
        EXPECT_GT(before.gdi, 0);
        EXPECT_GT(before.user, 0);
    }
    TSkinManage::Shutdown();
    skin::SetWindowSkinnerFactory({});
}

} // namespace
} // namespace qf::test
