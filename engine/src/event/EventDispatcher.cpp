/*
 * Keeps listeners in one list and hands touches, keys and acceleration to them in a computed
 * order. A dispatch raises dispatching_, walks the raw entry pointers from orderFor, lowers the
 * count and calls purge. Removal only marks an entry dead; purge frees it once no dispatch is
 * running, which keeps those pointers valid while handlers add or remove listeners. A touch spans
 * several calls: touchBegan records in claimed_ who accepted it, and finishTouch sends the later
 * phases to those listeners alone.
 */
#include "engine/Events.hpp"

#include "engine/Director.hpp"
#include "engine/Log.hpp"
#include "engine/Node.hpp"
#include "engine/Scene.hpp"
#include "scene/DrawOrder.hpp"

#include <algorithm>
#include <unordered_map>

namespace engine {

// Converted on each call from the stored view point, so the result follows the view in use at that
// moment.
Vec2 Touch::location() const { return Director::instance().convertToGL(view_); }

struct EventDispatcher::Entry {
    std::unique_ptr<EventListener> listener;
    Node* node = nullptr;  // null for fixed priority
    Node* owner = nullptr; // a fixed-priority listener's node, if it has one
    int priority = 0;
    // Number of the addition, rising by one each time; it breaks ties so that equals are heard in
    // the order they were added.
    std::uint64_t order = 0;
    bool dead = false;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() = default;

EventListener* EventDispatcher::add(std::unique_ptr<EventListener> listener, Node* node, int priority, Node* owner) {
    // Taken before the move: the entry owns the listener, and the caller keeps this pointer as the
    // handle for removeListener.
    EventListener* raw = listener.get();
    auto e = std::make_unique<Entry>();
    e->listener = std::move(listener);
    e->node = node;
    e->owner = owner;
    e->priority = priority;
    e->order = ++order_;
    // May run inside a handler. The vector can reallocate, but each Entry stays where it is, so a
    // walk under way is not disturbed; the new listener is not in that walk's list and waits for a
    // later event.
    entries_.push_back(std::move(e));
    return raw;
}

EventListener* EventDispatcher::addListenerWithSceneGraphPriority(std::unique_ptr<EventListener> listener, Node* node) {
    if (!listener || !node) {
        logError("addListenerWithSceneGraphPriority: %s", listener ? "null node" : "null listener");
        return nullptr;
    }
    // The 0 plays no part in the order: node-bound entries are sorted by drawing order.
    return add(std::move(listener), node, 0, nullptr);
}

EventListener* EventDispatcher::addListenerWithFixedPriority(std::unique_ptr<EventListener> listener, int priority,
                                                             Node* owner) {
    if (!listener) {
        logError("addListenerWithFixedPriority: null listener");
        return nullptr;
    }
    return add(std::move(listener), nullptr, priority, owner);
}

void EventDispatcher::removeListener(EventListener* listener) {
    if (Entry* e = entryOf(listener)) e->dead = true;
    purge();
}

void EventDispatcher::removeListenersForNode(Node* node) {
    if (!node) return;
    bool any = false;
    for (auto& e : entries_) {
        if (e->node == node || e->owner == node) {
            e->dead = true;
            // During a dispatch the dead entry stays in the list for a while, so it must not keep
            // pointers to a node that may be gone by then.
            e->node = e->owner = nullptr;
            any = true;
        }
    }
    if (any) purge();
}

void EventDispatcher::removeAllListeners() {
    for (auto& e : entries_) e->dead = true;
    // A touch under way loses its claimers too, so its later phases reach nobody.
    claimed_.clear();
    purge();
}

std::size_t EventDispatcher::listenerCount() const {
    return std::size_t(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->dead; }));
}

// Compares addresses without reading through the argument. Dead entries count as not found, so a
// listener removed in the middle of a touch hears no more of it.
EventDispatcher::Entry* EventDispatcher::entryOf(const EventListener* listener) {
    if (!listener) return nullptr;
    for (auto& e : entries_)
        if (!e->dead && e->listener.get() == listener) return e.get();
    return nullptr;
}

bool EventDispatcher::deliverable(const Entry* e) const {
    if (e->dead || !e->listener->isEnabled()) return false;
    // Node-bound and owned listeners hear only while their node is on the stage.
    const Node* n = e->node ? e->node : e->owner;
    // A fixed-priority listener without an owner has no node to wait for, so being enabled is
    // enough.
    return !n || n->isRunning();
}

