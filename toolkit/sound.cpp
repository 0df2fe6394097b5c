#include "toolkit/sound.h"

#include <windows.h>
#include <mmsystem.h>

namespace tk {

SystemSoundPlayer& SystemSoundPlayer::Instance() {
    static SystemSoundPlayer player;
    return player;
}

void SystemSoundPlayer::PlayAsync(const std::wstring& path) {
    sndPlaySoundW(path.c_str(), SND_ASYNC | SND_NODEFAULT);
}

} // namespace tk
