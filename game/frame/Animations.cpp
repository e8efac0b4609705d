/*
 * Keeps a game-wide touch flag in the settings, changes scenes with a fade, and starts or clears a
 * looping scale effect on a node. The flag blocks nothing by itself here: code that handles
 * touches has to ask isSceneTouchEnable().
 */
#include "frame/Animations.hpp"

#include "frame/SettingsKeys.hpp"

#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Node.hpp"
#include "engine/Settings.hpp"

namespace {
constexpr float kSceneFade = 0.5f;
}

Animations::Animations() { enableSceneTouch(); }

void Animations::enableSceneTouch() { engine::Settings::instance().setBool(keys::touchState, true); }

void Animations::disableSceneTouch() { engine::Settings::instance().setBool(keys::touchState, false); }

// A missing key counts as enabled.
bool Animations::isSceneTouchEnable() { return engine::Settings::instance().getBool(keys::touchState, true); }

void Animations::runScene(engine::Scene* scene) {
    if (scene) engine::Director::instance().replaceScene(scene, kSceneFade);
}

void Animations::runWithInterScene(engine::Scene* scene) { runScene(scene); }

void Animations::scaleUpDown(engine::Node* node, float duration, float scaleA, float scaleB) {
    if (!node) return;
    using namespace engine;
    // Four steps of equal length: a duration of 0.5 gives a 2 second cycle.
    node->runAction(RepeatForever::create(
        EaseBounceInOut::create(Sequence::create(DelayTime::create(duration), ScaleTo::create(duration, scaleA),
                                                 DelayTime::create(duration), ScaleTo::create(duration, scaleB)))));
}

// Stops every action first, since a pulse still running would overwrite the scale set below.
void Animations::reSetNode(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    node->setColor(engine::kWhite);
    node->setScale(1.f);
}
