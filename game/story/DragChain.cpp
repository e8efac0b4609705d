/*
 * Takes a scene's tools from waiting, through being carried, to finished. add puts an entry in
 * disabled, and hint or offer enables it. touch picks it up or completes a tap, move completes a
 * drag or rub as soon as its condition is met, and release sends an unfinished tool home. Every
 * completion goes through finished and then the entry's step, where a scene can hint the next
 * tool. picked_ counts only while its entry's dragging flag is set.
 */
#include "story/DragChain.hpp"

#include "frame/Content.hpp"
#include "story/Cues.hpp"
#include "story/StoryScene.hpp"

#include "engine/Action.hpp"
#include "engine/Check.hpp"
#include "engine/Easing.hpp"
#include "engine/Node.hpp"
#include "engine/Timeline.hpp"

#include <vector>

namespace {
constexpr double kFlyHome = 0.3;
constexpr double kBadgePops = 8.0 / 30;
} // namespace

DragChain::DragChain(StoryScene* scene) { attach(scene); }

// Leaves the scene's list, so the scene keeps no pointer to a destroyed chain.
DragChain::~DragChain() { attach(nullptr); }

void DragChain::attach(StoryScene* scene) {
    // joined_ is a weak handle: if the scene and its list went first, lock gives nothing and there
    // is nothing to leave.
    if (auto joined = joined_.lock()) std::erase(*joined, this);
    joined_.reset();
    scene_ = scene;
    if (scene_) joined_ = scene_->join(*this);
}

std::size_t DragChain::checked(int i) const {
    // Checked before the cast, which would turn -1 into a huge index.
    HEARTMEND_CHECK(i >= 0 && i < count(),
                    "no such entry in this chain: add the entry before the scene names it, or fix the index");
    return std::size_t(i);
}

int DragChain::add(DragEntry entry) {
    HEARTMEND_CHECK(entry.item, "a chain entry needs its item: look it up with content::child before adding it");
    HEARTMEND_CHECK(entry.timeline || (entry.hint.empty() && entry.pick.empty() && entry.drop.empty()),
                    "an entry with hint, pick or drop animations needs the timeline they are in");
    // Home is wherever the item stands now, so it must be in its resting place when it is added.
    entry.home = entry.item->position();
    // The entry may be a copy of a template, so its state is reset: it cannot be picked up before
    // a hint or offer.
    entry.enabled = false;
    entry.dragging = false;
    entries_.push_back(std::move(entry));
    return count() - 1;
}

namespace {
std::optional<content::AnimationSeries> animations(const content::SceneFile& file, const std::string& prefix,
                                                   int count) {
    // An animation prefix is left out with an empty string, a target prefix with a null pointer.
    if (prefix.empty()) return std::nullopt;
    return std::optional<content::AnimationSeries>(std::in_place, file, prefix, count);
}
} // namespace

DragChain::NumberedNames::NumberedNames(const content::SceneFile& file, int count, const Numbered& prefixes)
    : items(file, prefixes.item, count), hints(animations(file, prefixes.hint, count)),
      picks(animations(file, prefixes.pick, count)), drops(animations(file, prefixes.drop, count)) {
    if (prefixes.target) targets.emplace(file, prefixes.target, count);
}

void DragChain::addNumbered(engine::Node* parent, engine::Timeline* timeline, const NumberedNames& names,
                            const DragEntry& like) {
    for (int i = 0; i < names.items.count(); ++i) {
        DragEntry e = like;
        e.item = content::child(parent, names.items, i);
        if (names.targets) e.target = content::child(parent, *names.targets, i);
        e.timeline = timeline;
        // Where a series is left out, the entry keeps what the template had, so one animation can
        // be shared by all of them.
        if (names.hints) e.hint = (*names.hints)[i];
        if (names.picks) e.pick = (*names.picks)[i];
        if (names.drops) e.drop = (*names.drops)[i];
        add(std::move(e));
    }
}

void DragChain::hint(int i) {
    DragEntry& e = entry(i);
    e.enabled = true;
    if (!e.hint.empty()) e.timeline->play(e.hint, true);
    waits(e);
    showBadges();
}

