#pragma once

#include <array>

// The rewarded-video flags a polling screen copies from the settings store.
struct UnlockFlags {
    enum Index {
        UnityAdLoaded,
        Video10,
        Video20,
        Video30,
        Video11,
        Video21,
        Video31,
        Video12,
        Video22,
        Video32,
        Video13,
        Video23,
        Video33,
        Count
    };
    std::array<bool, Count> flags{};

    bool operator[](Index i) const { return flags[i]; }
    // Reads the thirteen keys in their fixed order, each with default false.
    void collect();
};

// The schedule key every polling screen uses, and its interval.
inline constexpr const char* kCollectDataKey = "collectDataKey";
inline constexpr float kCollectDataInterval = 0.2f;
