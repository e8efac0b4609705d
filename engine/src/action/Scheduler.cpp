/*
 * Calls node timers and component updates once per frame. Removal only marks an entry dead;
 * compact() erases the marked ones when no update loop is running, which keeps the loops' indices
 * valid while callbacks add and remove entries. Entries carry the frame they were added in and
 * wait for a later one. Nodes are held as raw pointers, so a node must be removed here before it
 * is destroyed.
 */
#include "action/Scheduler.hpp"

#include "engine/Director.hpp"
#include "engine/Node.hpp"

#include <algorithm>

namespace engine {
namespace {

constexpr double kEpsilon = 1e-6;

} // namespace

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

// One timer exists per node and key: scheduling again replaces the old one and loses its elapsed
// time. A negative or NaN interval becomes 0, which means a call every frame.
void Scheduler::schedule(Node* target, std::function<void(float)> fn, float interval, std::string_view key) {
    unschedule(target, key);
    Timer t{target,        std::string(key),
            std::move(fn), std::max(0.0, double(interval)),
            0.0,           Director::instance().frameCount()};
    timers_.push_back(std::move(t));
}

void Scheduler::unschedule(Node* target, std::string_view key) {
    for (Timer& t : timers_) {
        if (!t.dead && t.target == target && t.key == key) {
            t.dead = true;
            dirty_ = true;
        }
    }
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.dead && t.target == target && t.key == key; });
}

void Scheduler::unscheduleAll(Node* target) {
    for (Timer& t : timers_) {
        if (!t.dead && t.target == target) {
            t.dead = true;
            dirty_ = true;
        }
    }
    if (!updating_) compact();
}

// A dead entry does not count as present, so a node removed and added again within one update gets
// a new entry.
void Scheduler::addComponentOwner(Node* owner) {
    for (const Owner& o : owners_)
        if (!o.dead && o.node == owner) return;
    owners_.push_back({owner, Director::instance().frameCount()});
}

void Scheduler::removeComponentOwner(Node* owner) {
    for (Owner& o : owners_) {
        if (o.node == owner) {
            o.dead = true;
            dirty_ = true;
        }
    }
    if (!updating_) compact();
}

void Scheduler::updateTimers(double dt) {
    const std::uint64_t frame = Director::instance().frameCount();
    // A counter rather than a flag, so that a nested update does not compact the list under the
    // outer loop.
    ++updating_;
    // Timers added by callbacks land past this end. Adding may also move the vector's storage,
    // hence the indexing instead of references.
    const std::size_t end = timers_.size();
    for (std::size_t i = 0; i < end; ++i) {
        // The dead test comes first because the node of a dead entry may no longer exist.
        if (timers_[i].dead || timers_[i].frame >= frame || !timers_[i].target->isRunning()) continue;
        if (timers_[i].interval <= 0.0) {
            // Copied: the callback may unschedule itself, which must not free what is running.
            auto fn = timers_[i].fn;
            fn(float(dt));
            continue;
        }
        // With an interval of 0.1 and a dt of 0.25 the callback runs twice, receives 0.1 each
        // time, and 0.05 is kept.
        timers_[i].elapsed += dt;
        // Leftover time carries to the next period, so long runs keep in step with the clock.
        while (!timers_[i].dead && timers_[i].elapsed >= timers_[i].interval - kEpsilon) {
            // The tolerance can let a period end slightly early, and the clamp keeps that from
            // leaving negative time.
            timers_[i].elapsed = std::max(0.0, timers_[i].elapsed - timers_[i].interval);
            auto fn = timers_[i].fn;
            fn(float(timers_[i].interval));
            // The callback may have removed this timer or taken its node off the stage, which ends
            // the catching up.
            if (timers_[i].dead || !timers_[i].target->isRunning()) break;
        }
    }
    --updating_;
    if (!updating_) compact();
}

void Scheduler::updateComponents(double dt) {
    const std::uint64_t frame = Director::instance().frameCount();
    ++updating_;
    const std::size_t end = owners_.size();
    for (std::size_t i = 0; i < end; ++i) {
        if (owners_[i].dead || owners_[i].frame >= frame || !owners_[i].node->isRunning()) continue;
        owners_[i].node->updateComponents(float(dt));
    }
    --updating_;
    if (!updating_) compact();
}

void Scheduler::compact() {
    if (!dirty_) return;
    dirty_ = false;
    // Moved out before destruction: a callback's captures may unschedule more.
    std::vector<Timer> dead;
    for (Timer& t : timers_)
        if (t.dead) dead.push_back(std::move(t));
    std::erase_if(timers_, [](const Timer& t) { return t.dead; });
    std::erase_if(owners_, [](const Owner& o) { return o.dead; });
}

// Marks instead of erasing, so it can be called from inside a callback.
void Scheduler::clear() {
    for (Timer& t : timers_) t.dead = true;
    for (Owner& o : owners_) o.dead = true;
    dirty_ = true;
    if (!updating_) compact();
}

// Dead timers can linger during an update, so the vector's size would count too many.
std::size_t Scheduler::timerCount() const {
    return std::size_t(std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.dead; }));
}

} // namespace engine
