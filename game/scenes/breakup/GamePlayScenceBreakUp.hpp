#pragma once

#include "story/Character.hpp"
#include "story/DragSet.hpp"
#include "story/RubTool.hpp"
#include "story/StoryScene.hpp"
#include "story/TaskButtons.hpp"

#include <array>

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

    static engine::Scene* createScene();
    static GamePlayScenceBreakUp* create(engine::PhysicsWorld* world);
    bool init(engine::PhysicsWorld* world);
    using StoryScene::init;
    void onEnterTransitionDidFinish() override;

    GamePlayScenceBreakUp();

    // What tests and tools look at: the timelines whose animations show the live step and
    // what the cast is doing.
    engine::Timeline* roomTimeline() const { return sceneTimeline; }
    engine::Timeline* fillingHints() const { return fillingTimeline; }
    engine::Timeline* glassesHints() const { return glasses.timeline(); }
    engine::Timeline* cardHints() const { return card.timeline(); }
    engine::Timeline* flowerHints() const { return flower.timeline(); }
    const Character& girlCast() const { return girl; }
    const Character& boyCast() const { return boy; }
    const Character& guestCast() const { return guest; }
    const Character& secondGirlCast() const { return secondGirl; }

protected:
    void touchScene(engine::Vec2 p) override;
    void dragScene(engine::Vec2 p) override;
    void releaseScene() override;
    void onNext() override;

private:
    void loadPanels();
    void takeTask(int i);
    void fillBottle();
    void dragGlasses(engine::Vec2 p);
    void dragCard(engine::Vec2 p);
    void dragPopcorn(engine::Vec2 p);
    void dragFlower(engine::Vec2 p);
    void finishGlasses();
    void finishDrawing();
    void ending();
    void fadeInPanel(engine::Node* panel, std::function<void()> ready);

    engine::Node* backBg = nullptr;
    engine::Timeline* backTimeline = nullptr;
    Character girl;
    engine::Node* girlFlower = nullptr;
    engine::Node* girlGlasses = nullptr;
    Character secondGirl;
    Character guest;
    Character boy;
    engine::Node* boyGlasses = nullptr;

    TaskButtons taskButtons;
    std::array<bool, 5> taskButtonDragging{};
    engine::Node* popcornFixed = nullptr;
    engine::Node* popcornTarget = nullptr;

    engine::Node* fillingPanel = nullptr;
    engine::Timeline* fillingTimeline = nullptr;
    engine::Node* fillHandle = nullptr;
    bool handleEnabled = false;
    int fillCount = 0;

    engine::Node* glassesPanel = nullptr;
    DragSet glasses;
    engine::Node* cardPanel = nullptr;
    DragSet card;
    engine::Node* cardDrawing = nullptr;
    RubTool pencil;
    engine::Node* flowerPanel = nullptr;
    DragSet flower;
};
