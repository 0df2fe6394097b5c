// The open dialog of the system, opened while the skin is on, as the program opens it for
// 打开并导入: its push buttons, drop-down combo boxes and size grip get the members the
// foreign-window rules give them, and everything is given back when it closes.
#include <gtest/gtest.h>
#include <windows.h>

#include <commdlg.h>

#include <map>
#include <string>
#include <vector>

#include "control_test_support.h"
#include "skin/paint/skin_button.h"
#include "skin/paint/skin_combo.h"
#include "skin_test_support.h"
#include "toolkit/window_info.h"

namespace qf::test {
namespace {

using skin::ControlSkinner;

struct OpenDialogSeen {
    bool found = false;
    bool okSkinned = false;
    int dropDownCombos = 0;
    int skinnedCombos = 0;
    int sizeGrips = 0;
    int skinnedGrips = 0;
    std::map<ControlSkinner, int> kinds;
};

std::vector<HWND> Descendants(HWND parent) {
    std::vector<HWND> all;
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM list) noexcept -> BOOL {
            reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&all));
    return all;
}

// Waits for the open dialog to be skinned, looks at its controls and closes it.
RepeatingTimer WatchOpenDialog(OpenDialogSeen& seen) {
    return WhenDialogSkinned([&seen](HWND box) {
        seen.found = true;
        seen.okSkinned = SkinnerAs<skin::TSkinButton>(GetDlgItem(box, IDOK)) != nullptr;
        for (const HWND child : Descendants(box)) {
            if (const skin::TSkinControl* skinner = SkinnerOf(child)) ++seen.kinds[skinner->Kind()];
            wchar_t name[32] = {};
            GetClassNameW(child, name, 32);
            const std::wstring cls = name;
            const DWORD style = tk::StyleOf(child);
            if (cls == L"ComboBox" && (style & 3u) != CBS_SIMPLE && IsWindowVisible(child)) {
                ++seen.dropDownCombos;
                if (SkinnerAs<skin::TSkinComBox>(child)) ++seen.skinnedCombos;
            }
            if (cls == L"ScrollBar" && (style & SBS_SIZEGRIP)) {
                ++seen.sizeGrips;
                if (const skin::TSkinControl* grip = SkinnerOf(child);
                    grip && grip->Kind() == ControlSkinner::Sizer)
                    ++seen.skinnedGrips;
            }
        }
    });
}

OpenDialogSeen OpenAndLook(HWND owner) {
    OpenDialogSeen seen;
    auto watch = WatchOpenDialog(seen);
    wchar_t file[MAX_PATH] = {};
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = owner;
    ofn.lpstrFilter = L"txt\0*.txt\0";
    ofn.lpstrFile = file;
    ofn.nMaxFile = MAX_PATH;
    ofn.Flags = OFN_EXPLORER | OFN_ENABLESIZING | OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    GetOpenFileNameW(&ofn);
    return seen;
}

TEST_F(FrameTest, TheOpenDialogsButtonsCombosAndSizeGripAreSkinned) {
    ControlTestForm owner;
    Pump();
    SwitchOn();
    const OpenDialogSeen seen = OpenAndLook(owner.Hwnd());
    ASSERT_TRUE(seen.found);
    EXPECT_TRUE(seen.okSkinned) << "the dialog's OK button";
    EXPECT_GT(seen.kinds.count(ControlSkinner::Button), 0u);
    EXPECT_GE(seen.dropDownCombos, 2) << "the folder and file-type combos";
    EXPECT_EQ(seen.skinnedCombos, seen.dropDownCombos);
    EXPECT_GT(seen.sizeGrips, 0) << "a resizable dialog has a size grip";
    EXPECT_EQ(seen.skinnedGrips, seen.sizeGrips) << "a size grip is a TSkinSizer";
    SwitchOff();
}

TEST_F(FrameTest, OpenDialogsOpenedWhileSkinnedLeaveGuiObjectCountsUnchanged) {
    ControlTestForm owner;
    Pump();
    SwitchOn();
    ExpectNoGuiObjectsLeft([&](int) { EXPECT_TRUE(OpenAndLook(owner.Hwnd()).okSkinned); }, 10);
    SwitchOff();
}

} // namespace
} // namespace qf::test
