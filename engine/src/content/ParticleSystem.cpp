/*
 * Runs and draws one particle emitter: init loads its definition, picture and random seed, update
 * ages the living particles and then adds those born in the frame, and draw turns each into a
 * rotated quad. elapsed_ is the time emitted so far and nextBirth_ the moment the next particle is
 * due; emit gets the difference as the particle's age. active_ governs births only, so particles
 * already out live on after stopSystem or the end of the duration. Without a definition, update
 * and draw do nothing.
 */
#include "engine/ParticleSystem.hpp"

#include "content/ContentCache.hpp"
#include "content/ParticleDef.hpp"
#include "content/Random.hpp"
#include "content/ReportOnce.hpp"
#include "engine/Director.hpp"
#include "engine/Files.hpp"
#include "render/RenderQueue.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

using content::Rgba;

struct ParticleSystem::Particle {
    Vec2 position; // in the parent's space
    Vec2 velocity;
    float timeLeft = 0.f;
    // The deltas are changes per second, fixed at birth: from size 16 to 0 over 2 s is -8.
    float size = 0.f, sizeDelta = 0.f;
    float spin = 0.f, spinDelta = 0.f; // degrees, clockwise
    Rgba color, colorDelta;
};

namespace {

float clamp01(float v) { return std::clamp(v, 0.f, 1.f); }

// The braces fix the order of the four draws from left to right. Effects repeat exactly only while
// that order stays the same.
Rgba spread(const Rgba& base, const Rgba& variance, content::Random& random) {
    return {clamp01(base.r + variance.r * random.signedUnit()), clamp01(base.g + variance.g * random.signedUnit()),
            clamp01(base.b + variance.b * random.signedUnit()), clamp01(base.a + variance.a * random.signedUnit())};
}

// Rounds to the nearest step: 0.5 of 255 is 127.5 and gives 128.
std::uint8_t scaled(float unit, std::uint8_t by) { return std::uint8_t(std::lround(clamp01(unit) * float(by))); }

} // namespace

ParticleSystem::ParticleSystem() = default;

// Defined here because Particle is complete only in this file, and destroying the list of
// particles needs the whole type.
ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) { return makeNode<ParticleSystem>(plistFile); }

bool ParticleSystem::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool ParticleSystem::init(const std::string& plistFile) {
    init();
    file_ = plistFile;
    def_ = content::ContentCache::instance().particles(plistFile);
    // Still a success, so the caller gets a node it can place and move like any other.
    if (!def_) return true; // reported; an emitter that shows nothing
    random_ = content::Random::seedFrom(plistFile);
    const std::string& picture = def_->picture;
    if (!picture.empty()) {
        if (Files::instance().exists(picture)) {
            texture_ = Director::instance().textureCache().load(picture);
        } else {
            // The key leaves out the particle file's name, so two files that lack the same picture
            // give one line, naming the first.
            const std::string key = content::missingFileKey("picture", picture);
            content::ReportOnce::instance().report(key, "particle file '" + plistFile + "': " + key);
        }
    }
    active_ = true;
    return true;
}

std::size_t ParticleSystem::particleCount() const { return particles_.size(); }

BlendMode ParticleSystem::blendMode() const { return def_ ? def_->blend : BlendMode::Alpha; }

void ParticleSystem::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

// Starts the emission again from time 0 without the old particles. random_ isn't seeded anew, so
// the second run continues the sequence and looks different from the first.
void ParticleSystem::resetSystem() {
    particles_.clear();
    elapsed_ = 0.0;
    nextBirth_ = 0.0;
    active_ = def_ != nullptr;
}

void ParticleSystem::stopSystem() { active_ = false; }

void ParticleSystem::advance(Particle& p, float dt) const {
    // Velocity changes first and the new one moves the particle: at rest under a gravity of -100,
    // a step of 0.1 s gives a velocity of -10 and a move of -1. Swapping the two lines would
    // change every path.
    p.velocity = p.velocity + Vec2{def_->gravityX, def_->gravityY} * dt;
    p.position = p.position + p.velocity * dt;
    p.size = std::max(0.f, p.size + p.sizeDelta * dt);
    p.spin += p.spinDelta * dt;
    p.color = {clamp01(p.color.r + p.colorDelta.r * dt), clamp01(p.color.g + p.colorDelta.g * dt),
               clamp01(p.color.b + p.colorDelta.b * dt), clamp01(p.color.a + p.colorDelta.a * dt)};
}

