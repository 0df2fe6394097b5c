#pragma once
// The outward effects the main window uses: questions and dialogs, shell
// launches and sounds. The real ones by default; tests pass their own.
#include "shell/shell_launcher.h"
#include "toolkit/prompts.h"
#include "toolkit/sound.h"

#include <string>

namespace qf {

struct FormServices {
    tk::Prompts* prompts = &tk::SystemPrompts::Instance();
    ShellLauncher* shell = &SystemShellLauncher::Instance();
    tk::SoundPlayer* sound = &tk::SystemSoundPlayer::Instance();
    // Empty: the folder of the executable.
    std::wstring appFolder;
};

} // namespace qf
