#pragma once

#include <string>

namespace engine {
class Node;
}

class Music;

// A tool rubbed over a target: every move over it changes an opacity by one step, with a
// sound every 40 moves, until the opacity passes a threshold.
class RubTool {
public:
    // step +1 builds a picture up until it is above `threshold`; -1 wears one away until it is below.
    RubTool(engine::Node* surface, int step, int threshold, std::string sound)
        : surface_(surface), step_(step), threshold_(threshold), sound_(std::move(sound)) {}
    RubTool() = default;

    bool isFinished() const;
    // One move over the target. True when the threshold was already passed: the rub is done and
    // the opacity is left for the caller to settle.
    bool rub(Music& music);

    int moves() const { return moves_; }
    engine::Node* surface() const { return surface_; }

private:
    engine::Node* surface_ = nullptr; // not owned
    int step_ = 1;
    int threshold_ = 239;
    std::string sound_;
    int moves_ = 0;
};
