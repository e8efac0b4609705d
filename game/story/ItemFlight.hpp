#pragma once

#include "engine/Types.hpp"

#include <functional>
#include <string>

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

// A chosen picture flying from the finger onto the sprite that will wear it, a sparkle trailing
// it. On landing the target shows the picture, the flyer goes, and the scene's own landing runs.
// Each flight carries its own picture, target and landing, so two in the air never mix.
class ItemFlight {
public:
    static constexpr double kFlight = 0.7;
    static constexpr float kFlyerScale = 0.5f;
    static constexpr double kTrailLinger = 1.0; // the trail's emission has stopped; its sparkles fade

    ItemFlight() = default;
    // Flyers are added to `layer` at `z`; `trail` is moved along with each (not owned).
    ItemFlight(engine::Node* layer, engine::ParticleSystem* trail, int z) : layer_(layer), trail_(trail), z_(z) {}

    // Flies `picture` from `from` (the layer's space) onto `target`; returns the flyer.
    engine::Sprite* fly(const std::string& picture, engine::Sprite* target, engine::Vec2 from,
                        std::function<void()> landed);

    // Where a flight onto `target` ends, in the layer's space.
    engine::Vec2 goalOf(const engine::Node* target) const;

private:
    engine::Node* layer_ = nullptr;
    engine::ParticleSystem* trail_ = nullptr;
    int z_ = 0;
};
