#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine::audio {

// Where sound goes: the sound card through SDL_mixer, or nowhere (headless, no device).
// Paths are full paths the front has already resolved.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Returns whether the effect started.
    virtual bool playEffect(const std::string& path, bool loop, float pan, float gain) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    // 0 to 1.
    virtual void setMusicVolume(float volume) = 0;
    // Holds the music where it is / lets it go on; a new piece started while held starts held.
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Frees the decoded effects not playing and not started since frame `sinceFrame`.
    virtual void releaseUnused(std::uint64_t /*sinceFrame*/) {}
};

// The installed backend's releaseUnused().
void releaseUnused(std::uint64_t sinceFrame);

// Installs the backend the front functions use; null goes back to the silent one. The old
// backend is destroyed first, so its device is closed before a new one opens.
void setBackend(std::unique_ptr<AudioBackend> backend);
AudioBackend& backend();

} // namespace engine::audio
