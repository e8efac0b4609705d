#include "navigation/LevelUp.hpp"

#include "frame/Content.hpp"
#include "frame/SettingsKeys.hpp"
#include "frame/loadAd.hpp"
#include "navigation/GamePlaySceneSelection.hpp"
#include "navigation/NavigationNames.hpp"
#include "story/StoryScenes.hpp"

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/Menu.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Timeline.hpp"

namespace {
const LevelUpNames& kNames = content::names<LevelUpNames>();
} // namespace

LevelUp* LevelUp::createLevelUp(engine::Menu* menu, engine::Layer* layer, int sceneNumber) {
    return engine::makeNode<LevelUp>(menu, layer, sceneNumber);
}

bool LevelUp::init(engine::Menu* menu, engine::Layer* layer, int number) {
    if (!Animations::init()) return false;
    callerLayer = layer;
    sceneNumber = number;

    auto touch = engine::TouchListener::create();
    touch->swallowTouches = true;
    touch->onTouchBegan = [this](engine::Touch& t) { return onTouchBegan(t); };
    engine::Director::instance().eventDispatcher().addListenerWithSceneGraphPriority(std::move(touch), this);

    levelUpReady = false;
    levelUpRoot = content::load(kNames.popup.file());
    if (menu) {
        menu->setEnabled(false);
        menu->setVisible(false);
    }
    levelUpRoot->setPosition(480, 320);
    levelUpRoot->setAnchorPoint({0.5f, 0.5f});
    levelUpRoot->setScale(1.f);
    addChild(levelUpRoot, 15);
    levelUpRoot->setGlobalZOrder(10);
    levelUpTimeline = content::timeline(levelUpRoot, kNames.popup.file());

    homeButton = content::child(levelUpRoot, kNames.home);
    nextButton = content::child(levelUpRoot, kNames.next);
    replayButton = content::child(levelUpRoot, kNames.replay);
    cameraButton = content::child(levelUpRoot, kNames.camera);
    popup = content::child(levelUpRoot, kNames.board);
    popupText = content::child(levelUpRoot, kNames.text);
    popupLastText = content::child(levelUpRoot, kNames.lastText);
    heartEffects = {content::particles(levelUpRoot, kNames.hearts[0]),
                    content::particles(levelUpRoot, kNames.hearts[1])};
    starEffect = content::particles(levelUpRoot, kNames.star);
    for (engine::ParticleSystem* p : {heartEffects[0], heartEffects[1], starEffect}) p->stopSystem();
    // The hotel ends the story: there is no scene to go on to.
    if (!hasSceneNumber(sceneNumber + 1)) nextButton->setVisible(false);
    loadCamera();
    return true;
}

void LevelUp::loadCamera() {
    // The story scenes are the callers; a popup over anything else keeps its camera away.
    auto* scene = dynamic_cast<loadAd*>(callerLayer);
    if (!scene) {
        cameraButton->setVisible(false);
        return;
    }
    // The whole popup goes while the photo is taken and shown; the popup of the photo lies
    // above the finished scene, on this layer.
    photo.load(scene, this, cameraButton, {levelUpRoot});
}

bool LevelUp::touchPhoto(engine::Vec2 world) {
    if (!photo.cameraButton()) return false;
    // The photo's buttons keep the gate the photo closes (3.5 s after it shows, as in the
    // dress-up); the popup's own buttons wait until the photo has gone.
    if (photo.isOpen()) {
        if (loadAd::isSceneTouchEnable()) photo.touchButtons(world);
        return true;
    }
    if (!cameraButton->isVisible()) return false;
    auto* scene = dynamic_cast<loadAd*>(callerLayer);
    return photo.touchCamera(scene->convertToNodeSpace(world), true);
}

void LevelUp::showLevel() {
    using namespace engine;
    playEffect("sounds/when-sparkles-drop.mp3", false);
    levelUpTimeline->play(kNames.reward, false);
    runAction(Sequence::create(DelayTime::create(0.33), CallFunc::create([this] { heartEffects[0]->resetSystem(); }),
                               DelayTime::create(0.15), CallFunc::create([this] { heartEffects[1]->resetSystem(); }),
                               DelayTime::create(1.0), CallFunc::create([this] {
                                   starEffect->resetSystem();
                                   playEffect("sounds/congratulation.mp3", false);
                                   levelUpTimeline->play(kNames.textLoop, true);
                                   levelUpReady = true;
                               })));
}

void LevelUp::returncapture() {
    playEffect("sounds/when-sparkles-drop.mp3", false);
    // Hiding the button also switches it off, because onTouchBegan tests its visibility.
    nextButton->setVisible(false);
    popupText->setVisible(false);
    popupLastText->setVisible(true);
}

engine::Scene* LevelUp::createSceneNumber(int number) { return story::createScene(number); }

bool LevelUp::hasSceneNumber(int number) { return story::hasScene(number); }

void LevelUp::runSceneNumber(int number) {
    if (engine::Scene* scene = createSceneNumber(number)) runScene(scene);
}

bool LevelUp::onTouchBegan(engine::Touch& touch) {
    // Only the end of the show gates these buttons, not the global touch gate.
    if (!levelUpReady) return false;
    engine::Vec2 p = convertToNodeSpace(touch.location());
    playEffect("sounds/selection.mp3", false);
    if (touchPhoto(touch.location())) return false;
    auto& dispatcher = engine::Director::instance().eventDispatcher();
    if (homeButton->boundingBox().containsPoint(p)) {
        engine::Settings::instance().setInt(keys::handPointerPosition, sceneNumber);
        if (sceneNumber == 6) playbackGroundMusic("sounds/bg.mp3");
        dispatcher.removeAllListeners();
        runScene(GamePlaySceneSelection::createScene());
        return false;
    }
    int target = 0;
    if (replayButton->boundingBox().containsPoint(p)) {
        target = sceneNumber;
    } else if (nextButton->boundingBox().containsPoint(p) && nextButton->isVisible()) {
        target = sceneNumber + 1;
    }
    // A scene that is not in this build leaves the popup as it is.
    if (hasSceneNumber(target)) {
        dispatcher.removeAllListeners();
        runSceneNumber(target);
    }
    return false;
}
