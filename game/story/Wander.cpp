/*
 * Builds one round of waits, moves and callbacks and repeats it forever; a round lasts 2 + 4 +
 * pause seconds.
 */
#include "story/Wander.hpp"

#include "engine/Action.hpp"
#include "engine/ParticleSystem.hpp"

void Wander::start(engine::ParticleSystem* sparkle) const {
    using namespace engine;
    sparkle->setPosition(from);
    // Copied so the callback does not need this Wander later.
    const Vec2 home = from;
    std::vector<ActionPtr> round;
    round.push_back(DelayTime::create(kStartWait));
    round.push_back(CallFunc::create([sparkle] { sparkle->resetSystem(); }));
    for (Vec2 p : through) round.push_back(MoveTo::create(kLeg, p));
    round.push_back(CallFunc::create([sparkle, home] {
        // Emission stops before the jump, so no new sparkles appear at home.
        sparkle->stopSystem();
        sparkle->setPosition(home);
    }));
    round.push_back(DelayTime::create(pause));
    sparkle->runAction(RepeatForever::create(Sequence::create(std::move(round))));
}
