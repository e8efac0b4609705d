/*
 * Keeps the music's on/off state, stores it in the settings and applies it as the background
 * volume. The sound button's tap arrives through menuSoundCallback at toggleSound, which flips the
 * state and swaps the button's pictures. addSoundButton has to run first: until then toggling,
 * showing and hiding do nothing.
 */
#include "frame/Music.hpp"

#include "frame/SettingsKeys.hpp"

#include "engine/Action.hpp"
#include "engine/Audio.hpp"
#include "engine/Layer.hpp"
#include "engine/Menu.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"

namespace {
constexpr const char* kSoundOnPicture = "soundOn.png";
constexpr const char* kSoundOffPicture = "soundOff.png";
} // namespace

Music::Music() {
    // With nothing stored yet the music starts switched off.
    soundOn = engine::Settings::instance().getBool(keys::soundState, false);
    engine::audio::setBackgroundMusicVolume(soundOn ? 1.f : 0.f);
}

void Music::playEffect(const std::string& file, bool loop) { engine::audio::playEffect(file, loop, 1.f, 0.f, 1.f); }

void Music::stopAllEffect() { engine::audio::stopAllEffects(); }

void Music::enterBackground() { engine::audio::pauseForBackground(); }

void Music::enterForeground() { engine::audio::resumeFromBackground(); }

void Music::playbackGroundMusic(const std::string& file) {
    // A track asked for while the sound is off is not started at all, and toggleSound only raises
    // the volume, so it stays unheard until a screen asks for it again.
    if (soundOn) engine::audio::playBackgroundMusic(file, true);
}

void Music::addSoundButton(float x, float y, engine::Layer* layer) { addSoundButton(engine::Vec2{x, y}, layer); }

void Music::addSoundButton(engine::Vec2 position, engine::Layer* layer) {
    const char* picture = soundOn ? kSoundOnPicture : kSoundOffPicture;
    soundItem = engine::MenuItemImage::create(picture, picture,
                                              [this](engine::MenuItemImage* item) { menuSoundCallback(item); });
    soundItem->setPosition(position);
    soundMenu = engine::Menu::create({soundItem});
    soundMenu->setPosition(0, 0);
    layer->addChild(soundMenu, 2);
}

void Music::menuSoundCallback(engine::MenuItemImage* item) {
    // A later addSoundButton replaces soundItem, and taps on an earlier button are then ignored.
    if (item == soundItem) toggleSound();
}

void Music::toggleSound() {
    if (!soundItem) return;
    using namespace engine;
    // A closed gate still lets the button shrink to 0.8 and grow back, but the state and the
    // stored setting stay as they were.
    bool gateOpen = Settings::instance().getBool(keys::touchState, true);
    soundItem->runAction(Sequence::create(EaseCubicInOut::create(ScaleTo::create(0.2, 0.8f)),
                                          EaseCubicInOut::create(ScaleTo::create(0.2, 1.0f))));
    if (!gateOpen) return;
    // Muting works by volume: music keeps running silently and is heard again when switched on.
    soundOn = !soundOn;
    Settings::instance().setBool(keys::soundState, soundOn);
    audio::setBackgroundMusicVolume(soundOn ? 1.f : 0.f);
    const char* picture = soundOn ? kSoundOnPicture : kSoundOffPicture;
    soundItem->setNormalImage(Sprite::create(picture));
    soundItem->setPressedImage(Sprite::create(picture));
}

void Music::showSoundBtn() {
    if (!soundMenu) return;
    soundMenu->setVisible(true);
    soundMenu->setEnabled(true);
}

void Music::hideSoundBtn() {
    if (!soundMenu) return;
    soundMenu->setVisible(false);
    soundMenu->setEnabled(false);
}
