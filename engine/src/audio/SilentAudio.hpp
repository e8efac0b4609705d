#pragma once

#include "audio/AudioBackend.hpp"

namespace engine::audio {

// Plays nothing: the headless runner, and the window when no sound device can be opened.
class SilentAudio final : public AudioBackend {
public:
    bool playEffect(const std::string&, bool, float, float) override { return true; }
    void stopAllEffects() override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic() override {}
    void setMusicVolume(float) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
};

} // namespace engine::audio
