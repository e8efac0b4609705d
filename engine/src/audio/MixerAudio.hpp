#pragma once

#include "audio/AudioBackend.hpp"

#include <cstdint>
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
    void releaseUnused(std::uint64_t sinceFrame) override;
    // Effects decoded and kept.
    std::size_t heldSounds() const { return chunks_.size(); }

private:
    MixerAudio() = default;
    // Decoded once and kept until releaseUnused(); null for a file that can't be read
    // (reported the first time, and remembered).
    Mix_Chunk* chunk(const std::string& path);
    bool isPlaying(const Mix_Chunk* chunk) const;

    struct Sound {
        Mix_Chunk* chunk = nullptr;    // owned
        std::uint64_t lastStarted = 0; // the director's frame
    };
    std::unordered_map<std::string, Sound> chunks_;
    Mix_Music* music_ = nullptr; // owned
    bool musicHeld_ = false;
};

} // namespace engine::audio