void DragChain::hint(int i, const std::string& animation) {
    HEARTMEND_CHECK(entry(i).timeline, "a hint animation needs the entry's timeline: set it when adding the entry");
    // The animation is not stored in the entry, so release, which loops e.hint again, does not
    // bring this one back.
    entries_[i].timeline->play(animation, true);
    offer(i);
}

void DragChain::offer(int i) {
    DragEntry& e = entry(i);
    e.enabled = true;
    waits(e);
    showBadges();
}

void DragChain::showBadges() {
    for (DragEntry& e : entries_) {
        // Runs at every hint, but a visible badge is skipped, so each pops in once. A tool's badge
        // therefore appears when a later tool is hinted, not when the tool itself is done.
        if (!e.taken || !e.badge || e.badge->isVisible()) continue;
        e.badge->setVisible(true);
        e.badge->setScale(0.2f);
        e.badge->runAction(engine::EaseAction::create(engine::Ease::BackOut, engine::ScaleTo::create(kBadgePops, 1.f)));
    }
}

// A tool with no hint animation of its own glows while it waits.
void DragChain::waits(const DragEntry& e) const {
    if (!scene_) return;
    using G = StepHints::Gesture;
    const G g = e.kind == DragEntry::Kind::Tap ? G::Tap : e.kind == DragEntry::Kind::Rub ? G::Rub : G::Drag;
    scene_->stepHints().wait(g, e.item, e.target, e.hint.empty());
}

// Runs before the step, so a step that hints this same entry again leaves it enabled.
void DragChain::finished(DragEntry& e) {
    e.enabled = false;
    e.dragging = false;
    e.taken = true;
    if (!scene_) return;
    scene_->stepHints().putDown();
    scene_->stepHints().done(e.item);
}

// Replaces the steps of the entries present now, so add them all first. With three entries, 0
// hints 1, 1 hints 2 and 2 calls last, each after the given delay with the scene held busy.
void DragChain::hintInTurn(double after, const std::function<void()>& last) {
    for (int k = 0; k < count(); ++k) {
        Cue next = k + 1 < count() ? cue::hint(*this, k + 1) : cue::call(last);
        entries_[k].step = [this, after, next] { scene_->run({{after, {next}}}, Hold::Busy); };
    }
}

DragChain::Touched DragChain::touch(engine::Vec2 point) {
    // Where items overlap, the first enabled one in the order of adding wins, whatever is drawn on
    // top. The point has to be in the space of the items' parent, since move uses it as a
    // position.
    for (int i = 0; i < count(); ++i) {
        DragEntry& e = entries_[i];
        const bool hit = e.item->boundingBox().containsPoint(point) ||
                         (e.alsoTouched && e.alsoTouched->boundingBox().containsPoint(point));
        if (!e.enabled || !hit) continue;
        if (!e.pickSound.empty()) scene_->playEffect(e.pickSound, false);
        // A tool with no hint of its own has no timeline to stop.
        if (e.timeline) e.timeline->stop();
        if (!e.pick.empty()) e.timeline->play(e.pick, false);
        apply(e.onPick, e);
        if (e.picked) e.picked();
        // A tap never sets dragging, so move and release have nothing to carry for it.
        if (e.kind == DragEntry::Kind::Tap) {
            finished(e);
            if (e.step) e.step();
            return Touched::Tapped;
        }
        if (e.pickZ) e.item->setLocalZOrder(*e.pickZ);
        e.dragging = true;
        picked_ = i;
        holdsTouch_ = true;
        if (scene_) scene_->stepHints().carry(e.target);
        return Touched::Picked;
    }
    return Touched::None;
}

void DragChain::move(engine::Vec2 point) {
    // Gives -1 once the tool is finished, so a finger that keeps moving after a drop or a
    // completed rub does nothing more.
    int k = dragged();
    if (k < 0) return;
    DragEntry& e = entries_[k];
    e.item->setPosition(point);
    if (e.kind == DragEntry::Kind::Rub && e.rub.isOneAtATime()) {
        // This kind is tested against its own surfaces, not against e.target.
        rubEach(e);
        return;
    }
    const bool on = meets(e, point);
    if (e.kind != DragEntry::Kind::Rub) {
        if (on) dropped(e);
        return;
    }
    if (e.rubbingShows) e.rubbingShows->setVisible(on);
    if (!on) return;
    if (e.rub.rub(*scene_)) {
        // The step starts inside rubbed, before the hold is let go, so a step that runs busy
        // leaves no gap for a touch.
        rubbed(e);
        rubbing_.release();
    } else if (e.busyWhileRubbing && !rubbing_.held()) {
        rubbing_ = scene_->holdBusy();
    }
}

