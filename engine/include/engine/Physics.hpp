#pragma once

#include "engine/Types.hpp"

#include <memory>
#include <vector>

namespace engine {

class Node;

struct PhysicsMaterial {
    float density = 0.f;
    float restitution = 0.f;
    float friction = 0.f;
};

// Static shapes only: nothing in the game moves under physics, so the world just holds
// the bodies it is given and never reports a contact.
class PhysicsBody {
public:
    static std::unique_ptr<PhysicsBody> createEdgeBox(Size size, PhysicsMaterial material, float borderWidth,
                                                      Vec2 offset = {});
    Size size() const { return size_; }
    PhysicsMaterial material() const { return material_; }
    float borderWidth() const { return border_; }
    Vec2 offset() const { return offset_; }
    bool isDynamic() const { return false; }
    Node* node() const { return node_; }

private:
    friend class Node;
    PhysicsBody() = default;
    Size size_;
    PhysicsMaterial material_;
    float border_ = 0.f;
    Vec2 offset_;
    Node* node_ = nullptr;
};

class PhysicsContact {
public:
    PhysicsBody* bodyA = nullptr;
    PhysicsBody* bodyB = nullptr;
};

class PhysicsWorld {
public:
    Vec2 gravity() const { return gravity_; }
    void setGravity(Vec2 g) { gravity_ = g; }
    // Bodies of nodes that are in this world's scene.
    std::vector<PhysicsBody*> bodies() const;
    void setScene(Node* scene) { scene_ = scene; }

private:
    Vec2 gravity_{0.f, -98.f};
    Node* scene_ = nullptr;
};

} // namespace engine
