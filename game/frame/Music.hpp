#pragma once

#include "engine/Types.hpp"

#include <string>

namespace engine {
class Layer;
class Menu;
class MenuItemImage;
} // namespace engine

// The sound manager every screen carries. The on/off state governs background music only:
// effects always play.
class Music {
public:
    Music();

    void playEffect(const std::string& file, bool loop);
    void stopAllEffect();
    void playbackGroundMusic(const std::string& file);

    void addSoundButton(float x, float y, engine::Layer* layer);
    void addSoundButton(engine::Vec2 position, engine::Layer* layer);
    void menuSoundCallback(engine::MenuItemImage* item);
    void toggleSound();
    void showSoundBtn();
    void hideSoundBtn();

    // The application leaves / comes back: effects stop and the music holds, then goes on.
    static void enterBackground();
    static void enterForeground();

    bool isSoundOn() const { return soundOn; }
    engine::MenuItemImage* soundButton() const { return soundItem; }
    engine::Menu* soundButtonMenu() const { return soundMenu; }

protected:
    bool soundOn = false;
    engine::MenuItemImage* soundItem = nullptr; // in soundMenu; not owned
    engine::Menu* soundMenu = nullptr;          // on the layer; not owned
};
