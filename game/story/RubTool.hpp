#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
}

class Music;

// A tool rubbed over a target: every counted move changes the opacity of one or several
// surfaces by one step, with a sound every 40 moves (none when it is ""), until the first
// surface passes a threshold. Surfaces may instead be rubbed one at a time, each finishing
// on its own (spots wiped off a table).
class RubTool {
public:
    // step +1 builds a picture up until it is above `threshold`; -1 wears one away until it is below.
    RubTool(engine::Node* surface, int step, int threshold, std::string sound)
        : RubTool(std::vector<engine::Node*>{surface}, step, threshold, std::move(sound)) {}
    RubTool(std::vector<engine::Node*> surfaces, int step, int threshold, std::string sound)
        : surfaces_(std::move(surfaces)), settled_(surfaces_.size(), false), step_(step), threshold_(threshold),
          sound_(std::move(sound)) {}
    RubTool() = default;

    // Rubbed by a chain entry, its surfaces are rubbed one at a time (rubOne) where the tool is
    // over them, and the rub is done when all are settled.
    RubTool& oneAtATime() {
        oneAtATime_ = true;
        return *this;
    }
    bool isOneAtATime() const { return oneAtATime_; }
    std::size_t surfaceCount() const { return surfaces_.size(); }
    engine::Node* surface(std::size_t i) const { return surfaces_[i]; }

    bool isFinished() const;
    // One move over the target. True when the threshold was already passed: the rub is done and
    // the opacity is left for `settle`.
    bool rub(Music& music);
    // A finished rub shows its result fully: every surface at 255 when built up, at 0 when worn away.
    void settle();

    // One move over surface i alone; the move count is shared by all surfaces. A move over a
    // surface already past the threshold settles it, stops the sounds and starts the count
    // again; true from then on.
    bool rubOne(std::size_t i, Music& music);
    bool settled(std::size_t i) const;
    bool allSettled() const;

    int moves() const { return moves_; }
    engine::Node* surface() const { return surfaces_.empty() ? nullptr : surfaces_.front(); }
    bool isSet() const { return !surfaces_.empty(); }

private:
    std::vector<engine::Node*> surfaces_; // not owned; the first decides the threshold
    std::vector<bool> settled_;           // rubbed one at a time: which are done
    int step_ = 1;
    int threshold_ = 239;
    std::string sound_;
    int moves_ = 0;
    bool oneAtATime_ = false;
};
