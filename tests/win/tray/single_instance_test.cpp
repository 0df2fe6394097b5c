// The single-instance guard: the second copy sees the first and wakes it.
#include "tray_test_support.h"

#include "tray/single_instance.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace qf::test {
namespace {

TEST(SingleInstance, SecondCopyFindsTheFirstAndAsksItToComeUp) {
    const std::wstring name = L"Local\\QfTrayTest-" + std::to_wstring(GetCurrentProcessId());
    std::optional<SingleInstance> first(std::in_place, name.c_str());
    EXPECT_TRUE(first->IsFirst());
    {
        SingleInstance second(name.c_str());
        EXPECT_FALSE(second.IsFirst());
    }

    // No running window yet: the second copy gives up after its wait.
    const wchar_t* title = L"岚舟单实例测试";
    EXPECT_FALSE(SingleInstance::BringUpRunningCopy(L"QfSingleInstanceMain", title, 200));

    AppWindow running;
    running.watchedMessage = SingleInstance::ShowRunningMessage();
    running.Create(L"QfSingleInstanceMain", title);
    EXPECT_TRUE(SingleInstance::BringUpRunningCopy(L"QfSingleInstanceMain", title, 0));
    Pump();
    EXPECT_EQ(running.messages.size(), 1u);

    // Once the first copy has ended, the next start is a first copy again.
    first.reset();
    EXPECT_TRUE(SingleInstance(name.c_str()).IsFirst());
}

} // namespace
} // namespace qf::test
