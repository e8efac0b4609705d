/*
 * Puts a group of settings back to their launch values, then moves on to Splash 0.4 seconds after
 * the enter transition has finished. The reset happens in init, so it is done before Splash is
 * built and writes its own settings.
 */
#include "frame/Policy.hpp"

#include "frame/SettingsKeys.hpp"
#include "frame/Splash.hpp"

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"

namespace {
constexpr double kStartScreenWait = 0.4;
}

engine::Scene* Policy::createScene() {
    auto* scene = engine::Scene::create("Policy");
    if (auto* layer = Policy::create()) scene->addChild(layer);
    return scene;
}

Policy* Policy::create() { return engine::makeNode<Policy>(); }

bool Policy::init() {
    if (!loadAd::init()) return false;
    engine::Director::instance().textureCache().releaseForNewScreen();
    auto& s = engine::Settings::instance();
    // With the height unknown and banners not allowed, setSceneScale neither squeezes a screen nor
    // asks for a banner.
    s.setBool(keys::scaleY, false);
    s.setInt(keys::adData, 0);
    s.setBool(keys::soundState, true);
    s.setBool(keys::effectState, true);
    s.setBool(keys::firstStart, true);
    s.setBool(keys::touchState, true);
    s.setBool(keys::bannerAllowed, false);
    s.setInt(keys::useCase, 2);
    s.setInt(keys::load, 5);
    s.setInt(keys::show, 1);
    return true;
}

void Policy::onEnterTransitionDidFinish() {
    loadAd::onEnterTransitionDidFinish();
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartScreenWait),
                                       engine::CallFunc::create([] { runScene(Splash::createScene()); })));
}
