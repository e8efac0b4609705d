/*
 * Fills a loading bar in timed steps and then switches to the main menu; the progress follows the
 * clock, not work done. init() first resets the ad image settings, then showLoadingBar() blocks
 * touches, builds the screen and makes the first advanceBar() call, which keeps scheduling itself
 * until the bar is full.
 */
#include "frame/Splash.hpp"

#include "frame/Content.hpp"
#include "frame/FrameNames.hpp"
#include "frame/Screens.hpp"
#include "frame/SettingsKeys.hpp"

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/ProgressBar.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Timeline.hpp"

namespace {
const LoadingNames& kNames = content::names<LoadingNames>();
} // namespace

namespace {
// From an empty bar, 66 steps give 99 and the 67th asks for 100.5, so the exact test for 100 in
// advanceBar() relies on the bar capping its percent. The 66 waits of 0.1 s between them add up to
// about 6.6 s.
constexpr float kBarStep = 1.5f;
constexpr double kBarInterval = 0.1;
} // namespace

engine::Scene* Splash::createScene() {
    auto* scene = engine::Scene::create("Splash");
    if (auto* layer = Splash::create()) scene->addChild(layer);
    return scene;
}

Splash* Splash::create() { return engine::makeNode<Splash>(); }

bool Splash::init() {
    if (!loadAd::init()) return false;
    engine::Director::instance().textureCache().releaseForNewScreen();
    auto& s = engine::Settings::instance();
    for (const char* key : {keys::rulesMetaResponce, keys::rulesExitMetaResponce, keys::exitImagePath,
                            keys::adImagePath, keys::newImagePath}) {
        s.setString(key, "NULL");
    }
    s.setBool(keys::laodingImages, true);
    s.setBool(keys::downloadAdImageComplete, false);
    s.setBool(keys::downloadExitImageComplete, false);
    s.setBool(keys::downloadThumbImageComplete, false);
    showLoadingBar();
    return true;
}

void Splash::showLoadingBar() {
    disableSceneTouch();
    setSceneScale(this);
    loadingNode = content::load(kNames.screen.file());
    loadingTimeline = content::timeline(loadingNode, kNames.screen.file());
    addChild(loadingNode, 20);
    loadingBar = content::progressBar(loadingNode, kNames.bar);
    trackBar = content::progressBar(loadingNode, kNames.track);
    titleEffect = engine::ParticleSystem::create("Adloading/title.plist");
    titleEffect->setPosition(480, 426);
    loadingNode->addChild(titleEffect, 2);
    titleEffect->resetSystem();
    advanceBar();
}

void Splash::advanceBar() {
    loadingBar->setPercent(loadingBar->percent() + kBarStep);
    if (loadingBar->percent() == 100.f) {
        enableSceneTouch();
        // Comes before mainMenu() builds the new scene, or it would also drop any listeners that
        // scene registers.
        engine::Director::instance().eventDispatcher().removeAllListeners();
        runScene(screens::mainMenu());
        return;
    }
    // Each step queues just one successor, so the return above is enough to end the chain.
    runAction(engine::Sequence::create(engine::DelayTime::create(kBarInterval),
                                       engine::CallFunc::create([this] { advanceBar(); })));
}
