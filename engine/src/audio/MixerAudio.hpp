#pragma once

#include "audio/AudioBackend.hpp"

#include <memory>
#include <string>
#include <unordered_map>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music; // NOLINT(bugprone-reserved-identifier): SDL_mixer's own name

namespace engine::audio {

// The sound card through SDL2_mixer: effects on mixing channels, one music stream.
class MixerAudio final : public AudioBackend {
public:
    // Opens the sound device; null (with a log line) when there is none.
    static std::unique_ptr<MixerAudio> open();
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    bool playEffect(const std::string& path, bool loop, float pan, float gain) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    void setMusicVolume(float volume) override;
    void pauseMusic() override;
    void resumeMusic() override;

private:
    MixerAudio() = default;
    // Decoded once and kept; null for a file that can't be read (reported the first time).
    Mix_Chunk* chunk(const std::string& path);

    std::unordered_map<std::string, Mix_Chunk*> chunks_; // owned
    Mix_Music* music_ = nullptr;                         // owned
    bool musicHeld_ = false;
};

} // namespace engine::audio
