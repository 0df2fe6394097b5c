#pragma once
// The outward effects the main window uses: questions and dialogs, shell
// launches and sounds. The real ones by default; tests pass their own.
#include "shell/explorer_registry.h"
#include "shell/shell_launcher.h"
#include "toolkit/file_io.h"
#include "toolkit/prompts.h"
#include "toolkit/sound.h"

#include <functional>
#include <string>

namespace qf {

struct FormServices {
    tk::Prompts* prompts = &tk::SystemPrompts::Instance();
    ShellLauncher* shell = &SystemShellLauncher::Instance();
    tk::SoundPlayer* sound = &tk::SystemSoundPlayer::Instance();
    ExplorerRegistry* registry = &SystemExplorerRegistry::Instance();
    // Empty: the folder of the executable.
    std::wstring appFolder;
    // Whether the program's folder takes new files; when not, the files the program
    // writes go to `userDataFolder` (empty: %APPDATA%\QuickFolder).
    std::function<bool(const std::wstring&)> folderWritable = tk::CanCreateFilesIn;
    std::wstring userDataFolder;
    // The screen size in pixels; tests can pretend other screens.
    std::function<SIZE()> screenSize = [] {
        return SIZE{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    };
};

} // namespace qf
