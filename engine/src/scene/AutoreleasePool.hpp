#pragma once

#include <vector>

namespace engine {

class Node;

// Holds nodes that nothing owns yet (fresh from a factory, or just removed from the tree)
// until the end of the frame, when the ones still unclaimed and not retained are freed.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();

    void add(Node* node);
    // A parent (or the director) has taken the node; false when it was not in the pool.
    bool release(Node* node);
    bool contains(const Node* node) const;
    void drain();
    std::size_t size() const { return nodes_.size(); }

private:
    std::vector<Node*> nodes_;
};

// A node that lost its parent or its owner: freed now, or kept in the pool while retained.
void letGo(Node* node);

} // namespace engine
