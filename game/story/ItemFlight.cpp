/*
 * Computes a flight's end from the target's position, then moves a new sprite and the optional
 * trail there side by side. Both take kFlight seconds, and the target changes only in the landing
 * callback, which the flyer's action runs.
 */
#include "story/ItemFlight.hpp"

#include "engine/Action.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"

engine::Vec2 ItemFlight::goalOf(const engine::Node* target) const {
    engine::Vec2 world =
        target->parent() ? target->parent()->convertToWorldSpace(target->position()) : target->position();
    // The layer may be squeezed under the banner: aim where the target is seen.
    return layer_->convertToNodeSpace(world);
}

engine::Sprite* ItemFlight::fly(const std::string& picture, engine::Sprite* target, engine::Vec2 from,
                                std::function<void()> landed) {
    const engine::Vec2 goal = goalOf(target);
    engine::Sprite* flyer = engine::Sprite::create(picture);
    flyer->setPosition(from);
    flyer->setScale(kFlyerScale);
    layer_->addChild(flyer, z_);

    if (trail_) {
        trail_->resetSystem();
        trail_->setPosition(from);
        // A local copy lets the callback capture the particle system itself, not this ItemFlight.
        engine::ParticleSystem* trail = trail_;
        trail_->runAction(engine::Sequence::create(engine::MoveTo::create(kFlight, goal),
                                                   engine::CallFunc::create([trail] { trail->stopSystem(); }),
                                                   engine::DelayTime::create(kTrailLinger)));
    }

    // Only the flyer is eased: a quarter of the way through, the trail has covered 25% of the path
    // and the flyer about 6%, yet both arrive together.
    flyer->runAction(engine::Sequence::create(
        engine::EaseCubicInOut::create(engine::Spawn::create(engine::MoveTo::create(kFlight, goal),
                                                             engine::ScaleTo::create(kFlight, kFlyerScale))),
        engine::CallFunc::create([picture, flyer, target, landed = std::move(landed)] {
            target->setTexture(picture);
            target->setVisible(true);
            flyer->removeFromParent();
            // Last, so the scene's landing finds the target already dressed.
            if (landed) landed();
        })));
    return flyer;
}
