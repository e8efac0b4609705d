/*
 * Runs the title screen: a play button, a button that opens a store search, a title that greets
 * when tapped, and the mainAd overlay above them. init() loads the nodes and timelines, onEnter()
 * attaches them and adds the overlay, and onEnterTransitionDidFinish() starts the intro. The
 * buttons react only while the scene touch gate is open and the isAdShowing setting, which mainAd
 * also writes, is false. play() takes down listeners and actions before it moves on to the chapter
 * screen.
 */
#include "navigation/MainMenu.hpp"

#include "frame/Content.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/SettingsKeys.hpp"
#include "navigation/GamePlaySceneSelection.hpp"
#include "navigation/NavigationNames.hpp"
#include "overlay/mainAd.hpp"

#include "engine/Action.hpp"
#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Events.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"

namespace {
const MainMenuNames& kNames = content::names<MainMenuNames>();
} // namespace

namespace {
constexpr const char* kStoreLink = "market://search?q=pub:Velloq";
}

engine::Scene* MainMenu::createScene() {
    auto* scene = engine::Scene::create("MainMenu");
    // Without a layer the caller still gets a scene, only an empty one.
    if (auto* layer = MainMenu::create()) scene->addChild(layer);
    return scene;
}

MainMenu* MainMenu::create() { return engine::makeNode<MainMenu>(); }

bool MainMenu::init() {
    if (!loadAd::init()) return false;
    auto& director = engine::Director::instance();
    director.textureCache().releaseForNewScreen();
    auto& settings = engine::Settings::instance();
    settings.setBool(keys::bannerAllowed, true);

    auto& dispatcher = director.eventDispatcher();
    dispatcher.setAccelerometerEnabled(true);
    dispatcher.addListenerWithSceneGraphPriority(
        engine::AccelerationListener::create([](const engine::Acceleration&) {}), this);
    listenForTouches(this);

    adShowing = false;
    titleReady = false;
    // LevelUp stores the number of the finished scene under this key when its home button is used;
    // the title screen sets it back to 0.
    settings.setInt(keys::handPointerPosition, 0);

    heartEffect = engine::ParticleSystem::create("particles/playHeart.plist");
    clickEffect = engine::ParticleSystem::create("particles/click_1.plist");

    menuRoot = content::load(kNames.menu.file());
    menuTimeline = content::timeline(menuRoot, kNames.menu.file());
    playButton = content::child(menuRoot, kNames.play.node);
    playTimeline = content::timeline(playButton, kNames.play.file());
    moreFunButton = content::child(menuRoot, kNames.moreFun.node);
    moreFunTimeline = content::timeline(moreFunButton, kNames.moreFun.file());
    titleNode = content::child(menuRoot, kNames.title.node);
    titleTimeline = content::timeline(titleNode, kNames.title.file());

    for (int k = 1; k <= 2; ++k) {
        const content::Embedded& names = kNames.girls[k - 1];
        engine::Node* girl = content::child(menuRoot, names.node);
        girlNodes[k - 1] = girl;
        // Each girl gets two timelines from the same file, so the breathing loop started here can
        // run beside the girlsLoop that begins after the transition.
        girlBreathTimelines[k - 1] = content::timeline(girl, names.file());
        girlAnimTimelines[k - 1] = content::timeline(girl, names.file());
        // The two girls breathe out of step.
        girlBreathTimelines[k - 1]->gotoFrameAndPause(k - 1);
        girlBreathTimelines[k - 1]->play(kNames.breathing, true);
    }
    return true;
}

