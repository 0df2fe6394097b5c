// The skinned controls of the program's own windows: the picture buttons, edits and memos,
// the tool bar, check boxes, radio buttons and group boxes, each in its states, switched
// plain and back, and given back exactly when the skin goes off; and the labels of the about
// box on the skinned panel.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "own_controls_support.h"
#include "skin/data/frame_draw.h"
#include "shell/about_box_view.h"
#include "skin/layout/control_layout.h"
#include "skin/paint/control_painting.h"
#include "skin/paint/private_messages.h"
#include "skin/paint/skin_bit_button.h"
#include "skin/paint/skin_check_box.h"
#include "skin/paint/skin_edit.h"
#include "skin/paint/skin_tool_bar.h"
#include "skin_test_support.h"
#include "toolkit/window_info.h"

namespace qf::test {
namespace {

using skin::TSkinBitButton;
using skin::TSkinCheckBox;
using skin::TSkinEdit;
using skin::TSkinGroupBox;
using skin::TSkinRadioButton;
using skin::TSkinToolBar;

// What a control shows the outside, to compare before skinning and after.
struct ControlState {
    LONG_PTR proc;
    LONG_PTR style;
    LONG_PTR exStyle;
    skin::PixelBuffer look;
};

ControlState StateOf(HWND hwnd) {
    return {GetWindowLongPtrW(hwnd, GWLP_WNDPROC), GetWindowLongPtrW(hwnd, GWL_STYLE),
            GetWindowLongPtrW(hwnd, GWL_EXSTYLE), PaintedPicture(hwnd, false)};
}

struct Member {
    const char* name;
    HWND hwnd;
    std::function<bool(skin::TSkinControl*)> isExpected;
};

template <class T> std::function<bool(skin::TSkinControl*)> Is() {
    return [](skin::TSkinControl* skinner) {
        return skinner && dynamic_cast<T*>(skinner) && skinner->Attached();
    };
}

std::vector<Member> MembersOf(OwnControlsForm& form) {
    return {
        {"picture button", form.picture.Hwnd(), Is<TSkinBitButton>()},
        {"memo", form.memo.Hwnd(), Is<TSkinEdit>()},
        {"edit", form.edit, Is<TSkinEdit>()},
        {"tool bar", form.toolBar.Hwnd(), Is<TSkinToolBar>()},
        {"check box", form.check, Is<TSkinCheckBox>()},
        {"three-state check box", form.triState,
         [](skin::TSkinControl* s) {
             return Is<TSkinCheckBox>()(s) && !Is<TSkinRadioButton>()(s);
         }},
        {"radio button", form.radio1, Is<TSkinRadioButton>()},
        {"toolkit check box", form.ownCheck.Hwnd(), Is<TSkinCheckBox>()},
        {"group box", form.group.Hwnd(), Is<TSkinGroupBox>()},
    };
}

TEST_F(FrameTest, OwnControlsGetTheirMembersAndEverythingBack) {
    OwnControlsForm form;
    Pump();
    SetFocus(form.panel.Hwnd());
    const std::vector<Member> members = MembersOf(form);
    std::vector<ControlState> before;
    for (const Member& member : members)
        before.push_back(StateOf(member.hwnd));
    const LONG_PTR barStyle = GetWindowLongPtrW(form.toolBar.Hwnd(), GWL_STYLE);
    ASSERT_FALSE(barStyle & TBSTYLE_FLAT);

    SwitchOn();
    for (const Member& member : members) {
        SCOPED_TRACE(member.name);
        EXPECT_TRUE(member.isExpected(SkinnerOf(member.hwnd)));
        EXPECT_EQ(SendMessageW(member.hwnd, skin::kSkinnedQueryMessage, 0, 0), 1);
    }
    // The tool bar is flat and drawn by the skin while skinned.
    EXPECT_TRUE(GetWindowLongPtrW(form.toolBar.Hwnd(), GWL_STYLE) & TBSTYLE_FLAT);
    EXPECT_TRUE(static_cast<bool>(form.toolBar.onCustomDraw));

    SwitchOff();
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(members[i].name);
        const ControlState after = StateOf(members[i].hwnd);
        EXPECT_EQ(after.proc, before[i].proc);
        EXPECT_EQ(after.style, before[i].style);
        EXPECT_EQ(after.exStyle, before[i].exStyle);
        EXPECT_TRUE(SamePicture(after.look, before[i].look)) << "its own look again";
        EXPECT_EQ(SendMessageW(members[i].hwnd, skin::kSkinnedQueryMessage, 0, 0), 0);
    }
    EXPECT_EQ(GetWindowLongPtrW(form.toolBar.Hwnd(), GWL_STYLE), barStyle);
    EXPECT_FALSE(static_cast<bool>(form.toolBar.onCustomDraw));
}

TEST_F(FrameTest, EachOwnMemberGoesPlainWithTheSwitchMessageAndBack) {
    OwnControlsForm form;
    Pump();
    SetFocus(form.panel.Hwnd());
    const std::vector<Member> members = MembersOf(form);
    std::vector<skin::PixelBuffer> plain;
    for (const Member& member : members)
        plain.push_back(PaintedPicture(member.hwnd, false));
    SwitchOn();
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(members[i].name);
        const HWND hwnd = members[i].hwnd;
        const skin::PixelBuffer skinned = PaintedPicture(hwnd, false);
        EXPECT_FALSE(SamePicture(skinned, plain[i])) << "painted by the skin";
        WritePpm(skinned, std::string("own_") + std::to_string(i) + ".ppm");
        // The paint-into message gives the same picture as the control's own printing.
        EXPECT_TRUE(SamePicture(PaintedPicture(hwnd, true), skinned));
        SendMessageW(hwnd, skin::kControlSkinSwitchMessage, 0, 0);
        EXPECT_EQ(SendMessageW(hwnd, skin::kSkinnedQueryMessage, 0, 0), 0);
        EXPECT_FALSE(SamePicture(PaintedPicture(hwnd, false), skinned)) << "plain";
        SendMessageW(hwnd, skin::kControlSkinSwitchMessage, 1, 0);
        EXPECT_TRUE(SamePicture(PaintedPicture(hwnd, false), skinned)) << "skinned again";
    }
    SwitchOff();
}

