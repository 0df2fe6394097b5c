// The settings file, the window options (always on top, list font, tray
// visibility, start-up scaling) and the tray icon's handlers.
#include "app/main_form.h"

#include <cstdlib>

#include "settings/settings_file.h"
#include "settings/startup_scaling.h"
#include "toolkit/errors.h"
#include "toolkit/file_io.h"
#include "toolkit/text.h"
#include "tray/tray_menu_breaks.h"

namespace qf {
namespace {

int ScreenDpi() {
    tk::WindowDc dc(nullptr);
    return GetDeviceCaps(dc.Get(), LOGPIXELSY);
}

// A stored colour: 0xFF0000nn is the system colour n, else 0x00BBGGRR.
COLORREF ResolveColour(std::uint32_t colour) {
    if ((colour & 0xFF000000u) == 0xFF000000u) return GetSysColor(static_cast<int>(colour & 0xFF));
    return colour & 0x00FFFFFFu;
}

} // namespace

void TForm1::ApplyListFont(const LOGFONTW& font, COLORREF colour) {
    fontDialogFont_ = font;
    listFont_.Reset(CreateFontIndirectW(&font));
    CheckListBox1.SetFont(listFont_.Get());
    CheckListBox1.SetTextColour(colour);
    UpdateWindow(CheckListBox1.Hwnd());
}

void TForm1::duruseziClick() {
    if (!tk::FileExists(state_.settingsFile)) return;
    SettingsReadResult r;
    try {
        r = ParseSettingsFile(tk::ReadFileBytes(state_.settingsFile));
    } catch (const tk::Error&) {
        r.showError = true;
    }
    if (r.trayIconWanted) state_.trayIconWanted = *r.trayIconWanted;
    if (r.font) {
        state_.listFontSize = r.font->size;
        state_.listFontName = tk::FromGbk(r.font->name);
        state_.listFontColour = r.font->colour;
        LOGFONTW font = fontDialogFont_;
        font.lfHeight = state_.listFontSize ? -MulDiv(state_.listFontSize, ScreenDpi(), 72) : 0;
        lstrcpynW(font.lfFaceName, state_.listFontName.c_str(), LF_FACESIZE);
        ApplyListFont(font, ResolveColour(state_.listFontColour));
        OpenDialog1.initialFolder = state_.dataFolder + L"\\保存";
        SaveDialog1.initialFolder = state_.dataFolder + L"\\我的数据盒";
    }
    if (r.showError) services_.prompts->Message(Hwnd(), kSettingsErrorText, L"出错", MB_OK);
}

void TForm1::mu_savesuxinClick() {
    StoredSettings settings{
        state_.trayIconWanted,
        {state_.listFontSize, tk::ToGbk(state_.listFontName), state_.listFontColour}};
    tk::WriteFileAtomic(state_.settingsFile, FormatSettingsFile(settings));
}

void TForm1::menutopClick() {
    UINT id = MenuId("menutop");
    bool on = !tk::IsMenuChecked(MainMenu1(), id);
    tk::SetMenuChecked(MainMenu1(), id, on);
    SetWindowPos(Hwnd(), on ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm1::N67Click() {
    LOGFONTW font = fontDialogFont_;
    font.lfHeight = -MulDiv(state_.listFontSize, ScreenDpi(), 72);
    lstrcpynW(font.lfFaceName, state_.listFontName.c_str(), LF_FACESIZE);
    COLORREF colour = ResolveColour(state_.listFontColour);
    if (!services_.prompts->PickFont(Hwnd(), font, colour)) return;
    ApplyListFont(font, colour);
    // Minimised and restored straight away, not through the minimise
    // command that the tray icon would turn into hiding.
    ShowWindow(Hwnd(), SW_MINIMIZE);
    ShowWindow(Hwnd(), SW_RESTORE);
    state_.listFontName = font.lfFaceName;
    state_.listFontSize = font.lfHeight ? MulDiv(std::abs(font.lfHeight), 72, ScreenDpi()) : 0;
    state_.listFontColour = colour;
}

void TForm1::xiansituopanClick() {
    UINT id = MenuId("xiansituopan");
    bool on = !tk::IsMenuChecked(MainMenu1(), id);
    tk::SetMenuChecked(MainMenu1(), id, on);
    state_.trayIconWanted = on;
    CnTrayIcon1->SetActive(on);
    CnTrayIcon1->SetAutoHide(on);
}

void TForm1::cuangtisuofangClick() {
    SIZE screen = services_.screenSize();
    RECT w;
    GetWindowRect(Hwnd(), &w);
    auto scaled =
        ScaleToScreen({static_cast<int>(w.right - w.left), static_cast<int>(w.bottom - w.top)},
                      static_cast<int>(screen.cx), static_cast<int>(screen.cy));
    if (!scaled) return;
    // Centred again, as the window is centred on the screen at its design size.
    SetWindowPos(Hwnd(), nullptr, (screen.cx - scaled->width) / 2, (screen.cy - scaled->height) / 2,
                 scaled->width, scaled->height, SWP_NOZORDER | SWP_NOACTIVATE);
    LayoutFor(scaled->width, scaled->height);
}

void TForm1::huanpifuClick() {
    SkinData1->SetSkinFile(state_.appFolder +
                           L"\\皮肤\\白柳绿_Luna (Varidiza Veveverore)-DOVIROREZ.skn");
    SkinData1->SetActive(true);
}

void TForm1::CnTrayIcon1Click() {
    if (IsIconic(Hwnd()))
        CnTrayIcon1->ShowApplication();
    else
        CnTrayIcon1->HideApplication();
}

void TForm1::PopupMenu2Popup() {
    // The tray menu mirrors the list: edited outside meanwhile, it shows the file as it is.
    ReloadListFileIfChangedOutside();
    ApplyTrayColumnBreaks(PopupMenu2(), state_.firstMirrorIndex, state_.trayColumnOffset,
                          state_.trayRowsPerColumn);
}

void TForm1::tuopantuicuClick() {
    SendMessageW(Hwnd(), WM_CLOSE, 0, 0);
}

} // namespace qf
