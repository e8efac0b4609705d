/*
 * Shows a percentage by drawing only the left part of a picture.
 */
#include "engine/ProgressBar.hpp"

#include "render/RenderQueue.hpp"

#include <algorithm>

namespace engine {

ProgressBar* ProgressBar::create(const std::string& file) { return makeNode<ProgressBar>(file); }

void ProgressBar::setPercent(float p) {
    // NaN reads as empty rather than poisoning the drawn width.
    percent_ = p >= 0.f ? std::min(p, 100.f) : 0.f;
}

void ProgressBar::draw(RenderQueue& queue, const Affine& world, std::uint8_t opacity, Color3B color) {
    if (!texture() || opacity == 0 || percent_ <= 0.f) return;
    const float part = percent_ / 100.f;
    const Size s = contentSize();
    // Width and texture range shrink together, so the picture is cropped, not squeezed: at 25
    // percent a 200-wide bar draws 50 wide with texture x from 0 to 0.25.
    queue.addQuad(texture().get(), blendMode(), world, Rect(0, 0, s.width * part, s.height), Rect(0, 0, part, 1),
                  Color4B{color.r, color.g, color.b, opacity});
}

} // namespace engine
