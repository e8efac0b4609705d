/*
 * Builds the common frame of a story scene and routes its touches, timed sequences and exits.
 * initStory comes first and LoadButton last, since the touch handlers read the buttons it makes. A
 * touch passes the touch gate and the busy test, then the home and next buttons, then touchScene,
 * which by default offers it to the joined chains. run plays a cue table on the layer and may hold
 * the scene busy through a counter shared by all BusyHold claims.
 */
#include "story/StoryScene.hpp"

#include "frame/Content.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/SettingsKeys.hpp"
#include "frame/exitMenu.hpp"
#include "navigation/GamePlaySceneSelection.hpp"
#include "navigation/LevelUp.hpp"
#include "story/DragChain.hpp"
#include "story/Steps.hpp"
#include "story/StoryScenes.hpp"

#include "engine/Check.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Physics.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

#include <memory>
#include <vector>

namespace {
constexpr engine::PhysicsMaterial kEdgeMaterial{0.1f, 0.5f, 0.5f};
constexpr float kEdgeBorder = 3.f;
constexpr int kLevelUpZ = 20;
} // namespace

bool StoryScene::initStory(engine::PhysicsWorld* world) {
    // Nothing has been added yet at this point, so a failed base leaves no listeners or room
    // behind.
    if (!loadAd::init()) return false;
    auto& director = engine::Director::instance();
    director.textureCache().releaseForNewScreen();
    setPhyWorld(world);

    auto& dispatcher = director.eventDispatcher();
    auto contact = engine::ContactListener::create();
    contact->onContactBegin = [this](engine::PhysicsContact& c) { return onContactBegin(c); };
    contact->onContactPreSolve = [this](engine::PhysicsContact& c) { return onContactPreSolve(c); };
    contact->onContactPostSolve = [this](engine::PhysicsContact& c) { onContactPostSolve(c); };
    dispatcher.addListenerWithSceneGraphPriority(std::move(contact), this);
    dispatcher.setAccelerometerEnabled(true);
    dispatcher.addListenerWithSceneGraphPriority(
        engine::AccelerationListener::create([this](const engine::Acceleration& a) { onAcceleration(a); }), this);
    listenForTouches(this);

    addBannerStrip();
    setSceneScale(this);

    sceneRoot = content::load(setup_.mainFile);
    sceneRoot->setPosition(480, 320);
    sceneRoot->setAnchorPoint({0.5f, 0.5f});
    addChild(sceneRoot, 0);
    sceneTimeline = content::timeline(sceneRoot, setup_.mainFile);
    // Holds the room on its first frame until something plays the timeline.
    sceneTimeline->gotoFrameAndPause(0);
    return true;
}

void StoryScene::setPhyWorld(engine::PhysicsWorld* world) {
    physicsWorld = world;
    engine::Size visible = engine::Director::instance().visibleSize();
    auto* edge = engine::Node::create();
    edge->setPosition(visible.width / 2, visible.height / 2);
    edge->setPhysicsBody(engine::PhysicsBody::createEdgeBox(visible, kEdgeMaterial, kEdgeBorder));
    addChild(edge);
}

void StoryScene::LoadButton() {
    nextButton = engine::Sprite::create("next.png");
    nextButton->setPosition(setup_.next);
    addChild(nextButton, 1);
    homeButton = engine::Sprite::create("home.png");
    homeButton->setPosition(setup_.home);
    addChild(homeButton, 1);
    addSoundButton(setup_.sound, this);

    explosion = engine::ParticleSystem::create(setup_.explosionFile);
    explosion->setPosition(480, 320);
    addChild(explosion, setup_.explosionZ);
    explosion->stopSystem();
    // Where the setup wants no sparkles the pointers stay null, and the touch handlers test
    // touchSparkle for that.
    if (setup_.touchSparkle) {
        touchSparkle = engine::ParticleSystem::create("particles/tinyExp.plist");
        touchSparkle->setPosition(480, 320);
        addChild(touchSparkle, 6);
        touchSparkle->stopSystem();
        dressBurst = engine::ParticleSystem::create("particles/dressExp.plist");
        dressBurst->setPosition(510, 50);
        addChild(dressBurst, 6);
        dressBurst->stopSystem();
    }
    frameSprite = engine::Sprite::create("frame.png");
    frameSprite->setPosition(0, 0);
    frameSprite->setAnchorPoint({0, 0});
    frameSprite->setVisible(false);
    addChild(frameSprite, 20);
    hints_.attach(this);
}

