#pragma once
// The skin gallery: a form that holds one of each Windows common control the skinned
// controls cover, labelled in Chinese, so that a skin author sees a skin on all of them at
// once. It is reached only from the command line (`QuickFolder.exe /gallery`), never from
// the menus: the program then shows the gallery alone, skinned with the program's skin as
// every window of the program is, and ends when it is closed.
//
// Not here: a speed button. The toolkit has no window kind for it (a speed button is a
// graphic control drawn on its parent, without a window of its own). The menu button is a
// split button (BS_SPLITBUTTON).
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "skin/paint/skin_data.h"
#include "skin/paint/skin_forms.h"
#include "toolkit/common_controls.h"
#include "toolkit/handles.h"
#include "toolkit/image_list.h"
#include "toolkit/panel.h"
#include "toolkit/simple_controls.h"
#include "toolkit/tool_bar.h"
#include "toolkit/window.h"

namespace qf {

// Whether the command line asks for the gallery ("/gallery" or "-gallery", any letter case,
// as one of its words).
bool WantsGallery(const std::wstring& commandLine);

class TGalleryForm : public tk::Window, public skin::ISkinForm {
  public:
    static constexpr const wchar_t* kClassName = L"TGalleryForm";
    static constexpr const wchar_t* kTitle = L"皮肤样品 - 岚舟快速打开文件夹";

    TGalleryForm();
    ~TGalleryForm() override;
    // Makes the window and its controls. With `ownSkin` the form loads the program's skin
    // (from the skin folder beside the program) and switches it on; a test passes false and
    // drives a skin component of its own. `endsProgram`: closing the window ends the
    // application's message loop.
    void Create(bool ownSkin = true, bool endsProgram = true);
    void Show();
    // The program's skin settings with every control kind the engine paints switched on:
    // the gallery shows skinned scroll bars, which the program's own windows leave out.
    static void ConfigureSkin(skin::TSkinData& data);

    HWND FormHwnd() const override { return Hwnd(); }

    // The controls, for tests.
    tk::ToolBar toolBar;
    tk::Panel buttonPanel;
    tk::Button button;
    tk::Button twoLineButton; // caption "两行||标题"
    tk::Button disabledButton;
    tk::PictureButton bitButton;
    tk::MenuButton menuButton; // a split button
    tk::CheckBox unchecked;
    tk::CheckBox checked;
    tk::CheckBox mixed;
    tk::CheckBox disabledCheck;
    tk::GroupBox radioGroup;
    tk::RadioButton radio1;
    tk::RadioButton radio2;
    tk::RadioButton radio3;

    tk::Panel inputPanel;
    tk::Edit edit;
    tk::Memo memo;
    tk::ComboBox combo;
    tk::ListBox listBox;
    tk::ScrollBar horzScroll;
    tk::ScrollBar vertScroll;

    tk::PageControl pages;
    tk::TrackBar trackBar;
    tk::Edit spinEdit;
    tk::UpDown upDown;
    tk::ProgressBar progress;
    tk::TrackBar vertTrackBar;
    tk::ProgressBar vertProgress;
    tk::DateTimePicker dateTime;
    tk::CheckBox sheetCheck;

    tk::Panel listPanel;
    tk::HeaderControl header;
    tk::ListView listView;
    tk::StatusBar statusBar;

    // Every control of the form, in the order they were made.
    std::vector<tk::Control*> Controls();

  protected:
    LRESULT OnMessage(UINT msg, WPARAM wp, LPARAM lp) override;

  private:
    void CreateControls();
    HWND Label(HWND parent, const std::wstring& text, int x, int y, int w, int h = 16);
    void ApplyFont(HWND hwnd);

    bool endsProgram_ = true;
    tk::Icon icon_;
    tk::Font font_;
    tk::Images toolImages_;
    std::vector<HWND> labels_;
    std::unique_ptr<skin::SkinFormRegistration> registration_;
    std::unique_ptr<skin::TSkinData> skinData_;
};

} // namespace qf
