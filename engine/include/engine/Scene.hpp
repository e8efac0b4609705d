#pragma once

#include "engine/Node.hpp"

#include <memory>

namespace engine {

class PhysicsWorld;

// The root of what the director shows. A scene may carry a physics world.
class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithPhysics();
    ~Scene() override;

    bool init() override;
    bool initWithPhysics();

    PhysicsWorld* physicsWorld() const { return world_.get(); }
    // Readable name for traces: the class name of the first child (the screen's layer).
    std::string screenName() const;

private:
    std::unique_ptr<PhysicsWorld> world_;
};

} // namespace engine
