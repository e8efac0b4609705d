/*
 * Shows the story's boards and turns a touch on one into a story scene or, while the board is
 * locked, into a message to the host. No reply is handled here directly: collectData() polls on a
 * timer, refreshes unlockFlags and hides the matching locks, and onTouchBegan() decides by the
 * same flags. The home button and the boards both leave through leaveTo(), which clears listeners,
 * actions and effects before it builds the next scene.
 */
#include "navigation/GamePlaySceneSelection.hpp"

#include "frame/Content.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/SettingsKeys.hpp"
#include "frame/exitMenu.hpp"
#include "navigation/LevelUp.hpp"
#include "navigation/MainMenu.hpp"
#include "navigation/NavigationNames.hpp"

#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace {
const SelectionNames& kNames = content::names<SelectionNames>();
} // namespace

namespace {

// Which boards are locked, by which reply, and which lock node covers them.
struct LockedBoard {
    // Counts from 0, while board names and story numbers count from 1: index 3 is board 4 and
    // opens story scene 4.
    int board; // index into boards
    UnlockFlags::Index flag;
    const char* request;
    int lock; // index into locks
};
// Requests and locks run against the board order: index 3 waits for Video30 under lock 2, index 5
// for Video10 under lock 0. Boards 0 to 2 have no entry and so no lock.
constexpr LockedBoard kLockedBoards[] = {
    {3, UnlockFlags::Video30, "callUnityAd30", 2},
    {4, UnlockFlags::Video20, "callUnityAd20", 1},
    {5, UnlockFlags::Video10, "callUnityAd10", 0},
};
constexpr int kTestedBoards = 6; // "board7" never reacts

const LockedBoard* lockFor(int board) {
    for (const LockedBoard& l : kLockedBoards) {
        if (l.board == board) return &l;
    }
    return nullptr;
}

} // namespace

engine::Scene* GamePlaySceneSelection::createScene() {
    auto* scene = engine::Scene::create("GamePlaySceneSelection");
    if (auto* layer = GamePlaySceneSelection::create()) scene->addChild(layer);
    return scene;
}

GamePlaySceneSelection* GamePlaySceneSelection::create() { return engine::makeNode<GamePlaySceneSelection>(); }

bool GamePlaySceneSelection::init() {
    if (!loadAd::init()) return false;
    auto& director = engine::Director::instance();
    director.textureCache().releaseForNewScreen();
    auto& dispatcher = director.eventDispatcher();
    dispatcher.setAccelerometerEnabled(true);
    dispatcher.addListenerWithSceneGraphPriority(
        engine::AccelerationListener::create([](const engine::Acceleration&) {}), this);
    listenForTouches(this);

    bannerStrip = addBannerStrip();
    setSceneScale(this);

    selectionRoot = content::load(kNames.screen.file());
    addChild(selectionRoot, 0);
    // A second timeline is made from the same file below, so that clouds and text can loop at the
    // same time, each at its own position. The boards and the circle are split in the same way.
    cloudTimeline = content::timeline(selectionRoot, kNames.screen.file());
    cloudTimeline->gotoFrameAndPause(0);
    textTimeline = content::timeline(selectionRoot, kNames.screen.file());
    textTimeline->gotoFrameAndPause(0);

    buttonBg = content::child(selectionRoot, kNames.boards.node);
    boardTimeline = content::timeline(buttonBg, kNames.boards.file());
    boardTimeline->gotoFrameAndPause(0);
    circleTimeline = content::timeline(buttonBg, kNames.boards.file());
    circleTimeline->gotoFrameAndPause(0);
    boardTimeline->play(kNames.boardsPulse, true);

    for (int i = 0; i < 7; ++i) {
        boards[i] = content::child(buttonBg, kNames.board, i + 1);
        boardEnabled[i] = true;
    }
    locks = {content::child(buttonBg, kNames.locks[0]), content::child(buttonBg, kNames.locks[1]),
             content::child(buttonBg, kNames.locks[2])};

    schedule([this](float dt) { collectData(dt); }, kCollectDataInterval, kCollectDataKey);
    // Called once by hand so that boards unlocked earlier lose their locks at once, not 0.2 s
    // later. It uses `locks`, which must be filled by then.
    collectData(0);
    return true;
}

