#pragma once

#include "engine/Sprite.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace content {
struct ParticleDef;
}

// An emitter described by a particle file. Particles live in the parent's space: each is
// born where the emitter is at that moment, so a moving emitter leaves a trail. Emission
// starts when the node enters the stage. Random spread comes from the engine's own seeded
// generator, so an effect repeats exactly from run to run.
class ParticleSystem : public Node {
public:
    // A missing or unreadable file is reported once and gives an emitter that shows nothing.
    static ParticleSystem* create(const std::string& plistFile);

    ParticleSystem();
    ~ParticleSystem() override;
    bool init() override;
    bool init(const std::string& plistFile);

    // Starts emitting from the beginning; live particles are cleared.
    void resetSystem();
    // Stops emitting; live particles run out their lives.
    void stopSystem();
    // Emitting (a timed emitter stops by itself once its duration is over).
    bool isActive() const { return active_; }
    std::size_t particleCount() const;
    BlendMode blendMode() const;
    const std::string& file() const { return file_; }
    const TexturePtr& texture() const { return texture_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(RenderQueue& queue, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    struct Particle;
    void emit(double age);
    void advance(Particle& p, float dt) const;

    std::shared_ptr<const content::ParticleDef> def_;
    TexturePtr texture_;
    std::string file_;
    std::vector<Particle> particles_;
    std::uint64_t random_ = 0; // generator state
    double elapsed_ = 0.0;     // seconds since emission began
    double nextBirth_ = 0.0;   // when the next particle is due, on the same clock
    bool active_ = false;
};

} // namespace engine
