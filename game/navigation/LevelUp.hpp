#pragma once

#include "frame/Animations.hpp"
#include "frame/Music.hpp"
#include "story/PhotoPopup.hpp"

#include <array>

namespace engine {
class Menu;
class Node;
class ParticleSystem;
class Scene;
class Timeline;
class Touch;
} // namespace engine

// The popup that celebrates a finished story scene, and the scene numbering of the story:
// 1 dress-up, 2 breakup, 3 spa, 4 make-up, 5 classroom, 6 hotel.
class LevelUp : public Animations, public Music {
public:
    static LevelUp* createLevelUp(engine::Menu* menu, engine::Layer* layer, int sceneNumber);
    bool init(engine::Menu* menu, engine::Layer* layer, int sceneNumber);
    using Animations::init;

    void showLevel();
    void returncapture();
    // A new scene of that number, or null for a number that names none (or a scene this
    // build does not have).
    static engine::Scene* createSceneNumber(int number);
    static bool hasSceneNumber(int number);
    static void runSceneNumber(int number);

    bool onTouchBegan(engine::Touch& touch);
    bool isReady() const { return levelUpReady; }
    const PhotoPopup& photoPopup() const { return photo; }

private:
    // The camera: a photo of the finished scene, without this popup, through the photo popup.
    void loadCamera();
    bool touchPhoto(engine::Vec2 world);

    int sceneNumber = 0;
    engine::Layer* callerLayer = nullptr; // not owned
    engine::Node* levelUpRoot = nullptr;
    engine::Timeline* levelUpTimeline = nullptr;
    engine::Node* homeButton = nullptr;
    engine::Node* nextButton = nullptr;
    engine::Node* replayButton = nullptr;
    engine::Node* popup = nullptr;
    engine::Node* popupText = nullptr;
    engine::Node* popupLastText = nullptr;
    std::array<engine::ParticleSystem*, 2> heartEffects{};
    engine::ParticleSystem* starEffect = nullptr;
    bool levelUpReady = false;
    engine::Node* cameraButton = nullptr;
    PhotoPopup photo;
};
