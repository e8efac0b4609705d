#include "scene/AutoreleasePool.hpp"

#include "engine/Node.hpp"

#include <algorithm>

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Node* node) {
    if (node && !contains(node)) nodes_.push_back(node);
}

bool AutoreleasePool::release(Node* node) {
    // Searched from the back: a node is usually claimed right after it was made.
    auto it = std::find(nodes_.rbegin(), nodes_.rend(), node);
    if (it == nodes_.rend()) return false;
    nodes_.erase(std::next(it).base());
    return true;
}

bool AutoreleasePool::contains(const Node* node) const {
    return std::find(nodes_.rbegin(), nodes_.rend(), node) != nodes_.rend();
}

void AutoreleasePool::drain() {
    // Destructors may hand further nodes to the pool, and may let go of retained ones; keep
    // going until nothing more is freed. Retained nodes stay for a later frame.
    std::vector<Node*> kept;
    for (;;) {
        std::vector<Node*> batch;
        batch.swap(nodes_);
        std::erase_if(kept, [&](Node* node) {
            if (node->retainCount() > 0) return false;
            batch.push_back(node);
            return true;
        });
        if (batch.empty()) break;
        for (Node* node : batch) {
            if (node->parent()) continue; // claimed by a destructor meanwhile
            if (node->retainCount() > 0) kept.push_back(node);
            else delete node;
        }
    }
    nodes_ = std::move(kept);
}

void autorelease(Node* node) { AutoreleasePool::instance().add(node); }

void letGo(Node* node) {
    if (!node) return;
    if (node->retainCount() > 0) autorelease(node);
    else delete node;
}

} // namespace engine
