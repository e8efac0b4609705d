/*
 * Creates box bodies and gathers those in a scene by walking its tree on each request, so a list
 * shows the tree as it was at the call.
 */
#include "engine/Physics.hpp"

#include "engine/Node.hpp"

namespace engine {
namespace {

// Goes depth first, a node before its children, and includes hidden nodes.
void collectBodies(const Node* node, std::vector<PhysicsBody*>& out) {
    if (node->physicsBody()) out.push_back(node->physicsBody());
    for (const Node* child : node->children()) collectBodies(child, out);
}

} // namespace

std::unique_ptr<PhysicsBody> PhysicsBody::createEdgeBox(Size size, PhysicsMaterial material, float borderWidth,
                                                        Vec2 offset) {
    std::unique_ptr<PhysicsBody> body(new PhysicsBody());
    body->size_ = size;
    body->material_ = material;
    body->border_ = borderWidth;
    body->offset_ = offset;
    return body;
}

std::vector<PhysicsBody*> PhysicsWorld::bodies() const {
    std::vector<PhysicsBody*> out;
    // With no scene set the list is empty.
    if (scene_) collectBodies(scene_, out);
    return out;
}

} // namespace engine
