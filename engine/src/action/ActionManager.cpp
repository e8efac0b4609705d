/*
 * Keeps one list of running actions for all nodes and steps it once per update. Removal only
 * empties an entry and parks the action in a graveyard, because the action may be the very one
 * whose callback asked for it. compact() then erases empty entries and destroys parked actions,
 * but not while a pass is running, since update() walks the list by index.
 */
#include "action/ActionManager.hpp"

#include "engine/Director.hpp"
#include "engine/Node.hpp"

#include <algorithm>

namespace engine {

ActionManager& ActionManager::instance() {
    static ActionManager manager;
    return manager;
}

Action* ActionManager::add(Node* target, ActionPtr action) {
    // Taken before the move below, which empties `action`; a null action must not be passed in.
    Action* raw = action.get();
    raw->start(target);
    entries_.push_back({target, std::move(action), Director::instance().frameCount()});
    return raw;
}

void ActionManager::discard(Entry& e) {
    if (!e.action) return;
    e.action->stop();
    graveyard_.push_back(std::move(e.action));
    dirty_ = true;
}

void ActionManager::remove(Node* target, Action* action) {
    for (Entry& e : entries_) {
        if (e.target == target && e.action.get() == action) {
            discard(e);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeByTag(Node* target, int tag) {
    for (Entry& e : entries_) {
        if (e.target == target && e.action && e.action->tag() == tag) {
            discard(e);
            break;
        }
    }
    if (!updating_) compact();
}

void ActionManager::removeAll(Node* target) {
    for (Entry& e : entries_)
        if (e.target == target) discard(e);
    if (!updating_) compact();
}

int ActionManager::count(const Node* target) const {
    int n = 0;
    for (const Entry& e : entries_) n += (e.target == target && e.action) ? 1 : 0;
    return n;
}

void ActionManager::update(double dt) {
    const std::uint64_t frame = Director::instance().frameCount();
    // A counter rather than a flag, so a nested update leaves the compacting to the outermost
    // pass.
    ++updating_;
    // Actions added during this pass land past `end` and wait for the next frame anyway.
    const std::size_t end = entries_.size();
    for (std::size_t i = 0; i < end; ++i) {
        Entry& e = entries_[i];
        // An action added in frame 7 is skipped while the count is 7 and takes its first step in
        // frame 8.
        if (!e.action || e.frame >= frame || !e.target->isRunning()) continue;
        Action* action = e.action.get();
        double left = action->step(dt);
        // The entry may have moved (actions added) or been removed during the step.
        Entry& after = entries_[i];
        // If the step removed its own action, the pointer is null by now and discard() has already
        // parked it.
        if (left >= 0 && after.action.get() == action) {
            graveyard_.push_back(std::move(after.action));
            dirty_ = true;
        }
    }
    --updating_;
    if (!updating_) compact();
}

void ActionManager::compact() {
    if (dirty_) {
        std::erase_if(entries_, [](const Entry& e) { return !e.action; });
        dirty_ = false;
    }
    // Moved out first: destroying an action may destroy a callback that owns more actions.
    std::vector<ActionPtr> dead;
    dead.swap(graveyard_);
}

void ActionManager::clear() {
    for (Entry& e : entries_) discard(e);
    if (!updating_) compact();
}

} // namespace engine
