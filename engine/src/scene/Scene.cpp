/*
 * Creates scenes the size of the visible area, with or without a physics world.
 */
#include "engine/Scene.hpp"

#include "engine/Director.hpp"
#include "engine/Physics.hpp"

namespace engine {

Scene* Scene::create(std::string screenName) {
    Scene* scene = makeNode<Scene>();
    // Set after init() has run, so init() can't rely on the name.
    if (scene) scene->screenName_ = std::move(screenName);
    return scene;
}

Scene* Scene::createWithPhysics(std::string screenName) {
    Scene* scene = new Scene();
    if (!scene->initWithPhysics()) {
        delete scene;
        return nullptr;
    }
    scene->screenName_ = std::move(screenName);
    // The pool gets the scene only after setup has succeeded, which leaves the failure path to
    // delete it directly.
    autorelease(scene);
    return scene;
}

Scene::~Scene() = default;

bool Scene::init() {
    setContentSize(Director::instance().visibleSize());
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Scene::initWithPhysics() {
    if (!init()) return false;
    world_ = std::make_unique<PhysicsWorld>();
    // The world belongs to this scene and needs it as the root for collecting bodies.
    world_->setScene(this);
    return true;
}

} // namespace engine
