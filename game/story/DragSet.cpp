/*
 * Handles a panel of numbered pieces, each with its own target, and leaves the sequence to the
 * caller. The caller hints a piece, picks it, feeds dragTo with points until it returns true, and
 * then calls drop; a piece let go earlier goes through release. picked_ links these calls, and
 * load has to come before them.
 */
#include "story/DragSet.hpp"

#include "frame/Content.hpp"
#include "story/Steps.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

namespace {
constexpr double kFlyHome = 0.3;
}

void DragSet::load(engine::Node* panel, engine::Timeline* timeline, const char* itemPrefix, const char* targetPrefix,
                   int count, Animations names) {
    timeline_ = timeline;
    names_ = std::move(names);
    items_.assign(count, {});
    for (int i = 0; i < count; ++i) {
        DragItem& it = items_[i];
        it.node = content::child(panel, (itemPrefix + std::to_string(i)).c_str());
        it.home = it.node->position();
        it.target = content::child(panel, (targetPrefix + std::to_string(i)).c_str());
    }
    picked_ = 0;
}

void DragSet::hint(int i) {
    items_[i].enabled = true;
    timeline_->play(names_.hint + std::to_string(i), true);
}

int DragSet::pick(engine::Vec2 point) {
    for (int i = 0; i < count(); ++i) {
        DragItem& it = items_[i];
        if (!it.enabled || !it.node->boundingBox().containsPoint(point)) continue;
        // The looping hint is stopped before the piece's own animation starts on the same
        // timeline.
        timeline_->stop();
        timeline_->play(names_.empty + std::to_string(i), false);
        picked_ = i;
        it.dragging = true;
        return i;
    }
    return -1;
}

// The empty check comes first, because picked_ is 0 even when there are no pieces.
int DragSet::dragged() const { return items_.empty() || !items_[picked_].dragging ? -1 : picked_; }

bool DragSet::dragTo(engine::Vec2 point, DropTest test) {
    DragItem& it = items_[picked_];
    if (!it.dragging) return false;
    it.node->setPosition(point);
    // Overlap compares the two boxes; otherwise the finger itself must be inside the target.
    // Nothing is finished here, so further moves can return true again until drop is called.
    if (test == DropTest::Overlap) return it.node->boundingBox().intersectsRect(it.target->boundingBox());
    return it.target->boundingBox().containsPoint(point);
}

int DragSet::drop() {
    DragItem& it = items_[picked_];
    // Both flags go off, so pick passes over this piece and a later release returns -1.
    it.enabled = false;
    it.dragging = false;
    timeline_->play(names_.drop + std::to_string(picked_), false);
    return picked_;
}

int DragSet::release(engine::Node* runner, double restoreAfter, std::function<void(int)> restored) {
    if (dragged() < 0) return -1;
    // Copied because another pick may change picked_ before the delayed hint runs.
    int k = picked_;
    DragItem& it = items_[k];
    it.dragging = false;
    it.node->runAction(engine::MoveTo::create(kFlyHome, it.home));
    runTimed(runner, {{restoreAfter, [this, k, restored] {
                           timeline_->play(names_.hint + std::to_string(k), true);
                           if (restored) restored(k);
                       }}});
    return k;
}
