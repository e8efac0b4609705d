/*
 * Changes node properties over time and combines such changes into larger ones. An action is
 * driven in one of two ways: step() takes elapsed seconds and returns the time it did not need, or
 * -1 while unfinished, and update() takes a fraction of the duration. Containers hand both on to
 * their children, passing leftover time along so that a chain does not lose part of a frame at
 * each joint. start() has to come first, since it stores the target and, in property actions, the
 * values to start from.
 */
#include "engine/Action.hpp"

#include "engine/Log.hpp"
#include "engine/Node.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// A wait counts as over when it is this close: frame times summed in doubles drift by
// far less, and 0.1 s must end after exactly three 1/30 s frames.
constexpr double kEpsilon = 1e-6;

// NaN fails the comparison too, so it becomes 0 just as a negative time does.
double sanitise(double seconds) { return seconds > 0.0 ? seconds : 0.0; }

// Drops null entries, because the containers call their children without checking. The owner name
// serves only the error line.
std::vector<ActionPtr> withoutNulls(std::vector<ActionPtr> actions, const char* owner) {
    std::vector<ActionPtr> out;
    out.reserve(actions.size());
    for (ActionPtr& a : actions) {
        if (a) out.push_back(std::move(a));
        else logError("%s: null action skipped", owner);
    }
    return out;
}

template <class F>
double totalDuration(const std::vector<ActionPtr>& actions, F combine) {
    double d = 0.0;
    for (const ActionPtr& a : actions) d = combine(d, a->duration());
    return d;
}

// An easing curve can push t past 1, so the value is clamped before narrowing: from 200 to 255 at
// t = 1.1 gives about 260, which would otherwise wrap round to a small number.
std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float t) {
    float v = float(from) + (float(to) - float(from)) * t;
    return std::uint8_t(std::lround(std::clamp(v, 0.f, 255.f)));
}

} // namespace

// --- Action ---

void Action::start(Node* target) {
    // Makes a finished action ready to run again, which RepeatForever relies on. The stopped flag
    // is left as it is.
    target_ = target;
    elapsed_ = 0.0;
    done_ = false;
}

// With a duration of 0.5 s, 0.4 s elapsed and a dt of 0.2, this applies the end state and returns
// 0.1. An action already over hands back the whole dt.
double Action::step(double dt) {
    if (stopped_ || done_) return dt;
    elapsed_ += dt;
    if (elapsed_ >= duration_ - kEpsilon) {
        done_ = true;
        update(1.f);
        // Ending within the tolerance can leave elapsed_ just under duration_. A negative result
        // would tell the caller that the action is still running.
        return std::max(0.0, elapsed_ - duration_);
    }
    // A zero duration has already ended above for any dt from 0 up, so this does not divide by
    // zero.
    update(float(elapsed_ / duration_));
    return -1.0;
}

// --- DelayTime, CallFunc ---

ActionPtr DelayTime::create(double seconds) { return ActionPtr(new DelayTime(sanitise(seconds))); }

ActionPtr CallFunc::create(std::function<void()> fn) { return ActionPtr(new CallFunc(std::move(fn))); }

void CallFunc::start(Node* target) {
    Action::start(target);
    called_ = false;
}

// A call takes no time, so the whole dt goes on to whatever follows.
double CallFunc::step(double dt) {
    update(1.f);
    done_ = true;
    return dt;
}

// Runs the function on the first update, whatever the fraction. The flag is set before the call so
// that a callback leading back here does not run twice.
void CallFunc::update(float) {
    if (called_ || stopped_) return;
    called_ = true;
    if (fn_) fn_();
}

// --- Sequence ---

ActionPtr Sequence::create(std::vector<ActionPtr> actions) {
    return ActionPtr(new Sequence(withoutNulls(std::move(actions), "Sequence")));
}

// The base class is initialised before the members, so the durations are summed before the list is
// moved from.
Sequence::Sequence(std::vector<ActionPtr> actions)
    : Action(totalDuration(actions, [](double a, double b) { return a + b; })), actions_(std::move(actions)) {}

// Children are not started here but as their turn comes, through startUpTo().
void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    started_ = 0;
    last_ = 0;
}

