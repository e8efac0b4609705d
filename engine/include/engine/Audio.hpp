#pragma once

#include <string>

namespace engine {

// Simple audio: fire-and-forget effects and one looping background music.
namespace audio {

// Returns an effect id (unused by the game), 0 when the sound can't be played.
unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f,
                    float gain = 1.f);
void stopAllEffects();
// Replaces the current music.
void playBackgroundMusic(const std::string& file, bool loop = true);
void stopBackgroundMusic();
void setBackgroundMusicVolume(float volume);
float backgroundMusicVolume();

} // namespace audio
} // namespace engine
