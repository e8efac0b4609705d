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
    // Destructors may hand further nodes to the pool; keep going until it stays empty.
    while (!nodes_.empty()) {
        std::vector<Node*> batch;
        batch.swap(nodes_);
        for (Node* node : batch) delete node;
    }
}

void autorelease(Node* node) { AutoreleasePool::instance().add(node); }

} // namespace engine