void MainMenu::onEnter() {
    playbackGroundMusic("bg.mp3");
    addSoundButton(60, 50, this);
    heartEffect->setPosition(480, 320);
    addChild(heartEffect, 6);
    // The effects join the scene stopped. clickEffect bursts when onTouchBegan moves it to the
    // finger and calls resetSystem().
    heartEffect->stopSystem();
    clickEffect->setPosition(480, 320);
    addChild(clickEffect, 6);
    clickEffect->stopSystem();

    addChild(menuRoot, 0);

    bannerStrip = addBannerStrip();

    auto& settings = engine::Settings::instance();
    settings.setBool(keys::bannerAllowed, true);
    // The null menu is allowed: mainAd tests it before switching it on or off. At z-order 30 the
    // overlay lies above the menu at 0 and the particles at 6.
    menuOverlay = mainAd::createmainAd(nullptr, this);
    settings.setBool(keys::isAdShowing, false);
    settings.setBool(keys::isOnMain, true);
    SendMessageWithParams("hideAd", nullptr);
    setScaleY(1.f);
    addChild(menuOverlay, 30);
    setSceneScale(this);
    loadAd::onEnter();
}

void MainMenu::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    menuTimeline->play(kNames.menuLoop, true);
    using namespace engine;
    // The delays add up: the welcome sound plays at 1.0 s, the three items come in at 1.4 s, and
    // at 3.4 s they change to their loops. titleReady turns true only then, so a tap on the title
    // during the intro is ignored.
    runAction(Sequence::create(DelayTime::create(1.0),
                               CallFunc::create([this] { playEffect("sounds/welcome.mp3", false); }),
                               DelayTime::create(0.4), CallFunc::create([this] {
                                   moreFunTimeline->play(kNames.comesIn, false);
                                   titleTimeline->play(kNames.comesIn, false);
                                   playTimeline->play(kNames.comesIn, false);
                               }),
                               DelayTime::create(2.0), CallFunc::create([this] {
                                   playTimeline->play(kNames.loops, true);
                                   moreFunTimeline->play(kNames.loops, true);
                                   titleTimeline->play(kNames.loops, true);
                                   titleReady = true;
                               })));
    for (engine::Timeline* t : girlAnimTimelines) t->play(kNames.girlsLoop, true);
}

bool MainMenu::onTouchBegan(engine::Touch& touch) {
    // Read again on each touch, because mainAd sets the flag while its privacy panel is up and
    // lets touches through to this layer. Without the test, a tap on the panel could also press a
    // button beneath it.
    adShowing = engine::Settings::instance().getBool(keys::isAdShowing, false);
    if (!isSceneTouchEnable() || adShowing) return false;
    engine::Vec2 p = convertToNodeSpace(touch.location());
    clickEffect->setPosition(p);
    clickEffect->resetSystem();
    if (moreFunButton->boundingBox().containsPoint(p)) {
        stopAllEffect();
        playEffect("sounds/selection.mp3", false);
        engine::openURL(kStoreLink);
    }
    if (playButton->boundingBox().containsPoint(p)) {
        play();
        return false;
    }
    // titleReady stays false for one second after a tap, so quick repeated taps do not stack the
    // greeting.
    if (titleNode->boundingBox().containsPoint(p) && titleReady) {
        titleReady = false;
        playEffect("welcome.mp3", false);
        using namespace engine;
        titleNode->runAction(Sequence::create(CallFunc::create([] {}), DelayTime::create(1.0),
                                              CallFunc::create([this] { titleReady = true; })));
    }
    return true;
}

void MainMenu::play() {
    stopAllEffect();
    playEffect("sounds/selection.mp3", false);
    adShowing = true;
    playTimeline->play(kNames.playGoes, false);
    auto& settings = engine::Settings::instance();
    settings.setBool(keys::firstLoad, false);
    // With the listeners gone, a second tap cannot start play() again while the scenes change.
    engine::Director::instance().eventDispatcher().removeAllListeners();
    // Drops what is left of the intro sequence. A tap on play at 2 s, for example, comes before
    // the 3.4 s step, which would otherwise start the button's loop over its outgoing animation.
    stopAllActions();
    stopAllEffect();
    loadBannerAd(this);
    settings.setBool(keys::isOnMain, false);
    SendMessageWithParams("showAd", nullptr);
    SendMessageWithParams("requestAdMobInterstitial", nullptr);
    playEffect("sounds/selection.mp3", false);
    runScene(GamePlaySceneSelection::createScene());
}
