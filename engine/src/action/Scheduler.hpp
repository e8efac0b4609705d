#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

// Timed callbacks of nodes and the per-frame update of their components. Like actions,
// whatever is scheduled during a frame first counts time on the next one.
class Scheduler {
public:
    static Scheduler& instance();

    void schedule(Node* target, std::function<void(float)> fn, float interval, std::string_view key);
    void unschedule(Node* target, std::string_view key);
    bool isScheduled(const Node* target, std::string_view key) const;
    void unscheduleAll(Node* target);

    // Nodes that own components; their components update every frame while they run.
    void addComponentOwner(Node* owner);
    void removeComponentOwner(Node* owner);

    void updateTimers(double dt);
    void updateComponents(double dt);
    void clear();
    std::size_t timerCount() const;

private:
    struct Timer {
        Node* target;
        std::string key;
        std::function<void(float)> fn;
        double interval;
        double elapsed = 0.0;
        std::uint64_t frame;
        bool dead = false;
    };
    struct Owner {
        Node* node;
        std::uint64_t frame;
        bool dead = false;
    };
    void compact();

    std::vector<Timer> timers_;
    std::vector<Owner> owners_;
    int updating_ = 0;
    bool dirty_ = false;
};

} // namespace engine
