#pragma once

#include "engine/Node.hpp"

// Whether a world point lies in a node's box, taken in its parent's space (the box's own), so
// the test holds whatever the parents' moves and scales.
inline bool hitsInParent(const engine::Node* node, engine::Vec2 world) {
    const engine::Node* parent = node->parent();
    return node->boundingBox().containsPoint(parent ? parent->convertToNodeSpace(world) : world);
}
