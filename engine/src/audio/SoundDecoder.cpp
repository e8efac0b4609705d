/*
 * Tests whether sound files decode by loading them through SDL_mixer and freeing the result at
 * once. The constructor either borrows a mixer that is already open or opens its own, and opened_
 * tells the destructor which it was. If opening fails, decodes() answers every file with that
 * stored reason.
 */
#include "audio/SoundDecoder.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

namespace engine::audio {

SoundDecoder::SoundDecoder() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) return;
    // Nothing is heard: the silent device is enough, and there is one on every machine.
    const char* hint = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    // Copied because setting the hint replaces the string SDL returned; afterwards the old pointer
    // is only tested for null.
    const std::string before = hint ? hint : "";
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    const bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    SDL_SetHint(SDL_HINT_AUDIODRIVER, hint ? before.c_str() : nullptr);
    if (!ok) {
        unavailable_ = std::string("no mixer to decode with: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    opened_ = true;
}

SoundDecoder::~SoundDecoder() {
    if (!opened_) return;
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDecoder::decodes(const std::string& path, std::string& problem) {
    if (!unavailable_.empty()) {
        problem = unavailable_;
        return false;
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        problem = Mix_GetError();
        return false;
    }
    Mix_FreeChunk(chunk);
    return true;
}

} // namespace engine::audio
