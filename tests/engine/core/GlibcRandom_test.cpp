// The browser build's rand() stands in for the GNU C library's: the same numbers from every
// seed, so a script's random sound variants are the same on both.
#include "core/GlibcRandom.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

#ifdef __GLIBC__
TEST(GlibcRandom, GivesTheCLibrarysNumbers) {
    for (unsigned seed : {1u, 0u, 2u, 77u, 123456789u, 4294967295u}) {
        std::srand(seed);
        engine::core::GlibcRandom mine(seed);
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(mine.next(), std::rand()) << "seed " << seed << ", number " << i;
    }
}
#endif

TEST(GlibcRandom, AReseedStartsTheSequenceOver) {
    engine::core::GlibcRandom g;
    const int first = g.next();
    for (int i = 0; i < 100; ++i) g.next();
    g.reseed(1);
    EXPECT_EQ(g.next(), first);
}

} // namespace