TEST_F(FrameTest, APictureButtonShowsItsGlyphInEachStateBesideItsCaption) {
    OwnControlsForm form;
    Pump();
    SwitchOn();
    SetFocus(form.memo.Hwnd());
    const HWND button = form.picture.Hwnd();
    TSkinBitButton* skinner = SkinnerAs<TSkinBitButton>(button);
    ASSERT_NE(skinner, nullptr);
    const SIZE size = WindowSize(button);
    const skin::Rect all{0, 0, size.cx, size.cy};

    struct Step {
        const char* state;
        std::function<void()> enter, leave;
        int frame;
    };
    const Step steps[] = {
        {"normal", [] {}, [] {}, 1},
        {"hot", [&] { SendMessageW(button, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)); },
         [&] { SendMessageW(button, WM_MOUSELEAVE, 0, 0); }, 4},
        {"pressed", [&] { SendMessageW(button, BM_SETSTATE, TRUE, 0); },
         [&] { SendMessageW(button, BM_SETSTATE, FALSE, 0); }, 2},
        {"disabled", [&] { EnableWindow(button, FALSE); }, [&] { EnableWindow(button, TRUE); }, 3},
    };
    std::vector<skin::Rect> glyphs;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        step.enter();
        EXPECT_EQ(skinner->Frame(), step.frame);
        const skin::PixelBuffer expected = ExpectedButtonFrame(*data, size.cx, size.cy, step.frame);
        const skin::PixelBuffer painted = PaintedPicture(button);
        EXPECT_TRUE(SameBorder(painted, all, expected));
        // The glyph on the face: the 32 x 32 icon centred (a pixel further when pressed).
        glyphs.push_back(DifferenceBounds(painted, expected));
        step.leave();
    }
    // The icon (32 x 32) centred; the same when hot, a pixel down and right when pressed.
    EXPECT_LE(glyphs[0].Width(), 32);
    EXPECT_LE(std::abs((glyphs[0].left + glyphs[0].right) - size.cx), 2);
    EXPECT_EQ(glyphs[1], glyphs[0]) << "hot";
    EXPECT_EQ(glyphs[2], glyphs[0].Offset(1, 1)) << "pressed";
    // Disabled: greyed. The glyph's pixels (where the picture is not the frame) have colour
    // when enabled and none when disabled.
    const auto colourfulGlyphPixels = [&](int frame) {
        const skin::PixelBuffer expected = ExpectedButtonFrame(*data, size.cx, size.cy, frame);
        const skin::PixelBuffer painted = PaintedPicture(button);
        int colourful = 0, glyph = 0;
        for (int y = 3; y < size.cy - 3; ++y)
            for (int x = 3; x < size.cx - 3; ++x) {
                const skin::Pixel p = painted.At(x, y);
                if (skin::SameRgb(p, expected.At(x, y))) continue;
                ++glyph;
                const int r = skin::PixelRed(p), g = skin::PixelGreen(p), b = skin::PixelBlue(p);
                if (std::max({r, g, b}) - std::min({r, g, b}) > 60) ++colourful;
            }
        EXPECT_GT(glyph, 0) << "a glyph is drawn";
        return colourful;
    };
    EXPECT_GT(colourfulGlyphPixels(1), 0);
    EnableWindow(button, FALSE);
    EXPECT_EQ(colourfulGlyphPixels(3), 0);
    EnableWindow(button, TRUE);

    // A caption: the glyph moves left, the caption stands right of it.
    SetWindowPos(button, nullptr, 0, 0, 120, 44, SWP_NOMOVE | SWP_NOZORDER);
    const skin::PixelBuffer alone = PaintedPicture(button);
    SetWindowTextW(button, L"删除");
    const skin::PixelBuffer withCaption = PaintedPicture(button);
    const skin::PixelBuffer face = ExpectedButtonFrame(*data, 120, 44, 1);
    const skin::Rect glyphAlone = DifferenceBounds(alone, face);
    const skin::Rect both = DifferenceBounds(withCaption, face);
    EXPECT_LE(std::abs((glyphAlone.left + glyphAlone.right) - 120), 2);
    EXPECT_LT(both.left, glyphAlone.left);
    EXPECT_GT(both.right, glyphAlone.right);
    // Dark caption pixels right of the glyph and its spacing.
    bool caption = false;
    for (int y = 3; y < 41 && !caption; ++y)
        for (int x = both.left + static_cast<int>(glyphAlone.Width()) + 2; x < 117 && !caption;
             ++x) {
            const skin::Pixel p = withCaption.At(x, y);
            caption = skin::PixelRed(p) + skin::PixelGreen(p) + skin::PixelBlue(p) < 300;
        }
    EXPECT_TRUE(caption);
    WritePpm(withCaption, "own_bit_button.ppm");
    SwitchOff();
}

