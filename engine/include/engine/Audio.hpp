#pragma once

#include <string>

namespace engine {

// Simple audio: fire-and-forget effects and one looping background music.
namespace audio {

// Returns an effect id (unused by the game), 0 when the sound can't be played.
unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1.f, float pan = 0.f, float gain = 1.f);
void stopAllEffects();
// Replaces the current music.
void playBackgroundMusic(const std::string& file, bool loop = true);
void stopBackgroundMusic();
void setBackgroundMusicVolume(float volume);
float backgroundMusicVolume();

// The application in the background, as a phone does it: every effect stops and the music
// holds its place; back in the foreground the music goes on where it was. Nothing the game
// asks for meanwhile is lost: music started in the background starts paused.
void pauseForBackground();
void resumeFromBackground();
bool pausedForBackground();

} // namespace audio
} // namespace engine