// Each surface under the tool is rubbed on its own; the rub is done when all are settled.
void DragChain::rubEach(DragEntry& e) {
    bool over = false;
    // The tool can lie over several surfaces at once, and one move then rubs each of them.
    for (std::size_t s = 0; s < e.rub.surfaceCount(); ++s) {
        if (!e.item->boundingBox().intersectsRect(e.rub.surface(s)->boundingBox())) continue;
        over = true;
        e.rub.rubOne(s, *scene_);
    }
    if (e.rubbingShows) e.rubbingShows->setVisible(over);
    if (e.rub.allSettled()) rubbed(e);
}

bool DragChain::release() {
    holdsTouch_ = false;
    int k = dragged();
    // Nothing is carried: the tool was tapped, or was finished while the finger was still down. No
    // flight or restore follows.
    if (k < 0) {
        rubbing_.release();
        return false;
    }
    DragEntry& e = entries_[k];
    // enabled stays set, so the tool can be picked up again once it is back.
    e.dragging = false;
    if (scene_) scene_->stepHints().putDown();
    apply(e.onRelease, e);
    e.item->runAction(engine::MoveTo::create(kFlyHome, e.home));
    // The cue keeps the index, not the reference, because adding an entry could move the vector's
    // contents before it runs. The hint loop that touch stopped starts again here.
    scene_->run({{e.restoreAfter, {cue::call([this, k] {
                      DragEntry& back = entries_[k];
                      apply(back.onRestore, back);
                      if (back.restored) back.restored();
                      if (!back.hint.empty()) back.timeline->play(back.hint, true);
                  })}}},
                Hold::Busy);
    // After the release, whose own held return keeps the scene busy a little longer.
    rubbing_.release();
    return true;
}

int DragChain::dragged() const { return picked_ >= 0 && entries_[picked_].dragging ? picked_ : -1; }

bool DragChain::meets(const DragEntry& e, engine::Vec2 point) const {
    HEARTMEND_CHECK(e.target, "an entry carried to its target needs one: set DragEntry::target before it is hinted");
    HEARTMEND_CHECK(e.kind != DragEntry::Kind::Rub || e.rub.isSet(),
                    "a rubbed entry needs its rub: set DragEntry::rub before it is hinted");
    if (e.test == DragEntry::Test::TargetContainsPoint) return e.target->boundingBox().containsPoint(point);
    // The boxes are compared as they are, so item and target must be in the same parent space.
    return e.item->boundingBox().intersectsRect(e.target->boundingBox());
}

void DragChain::apply(const std::vector<Toggle>& toggles, const DragEntry& e) const {
    // Applied in order, so the last toggle for a node wins. A toggle whose node is null, such as
    // the target of an entry without one, is skipped.
    for (const Toggle& t : toggles) {
        engine::Node* n = t.who == Toggle::Who::Item ? e.item : t.who == Toggle::Who::Target ? e.target : t.node;
        if (n) n->setVisible(t.visible);
    }
}

// The item is not flown home: it stays where it met the target, and the toggles and the drop
// animation decide what is seen.
void DragChain::dropped(DragEntry& e) {
    finished(e);
    apply(e.onDrop, e);
    if (!e.drop.empty()) e.timeline->play(e.drop, false);
    if (!e.dropSound.empty()) scene_->playEffect(e.dropSound, false);
    if (e.step) e.step();
}

void DragChain::rubbed(DragEntry& e) {
    // Silences the rubbing sound, and any other effect still playing, before the step starts its
    // own.
    scene_->stopAllEffect();
    e.rub.settle();
    finished(e);
    // onRestore and restored are not run on this path; a step that wants the item hidden after
    // landing must do it itself.
    e.item->runAction(engine::MoveTo::create(kFlyHome, e.home));
    if (e.step) e.step();
}
