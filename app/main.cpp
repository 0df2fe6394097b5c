// Program start: set the title, create the main window and the about box,
// then run the message loop until the application ends. With "/gallery" on the command
// line the program shows its skin gallery alone instead (app/gallery_form.h), and ends
// when it is closed.
#include "app/about_box.h"
#include "app/gallery_form.h"
#include "app/main_form.h"
#include "shell/com_apartment.h"
#include "skin/paint/skin_manage.h"
#include "skin/paint/win_skin_form.h"
#include "toolkit/application.h"
#include "tray/single_instance.h"

#include <windows.h>

namespace {

// The skin gallery, for skin authors: no list, no settings, no tray icon, and no single
// instance (it may run beside the program).
int RunGallery() {
    qf::ComApartment com;
    skin::InstallWinSkinForms();
    tk::Application& app = tk::Application::Instance();
    app.Initialize();
    app.SetTitle(qf::TGalleryForm::kTitle);
    int exitCode = 0;
    {
        qf::TGalleryForm gallery;
        gallery.Create();
        gallery.Show();
        exitCode = app.Run();
    }
    skin::TSkinManage::Shutdown();
    return exitCode;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    if (qf::WantsGallery(GetCommandLineW())) return RunGallery();
    // Two copies would share one list file and one settings file: the second
    // brings the first one up and ends.
    qf::SingleInstance instance;
    if (!instance.IsFirst()) {
        qf::SingleInstance::BringUpRunningCopy(qf::TForm1::kClassName, qf::TForm1::kTitle);
        return 0;
    }
    qf::ComApartment com;        // shell links and the folder picker need COM on this thread
    skin::InstallWinSkinForms(); // the skin manager's frame skinner for every window
    tk::Application& app = tk::Application::Instance();
    app.Initialize();
    app.SetTitle(qf::TForm1::kTitle);
    int exitCode = 0;
    {
        qf::TForm1 form;
        form.Create();
        qf::TAboutBox aboutBox;
        aboutBox.Create(form.Hwnd());
        form.AboutBox = &aboutBox;
        form.Show();
        exitCode = app.Run();
    }
    // The skin engine goes here, while everything it may still touch exists: a menu left
    // open at log-off, skinners of windows that outlived the forms. Left to the process's
    // finalisers, it would run in whatever order they come.
    skin::TSkinManage::Shutdown();
    return exitCode;
}