// Starts children in order, once per run. Starting late lets a MoveTo record the position the
// child before it left behind.
void Sequence::startUpTo(std::size_t index) {
    while (started_ <= index && started_ < actions_.size()) actions_[started_++]->start(target_);
}

// Children of 0.1 s and 0.3 s with a dt of 0.15: the first returns 0.05, which the second gets
// within the same call.
double Sequence::step(double dt) {
    if (stopped_ || done_) return dt;
    double remaining = dt;
    while (current_ < actions_.size()) {
        startUpTo(current_);
        double left = actions_[current_]->step(remaining);
        // A child's callback may stop this sequence, and then no later child may run.
        if (stopped_ || left < 0) return -1.0;
        remaining = left;
        ++current_;
    }
    done_ = true;
    return remaining;
}

// Sets the state for a fraction of the total. With children of 1 s and 3 s, t = 0.5 is 2 s in, so
// the second child is current and gets (2 - 1) / 3.
void Sequence::update(float t) {
    if (stopped_ || actions_.empty()) return;
    const double at = double(t) * duration_;
    // The child the time falls in: the last one starting at or before it, so that
    // instant children at a boundary count as passed.
    std::size_t k = 0;
    double begin = 0.0, kBegin = 0.0;
    // Time before 0 selects the first child and time past the end the last, so overshoot reaches
    // them as a fraction below 0 or above 1.
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (begin <= at + kEpsilon) {
            k = i;
            kBegin = begin;
        }
        begin += actions_[i]->duration();
    }
    // Forwards: finish the children passed over. Backwards (easing overshoot): rewind them.
    for (std::size_t i = last_; i < k; ++i) {
        // Started only after the child before it has been finished, so it reads the right starting
        // values.
        startUpTo(i);
        actions_[i]->update(1.f);
        if (stopped_) return;
    }
    // Goes from the latest child back, so that where two change the same property the earlier
    // one's start value wins. Children not yet started have nothing to rewind.
    for (std::size_t i = last_; i > k; --i)
        if (i < started_) actions_[i]->update(0.f);
    last_ = k;
    startUpTo(k);
    const double d = actions_[k]->duration();
    actions_[k]->update(d > 0.0 ? float((at - kBegin) / d) : 1.f);
}

// Children check their own flag, as CallFunc does before calling, so they are stopped as well.
void Sequence::stop() {
    Action::stop();
    for (ActionPtr& a : actions_) a->stop();
}

// --- Spawn ---

ActionPtr Spawn::create(std::vector<ActionPtr> actions) {
    return ActionPtr(new Spawn(withoutNulls(std::move(actions), "Spawn")));
}

Spawn::Spawn(std::vector<ActionPtr> actions)
    : Action(totalDuration(actions, [](double a, double b) { return std::max(a, b); })), actions_(std::move(actions)) {}

// Starts the children together, before any has been stepped, so they share the same starting
// state.
void Spawn::start(Node* target) {
    Action::start(target);
    for (ActionPtr& a : actions_) {
        a->start(target);
        if (stopped_) return;
    }
}

// Steps the unfinished children by the same dt. If children of 0.2 s and 0.5 s both end within a
// first dt of 1, they return 0.8 and 0.5, and the result is 0.5.
double Spawn::step(double dt) {
    if (stopped_ || done_) return dt;
    // Stays infinite when no child was stepped, as in an empty Spawn, which then returns the whole
    // dt.
    double least = std::numeric_limits<double>::infinity();
    bool allDone = true;
    for (ActionPtr& a : actions_) {
        if (a->isDone()) continue;
        double left = a->step(dt);
        if (stopped_) return -1.0;
        if (left < 0) allDone = false;
        else least = std::min(least, left);
    }
    if (!allDone) return -1.0;
    done_ = true;
    // The child that finished last used the most of this frame.
    return std::isinf(least) ? dt : least;
}

