/*
 * Runs a sparkle through a timed round of waiting, drifting, jumping home and resting, and samples
 * its position and emission against the frame clock. Both tests stop the particle system before
 * start, so any emission seen later comes from the round itself.
 */
#include "game/story/StoryTest.hpp"

#include "story/Wander.hpp"

#include "engine/Layer.hpp"
#include "engine/ParticleSystem.hpp"

#include <cmath>

namespace {

class WanderTest : public storytest::StoryTest {};

TEST_F(WanderTest, TheSparkleDriftsThroughItsPointsThenJumpsHomeAndRestsBeforeTheNextRound) {
    // Home comes first, then the points and the rest in seconds. After a wait of 2 s each leg
    // takes 1 s, so at 2.1 s x is -50 + 0.1 * 450 = -5.
    const Wander wander{{-50, 260}, {{{400, 550}, {700, 250}, {900, 500}, {1080, 520}}}, 8};
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create("particles/moveParticle.plist");
    stage()->addChild(sparkle);
    sparkle->stopSystem();
    frame();
    const double start = now();
    wander.start(sparkle);

    struct Check {
        const char* what;
        double at; // seconds after the start
        engine::Vec2 where;
        bool emitting;
    };
    // One round lasts 2 + 4 + 8 = 14 s.
    const Check checks[] = {
        {"waits at its start, dark", 1.9, {-50, 260}, false},
        {"a tenth of the way to the first point", 2.1, {-5, 289}, true},
        {"at the first point a second later", 3.0, {400, 550}, true},
        {"halfway along the second leg", 3.5, {550, 400}, true},
        {"at the last point", 6.0 - storytest::kFrame, {1080, 520}, true},
        {"back home, dark, resting", 6.1, {-50, 260}, false},
        {"still resting", 15.9, {-50, 260}, false},
        {"the next round", 16.1, {-5, 289}, true},
        {"at the first point again", 17.0, {400, 550}, true},
    };
    // Keep the checks in rising time order: all share one run, and the clock only moves forward.
    for (const Check& c : checks) {
        SCOPED_TRACE(c.what);
        while (now() - start < c.at - 1e-6) frame();
        // The quickest leg covers 450 in x in a second, or 15 a frame, just under the allowed 16.
        const engine::Vec2 p = sparkle->position();
        // Frames land on the clock's thirtieths: allow the distance of one frame's move.
        EXPECT_NEAR(p.x, c.where.x, 16) << "at +" << now() - start;
        EXPECT_NEAR(p.y, c.where.y, 16) << "at +" << now() - start;
        EXPECT_EQ(sparkle->isActive(), c.emitting) << "at +" << now() - start;
    }
}

TEST_F(WanderTest, AnotherMoveOnTheSparkleDoesNotStopItsRound) {
    const Wander wander{{1000, 230}, {{{650, 540}, {380, 220}, {50, 480}, {-60, 360}}}, 10};
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create("particles/moveParticle.plist");
    stage()->addChild(sparkle);
    sparkle->stopSystem();
    wander.start(sparkle);
    frame();
    sparkle->setPosition(300, 300); // a flight borrowing it for its trail
    const double start = now();
    while (now() - start < 6.5) frame();
    // 6.5 s is past the 2 s wait and four 1 s legs but well inside the 10 s rest, so the sparkle
    // must be exactly home.
    EXPECT_NEAR(sparkle->position().x, 1000, 1e-3) << "the round still ends at home";
    EXPECT_FALSE(sparkle->isActive());
}

} // namespace
