#pragma once

#include "engine/Node.hpp"
#include "engine/Scene.hpp"

// A story scene's createScene in one line: its layer of type S, built by S::init(world), in a
// new physics scene of the given name. A layer that fails to build leaves the scene empty.
template <class S>
engine::Scene* makeStoryScene(const char* name) {
    auto* scene = engine::Scene::createWithPhysics(name);
    if (auto* layer = engine::makeNode<S>(scene->physicsWorld())) scene->addChild(layer);
    return scene;
}
