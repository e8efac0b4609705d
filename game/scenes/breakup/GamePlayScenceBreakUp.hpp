#pragma once

#include "scenes/breakup/BreakUpNames.hpp"
#include "story/Character.hpp"
#include "story/DragChain.hpp"
#include "story/Panel.hpp"
#include "story/StoryScene.hpp"

namespace engine {
class Node;
class PhysicsWorld;
class Scene;
class Timeline;
} // namespace engine

// Scene 2: she fills bottles, makes glasses, a card, popcorn and a flower for her boyfriend,
// and then finds out about the other girl.
class GamePlayScenceBreakUp : public StoryScene {
public:
    static constexpr int kNumber = 2;
    static constexpr float kPencilRest = 0.52f;

    static engine::Scene* createScene();
    bool init(engine::PhysicsWorld* world);
    using StoryScene::init;
    void onEnterTransitionDidFinish() override;

    GamePlayScenceBreakUp();

    // What tests and tools look at: the timelines whose animations show the live step and
    // what the cast is doing.
    engine::Timeline* roomTimeline() const { return sceneTimeline; }
    engine::Timeline* fillingHints() const { return filling.timeline; }
    engine::Timeline* glassesHints() const { return glassesPanel.timeline; }
    engine::Timeline* cardHints() const { return cardPanel.timeline; }
    engine::Timeline* flowerHints() const { return flowerPanel.timeline; }
    const Character& girlCast() const { return girl; }
    const Character& boyCast() const { return boy; }
    const Character& guestCast() const { return guest; }
    const Character& secondGirlCast() const { return secondGirl; }

protected:
    void touchScene(engine::Vec2 p) override;

private:
    void loadTasks();
    void loadPanels();
    void openPanel(const Panel& panel, DragChain& chain);
    void offerHandle();
    void fillBottle();
    void finishGlasses();
    void finishDrawing();
    void feedPopcorn();
    void ending();

    const BreakUpNames& n = content::names<BreakUpNames>();
    Panel back;
    Character girl;
    engine::Node* girlFlower = nullptr;
    engine::Node* girlGlasses = nullptr;
    Character secondGirl;
    Character guest;
    Character boy;
    engine::Node* boyGlasses = nullptr;

    // The task buttons; the popcorn's becomes the tub the player feeds her with.
    DragChain tasks{this};
    engine::Node* popcornFixed = nullptr;

    Panel filling;
    engine::Node* fillHandle = nullptr;
    bool handleEnabled = false;
    int fillCount = 0;

    Panel glassesPanel;
    DragChain glasses{this};
    Panel cardPanel;
    DragChain card{this};
    engine::Node* cardDrawing = nullptr;
    Panel flowerPanel;
    DragChain flower{this};
};
