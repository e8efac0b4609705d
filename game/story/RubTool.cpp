/*
 * Fades surfaces one step per rub; the first surface alone decides the end.
 */
#include "story/RubTool.hpp"

#include "frame/Music.hpp"

#include "engine/Node.hpp"

#include <algorithm>

namespace {
constexpr int kSoundEvery = 40;
}

bool RubTool::isFinished() const {
    int o = surfaces_.front()->opacity();
    // The threshold itself does not count: building up past 239 ends at 240.
    return step_ > 0 ? o > threshold_ : o < threshold_;
}

bool RubTool::rub(Music& music) {
    if (isFinished()) return true;
    ++moves_;
    if (!sound_.empty() && moves_ % kSoundEvery == 0) music.playEffect(sound_, false);
    for (engine::Node* s : surfaces_) {
        // Worked in int, so 0 - 1 clamps to 0 instead of wrapping to 255.
        int o = std::clamp(int(s->opacity()) + step_, 0, 255);
        s->setOpacity(static_cast<std::uint8_t>(o));
    }
    return false;
}

void RubTool::settle() {
    for (engine::Node* s : surfaces_) s->setOpacity(step_ > 0 ? 255 : 0);
}
