#pragma once

#include "engine/Action.hpp"

#include <cstdint>
#include <vector>

namespace engine {

// Runs every node's actions, in the order they were started. An action started during a
// frame takes its first step on the next frame; actions of a node off the stage wait.
class ActionManager {
public:
    static ActionManager& instance();

    Action* add(Node* target, ActionPtr action);
    void remove(Node* target, Action* action);
    void removeByTag(Node* target, int tag);
    void removeAll(Node* target);
    int count(const Node* target) const;
    void update(double dt);
    void clear();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        Node* target;
        ActionPtr action; // null once removed
        std::uint64_t frame;
    };
    void discard(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    // Actions removed while one of them may still be on the stack.
    std::vector<ActionPtr> graveyard_;
    int updating_ = 0;
    bool dirty_ = false;
};

} // namespace engine
