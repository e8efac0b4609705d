#pragma once

#include "engine/Node.hpp"

#include <memory>

namespace engine {

class PhysicsWorld;

// The root of what the director shows, named for the trace (the screen's name, given by the
// screen that builds it). A scene may carry a physics world.
class Scene : public Node {
public:
    static Scene* create(std::string screenName);
    static Scene* createWithPhysics(std::string screenName);
    ~Scene() override;

    bool init() override;
    bool initWithPhysics();

    PhysicsWorld* physicsWorld() const { return world_.get(); }
    const std::string& screenName() const { return screenName_; }

private:
    std::unique_ptr<PhysicsWorld> world_;
    std::string screenName_;
};

} // namespace engine
