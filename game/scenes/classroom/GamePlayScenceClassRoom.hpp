#pragma once

#include "scenes/classroom/ClassRoomNames.hpp"
#include "story/Character.hpp"
#include "story/DragChain.hpp"
#include "story/Panel.hpp"
#include "story/StoryScene.hpp"
#include "story/StyleGrid.hpp"

namespace engine {
class Node;
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
} // namespace engine

// Scene 5: at school a boy throws a paper ball at her; she tidies up, opens her locker and
// makes a heart, a card and a gift for kind Sam.
class GamePlayScenceClassRoom : public StoryScene {
public:
    static constexpr int kNumber = 5;

    static engine::Scene* createScene();
    bool init(engine::PhysicsWorld* world);
    using StoryScene::init;
    void onEnterTransitionDidFinish() override;

    GamePlayScenceClassRoom();

    // What tests look at: the timelines whose animations show the live step.
    engine::Timeline* roomTimeline() const { return sceneTimeline; }
    engine::Timeline* keyHints() const { return keyPanel.timeline; }
    engine::Timeline* heartHints() const { return heartPanel.timeline; }
    engine::Timeline* cardHints() const { return cardPanel.timeline; }
    engine::Timeline* giftHints() const { return giftPanel.timeline; }
    const Character& girlCast() const { return girl; }
    const Character& secondBoyCast() const { return secondBoy; }
    int strokesDrawn() const { return lineCount; }

protected:
    void touchScene(engine::Vec2 p) override;

private:
    void loadCast();
    void loadTasks();
    void loadBooks();
    void loadKey();
    void loadHeart();
    void loadCard();
    void loadGift();
    void startExpressions();
    void openPanel(const Panel& panel, Cue ready);
    void drawStroke();
    void strokeDrawn();
    void pickStyle(int k);
    void confirmStyle();
    void wrapGift();
    bool touchGrid(engine::Vec2 p);

    Panel back; // the room's back layer; its second timeline plays the intro's bubbles
    engine::Timeline* backStoryTimeline = nullptr;
    Character girl;
    Character boy;
    Character secondBoy;

    DragChain tasks{this}; // the five task buttons

    Panel cabinet;
    DragChain books{this};
    Panel keyPanel;
    DragChain keyAndLock{this}; // entry 0 the key, entry 1 the lock

    Panel heartPanel;
    DragChain heartTools{this}; // the pen, the brush, the grid button
    engine::Sprite* heart = nullptr;
    int lineCount = 0; // strokes drawn so far minus one
    StyleGrid colourGrid;

    Panel cardPanel;
    DragChain card{this}; // three pieces, then the writing pen
    Panel giftPanel;
    DragChain gift{this};

    const ClassRoomNames& n = content::names<ClassRoomNames>();
};
