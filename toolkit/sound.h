#pragma once
// Sound effects. The program plays through this interface so tests can hear.
#include <string>

namespace tk {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Starts playing a .wav file and returns at once.
    virtual void PlayAsync(const std::wstring& path) = 0;
};

class SystemSoundPlayer : public SoundPlayer {
  public:
    static SystemSoundPlayer& Instance();
    void PlayAsync(const std::wstring& path) override;
};

} // namespace tk