// In a Spawn of 0.5 s, a child of 0.2 s gets 0.5 at t = 0.2 and stays at 1 from t = 0.4 on. Only
// children as long as the Spawn receive overshoot above 1.
void Spawn::update(float t) {
    const double at = double(t) * duration_;
    for (ActionPtr& a : actions_) {
        const double d = a->duration();
        float local = 1.f;
        if (d > 0.0) local = d < duration_ ? float(std::min(1.0, at / d)) : t;
        a->update(local);
        if (stopped_) return;
    }
}

void Spawn::stop() {
    Action::stop();
    for (ActionPtr& a : actions_) a->stop();
}

// --- RepeatForever ---

ActionPtr RepeatForever::create(ActionPtr inner) {
    if (!inner) {
        logError("RepeatForever: null action");
        inner = DelayTime::create(0);
    }
    return ActionPtr(new RepeatForever(std::move(inner)));
}

RepeatForever::RepeatForever(ActionPtr inner) : Action(inner->duration()), inner_(std::move(inner)) {}

void RepeatForever::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

// Never reports an end, so nothing after it in a Sequence gets a turn. With a 0.5 s pass at 0.4 s
// and a dt of 0.3, the pass ends, restarts and takes the remaining 0.2.
double RepeatForever::step(double dt) {
    double remaining = dt;
    while (!stopped_) {
        double left = inner_->step(remaining);
        if (stopped_ || left < 0) break;
        // Starting again reads the starting values anew: a lone MoveTo travels in the first pass
        // and then has no distance left to cover.
        inner_->start(target_);
        // A pass that takes no time would loop for ever: one such pass per frame.
        if (left >= remaining || inner_->duration() <= kEpsilon) break;
        remaining = left;
    }
    return -1.0;
}

// Driven by fraction, as inside an EaseAction, this plays a single pass.
void RepeatForever::update(float t) { inner_->update(t); }

void RepeatForever::stop() {
    Action::stop();
    inner_->stop();
}

// --- property actions ---

ActionPtr MoveTo::create(double seconds, Vec2 to) { return ActionPtr(new MoveTo(sanitise(seconds), to)); }

void MoveTo::start(Node* target) {
    Action::start(target);
    from_ = target->position();
}

void MoveTo::update(float t) { target_->setPosition(from_ + (to_ - from_) * t); }

ActionPtr ScaleTo::create(double seconds, float scale) { return create(seconds, scale, scale); }

ActionPtr ScaleTo::create(double seconds, float scaleX, float scaleY) {
    return ActionPtr(new ScaleTo(sanitise(seconds), scaleX, scaleY));
}

void ScaleTo::start(Node* target) {
    Action::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::update(float t) { target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t); }

ActionPtr FadeTo::create(double seconds, std::uint8_t opacity) {
    return ActionPtr(new FadeTo(sanitise(seconds), opacity));
}

void FadeTo::start(Node* target) {
    Action::start(target);
    from_ = target->opacity();
}

void FadeTo::update(float t) { target_->setOpacity(lerpByte(from_, to_, t)); }

ActionPtr FadeIn::create(double seconds) { return FadeTo::create(seconds, 255); }

ActionPtr FadeOut::create(double seconds) { return FadeTo::create(seconds, 0); }

ActionPtr TintTo::create(double seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return ActionPtr(new TintTo(sanitise(seconds), Color3B{r, g, b}));
}

void TintTo::start(Node* target) {
    Action::start(target);
    from_ = target->color();
}

void TintTo::update(float t) {
    target_->setColor({lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)});
}

// --- EaseAction ---

ActionPtr EaseAction::create(Ease curve, ActionPtr inner) {
    if (!inner) {
        logError("EaseAction: null action");
        inner = DelayTime::create(0);
    }
    return ActionPtr(new EaseAction(curve, std::move(inner)));
}

EaseAction::EaseAction(Ease curve, ActionPtr inner)
    : Action(inner->duration()), curve_(curve), inner_(std::move(inner)) {}

void EaseAction::start(Node* target) {
    Action::start(target);
    inner_->start(target);
}

// The curved value may leave 0 to 1 or run backwards; Sequence::update() copes with both.
void EaseAction::update(float t) { inner_->update(ease(curve_, t)); }

void EaseAction::stop() {
    Action::stop();
    inner_->stop();
}

} // namespace engine