void StoryScene::onEnter() {
    // The exit dialog is on the layer before enterScene runs, and both come before the base
    // class's own entry.
    exitDialog = exitMenu::createExitMenu(nullptr, this);
    addChild(exitDialog, setup_.exitLayerZ);
    enterScene();
    loadAd::onEnter();
}

bool StoryScene::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    engine::Vec2 p = convertToNodeSpace(touch.location());
    // Refused before the hints hear of it, so a touch on a busy scene moves neither hints nor
    // chains.
    if (isBusy()) return false;
    hints_.touched();
    // Home and next leave, yet the rest of the same touch still runs.
    if (homeButton->boundingBox().containsPoint(p)) leaveHome();
    if (nextButton->boundingBox().containsPoint(p)) onNext();
    if (touchSparkle) {
        touchSparkle->setPosition(p);
        touchSparkle->resetSystem();
    }
    touchScene(p);
    return true;
}

void StoryScene::onTouchMoved(engine::Touch& touch) {
    engine::Vec2 p = convertToNodeSpace(touch.location());
    if (touchSparkle) touchSparkle->setPosition(p);
    dragScene(p);
}

// A cancelled touch ends here too, so an item in hand is let go either way.
void StoryScene::onTouchEnded(engine::Touch&) {
    if (touchSparkle) touchSparkle->stopSystem();
    releaseScene();
}

void StoryScene::leaveHome() {
    disableSceneTouch();
    // Also cancels the sequences that run has put on this layer, so none of their later cues fire
    // during the change of scene.
    stopAllActions();
    // Has to come before the selection sound, which it would otherwise cut off.
    stopAllEffect();
    engine::Settings::instance().setInt(keys::handPointerPosition, setup_.number);
    playEffect("sounds/selection.mp3", false);
    engine::Director::instance().eventDispatcher().removeAllListeners();
    runWithInterScene(GamePlaySceneSelection::createScene());
}

void StoryScene::leaveForOpenScene(int number) {
    // A scene that is not in this build: next does nothing.
    if (!story::hasScene(number)) return;
    // Reached only once the target scene is known to exist, so a press that leads nowhere leaves
    // the button inviting.
    hints_.stopInvite();
    stopAllEffect();
    disableSceneTouch();
    playEffect("sounds/selection.mp3", false);
    engine::Director::instance().eventDispatcher().removeAllListeners();
    runWithInterScene(story::createScene(number));
}

void StoryScene::leaveForLockedScene(int number, bool unlocked, const char* request) {
    // While locked, the press only sends the request and the scene goes on as it was, invitation
    // included. A later press gets through once the collected flag is set.
    if (!unlocked) {
        SendMessageWithParams(request, nullptr);
        return;
    }
    if (!story::hasScene(number)) return;
    hints_.stopInvite();
    engine::Director::instance().eventDispatcher().removeAllListeners();
    stopAllActions();
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    runScene(story::createScene(number));
}

void StoryScene::chapterDone() { hints_.inviteNext(nextButton); }

void StoryScene::complete(bool lastScene) {
    // Must come before the buttons are scaled to 0: a pulse still running would make the next
    // button grow again, and stopInvite itself puts back its resting scale.
    hints_.stopInvite();
    homeButton->setScale(0);
    nextButton->setScale(0);
    hideSoundBtn();
    LevelUp* popup = LevelUp::createLevelUp(nullptr, this, setup_.number);
    if (!popup) return;
    addChild(popup, kLevelUpZ);
    popup->showLevel();
    if (lastScene) popup->returncapture();
}

// Restarts the emitter that LoadButton left stopped.
void StoryScene::burst() { explosion->resetSystem(); }

// Counts itself in on construction, so the count passed must not be null.
BusyHold::BusyHold(std::shared_ptr<int> count) : count_(std::move(count)) { ++*count_; }

// Gives back its own claim, then takes over the other's without counting again: with two claims
// held, assigning one to the other brings the count from 2 to 1. The self test keeps a claim from
// releasing itself.
BusyHold& BusyHold::operator=(BusyHold&& other) noexcept {
    if (this != &other) {
        release();
        count_ = std::move(other.count_);
    }
    return *this;
}

