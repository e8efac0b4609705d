/*
 * Offers the story's chapters as touchable boards and leaves for the scene that is picked.
 * MainMenu::play() and the home button of LevelUp both enter it through createScene(). The node
 * and timeline pointers start out null, and the arrays are sized to the counts in SelectionNames.
 */
#pragma once

#include "frame/UnlockFlags.hpp"
#include "frame/loadAd.hpp"

#include <array>
#include <functional>

namespace engine {
class Node;
class ParticleSystem;
class Scene;
class Sprite;
class Timeline;
class Touch;
} // namespace engine

class exitMenu;

// The chapter screen: a board per story scene, three of them locked behind a rewarded video.
class GamePlaySceneSelection : public loadAd {
public:
    static engine::Scene* createScene();
    static GamePlaySceneSelection* create();
    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onTouchCancelled(engine::Touch& touch) { onTouchEnded(touch); }

    void collectData(float dt);
    // The timeline that shows where the story goes on.
    engine::Timeline* hintTimeline() const { return circleTimeline; }

private:
    // Takes a maker instead of a finished scene, so the next scene need not exist before the call.
    void leaveTo(const std::function<engine::Scene*()>& makeScene);
    void leaveToStory(int number);

    engine::Node* selectionRoot = nullptr;
    engine::Timeline* cloudTimeline = nullptr;
    engine::Timeline* textTimeline = nullptr;
    engine::Node* buttonBg = nullptr;
    engine::Timeline* boardTimeline = nullptr;
    engine::Timeline* circleTimeline = nullptr;
    // Seven slots match the count in SelectionNames::board; boardEnabled has to keep the same
    // length.
    std::array<engine::Node*, 7> boards{};
    std::array<bool, 7> boardEnabled{};
    std::array<engine::Node*, 3> locks{};
    UnlockFlags unlockFlags;
    engine::Sprite* bannerStrip = nullptr;
    engine::ParticleSystem* touchSparkle = nullptr;
    engine::Sprite* homeButton = nullptr;
    exitMenu* exitLayer = nullptr;
};
