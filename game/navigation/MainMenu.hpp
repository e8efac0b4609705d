/*
 * Declares a screen that is built in init, attached in onEnter and animated once the transition
 * has finished. The raw node pointers for the buttons, title and girls point into the tree under
 * the retained menuRoot, so they are good only while that tree stands.
 */
#pragma once

#include "frame/loadAd.hpp"

#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"

#include <array>

namespace engine {
class Scene;
class Sprite;
class Timeline;
class Touch;
} // namespace engine

class mainAd;

// The title screen: title, two girls, play and more-fun, music, and the overlay.
class MainMenu : public loadAd {
public:
    static engine::Scene* createScene();
    static MainMenu* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch&) {}
    void onTouchEnded(engine::Touch&) {}
    void onTouchCancelled(engine::Touch& touch) { onTouchEnded(touch); }

    bool isTitleReady() const { return titleReady; }

private:
    void play();

    // Built in init, added in onEnter, which may come frames later.
    engine::Retained<engine::Node> menuRoot;
    engine::Timeline* menuTimeline = nullptr;
    engine::Node* playButton = nullptr;
    engine::Node* moreFunButton = nullptr;
    engine::Node* titleNode = nullptr;
    engine::Timeline* playTimeline = nullptr;
    engine::Timeline* moreFunTimeline = nullptr;
    engine::Timeline* titleTimeline = nullptr;
    std::array<engine::Node*, 2> girlNodes{};
    // Kept apart from girlAnimTimelines so that breathing goes on under the other animation.
    std::array<engine::Timeline*, 2> girlBreathTimelines{};
    std::array<engine::Timeline*, 2> girlAnimTimelines{};
    engine::Retained<engine::ParticleSystem> heartEffect;
    engine::Retained<engine::ParticleSystem> clickEffect;
    engine::Sprite* bannerStrip = nullptr;
    // Null until onEnter creates it.
    mainAd* menuOverlay = nullptr;
    // Copy of the isAdShowing setting, refreshed at each touch.
    bool adShowing = false;
    // False until the entrance has played, and again for a second after each tap on the title.
    bool titleReady = false;
};
