// A skin in 皮肤 that cannot be used: the program starts unskinned, with one message.
#include "app/form_test_support.h"

#include <gtest/gtest.h>

namespace qf::test {
namespace {

TEST(RefusedSkin, TheProgramStartsUnskinnedWithOneMessageNamingTheFile) {
    FormFixture f;
    f.folder.MakeFolder(L"皮肤");
    // A skin file that announces 1.8 GB from a few bytes.
    const std::wstring skin =
        f.folder.Write(L"皮肤\\白柳绿_Luna (Varidiza Veveverore)-DOVIROREZ.skn",
                       std::string("\x00\x00\x00\x70junk", 8));
    f.Start();
    PumpMessages(400); // past the skin manager's quarter second
    ASSERT_EQ(f.prompts.messages.size(), 1u);
    EXPECT_NE(f.prompts.messages[0].text.find(skin), std::wstring::npos);
    EXPECT_TRUE(f.form->SkinData1->SkinNotReady());
    EXPECT_FALSE(f.form->SkinData1->Active());
    EXPECT_NE(GetMenu(f.form->Hwnd()), nullptr) << "the window keeps its own menu bar";
    EXPECT_EQ(f.ListTexts().size(), 3u) << "and the start-up went on";
}

} // namespace
} // namespace qf::test
