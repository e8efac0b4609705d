/*
 * Plays effects and music through SDL_mixer. open() brings up the audio system and returns an
 * object only if a device opened; the destructor takes it all down again. Effects are decoded
 * once, cached by path and stamped with the frame they were last asked for, which releaseUnused()
 * uses to drop old ones. Music is separate: one piece is loaded at a time.
 */
#include "audio/MixerAudio.hpp"

#include "engine/Director.hpp"
#include "engine/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine::audio {
namespace {

// Both the limit on effects sounding at once and the range isPlaying() searches.
constexpr int kChannels = 32;

int mixerVolume(float v) { return int(std::lround(std::clamp(v, 0.f, 1.f) * MIX_MAX_VOLUME)); }

// playEffect() passes 1 - pan and 1 + pan. A pan of 0.5 gives 128 on the left and, after clamping,
// 255 on the right; centre gives 255 on both.
Uint8 panLevel(float side) { return Uint8(std::lround(std::clamp(side, 0.f, 1.f) * 255.f)); }

} // namespace

// A null result means there is no sound, and whatever had been started by then has been shut down.
std::unique_ptr<MixerAudio> MixerAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no sound system (%s); playing silently", SDL_GetError());
        return nullptr;
    }
    // A missing MP3 decoder is only logged, since other formats can still play.
    if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0) log("audio: no MP3 decoder (%s)", Mix_GetError());
    // A buffer of 1024 sample frames at 44100 Hz adds about 23 ms of delay.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no sound device (%s); playing silently", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudio>(new MixerAudio());
}

// Playback halts before the sounds are freed, and they are freed while the mixer is still open.
MixerAudio::~MixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [path, sound] : chunks_)
        if (sound.chunk) Mix_FreeChunk(sound.chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& path) {
    const std::uint64_t now = Director::instance().frameCount();
    if (auto it = chunks_.find(path); it != chunks_.end()) {
        it->second.lastStarted = now;
        return it->second.chunk;
    }
    Mix_Chunk* c = Mix_LoadWAV(path.c_str());
    if (!c) logError("can't read sound '%s': %s", path.c_str(), Mix_GetError());
    // A failed load is stored as null, so a bad file is read and reported once, not at every
    // request.
    chunks_.emplace(path, Sound{c, now});
    return c;
}

// A channel still remembers its last chunk after finishing, so the pointer counts only while the
// channel plays.
bool MixerAudio::isPlaying(const Mix_Chunk* c) const {
    for (int channel = 0; channel < kChannels; ++channel)
        if (Mix_Playing(channel) && Mix_GetChunk(channel) == c) return true;
    return false;
}

void MixerAudio::releaseUnused(std::uint64_t sinceFrame) {
    // A decoded effect is many times its file (a second is 172 KiB): what an earlier screen
    // played must not stay for the rest of the game.
    std::erase_if(chunks_, [&](const auto& entry) {
        const Sound& s = entry.second;
        // Null entries stay to remember the failure. With sinceFrame at 500, a silent sound last
        // asked for in frame 499 goes and one from 500 stays. A long loop may be old yet still
        // sounding, hence the last test.
        if (!s.chunk || s.lastStarted >= sinceFrame || isPlaying(s.chunk)) return false;
        Mix_FreeChunk(s.chunk);
        return true;
    });
}

// Pitch is not supported by the mixer: effects always play at their own speed.
bool MixerAudio::playEffect(const std::string& path, bool loop, float pan, float gain) {
    Mix_Chunk* c = chunk(path);
    if (!c) return false;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) return false; // every channel busy: the effect is dropped
    Mix_Volume(channel, mixerVolume(gain));
    // Channels are reused, so the panning is set on every start, centre included.
    Mix_SetPanning(channel, panLevel(1.f - pan), panLevel(1.f + pan));
    return true;
}

void MixerAudio::stopAllEffects() { Mix_HaltChannel(-1); }

// The old piece is freed first, so if the new one can't be read there is silence.
void MixerAudio::playMusic(const std::string& path, bool loop) {
    stopMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        logError("can't read music '%s': %s", path.c_str(), Mix_GetError());
        return;
    }
    // For music 1 means play once, whereas the channel call above counts extra repeats and uses 0.
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) logError("can't play music '%s': %s", path.c_str(), Mix_GetError());
    if (musicHeld_) Mix_PauseMusic();
}

// Clearing the pointer makes a second call do nothing and keeps the destructor from freeing the
// piece again.
void MixerAudio::stopMusic() {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void MixerAudio::setMusicVolume(float volume) { Mix_VolumeMusic(mixerVolume(volume)); }

// The flag is set even when nothing is loaded, so that playMusic() knows to hold a piece started
// later.
void MixerAudio::pauseMusic() {
    musicHeld_ = true;
    Mix_PauseMusic();
}

void MixerAudio::resumeMusic() {
    musicHeld_ = false;
    Mix_ResumeMusic();
}

} // namespace engine::audio
