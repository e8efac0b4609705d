#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {
class Node;
}

// A timed answer to the player: callbacks at given times (seconds from now), run as one
// sequence of waits and callbacks on the node, so stopping the node's actions cancels them.
// The times must not go back: debug and test builds stop on such a list.
struct TimedStep {
    double at;
    std::function<void()> action;
};

void runTimed(engine::Node* node, std::initializer_list<TimedStep> steps);
void runTimed(engine::Node* node, const std::vector<TimedStep>& steps);
