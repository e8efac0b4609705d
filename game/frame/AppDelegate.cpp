#include "frame/AppDelegate.hpp"

#include "frame/DesktopHost.hpp"

#include "frame/Music.hpp"
#include "frame/NDKHelper.hpp"
#include "frame/Policy.hpp"
#include "frame/SettingsKeys.hpp"
#include "frame/WebHost.hpp"

#include "engine/Application.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "engine/Host.hpp"
#include "engine/Scene.hpp"
#include "engine/Settings.hpp"

namespace {
constexpr engine::Size kDesignSize{960, 640};
constexpr const char* kSearchPaths[] = {"Armatures", "misc", "scenes", "sounds", "promotion"};
} // namespace

engine::SurfaceAttributes AppDelegate::surfaceAttributes() const {
    // Designated initialisers must keep the order in which SurfaceAttributes declares its members.
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool AppDelegate::applicationStart() {
    auto& director = engine::Director::instance();
    // A restarted delegate keeps the view it finds.
    if (!director.view()) director.setView(std::make_unique<engine::View>("thisGame"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 30);
    director.view()->setDesignResolution(kDesignSize, engine::ResolutionPolicy::ExactFit);
    addSearchPaths();
    InstallBridge();
    // In the window nobody else answers the game's messages; in a browser page the page does.
    if (engine::hasWindow() && engine::wantsStandInHost() && !engine::host::inJvm() && !DesktopHost::instance() &&
        !WebHost::install())
        DesktopHost::install();

    auto& settings = engine::Settings::instance();
    settings.setBool(keys::justOnce, true);
    // The start screen's own resets happen while it is built, before the writes below.
    engine::Scene* first = Policy::createScene();
    settings.setBool(keys::isAdLoaded, false);
    settings.setBool(keys::unityAdLoaded, false);
    SendMessageWithParams("loadAdMobBanner", nullptr);
    for (const char* key : {keys::selectionCheck, keys::check1, keys::check2, keys::check3, keys::check4,
                            keys::video10Viewed, keys::video20Viewed, keys::video30Viewed}) {
        settings.setBool(key, false);
    }
    director.runWithScene(first);
    return true;
}

void AppDelegate::addSearchPaths() {
    for (const char* path : kSearchPaths) engine::Files::instance().addSearchPath(path);
}

// A phone's game goes quiet in the background: music waits where it was, effects stop.
void AppDelegate::enterBackground() {
    engine::Director::instance().stopAnimation();
    Music::enterBackground();
}

void AppDelegate::enterForeground() {
    Music::enterForeground();
    engine::Director::instance().startAnimation();
}