void GamePlaySceneSelection::onEnter() {
    addSoundButton(110, 45, this);
    showSoundBtn();
    touchSparkle = engine::ParticleSystem::create("particles/tinyExp.plist");
    touchSparkle->setPosition(480, 320);
    addChild(touchSparkle, 6);
    touchSparkle->stopSystem();
    homeButton = engine::Sprite::create("home.png");
    homeButton->setPosition(40, 45);
    addChild(homeButton, 5);
    exitLayer = exitMenu::createExitMenu(nullptr, this);
    exitLayer->setGlobalZOrder(10);
    addChild(exitLayer, 30);
    loadAd::onEnter();
}

void GamePlaySceneSelection::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    stopAllEffect();
    int n = engine::Settings::instance().getInt(keys::handPointerPosition, 0);
    // After the last scene the story starts again at the first board.
    if (n == 6) n = 0;
    // any() leaves out the range check that [] makes, since n is a stored number and may lie
    // outside the series.
    circleTimeline->play(kNames.circle.any(n), false);
    cloudTimeline->play(kNames.clouds, true);
    textTimeline->play(kNames.text, true);
}

void GamePlaySceneSelection::collectData(float) {
    unlockFlags.collect();
    for (const LockedBoard& l : kLockedBoards) {
        if (unlockFlags[l.flag]) locks[l.lock]->setVisible(false);
    }
}

// Home is tested before the boards, and the first board containing the point ends the search. The
// result is true only when touches are enabled and nothing was hit.
bool GamePlaySceneSelection::onTouchBegan(engine::Touch& touch) {
    if (!isSceneTouchEnable()) return false;
    engine::Vec2 p = convertToNodeSpace(touch.location());
    touchSparkle->setPosition(p);
    touchSparkle->resetSystem();
    if (homeButton->boundingBox().containsPoint(p)) {
        leaveTo(MainMenu::createScene);
        return false;
    }
    for (int i = 0; i < kTestedBoards; ++i) {
        // Board boxes are in the coordinates of their background, the point in this layer's.
        if (!boardEnabled[i] || !boards[i]->boundingBox().containsPoint(p)) continue;
        const LockedBoard* lock = lockFor(i);
        // While Video30 is false, index 3 sends callUnityAd30 and the screen stays; a touch after
        // the flag has turned true goes to story scene 4.
        if (lock && !unlockFlags[lock->flag]) {
            SendMessageWithParams(lock->request, nullptr);
        } else {
            leaveToStory(i + 1);
        }
        return false;
    }
    return true;
}

void GamePlaySceneSelection::onTouchMoved(engine::Touch& touch) {
    touchSparkle->setPosition(convertToNodeSpace(touch.location()));
}

void GamePlaySceneSelection::onTouchEnded(engine::Touch&) { touchSparkle->stopSystem(); }

// The new scene is built last: building it registers its listeners.
void GamePlaySceneSelection::leaveTo(const std::function<engine::Scene*()>& makeScene) {
    // The scene comes in as a function because a finished one would already have its listeners in
    // the dispatcher, and this call would remove them.
    engine::Director::instance().eventDispatcher().removeAllListeners();
    stopAllActions();
    stopAllEffect();
    // Follows stopAllEffect(), which would otherwise cut this sound off.
    playEffect("sounds/selection.mp3", false);
    runScene(makeScene());
}

void GamePlaySceneSelection::leaveToStory(int number) {
    // A story scene that is not in this build opens nothing.
    if (!LevelUp::hasSceneNumber(number)) return;
    // Reached only after the check above, because leaveTo() removes the listeners first and a
    // missing scene would leave this screen deaf to touches.
    leaveTo([number] { return LevelUp::createSceneNumber(number); });
}
