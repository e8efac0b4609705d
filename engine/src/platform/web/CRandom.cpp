#include "core/GlibcRandom.hpp"

// The browser's C library has a rand() of its own: the game's random sound variants would
// differ from the native build's and no script could be checked against both. Linked before
// the C library, these take its place.
namespace {
engine::core::GlibcRandom& generator() {
    static engine::core::GlibcRandom g;
    return g;
}
} // namespace

extern "C" int rand(void) { return generator().next(); }

extern "C" void srand(unsigned seed) { generator().reseed(seed); }
