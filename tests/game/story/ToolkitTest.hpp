#pragma once

#include "game/story/StoryTest.hpp"

#include "story/StoryScene.hpp"

#include "engine/Director.hpp"
#include "engine/Scene.hpp"

namespace storytest {

// A bare story scene on the breakup room, for the toolkit's pieces to run in.
class KitScene : public StoryScene {
public:
    KitScene()
        : StoryScene({.number = 4,
                      .mainFile = "BreakUp.csb",
                      .home = {770, 30},
                      .next = {910, 30},
                      .sound = {840, 30},
                      .explosionFile = "particles/explosion_0.plist",
                      .explosionZ = 5,
                      .touchSparkle = true,
                      .exitLayerZ = 100}) {}
    bool init(engine::PhysicsWorld* world) {
        if (!initStory(world)) return false;
        LoadButton();
        return true;
    }
    using StoryScene::init;

    engine::Node* room() const { return sceneRoot; }
    engine::Timeline* roomTimeline() const { return sceneTimeline; }
    engine::ParticleSystem* burstEffect() const { return explosion; }
    engine::Sprite* next() const { return nextButton; }

protected:
    void touchScene(engine::Vec2) override {}
    void dragScene(engine::Vec2) override {}
    void releaseScene() override {}
    void onNext() override {}
};

// A new story scene layer of type S in place of whatever runs; creating it opens the touch gate.
template <class S>
S* runStoryLayer() {
    auto& director = engine::Director::instance();
    director.reset();
    auto* scene = engine::Scene::createWithPhysics("ToolkitStage");
    S* layer = engine::makeNode<S>(scene->physicsWorld());
    if (layer) scene->addChild(layer);
    director.runWithScene(scene);
    return layer;
}

class ToolkitTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        kit = runStoryLayer<KitScene>();
        ASSERT_NE(kit, nullptr);
        frame();
    }
    KitScene* kit = nullptr;
};

} // namespace storytest
