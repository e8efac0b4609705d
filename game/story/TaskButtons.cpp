/*
 * Keeps a scene's task buttons and their enabled flags, with hints played on one shared timeline.
 */
#include "story/TaskButtons.hpp"

#include "frame/Content.hpp"

#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

void TaskButtons::load(engine::Node* root, engine::Timeline* timeline, int count) {
    timeline_ = timeline;
    buttons_.clear();
    for (int i = 0; i < count; ++i) buttons_.push_back(content::child(root, ("btn" + std::to_string(i)).c_str()));
    enabled_.assign(count, false);
}

void TaskButtons::hint(int i) {
    enabled_[i] = true;
    timeline_->play("btnAni" + std::to_string(i), true);
}

int TaskButtons::hit(engine::Vec2 point) const {
    for (int i = 0; i < count(); ++i) {
        // The point is compared directly with the box, so it must be in the space of the buttons'
        // parent.
        if (enabled_[i] && buttons_[i]->boundingBox().containsPoint(point)) return i;
    }
    return -1;
}

void TaskButtons::take(int i) {
    // The looping hint is stopped before the one-shot animation replaces it.
    timeline_->stop();
    timeline_->play("btnEmpty" + std::to_string(i), false);
}
