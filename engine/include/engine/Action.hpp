#pragma once

#include "engine/Easing.hpp"
#include "engine/Types.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Node;
class Action;
using ActionPtr = std::unique_ptr<Action>;

// Something a node does over time. Time is carried exactly: when an action ends part-way
// through a frame, what is left of that frame goes to the action after it.
class Action {
public:
    virtual ~Action() = default;

    // (Re)starts on a target; called when the action is run and when a repeat restarts it.
    virtual void start(Node* target);
    // Advances by dt seconds. Returns the time left over once the action has ended
    // (0 or more), or a negative number while it still runs.
    virtual double step(double dt);
    // Sets the action to progress t (0 to 1, may overshoot under easing).
    virtual void update(float t) = 0;
    virtual bool isDone() const { return done_; }
    // Cancels the action for good: nothing more runs, callbacks included. Containers pass
    // it on, so a callback that stops its own node's actions ends the rest of its sequence.
    virtual void stop() { stopped_ = true; }
    bool isStopped() const { return stopped_; }

    double duration() const { return duration_; }
    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    explicit Action(double duration) : duration_(duration) {}

    double duration_;
    double elapsed_ = 0.0;
    Node* target_ = nullptr;
    bool done_ = false;
    bool stopped_ = false;
    int tag_ = -1;
};

class DelayTime final : public Action {
public:
    static ActionPtr create(double seconds);
    void update(float) override {}
private:
    using Action::Action;
};

class CallFunc final : public Action {
public:
    static ActionPtr create(std::function<void()> fn);
    void start(Node* target) override;
    double step(double dt) override;
    void update(float t) override;
private:
    explicit CallFunc(std::function<void()> fn) : Action(0.0), fn_(std::move(fn)) {}
    std::function<void()> fn_;
    bool called_ = false;
};

class Sequence final : public Action {
public:
    static ActionPtr create(std::vector<ActionPtr> actions);
    template <class... A>
    static ActionPtr create(ActionPtr first, A&&... rest) {
        std::vector<ActionPtr> v;
        v.push_back(std::move(first));
        (v.push_back(std::forward<A>(rest)), ...);
        return create(std::move(v));
    }
    void start(Node* target) override;
    double step(double dt) override;
    void update(float t) override;
    void stop() override;
private:
    explicit Sequence(std::vector<ActionPtr> actions);
    void startUpTo(std::size_t index);
    std::vector<ActionPtr> actions_;
    std::size_t current_ = 0;
    std::size_t started_ = 0; // children [0, started_) have had start()
    std::size_t last_ = 0;    // the child the last update(t) landed in
};

class Spawn final : public Action {
public:
    static ActionPtr create(std::vector<ActionPtr> actions);
    template <class... A>
    static ActionPtr create(ActionPtr first, A&&... rest) {
        std::vector<ActionPtr> v;
        v.push_back(std::move(first));
        (v.push_back(std::forward<A>(rest)), ...);
        return create(std::move(v));
    }
    void start(Node* target) override;
    double step(double dt) override;
    void update(float t) override;
    void stop() override;
private:
    explicit Spawn(std::vector<ActionPtr> actions);
    std::vector<ActionPtr> actions_;
};

class RepeatForever final : public Action {
public:
    static ActionPtr create(ActionPtr inner);
    void start(Node* target) override;
    double step(double dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override { return false; }
private:
    explicit RepeatForever(ActionPtr inner);
    ActionPtr inner_;
};

class MoveTo final : public Action {
public:
    static ActionPtr create(double seconds, Vec2 to);
    void start(Node* target) override;
    void update(float t) override;
private:
    MoveTo(double d, Vec2 to) : Action(d), to_(to) {}
    Vec2 from_, to_;
};

class ScaleTo final : public Action {
public:
    static ActionPtr create(double seconds, float scale);
    static ActionPtr create(double seconds, float scaleX, float scaleY);
    void start(Node* target) override;
    void update(float t) override;
private:
    ScaleTo(double d, float sx, float sy) : Action(d), toX_(sx), toY_(sy) {}
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

class FadeTo final : public Action {
public:
    static ActionPtr create(double seconds, std::uint8_t opacity);
    void start(Node* target) override;
    void update(float t) override;
private:
    FadeTo(double d, std::uint8_t to) : Action(d), to_(to) {}
    std::uint8_t from_ = 255, to_;
};

// Fades to full opacity / to nothing.
struct FadeIn {
    static ActionPtr create(double seconds);
};
struct FadeOut {
    static ActionPtr create(double seconds);
};

// A duration of 0 makes an instant tint.
class TintTo final : public Action {
public:
    static ActionPtr create(double seconds, std::uint8_t r, std::uint8_t g, std::uint8_t b);
    void start(Node* target) override;
    void update(float t) override;
private:
    TintTo(double d, Color3B to) : Action(d), to_(to) {}
    Color3B from_, to_;
};

// Plays any action, a whole sequence included, along an easing curve.
class EaseAction final : public Action {
public:
    static ActionPtr create(Ease curve, ActionPtr inner);
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;
private:
    EaseAction(Ease curve, ActionPtr inner);
    Ease curve_;
    ActionPtr inner_;
};

struct EaseBounceInOut {
    static ActionPtr create(ActionPtr inner) { return EaseAction::create(Ease::BounceInOut, std::move(inner)); }
};
struct EaseCubicInOut {
    static ActionPtr create(ActionPtr inner) { return EaseAction::create(Ease::CubicInOut, std::move(inner)); }
};
struct EaseBackInOut {
    static ActionPtr create(ActionPtr inner) { return EaseAction::create(Ease::BackInOut, std::move(inner)); }
};

} // namespace engine
