#pragma once
// The content of the about box: the picture, product name, author line, web address and
// e-mail labels on a bevelled panel, and the OK button. The about box window itself
// (TAboutBox) creates this view in its window and passes its messages to HandleMessage.
#include "shell/about_box_controls.h"
#include "shell/shell_launcher.h"
#include "toolkit/handles.h"
#include "toolkit/hints.h"
#include "toolkit/simple_controls.h"

#include <cstdint>
#include <span>
#include <string>

namespace qf {

inline constexpr const wchar_t* kAboutCaption = L"About";
inline constexpr const wchar_t* kAboutProductName = L"岚舟快速打开文件夹2.1";
inline constexpr const wchar_t* kAboutVersionLine = L"作者：岚舟（湖南岳阳）";
inline constexpr const wchar_t* kAuthorWebPage = L"https://lanzhou.example.com/";
inline constexpr const wchar_t* kAuthorMail = L"lanzhou@example.com";
inline constexpr int kAboutClientWidth = 369, kAboutClientHeight = 265;

class AboutBoxView {
  public:
    // Builds the content into `box`: caption "About", a client area of 369 x 265 centred
    // on the screen, the panel with its items and the OK button. `jpeg` is the picture's
    // file; one that does not decode leaves the picture empty.
    void Create(HWND box, std::span<const std::uint8_t> jpeg,
                ShellLauncher* shell = &SystemShellLauncher::Instance());

    // Shows the box (non-modal) or, when it is shown, brings it up; the OK button gets
    // the keyboard focus.
    void Show();

    // For the box's window procedure, before its own handling: routes the controls'
    // notifications, and hides the box (never destroys it) on the OK button, Enter,
    // Escape and the close box. True when the message was handled; *result is its answer.
    bool HandleMessage(UINT msg, WPARAM wp, LPARAM lp, LRESULT* result);

    // The label commands, as clicks run them.
    void ProductNameDblClick();
    void VersionDblClick();
    void Label1Click();      // opens the web page
    void CommentsClick();    // copies the bare e-mail address
    void CommentsDblClick(); // a new mail to that address
    void OKButtonClick();    // hides the box

    AboutPanel Panel1;
    PictureBox ProgramIcon;
    ClickLabel ProductName, Version, Label1, Comments;
    tk::Button OKButton;
    tk::Hints Hints;

  private:
    HWND box_ = nullptr;
    ShellLauncher* shell_ = nullptr;
    tk::Font nameFont_, textFont_, linkFont_, buttonFont_;
};

// The bytes of a resource of the running program (the about picture is kept as RCDATA);
// empty when there is none. The memory lives as long as the program.
std::span<const std::uint8_t> ProgramResourceBytes(const wchar_t* name,
                                                   const wchar_t* type = RT_RCDATA);

} // namespace qf
