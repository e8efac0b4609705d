#include "engine/Audio.hpp"

#include "audio/AudioBackend.hpp"
#include "audio/SilentAudio.hpp"
#include "engine/Files.hpp"
#include "engine/Log.hpp"
#include "engine/Trace.hpp"

#include <cmath>
#include <unordered_set>

namespace engine::audio {
namespace {

struct Front {
    std::unique_ptr<AudioBackend> backend = std::make_unique<SilentAudio>();
    float musicVolume = 1.f;
    unsigned lastId = 0;
    bool background = false;                 // held by pauseForBackground
    std::unordered_set<std::string> missing; // reported once each
};

Front& front() {
    static Front f;
    return f;
}

// Full path of a sound, empty when there is no such file.
std::string resolve(const std::string& file) {
    std::string path = Files::instance().fullPath(file);
    if (path.empty() && front().missing.insert(file).second) logError("missing sound '%s'", file.c_str());
    return path;
}

// Volumes are traced as the game would write them, not as float noise (0.3f is 0.30000001).
double traced(float v) { return std::round(double(v) * 1000.0) / 1000.0; }

} // namespace

void setBackend(std::unique_ptr<AudioBackend> backend) {
    Front& f = front();
    f.backend.reset();
    f.backend = backend ? std::move(backend) : std::make_unique<SilentAudio>();
    f.backend->setMusicVolume(f.musicVolume);
    if (f.background) f.backend->pauseMusic();
    f.missing.clear();
}

AudioBackend& backend() { return *front().backend; }

void releaseUnused(std::uint64_t sinceFrame) { front().backend->releaseUnused(sinceFrame); }

// The trace records what the game asked for, whichever backend plays it (or can't).
unsigned playEffect(const std::string& file, bool loop, float /*pitch: always 1*/, float pan, float gain) {
    trace::event("effect", {{"file", file}, {"loop", loop}});
    const std::string path = resolve(file);
    if (path.empty()) return 0;
    if (!std::isfinite(pan)) pan = 0.f;
    if (!std::isfinite(gain)) gain = 1.f;
    // Nobody hears an application in the background.
    if (front().background) return 0;
    if (!front().backend->playEffect(path, loop, pan, gain)) return 0;
    return ++front().lastId;
}

void stopAllEffects() {
    trace::event("stop_effects");
    front().backend->stopAllEffects();
}

void playBackgroundMusic(const std::string& file, bool loop) {
    trace::event("music", {{"file", file}});
    const std::string path = resolve(file);
    if (path.empty()) {
        front().backend->stopMusic();
        return;
    }
    front().backend->playMusic(path, loop);
}

void stopBackgroundMusic() { front().backend->stopMusic(); }

void setBackgroundMusicVolume(float volume) {
    if (!(volume >= 0.f)) volume = 0.f; // NaN too
    if (volume > 1.f) volume = 1.f;
    front().musicVolume = volume;
    trace::event("music_volume", {{"value", traced(volume)}});
    front().backend->setMusicVolume(volume);
}

float backgroundMusicVolume() { return front().musicVolume; }

void pauseForBackground() {
    Front& f = front();
    if (f.background) return;
    f.background = true;
    f.backend->stopAllEffects();
    f.backend->pauseMusic();
}

void resumeFromBackground() {
    Front& f = front();
    if (!f.background) return;
    f.background = false;
    f.backend->resumeMusic();
}

bool pausedForBackground() { return front().background; }

} // namespace engine::audio
