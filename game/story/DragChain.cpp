/*
 * Runs a scene's tasks as a row of entries that are switched on one by one. hint enables an entry,
 * touch picks it up or taps it, move carries it and finds out when it meets its target, and
 * release sends it home if it is still in hand. A finished entry is disabled and calls its step,
 * which is where the next hint can come from. picked_ and the entry's dragging flag together tell
 * what is in hand.
 */
#include "story/DragChain.hpp"

#include "frame/Content.hpp"
#include "story/Cues.hpp"
#include "story/StoryScene.hpp"

#include "engine/Action.hpp"
#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

namespace {
constexpr double kFlyHome = 0.3;

// An empty prefix stays empty, so the checks for empty animation names still skip it.
std::string numbered(const std::string& prefix, int i) { return prefix.empty() ? prefix : prefix + std::to_string(i); }
} // namespace

int DragChain::add(DragEntry entry) {
    // The position is read now, so the item must already stand where it should fly back to.
    entry.home = entry.item->position();
    entry.enabled = false;
    entry.dragging = false;
    entries_.push_back(std::move(entry));
    return count() - 1;
}

void DragChain::addNumbered(engine::Node* parent, engine::Timeline* timeline, int count, const Numbered& names,
                            const DragEntry& like) {
    for (int i = 0; i < count; ++i) {
        DragEntry e = like;
        e.item = content::child(parent, (names.item + std::to_string(i)).c_str());
        if (names.target) e.target = content::child(parent, (names.target + std::to_string(i)).c_str());
        e.timeline = timeline;
        e.hint = numbered(names.hint, i);
        e.pick = numbered(names.pick, i);
        e.drop = numbered(names.drop, i);
        add(std::move(e));
    }
}

void DragChain::hint(int i) {
    DragEntry& e = entries_[i];
    e.enabled = true;
    if (!e.hint.empty()) e.timeline->play(e.hint, true);
}

void DragChain::hintInTurn(double after, const std::function<void()>& last) {
    for (int k = 0; k < count(); ++k) {
        // With three entries, step 0 hints entry 1, step 1 hints entry 2, and step 2 calls last.
        Cue next = k + 1 < count() ? cue::hint(*this, k + 1) : cue::call(last);
        // This replaces any step set before, and entries added later get none, so call it after
        // the last add.
        entries_[k].step = [this, after, next] { scene_->run({{after, {next}}}, Hold::Busy); };
    }
}

DragChain::Touched DragChain::touch(engine::Vec2 point) {
    for (int i = 0; i < count(); ++i) {
        DragEntry& e = entries_[i];
        // Where enabled items overlap, the one with the lowest index wins.
        if (!e.enabled || !e.item->boundingBox().containsPoint(point)) continue;
        if (!e.pickSound.empty()) scene_->playEffect(e.pickSound, false);
        // A tool with no hint of its own has no timeline to stop.
        if (e.timeline) e.timeline->stop();
        if (!e.pick.empty()) e.timeline->play(e.pick, false);
        apply(e.onPick, e);
        if (e.picked) e.picked();
        if (e.kind == DragEntry::Kind::Tap) {
            // Disabled before the step runs, so the step is free to hint this same entry again.
            e.enabled = false;
            if (e.step) e.step();
            return Touched::Tapped;
        }
        if (e.pickZ) e.item->setLocalZOrder(*e.pickZ);
        e.dragging = true;
        picked_ = i;
        return Touched::Picked;
    }
    return Touched::None;
}

void DragChain::move(engine::Vec2 point) {
    int k = dragged();
    if (k < 0) return;
    DragEntry& e = entries_[k];
    e.item->setPosition(point);
    if (!meets(e, point)) return;
    if (e.kind == DragEntry::Kind::Rub) {
        // A rub can take many moves; the entry ends only on the one for which rub returns true.
        if (e.rub.rub(*scene_)) rubbed(e);
    } else {
        dropped(e);
    }
}

bool DragChain::release() {
    int k = dragged();
    if (k < 0) return false;
    DragEntry& e = entries_[k];
    // Only dragging is cleared; the entry stays enabled so that it can be picked up again.
    e.dragging = false;
    apply(e.onRelease, e);
    e.item->runAction(engine::MoveTo::create(kFlyHome, e.home));
    // The closure keeps the index, not the reference, because entries_ may have moved in memory if
    // an entry was added meanwhile.
    scene_->run({{e.restoreAfter, {cue::call([this, k] {
                      DragEntry& back = entries_[k];
                      apply(back.onRestore, back);
                      if (back.restored) back.restored();
                      if (!back.hint.empty()) back.timeline->play(back.hint, true);
                  })}}},
                Hold::Busy);
    return true;
}

// picked_ keeps its last value after a drop or release, so the dragging flag has to confirm it.
int DragChain::dragged() const { return picked_ >= 0 && entries_[picked_].dragging ? picked_ : -1; }

bool DragChain::meets(const DragEntry& e, engine::Vec2 point) const {
    if (e.test == DragEntry::Test::TargetContainsPoint) return e.target->boundingBox().containsPoint(point);
    return e.item->boundingBox().intersectsRect(e.target->boundingBox());
}

void DragChain::apply(const std::vector<Toggle>& toggles, const DragEntry& e) const {
    for (const Toggle& t : toggles) {
        engine::Node* n = t.who == Toggle::Who::Item ? e.item : t.who == Toggle::Who::Target ? e.target : t.node;
        // A toggle for a target that the entry doesn't have, as with a tap, is skipped.
        if (n) n->setVisible(t.visible);
    }
}

void DragChain::dropped(DragEntry& e) {
    e.enabled = false;
    // With this cleared, the finger's later release finds nothing in hand, and the item is not
    // sent home as a rubbed one is.
    e.dragging = false;
    apply(e.onDrop, e);
    if (!e.drop.empty()) e.timeline->play(e.drop, false);
    if (!e.dropSound.empty()) scene_->playEffect(e.dropSound, false);
    if (e.step) e.step();
}

void DragChain::rubbed(DragEntry& e) {
    scene_->stopAllEffect();
    e.rub.settle();
    e.enabled = false;
    e.dragging = false;
    e.item->runAction(engine::MoveTo::create(kFlyHome, e.home));
    if (e.step) e.step();
}
