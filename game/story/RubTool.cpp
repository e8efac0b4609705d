#include "story/RubTool.hpp"

#include "frame/Music.hpp"

#include "engine/Node.hpp"

#include <algorithm>

namespace {
constexpr int kSoundEvery = 40;
}

bool RubTool::isFinished() const {
    int o = surface_->opacity();
    return step_ > 0 ? o > threshold_ : o < threshold_;
}

bool RubTool::rub(Music& music) {
    if (isFinished()) return true;
    ++moves_;
    if (moves_ % kSoundEvery == 0) music.playEffect(sound_, false);
    int o = std::clamp(int(surface_->opacity()) + step_, 0, 255);
    surface_->setOpacity(static_cast<std::uint8_t>(o));
    return false;
}