void BusyHold::release() {
    if (!count_) return;
    --*count_;
    // Forgetting the counter makes a second release do nothing, so the destructor may follow an
    // explicit release without counting down twice.
    count_.reset();
}

BusyHold StoryScene::holdBusy() { return BusyHold(holds_); }

// With moments at 0, 0.5 and 2, the first runs inside this call and the other two go to runTimed;
// a busy hold then lasts until 2.
void StoryScene::run(CueTable table, Hold hold) {
    if (table.empty()) return;
    for (std::size_t i = 1; i < table.size(); ++i) {
        if (table[i].at >= table[i - 1].at) continue;
        // Moments at 0 would run before earlier-listed ones, and the hold would end early.
        HEARTMEND_CHECK(false, "a cue table goes back in time: list its moments in time order");
        engine::logError("cue table: %.3f s listed after %.3f s", table[i].at, table[i - 1].at);
    }
    // Shared because the callbacks are stored in std::function, which needs copyable captures, and
    // a BusyHold can only be moved. After this call just the last moment's callback keeps it, so
    // if the sequence is cancelled the claim is given back when that callback is destroyed.
    std::shared_ptr<BusyHold> held;
    if (hold == Hold::Busy) held = std::make_shared<BusyHold>(holdBusy());
    std::vector<TimedStep> steps;
    const std::size_t last = table.size() - 1;
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::shared_ptr<BusyHold> frees = i == last ? held : nullptr;
        // The table is this function's own copy, so its cues can be moved out; copies of the
        // callback then share one list.
        auto cues = std::make_shared<std::vector<Cue>>(std::move(table[i].cues));
        auto act = [this, cues, frees] {
            // Given back first, so a sequence started by the last moment may hold the scene again.
            if (frees) frees->release();
            for (const Cue& c : *cues) c.apply(*this);
        };
        // Not left to the sequence, so the effects of these cues are in place when run returns.
        if (table[i].at <= 0) {
            act();
        } else {
            steps.push_back({table[i].at, std::move(act)});
        }
    }
    runTimed(this, steps);
}

// The list keeps plain pointers and does not look for duplicates: a chain that joined twice would
// be offered the same touch twice.
StoryScene::ChainList StoryScene::join(DragChain& chain) {
    chains_->push_back(&chain);
    return chains_;
}

bool StoryScene::touchChains(engine::Vec2 p) {
    // A copy: a touch may start what makes or ends a chain.
    const std::vector<DragChain*> chains = *chains_;
    // A chain that joins during this walk gets its first offer with the next touch.
    for (DragChain* c : chains) {
        if (c->touch(p) == DragChain::Touched::Picked) return true;
    }
    return false;
}

// Walks the caller's chains in the caller's order, for a scene that offers a touch to some of its
// chains only.
bool StoryScene::touchChains(engine::Vec2 p, std::initializer_list<DragChain*> chains) {
    for (DragChain* c : chains) {
        if (c->touch(p) == DragChain::Touched::Picked) return true;
    }
    return false;
}

void StoryScene::dragChains(engine::Vec2 p) {
    // Copied for the same reason as in touchChains: a move may change the list under the loop.
    const std::vector<DragChain*> chains = *chains_;
    for (DragChain* c : chains)
        if (c->holdsTouch()) c->move(p);
}

void StoryScene::releaseChains() {
    const std::vector<DragChain*> chains = *chains_;
    for (DragChain* c : chains)
        if (c->holdsTouch()) c->release();
}

void StoryScene::pollUnlocks() {
    schedule([this](float) { unlockFlags.collect(); }, kCollectDataInterval, kCollectDataKey);
    // Collected at once as well, so a press before the first interval is over already sees the
    // current flags.
    unlockFlags.collect();
}

void StoryScene::onNext() {
    const story::SceneInfo* me = story::info(setup_.number);
    if (!me) return;
    // A scene with no request text leads to an open one. The unlock flag is looked up only where
    // there is a request to go with it.
    if (me->unlockRequest) {
        leaveForLockedScene(me->next, unlockFlags[me->unlockFlag], me->unlockRequest);
    } else {
        leaveForOpenScene(me->next);
    }
}