// The colour a window shows on screen at (x, y) of its window rectangle.
COLORREF ShownAt(HWND hwnd, int x, int y) {
    HDC dc = GetWindowDC(hwnd);
    const COLORREF colour = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return colour;
}

TEST_F(FrameTest, AnEditsBorderIsTheSkinsAndSurvivesAFrameOnlyRepaint) {
    OwnControlsForm form;
    Pump();
    const COLORREF shadow = skin::SkinColour(*data, skin::kColButtonShadow);
    for (const HWND edit : {form.edit, form.memo.Hwnd()}) {
        const SIZE size = WindowSize(edit);
        const COLORREF ownCorner = ShownAt(edit, 0, 0);
        const COLORREF ownInner = ShownAt(edit, 1, size.cy / 2);
        ASSERT_NE(ownCorner, shadow);
        SwitchOn();
        ASSERT_NE(SkinnerAs<TSkinEdit>(edit), nullptr);
        const auto expectSkinned = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(ShownAt(edit, 0, 0), shadow);
            EXPECT_EQ(ShownAt(edit, size.cx / 2, size.cy - 1), shadow);
            EXPECT_EQ(ShownAt(edit, 0, size.cy / 2), shadow);
            EXPECT_EQ(ShownAt(edit, 1, size.cy / 2), GetSysColor(COLOR_WINDOW));
        };
        RedrawWindow(edit, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        expectSkinned("after switching on");
        RedrawWindow(edit, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        expectSkinned("after a frame-only repaint");
        SetFocus(edit);
        Pump();
        expectSkinned("focused");
        SetFocus(form.panel.Hwnd());
        // The picture the paint-into message gives has the border too, over the edit's
        // own printing.
        const skin::PixelBuffer picture = PaintedPicture(edit);
        EXPECT_EQ(PixelAt(picture, 0, 0), shadow);
        EXPECT_EQ(PixelAt(picture, 1, 1), GetSysColor(COLOR_WINDOW));
        SwitchOff();
        EXPECT_EQ(ShownAt(edit, 0, 0), ownCorner);
        EXPECT_EQ(ShownAt(edit, 1, size.cy / 2), ownInner);
    }
}

TEST_F(FrameTest, TheToolBarDrawsItsButtonsFromTheSkinAndIsGivenBackItsStyle) {
    OwnControlsForm form;
    Pump();
    SwitchOn();
    const HWND bar = form.toolBar.Hwnd();
    ASSERT_NE(SkinnerAs<TSkinToolBar>(bar), nullptr);
    const auto buttonRect = [&](const char* name) {
        RECT r{};
        const auto index = SendMessageW(bar, TB_COMMANDTOINDEX, form.toolBar.CommandOf(name), 0);
        SendMessageW(bar, TB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
        // The frame goes a pixel inside the button.
        InflateRect(&r, -1, -1);
        return skin::Rect{r.left, r.top, r.right, r.bottom};
    };
    const auto expectFrame = [&](const char* name, int frame) {
        const skin::Rect r = buttonRect(name);
        const skin::PixelBuffer expected =
            ExpectedButtonFrame(*data, static_cast<int>(r.Width()), static_cast<int>(r.Height()),
                                frame, RGB(255, 0, 255));
        return SameBorder(PaintedPicture(bar, false), r, expected, 2);
    };
    // "Add" is checked: the pressed frame. "Save" is neither: the bar's own flat button.
    EXPECT_TRUE(expectFrame("Add", 2));
    EXPECT_FALSE(expectFrame("Save", 2));
    EXPECT_FALSE(expectFrame("Save", 4));
    const auto saveIndex = SendMessageW(bar, TB_COMMANDTOINDEX, form.toolBar.CommandOf("Save"), 0);
    SendMessageW(bar, TB_SETHOTITEM, saveIndex, 0);
    EXPECT_TRUE(expectFrame("Save", 4)) << "hot";
    SendMessageW(bar, TB_SETHOTITEM, static_cast<WPARAM>(-1), 0);
    SendMessageW(bar, TB_PRESSBUTTON, form.toolBar.CommandOf("Open"), TRUE);
    EXPECT_TRUE(expectFrame("Open", 2)) << "pressed";
    SendMessageW(bar, TB_PRESSBUTTON, form.toolBar.CommandOf("Open"), FALSE);
    WritePpm(PaintedPicture(bar, false), "own_tool_bar.ppm");

    // Switched off, the bar draws its own buttons again.
    SendMessageW(bar, skin::kControlSkinSwitchMessage, 0, 0);
    EXPECT_FALSE(expectFrame("Add", 2));
    SendMessageW(bar, skin::kControlSkinSwitchMessage, 1, 0);
    EXPECT_TRUE(expectFrame("Add", 2));
    SwitchOff();
    EXPECT_FALSE(GetWindowLongPtrW(bar, GWL_STYLE) & TBSTYLE_FLAT);
    EXPECT_FALSE(expectFrame("Add", 2));

    // Without xoToolbarBK the bar's background is the skin's Toolbar picture, stretched
    // over the bar (the program's own options keep the bar's background).
    const RECT client = tk::ClientRectOf(bar);
    const int emptyX = client.right - 3, middleY = (client.bottom - client.top) / 2;
    data->SetOptions(data->Options() & ~skin::OptionBit(skin::xoToolbarBK));
    SwitchOn();
    const skin::TDataSkinObject& toolbar = *data->Definition().toolbar;
    skin::PixelBuffer stretched(client.right, client.bottom);
    skin::DrawFrameStretched(stretched, stretched.Bounds(), toolbar.bitmap, false,
                             toolbar.frameCount, 1);
    EXPECT_EQ(PixelAt(PaintedPicture(bar, false), emptyX, middleY),
              PixelAt(stretched, emptyX, middleY));
    SwitchOff();
    EXPECT_NE(PixelAt(PaintedPicture(bar, false), emptyX, middleY),
              PixelAt(stretched, emptyX, middleY));

    // A bar that was flat stays flat.
    SetWindowLongPtrW(bar, GWL_STYLE, GetWindowLongPtrW(bar, GWL_STYLE) | TBSTYLE_FLAT);
    SwitchOn();
    SwitchOff();
    EXPECT_TRUE(GetWindowLongPtrW(bar, GWL_STYLE) & TBSTYLE_FLAT);
}

// Where a check box of `hwnd`'s size puts its box, as the skin's strip gives its size.
skin::Rect BoxOf(HWND hwnd, const skin::PixelBuffer& strip, int count, bool radio) {
    const SIZE size = WindowSize(hwnd);
    return skin::CheckBoxLayout(skin::Rect{0, 0, size.cx, size.cy}, strip.Width() / count,
                                strip.Height(), false, radio ? 1 : 2)
        .box;
}

TEST_F(FrameTest, CheckBoxesAndRadioButtonsShowTheFrameOfEachState) {
    OwnControlsForm form;
    Pump();
    SwitchOn();
    SetFocus(form.panel.Hwnd());
    const skin::TDataSkinButton& buttons = data->Definition().buttons;
    ASSERT_EQ(buttons.checkFrameCount, 12);
    ASSERT_EQ(buttons.radioFrameCount, 8);

    struct Step {
        const char* state;
        HWND hwnd;
        std::function<void()> enter, leave;
        int frame;
    };
    const HWND check = form.check, tri = form.triState, radio = form.radio1;
    const Step steps[] = {
        {"unchecked", check, [] {}, [] {}, 1},
        {"hot", check, [&] { SendMessageW(check, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3)); },
         [&] { SendMessageW(check, WM_MOUSELEAVE, 0, 0); }, 2},
        {"pressed", check, [&] { SendMessageW(check, BM_SETSTATE, TRUE, 0); },
         [&] { SendMessageW(check, BM_SETSTATE, FALSE, 0); }, 3},
        {"disabled", check, [&] { EnableWindow(check, FALSE); }, [&] { EnableWindow(check, TRUE); },
         4},
        {"checked", check, [&] { SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0); },
         [&] { SendMessageW(check, BM_SETCHECK, BST_UNCHECKED, 0); }, 5},
        {"checked, disabled", check,
         [&] {
             SendMessageW(check, BM_SETCHECK, BST_CHECKED, 0);
             EnableWindow(check, FALSE);
         },
         [&] {
             EnableWindow(check, TRUE);
             SendMessageW(check, BM_SETCHECK, BST_UNCHECKED, 0);
         },
         8},
        {"mixed", tri, [&] { SendMessageW(tri, BM_SETCHECK, BST_INDETERMINATE, 0); },
         [&] { SendMessageW(tri, BM_SETCHECK, BST_UNCHECKED, 0); }, 9},
        {"radio", radio, [] {}, [] {}, 1},
        {"radio checked", radio, [&] { SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0); },
         [&] { SendMessageW(radio, BM_SETCHECK, BST_UNCHECKED, 0); }, 5},
        {"radio checked, hot", radio,
         [&] {
             SendMessageW(radio, BM_SETCHECK, BST_CHECKED, 0);
             SendMessageW(radio, WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
         },
         [&] {
             SendMessageW(radio, WM_MOUSELEAVE, 0, 0);
             SendMessageW(radio, BM_SETCHECK, BST_UNCHECKED, 0);
         },
         6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.state);
        const bool isRadio = step.hwnd == radio;
        const skin::PixelBuffer& strip = isRadio ? buttons.radioBitmap : buttons.checkBitmap;
        const int count = isRadio ? buttons.radioFrameCount : buttons.checkFrameCount;
        step.enter();
        EXPECT_EQ(SkinnerAs<TSkinCheckBox>(step.hwnd)->BoxFrame(), step.frame);
        const skin::PixelBuffer painted = PaintedPicture(step.hwnd);
        EXPECT_TRUE(ShowsPicture(painted, BoxOf(step.hwnd, strip, count, isRadio),
                                 StripFrame(strip, count, step.frame)));
        // The caption in the skin's text colour, grey when disabled.
        const skin::Rect box = BoxOf(step.hwnd, strip, count, isRadio);
        const skin::PixelBuffer face(painted.Width(), painted.Height(),
                                     skin::PixelFromColour(kDefaultSkinFace));
        const skin::Rect text = DifferenceBounds(painted, face);
        EXPECT_GT(text.right, box.right + 4) << "a caption right of the box";
        step.leave();
    }
    WritePpm(PaintedPicture(check), "own_check_box.ppm");
    SwitchOff();
}

