#pragma once

#include "frame/UnlockFlags.hpp"
#include "frame/loadAd.hpp"
#include "story/Cues.hpp"
#include "story/StepHints.hpp"

#include <initializer_list>
#include <memory>
#include <vector>

namespace engine {
class Node;
class ParticleSystem;
class PhysicsContact;
class PhysicsWorld;
class Scene;
class Sprite;
class Timeline;
class Touch;
struct Acceleration;
} // namespace engine

class DragChain;
class exitMenu;

// One claim on a story scene's busy state: new touches are refused while any claim is held.
// Each held sequence takes one and gives it back at its last moment, so two sequences that
// overlap keep the scene busy until both are over. Given back at the latest when destroyed.
class BusyHold {
public:
    BusyHold() = default;
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;
    BusyHold(BusyHold&& other) noexcept : count_(std::move(other.count_)) {}
    BusyHold& operator=(BusyHold&& other) noexcept;
    ~BusyHold() { release(); }

    bool held() const { return count_ != nullptr; }
    void release();

private:
    friend class StoryScene;
    explicit BusyHold(std::shared_ptr<int> count);
    std::shared_ptr<int> count_; // shared with the scene, so a hold may outlive it
};

// What differs between the story scenes in their shared frame.
struct StorySetup {
    int number;           // 1 dress-up ... 6 hotel
    const char* mainFile; // the room's scene file
    engine::Vec2 home;
    engine::Vec2 next;
    engine::Vec2 sound;
    const char* explosionFile;
    int explosionZ;
    bool touchSparkle; // sparkles under the finger, and the unused dress burst
    int exitLayerZ;
};

// The frame every story scene is built on: physics scene, listeners, the banner strip, the
// room's scene file, the button row, the common entry of every touch, and the level-up ending.
class StoryScene : public loadAd {
public:
    void onEnter() override;

    bool onTouchBegan(engine::Touch& touch);
    void onTouchMoved(engine::Touch& touch);
    void onTouchEnded(engine::Touch& touch);
    void onTouchCancelled(engine::Touch& touch) { onTouchEnded(touch); }

    bool onContactBegin(engine::PhysicsContact&) { return false; }
    bool onContactPreSolve(engine::PhysicsContact&) { return false; }
    void onContactPostSolve(engine::PhysicsContact&) {}
    void onAcceleration(const engine::Acceleration&) {}

    bool isBusy() const { return *holds_ > 0; }
    // A claim of the scene's own, for a special case no held sequence covers; the scene stays
    // busy until it is released.
    BusyHold holdBusy();
    int sceneNumber() const { return setup_.number; }

    // Runs a timed sequence on the layer (stopping the layer's actions cancels it). Moments at 0
    // run at once. Moments must be listed in time order. With Hold::Busy the scene is busy from
    // now until the last moment.
    void run(CueTable table, Hold hold = Hold::Free);
    // The finished-step burst.
    void burst();
    // A chain made with the scene, or attached to it, joins it: by default the scene's touches
    // go to its chains in the order they joined. The list is shared so a chain may outlive it.
    using ChainList = std::shared_ptr<std::vector<DragChain*>>;
    ChainList join(DragChain& chain);
    // What shows the player the step the scene waits for.
    StepHints& stepHints() { return hints_; }
    const StepHints& stepHints() const { return hints_; }

protected:
    explicit StoryScene(const StorySetup& setup) : setup_(setup) {}

    // Steps common to every scene's construction, up to the room and its timeline.
    bool initStory(engine::PhysicsWorld* world);
    void setPhyWorld(engine::PhysicsWorld* world);
    // The button row, the bursts and the hidden frame: the last step of construction.
    void LoadButton();

    // The scene's own part of each touch; p is in the layer's space. By default the scene's chains.
    virtual void touchScene(engine::Vec2 p) { touchChains(p); }
    virtual void dragScene(engine::Vec2 p) { dragChains(p); }
    virtual void releaseScene() { releaseChains(); }
    // A new touch offered to the chains in order until one picks an item up (a tapped task
    // button does not end the walk). True when one did. By default every chain of the scene.
    bool touchChains(engine::Vec2 p);
    static bool touchChains(engine::Vec2 p, std::initializer_list<DragChain*> chains);
    // The item in hand follows the finger; at the release it flies home.
    void dragChains(engine::Vec2 p);
    void releaseChains();
    // The next button was touched: by default the next scene of the scene table, or the
    // rewarded-video request while that scene is locked.
    virtual void onNext();
    // Extra steps when the layer enters the stage (an interstitial, say).
    virtual void enterScene() {}

    // Home: back to the selection, remembering this scene for its hint.
    void leaveHome();
    // Next into a scene that is always open.
    void leaveForOpenScene(int number);
    // Next into a scene behind a rewarded video (Spa, MakeUp, ClassRoom).
    void leaveForLockedScene(int number, bool unlocked, const char* request);
    // The level-up popup over the finished scene.
    void complete(bool lastScene);
    // The last task of a chapter with no popup is done: the next button invites the player on.
    void chapterDone();
    // Copies the unlock flags now and every 0.2 s (scenes whose next scene is locked).
    void pollUnlocks();

    engine::PhysicsWorld* physicsWorld = nullptr;
    exitMenu* exitDialog = nullptr;
    engine::Sprite* homeButton = nullptr;
    engine::Sprite* nextButton = nullptr;
    engine::Node* sceneRoot = nullptr;
    engine::Timeline* sceneTimeline = nullptr;
    engine::Sprite* frameSprite = nullptr;
    engine::ParticleSystem* explosion = nullptr;
    engine::ParticleSystem* touchSparkle = nullptr;
    engine::ParticleSystem* dressBurst = nullptr;
    UnlockFlags unlockFlags;

private:
    StorySetup setup_;
    StepHints hints_;
    std::shared_ptr<int> holds_ = std::make_shared<int>(0);
    ChainList chains_ = std::make_shared<std::vector<DragChain*>>();
};
