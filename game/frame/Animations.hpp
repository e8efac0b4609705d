#pragma once

#include "frame/loadBanner.hpp"

namespace engine {
class Node;
class Scene;
} // namespace engine

// The touch gate, the switch to another screen and two node helpers.
class Animations : public loadBanner {
public:
    Animations();

    // The gate is one settings key for the whole game, so a new screen re-opens it.
    static void enableSceneTouch();
    static void disableSceneTouch();
    static bool isSceneTouchEnable();

    static void runScene(engine::Scene* scene);
    static void runWithInterScene(engine::Scene* scene);

    // Pulses a hint item forever; the easing spans the whole four-step cycle.
    static void scaleUpDown(engine::Node* node, float duration, float scaleA, float scaleB);
    // Undoes scaleUpDown and tints.
    static void reSetNode(engine::Node* node);
};
