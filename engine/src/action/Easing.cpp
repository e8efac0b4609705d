/*
 * Turns linear progress from 0 to 1 into eased progress, and finds a curve by its text name.
 * ease() is the way in: it settles the end points itself and leaves only values strictly between
 * them to the formulas. Nothing here keeps state.
 */
#include "engine/Easing.hpp"

#include <cmath>
#include <cstring>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at height 1. At t = 0.5 the second applies: about
// -0.045 from its lowest point, it gives 0.016 + 0.75, or 0.766.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float curve(Ease e, float t) {
    switch (e) {
    case Ease::Linear: return t;
    case Ease::SineIn: return 1 - std::cos(t * kPi / 2);
    case Ease::SineOut: return std::sin(t * kPi / 2);
    case Ease::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
    case Ease::QuadIn: return t * t;
    case Ease::QuadOut: return -t * (t - 2);
    case Ease::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::CubicIn: return t * t * t;
    case Ease::CubicOut: {
        float u = t - 1;
        return u * u * u + 1;
    }
    case Ease::CubicInOut: {
        if (t < 0.5f) return 4 * t * t * t;
        float u = 2 * t - 2;
        return 0.5f * u * u * u + 1;
    }
    // Dips below 0 before rising: t = 0.5 gives about -0.088.
    case Ease::BackIn: return t * t * ((kBack + 1) * t - kBack);
    // Mirror of BackIn, so it passes 1 before settling: t = 0.5 gives about 1.088.
    case Ease::BackOut: {
        float u = t - 1;
        return u * u * ((kBack + 1) * u + kBack) + 1;
    }
    case Ease::BackInOut: {
        float u = t * 2;
        if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
        u -= 2;
        return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
    }
    case Ease::BounceIn: return 1 - bounceOut(1 - t);
    case Ease::BounceOut: return bounceOut(t);
    // Squeezes BounceIn into the first half and BounceOut into the second, meeting at 0.5.
    case Ease::BounceInOut: return t < 0.5f ? (1 - bounceOut(1 - 2 * t)) * 0.5f : bounceOut(2 * t - 1) * 0.5f + 0.5f;
    case Ease::ElasticOut: {
        constexpr float period = 0.3f;
        // A decaying swing around 1. At t = 1 the formula would still give about 1.0005, one
        // reason ease() fixes the end.
        return std::pow(2.f, -10 * t) * std::sin((t - period / 4) * (2 * kPi) / period) + 1;
    }
    }
    // Reached only for a value outside the enumeration, which then acts as linear.
    return t;
}

struct Named {
    const char* name;
    Ease curve;
};

// A new curve needs an entry here to be found by name, besides its case in curve().
constexpr Named kNames[] = {
    {"linear", Ease::Linear},           {"sineIn", Ease::SineIn},         {"sineOut", Ease::SineOut},
    {"sineInOut", Ease::SineInOut},     {"quadIn", Ease::QuadIn},         {"quadOut", Ease::QuadOut},
    {"quadInOut", Ease::QuadInOut},     {"cubicIn", Ease::CubicIn},       {"cubicOut", Ease::CubicOut},
    {"cubicInOut", Ease::CubicInOut},   {"backIn", Ease::BackIn},         {"backOut", Ease::BackOut},
    {"backInOut", Ease::BackInOut},     {"bounceIn", Ease::BounceIn},     {"bounceOut", Ease::BounceOut},
    {"bounceInOut", Ease::BounceInOut}, {"elasticOut", Ease::ElasticOut},
};

} // namespace

// The negated test sends NaN to 0 as well. Input outside 0 to 1 is cut off, though the result in
// between may overshoot.
float ease(Ease e, float t) {
    // Exact end points: a finished action must land exactly on its target value.
    if (!(t > 0.f)) return 0.f;
    if (t >= 1.f) return 1.f;
    return curve(e, t);
}

// The match is exact, including case. On a null or unknown name out is untouched, so a default set
// by the caller survives.
bool easeFromName(const char* name, Ease& out) {
    if (!name) return false;
    for (const Named& n : kNames) {
        if (std::strcmp(n.name, name) == 0) {
            out = n.curve;
            return true;
        }
    }
    return false;
}

} // namespace engine
