#include "frame/AppDelegate.hpp"

#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

bool AppDelegate::applicationStart() {
    auto& director = engine::Director::instance();
    if (!director.view()) director.setView(std::make_unique<engine::View>("thisGame"));
    director.setDisplayStats(false);
    director.setAnimationInterval(1.0 / 30);
    director.view()->setDesignResolution({960, 640}, engine::ResolutionPolicy::ExactFit);
    auto* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    director.runWithScene(scene);
    return true;
}

void AppDelegate::enterBackground() { engine::Director::instance().stopAnimation(); }

void AppDelegate::enterForeground() { engine::Director::instance().startAnimation(); }