// Negative fixed priorities come first, then node-bound listeners, then priorities from 0 up. With
// fixed priorities 5, -1 and 0 and one node-bound listener, the order is -1, the node's, 0, 5.
std::vector<EventDispatcher::Entry*> EventDispatcher::orderFor(EventListener::Type type) {
    std::vector<Entry*> before, bound, after;
    for (auto& e : entries_) {
        if (e->listener->type() != type || !deliverable(e.get())) continue;
        if (e->node) bound.push_back(e.get());
        else (e->priority < 0 ? before : after).push_back(e.get());
    }
    auto byPriority = [](const Entry* a, const Entry* b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);
    if (!bound.empty()) {
        // The overlay draws over the scene, so it is asked first.
        Director& d = Director::instance();
        std::vector<Node*> drawn;
        appendDrawOrder(d.runningScene(), drawn, true);
        appendDrawOrder(d.overlay(), drawn, true);
        std::unordered_map<const Node*, long> rank;
        rank.reserve(drawn.size());
        // A node drawn later gets a higher rank and is asked earlier: of three nodes ranked 0, 1
        // and 2, the one with 2 comes first. A node that is not in the list ranks -1 and comes
        // after those that are.
        for (std::size_t i = 0; i < drawn.size(); ++i) rank[drawn[i]] = long(i);
        auto rankOf = [&](const Entry* e) {
            auto it = rank.find(e->node);
            return it == rank.end() ? -1L : it->second;
        };
        std::sort(bound.begin(), bound.end(), [&](const Entry* a, const Entry* b) {
            long ra = rankOf(a), rb = rankOf(b);
            return ra != rb ? ra > rb : a->order < b->order;
        });
    }
    before.insert(before.end(), bound.begin(), bound.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void EventDispatcher::touchBegan(Vec2 viewPoint) {
    // The interceptor is asked even while the dispatcher is disabled. If it takes the touch, the
    // flag also keeps the moves and the end from the listeners.
    intercepted_ = interceptor_ && interceptor_(Director::instance().convertToGL(viewPoint));
    if (intercepted_ || !enabled_) return;
    claimed_.clear();
    touchStart_ = viewPoint;
    Touch touch(0, viewPoint, viewPoint);
    ++dispatching_;
    for (Entry* e : orderFor(EventListener::Type::Touch)) {
        // Checked again at its turn: an earlier handler may have removed or disabled this
        // listener, or taken its node off the stage.
        if (!deliverable(e)) continue;
        auto* l = static_cast<TouchListener*>(e->listener.get());
        // Copied: a handler may replace itself while it runs.
        auto began = l->onTouchBegan;
        if (!began || !began(touch)) continue;
        // The handler may have removed its own listener and still returned true; such a listener
        // neither claims the touch nor swallows it.
        if (e->dead) continue;
        claimed_.push_back(l);
        if (l->swallowTouches) break;
    }
    --dispatching_;
    purge();
}

void EventDispatcher::finishTouch(Phase phase, Vec2 viewPoint) {
    if (intercepted_) {
        // Moves leave the flag set; only the end or a cancel closes an intercepted touch.
        if (phase != Phase::Moved) intercepted_ = false;
        return;
    }
    if (!enabled_) return;
    Touch touch(0, viewPoint, touchStart_);
    // Copied because claimed_ is emptied before the handlers run, and a handler may itself change
    // it.
    std::vector<TouchListener*> claimers = claimed_;
    if (phase != Phase::Moved) claimed_.clear();
    ++dispatching_;
    for (TouchListener* l : claimers) {
        // Looked up afresh for each claimer, since the one before may have removed it.
        Entry* e = entryOf(l);
        if (!e || !deliverable(e)) continue;
        std::function<void(Touch&)> fn = phase == Phase::Moved   ? l->onTouchMoved
                                         : phase == Phase::Ended ? l->onTouchEnded
                                                                 : l->onTouchCancelled;
        if (fn) fn(touch);
    }
    --dispatching_;
    purge();
}

void EventDispatcher::touchMoved(Vec2 viewPoint) { finishTouch(Phase::Moved, viewPoint); }

void EventDispatcher::touchEnded(Vec2 viewPoint) { finishTouch(Phase::Ended, viewPoint); }

void EventDispatcher::touchCancelled(Vec2 viewPoint) { finishTouch(Phase::Cancelled, viewPoint); }

// Keys can't be claimed or swallowed: each deliverable keyboard listener hears them.
void EventDispatcher::keyPressed(KeyCode code) {
    if (!enabled_) return;
    ++dispatching_;
    for (Entry* e : orderFor(EventListener::Type::Keyboard)) {
        if (!deliverable(e)) continue;
        auto fn = static_cast<KeyboardListener*>(e->listener.get())->onKeyPressed;
        if (fn) fn(code);
    }
    --dispatching_;
    purge();
}

// Not tied to the press: a listener added or enabled in between hears the release alone.
void EventDispatcher::keyReleased(KeyCode code) {
    if (!enabled_) return;
    ++dispatching_;
    for (Entry* e : orderFor(EventListener::Type::Keyboard)) {
        if (!deliverable(e)) continue;
        auto fn = static_cast<KeyboardListener*>(e->listener.get())->onKeyReleased;
        if (fn) fn(code);
    }
    --dispatching_;
    purge();
}

void EventDispatcher::acceleration(const Acceleration& a) {
    if (!enabled_) return;
    ++dispatching_;
    for (Entry* e : orderFor(EventListener::Type::Acceleration)) {
        if (!deliverable(e)) continue;
        auto fn = static_cast<AccelerationListener*>(e->listener.get())->onAcceleration;
        if (fn) fn(a);
    }
    --dispatching_;
    purge();
}

void EventDispatcher::purge() {
    // A dispatch started inside a handler leaves the count at 1 or more when it ends, so only the
    // outermost one frees entries. Outside a dispatch, removal frees at once.
    if (dispatching_ > 0) return;
    std::vector<std::unique_ptr<Entry>> dead;
    for (auto& e : entries_)
        if (e->dead) dead.push_back(std::move(e));
    if (dead.empty()) return;
    // The entries moved into dead left null pointers behind, and those are what is erased.
    std::erase_if(entries_, [](const auto& e) { return !e; });
    // claimed_ holds raw pointers, so the ones to dead listeners must go before the listeners are
    // freed.
    std::erase_if(claimed_, [&](TouchListener* l) {
        return std::any_of(dead.begin(), dead.end(), [&](const auto& d) { return d->listener.get() == l; });
    });
    // `dead` goes here: a listener's captures may remove more listeners as they are destroyed.
}

} // namespace engine
