#pragma once

#include <array>
#include <cstdint>

namespace engine::core {

// The GNU C library's rand(): an additive generator over 34 words seeded by a
// multiplicative one. The game's random sound variants come from rand(); where the C
// library is another (the browser's), this one stands in so every build plays the same.
class GlibcRandom {
public:
    explicit GlibcRandom(std::uint32_t seed = 1) { reseed(seed); }

    void reseed(std::uint32_t seed) {
        std::array<std::int32_t, 34> r{};
        r[0] = std::int32_t(seed == 0 ? 1 : seed);
        for (int i = 1; i < 31; ++i) {
            // 16807 * r mod (2^31 - 1) without overflow (Schrage).
            const std::int32_t hi = r[i - 1] / 127773, lo = r[i - 1] % 127773;
            std::int32_t word = 16807 * lo - 2836 * hi;
            if (word < 0) word += 2147483647;
            r[i] = word;
        }
        for (int i = 31; i < 34; ++i) r[i] = r[i - 31];
        for (int i = 0; i < 34; ++i) ring_[i] = std::uint32_t(r[i]);
        at_ = 0;
        // The first 310 outputs after seeding are thrown away.
        for (int i = 34; i < 344; ++i) step();
    }

    int next() { return int(step() >> 1); }

private:
    std::uint32_t step() {
        // ring_ holds the last 34 words; the next is word[-31] + word[-3].
        const std::uint32_t v = ring_[(at_ + 34 - 31) % 34] + ring_[(at_ + 34 - 3) % 34];
        ring_[at_] = v;
        at_ = (at_ + 1) % 34;
        return v;
    }

    std::array<std::uint32_t, 34> ring_{};
    int at_ = 0;
};

} // namespace engine::core
