#pragma once

#include <cstdint>
#include <string_view>

namespace engine::content {

// The engine's own generator (splitmix64): effects repeat exactly from run to run, and the
// C library's generator, which the game draws its sound variants from, is left alone.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Uniform in [-1, 1).
    float signedUnit() { return float(double(next() >> 11) * 0x1.0p-53 * 2.0 - 1.0); }

    std::uint64_t state() const { return state_; }

    // A seed from a name (FNV-1a), so every effect of one file starts from the same sequence.
    static std::uint64_t seedFrom(std::string_view name) {
        std::uint64_t h = 0xcbf29ce484222325ull;
        for (unsigned char c : name) h = (h ^ c) * 0x100000001b3ull;
        return h;
    }

private:
    std::uint64_t state_;
};

} // namespace engine::content
