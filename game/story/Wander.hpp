#pragma once

#include "engine/Types.hpp"

#include <array>

namespace engine {
class ParticleSystem;
}

// A sparkle that drifts across the room for as long as the scene lives: it waits 2 s, starts
// emitting, passes through four points a second apart, stops emitting and jumps back to where
// it began, then rests `pause` seconds before the next round.
struct Wander {
    static constexpr double kStartWait = 2;
    static constexpr double kLeg = 1;

    engine::Vec2 from;
    std::array<engine::Vec2, 4> through;
    double pause;

    // Runs the endless round on `sparkle` (its own action, beside whatever else moves it).
    void start(engine::ParticleSystem* sparkle) const;
};