// Makes the draws in a fixed order and all of them before the early return, so each birth uses up
// the same share of the sequence whether or not the particle is kept.
void ParticleSystem::emit(double age) {
    const content::ParticleDef& d = *def_;
    content::Random random(random_);
    const float life = std::max(0.f, d.life + d.lifeVariance * random.signedUnit());
    Particle p;
    p.position =
        position() + Vec2{d.positionVarianceX * random.signedUnit(), d.positionVarianceY * random.signedUnit()};
    const float angle = (d.angle + d.angleVariance * random.signedUnit()) * std::numbers::pi_v<float> / 180.f;
    const float speed = d.speed + d.speedVariance * random.signedUnit();
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    p.size = std::max(0.f, d.startSize + d.startSizeVariance * random.signedUnit());
    const float endSize = std::max(0.f, d.endSize + d.endSizeVariance * random.signedUnit());
    p.spin = d.startSpin;
    p.color = spread(d.startColor, d.startColorVariance, random);
    const Rgba end = spread(d.endColor, d.endColorVariance, random);
    // Stored before the return below; otherwise the next birth would repeat the draws of a
    // particle that was dropped.
    random_ = random.state();
    // Born part-way through the frame: it has lived `age` seconds by the frame's end.
    if (double(life) <= age) return;
    p.timeLeft = life;
    if (life > 0.f) {
        p.sizeDelta = (endSize - p.size) / life;
        p.spinDelta = (d.endSpin - d.startSpin) / life;
        p.colorDelta = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                        (end.a - p.color.a) / life};
    }
    advance(p, float(age));
    p.timeLeft -= float(age);
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Written as a negation so that a NaN is turned away too.
    if (!(dt > 0.f) || !std::isfinite(dt) || !def_) return;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeLeft -= dt;
        if (p.timeLeft <= 0.f) {
            // The last particle fills the gap and `i` stays, so the one moved here gets its own
            // step next. The list's order, which is also the drawing order, isn't kept.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        advance(p, dt);
        ++i;
    }
    if (!active_) return;
    elapsed_ += dt;
    // Births stop at the duration even when the frame runs past it: with a duration of 1 and 1.03
    // s elapsed, only those due before 1 are made. Their ages still count from 1.03.
    const double until = def_->duration >= 0 ? std::min(elapsed_, double(def_->duration)) : elapsed_;
    const std::size_t room = std::size_t(def_->maxParticles);
    if (def_->emissionRate > 0.f) {
        const double interval = 1.0 / def_->emissionRate;
        // At 20 a second and 0.12 s elapsed, births fall due at 0, 0.05 and 0.10, with ages 0.12,
        // 0.07 and 0.02. Newborns are advanced by their age in emit, so this has to come after the
        // loop over the older particles.
        while (nextBirth_ < until) {
            if (particles_.size() >= room) {
                // Full: the births due in the rest of this frame are skipped, not saved up.
                nextBirth_ += interval * std::ceil((until - nextBirth_) / interval);
                break;
            }
            emit(elapsed_ - nextBirth_);
            nextBirth_ += interval;
        }
    }
    if (def_->duration >= 0 && elapsed_ >= def_->duration) active_ = false;
}

void ParticleSystem::draw(RenderQueue& queue, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (particles_.empty() || !def_ || opacity == 0) return;
    // A picture that could not be loaded draws nothing; a file without one draws plain squares.
    if (!def_->picture.empty() && !texture_) return;
    // Particles are kept in the parent's space, so the emitter's own transform is taken back out
    // of `world`. Moving the emitter therefore leaves particles already born where they are.
    const Affine parent = world * nodeToParentTransform().inverse();
    if (!std::isfinite(parent.a)) return;
    constexpr float toRadians = std::numbers::pi_v<float> / 180.f;
    for (const Particle& p : particles_) {
        const float half = p.size / 2;
        const float cs = std::cos(p.spin * toRadians), sn = std::sin(p.spin * toRadians);
        // Clockwise, like a node's rotation.
        auto corner = [&](float x, float y) {
            // At 90 degrees the point (8, 0) goes to (0, -8).
            return parent.apply(p.position + Vec2{x * cs + y * sn, -x * sn + y * cs});
        };
        const Vec2 corners[4] = {corner(-half, -half), corner(half, -half), corner(half, half), corner(-half, half)};
        // The node's colour tints the particle's and its opacity scales the alpha: a red of 0.5
        // under a node red of 200 gives 100.
        const Color4B c{scaled(p.color.r, color.r), scaled(p.color.g, color.g), scaled(p.color.b, color.b),
                        scaled(p.color.a, opacity)};
        if (c.a == 0) continue;
        queue.addQuad(texture_.get(), def_->blend, corners, Rect(0, 0, 1, 1), c);
    }
}

} // namespace engine
