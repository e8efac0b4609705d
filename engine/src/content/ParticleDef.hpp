#pragma once

#include "engine/Sprite.hpp"

#include <string>

namespace engine::content {

struct Rgba {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
    bool operator==(const Rgba&) const = default;
};

// Limits a particle file is kept within, so that a frame full of its largest particles is
// still drawn in reasonable time by the software renderer: sizes in design points (a start or
// end size and its variance each).
constexpr int kMaxParticles = 1000;
constexpr float kMaxParticleSize = 512.f;

// An emitter as a particle file describes it; every member has the file format's default.
struct ParticleDef {
    float duration = -1.f; // seconds of emission; below 0 endless
    int maxParticles = 100;
    float emissionRate = 20.f;
    float life = 1.f, lifeVariance = 0.f;
    float speed = 100.f, speedVariance = 0.f;
    float angle = 90.f, angleVariance = 0.f;
    float gravityX = 0.f, gravityY = 0.f;
    float positionVarianceX = 0.f, positionVarianceY = 0.f;
    float startSize = 16.f, startSizeVariance = 0.f;
    float endSize = 16.f, endSizeVariance = 0.f;
    float startSpin = 0.f, endSpin = 0.f;
    Rgba startColor{1, 1, 1, 1};
    Rgba startColorVariance{0, 0, 0, 0};
    Rgba endColor{1, 1, 1, 0};
    Rgba endColorVariance{0, 0, 0, 0};
    BlendMode blend = BlendMode::Alpha;
    std::string picture;

    bool operator==(const ParticleDef&) const = default;
};

} // namespace engine::content
