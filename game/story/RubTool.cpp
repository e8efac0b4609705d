/*
 * Fades rubbed surfaces by one step a move, either all together until the first one passes the
 * threshold, or one by one, where a surface settles on its own.
 */
#include "story/RubTool.hpp"

#include "frame/Music.hpp"

#include "engine/Check.hpp"
#include "engine/Node.hpp"

#include <algorithm>

namespace {
constexpr int kSoundEvery = 40;
}

// The comparison is strict: with step 1 and threshold 239 the rub is finished at 240, not yet at
// 239. It needs at least one surface.
bool RubTool::isFinished() const {
    int o = surfaces_.front()->opacity();
    return step_ > 0 ? o > threshold_ : o < threshold_;
}

bool RubTool::rub(Music& music) {
    if (isFinished()) return true;
    ++moves_;
    if (!sound_.empty() && moves_ % kSoundEvery == 0) music.playEffect(sound_, false);
    for (engine::Node* s : surfaces_) {
        // Clamped as an int before the cast, since 255 + 1 would wrap to 0 in eight bits.
        int o = std::clamp(int(s->opacity()) + step_, 0, 255);
        s->setOpacity(static_cast<std::uint8_t>(o));
    }
    return false;
}

bool RubTool::rubOne(std::size_t i, Music& music) {
    HEARTMEND_CHECK(i < surfaces_.size(), "no such surface: give the RubTool every surface it rubs");
    engine::Node* s = surfaces_[i];
    const int o = s->opacity();
    // Tests the opacity as it was before this move, so the move that crosses the threshold still
    // returns false.
    if (step_ > 0 ? o > threshold_ : o < threshold_) {
        moves_ = 0;
        music.stopAllEffect();
        s->setOpacity(step_ > 0 ? 255 : 0);
        settled_[i] = true;
        return true;
    }
    ++moves_;
    if (!sound_.empty() && moves_ % kSoundEvery == 0) music.playEffect(sound_, false);
    s->setOpacity(static_cast<std::uint8_t>(std::clamp(o + step_, 0, 255)));
    return false;
}

bool RubTool::settled(std::size_t i) const { return i < settled_.size() && settled_[i]; }

bool RubTool::allSettled() const {
    return !settled_.empty() && std::find(settled_.begin(), settled_.end(), false) == settled_.end();
}

void RubTool::settle() {
    for (engine::Node* s : surfaces_) s->setOpacity(step_ > 0 ? 255 : 0);
}
