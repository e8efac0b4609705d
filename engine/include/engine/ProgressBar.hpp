#pragma once

#include "engine/Sprite.hpp"

namespace engine {

// A picture revealed from the left up to a percentage (0 to 100, clamped).
class ProgressBar : public Sprite {
public:
    static ProgressBar* create(const std::string& file);

    float percent() const { return percent_; }
    void setPercent(float p);

    void draw(RenderQueue& queue, const Affine& world, std::uint8_t opacity, Color3B color) override;

private:
    float percent_ = 100.f;
};

} // namespace engine