TEST_F(FrameTest, SkinnedCheckBoxesAndRadioButtonsStillToggle) {
    OwnControlsForm form;
    Pump();
    SwitchOn();
    const HWND check = form.check;
    TSkinCheckBox* skinner = SkinnerAs<TSkinCheckBox>(check);
    ASSERT_NE(skinner, nullptr);
    const skin::PixelBuffer unchecked = PaintedPicture(check);
    SendMessageW(check, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 10));
    EXPECT_EQ(skinner->BoxFrame(), 3) << "pressed under the mouse";
    SendMessageW(check, WM_LBUTTONUP, 0, MAKELPARAM(5, 10));
    SendMessageW(check, WM_MOUSELEAVE, 0, 0);
    EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_CHECKED) << "the click toggled it";
    EXPECT_EQ(skinner->BoxFrame(), 5);
    EXPECT_FALSE(SamePicture(PaintedPicture(check), unchecked));
    // The space bar, as the button handles it.
    SetFocus(check);
    SendMessageW(check, WM_KEYDOWN, VK_SPACE, 0x00390001);
    SendMessageW(check, WM_KEYUP, VK_SPACE, static_cast<LPARAM>(0xC0390001u));
    EXPECT_EQ(SendMessageW(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(skinner->BoxFrame(), 1);
    // A three-state box runs through its three states.
    SendMessageW(form.triState, BM_CLICK, 0, 0);
    SendMessageW(form.triState, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(form.triState, BM_GETCHECK, 0, 0), BST_INDETERMINATE);
    EXPECT_EQ(SkinnerAs<TSkinCheckBox>(form.triState)->BoxFrame(), 9);
    // Radio buttons of one group: clicking the second unchecks the first.
    SendMessageW(form.radio1, BM_CLICK, 0, 0);
    SendMessageW(form.radio2, BM_CLICK, 0, 0);
    EXPECT_EQ(SkinnerAs<TSkinRadioButton>(form.radio1)->BoxFrame(), 1);
    EXPECT_EQ(SkinnerAs<TSkinRadioButton>(form.radio2)->BoxFrame(), 5);
    SwitchOff();

    // A push-like check box keeps its own look (a box strip cannot show a push button).
    const HWND pushLike = CreateWindowExW(
        0, L"BUTTON", L"按下", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX | BS_PUSHLIKE, 360, 345, 80,
        24, form.Hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    const skin::PixelBuffer own = PaintedPicture(pushLike, false);
    SwitchOn();
    ASSERT_NE(SkinnerAs<TSkinCheckBox>(pushLike), nullptr);
    EXPECT_TRUE(SamePicture(PaintedPicture(pushLike, false), own));
    SwitchOff();
}

TEST_F(FrameTest, ATransparentCheckBoxShowsItsParentAndAFocusedOneAFocusRectangle) {
    OwnControlsForm form;
    Pump();
    SwitchOn();
    const HWND transparent = form.transparentCheck.Hwnd(), opaque = form.opaqueCheck.Hwnd();
    ASSERT_NE(SkinnerAs<TSkinCheckBox>(transparent), nullptr);
    ASSERT_NE(SkinnerAs<TSkinCheckBox>(opaque), nullptr);
    const SIZE size = WindowSize(transparent);
    EXPECT_EQ(PixelAt(PaintedPicture(transparent), size.cx - 1, 0), RGB(200, 0, 0));
    EXPECT_EQ(PixelAt(PaintedPicture(opaque), size.cx - 1, 0), kDefaultSkinFace);

    // A focused check box shows a focus rectangle around its caption (while its window
    // shows focus cues; Wine keeps no cues state to switch it off).
    const HWND check = form.check;
    SetFocus(form.panel.Hwnd());
    const skin::PixelBuffer hidden = PaintedPicture(check);
    SetFocus(check);
    ASSERT_EQ(GetFocus(), check);
    ASSERT_TRUE(skin::ShowsFocusRect(check));
    const skin::PixelBuffer shown = PaintedPicture(check);
    EXPECT_FALSE(SamePicture(hidden, shown));
    const skin::Rect focus = DifferenceBounds(hidden, shown);
    const skin::Rect box = BoxOf(check, data->Definition().buttons.checkBitmap,
                                 data->Definition().buttons.checkFrameCount, false);
    EXPECT_GE(focus.left, box.right) << "around the caption, not the box";
    SwitchOff();
}

TEST_F(FrameTest, AGroupBoxIsALineInTheShadowColourWithItsCaptionOnTheFace) {
    OwnControlsForm form;
    Pump();
    SwitchOn();
    const HWND group = form.group.Hwnd();
    ASSERT_NE(SkinnerAs<TSkinGroupBox>(group), nullptr);
    const SIZE size = WindowSize(group);
    const skin::PixelBuffer picture = PaintedPicture(group);
    const COLORREF shadow = skin::SkinColour(*data, skin::kColButtonShadow);
    EXPECT_EQ(PixelAt(picture, 0, size.cy / 2), shadow);
    EXPECT_EQ(PixelAt(picture, size.cx - 1, size.cy / 2), shadow);
    EXPECT_EQ(PixelAt(picture, size.cx / 2, size.cy - 1), shadow);
    EXPECT_EQ(PixelAt(picture, size.cx / 2, size.cy / 2), kDefaultSkinFace);
    // The line starts at the caption's middle, and the caption breaks it.
    int lineRow = -1;
    for (int y = 0; y < size.cy && lineRow < 0; ++y)
        if (PixelAt(picture, size.cx - 10, y) == shadow) lineRow = y;
    EXPECT_GT(lineRow, 2);
    EXPECT_NE(PixelAt(picture, 8, lineRow), shadow);
    EXPECT_EQ(PixelAt(picture, 4, lineRow), shadow);
    WritePpm(picture, "own_group_box.ppm");
    SwitchOff();
}

TEST_F(FrameTest, OnOffCyclesOfTheOwnControlsLeaveGuiObjectCountsUnchanged) {
    OwnControlsForm form;
    Pump();
    const HWND bar = form.toolBar.Hwnd();
    const auto cycle = [&](int i) {
        SwitchOn();
        // Every member paints, some in a state of their own.
        SendMessageW(form.picture.Hwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(4, 4));
        SendMessageW(form.check, BM_SETCHECK, i % 2 ? BST_CHECKED : BST_UNCHECKED, 0);
        SendMessageW(bar, TB_SETHOTITEM, static_cast<WPARAM>(i % 3), 0);
        RedrawWindow(form.Hwnd(), nullptr, nullptr,
                     RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        for (const HWND hwnd : {form.edit, form.memo.Hwnd(), bar})
            PaintedPicture(hwnd);
        SwitchOff();
    };
    ExpectNoGuiObjectsLeft(cycle, 60);
}

TEST_F(FrameTest, TheAboutBoxLabelsTakeTheSkinnedPanelsColour) {
    FrameTestWindow box;
    AboutBoxView view;
    view.Create(box.Hwnd(), {});
    Pump();
    const HWND labels[] = {view.ProductName.Hwnd(), view.Version.Hwnd(), view.Label1.Hwnd(),
                           view.Comments.Hwnd()};
    const auto background = [](HWND label) {
        // The top right corner, above the text (the link's underline runs along the bottom).
        const SIZE size = WindowSize(label);
        return PixelAt(PaintedPicture(label, false), size.cx - 1, 0);
    };
    for (HWND label : labels)
        EXPECT_EQ(background(label), GetSysColor(COLOR_BTNFACE));
    SwitchOn();
    for (HWND label : labels)
        EXPECT_EQ(background(label), kDefaultSkinFace);
    // On screen too.
    RedrawWindow(box.Hwnd(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    const SIZE size = WindowSize(view.ProductName.Hwnd());
    EXPECT_EQ(ShownAt(view.ProductName.Hwnd(), size.cx - 1, 0), kDefaultSkinFace);
    SwitchOff();
    for (HWND label : labels)
        EXPECT_EQ(background(label), GetSysColor(COLOR_BTNFACE));
}

} // namespace
} // namespace qf::test
