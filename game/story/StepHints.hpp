#pragma once

#include "engine/Types.hpp"

namespace engine {
class Node;
class ParticleSystem;
class Sprite;
} // namespace engine

class StoryScene;

// Shows a first-time player what the scene waits for: the target of a carried item lights up,
// a tool with no hint of its own glows while it waits, and after a while without input the
// selection screen's hand plays the gesture. Once a chapter is over the next button invites
// the player on until it is pressed. The drag chains tell it what waits; a scene tells it the
// rest (a machine's handle, the end of its chapter).
class StepHints {
public:
    enum class Gesture { Tap, Drag, Rub };
    // Seconds of waiting with no input before the hand shows the gesture.
    static constexpr float kIdleHand = 6.f;

    // Builds the hint nodes on the scene's layer; the last step of the button row.
    void attach(StoryScene* scene);

    // The step the scene waits for now: a tap on `from`, or `from` dragged onto (or rubbed
    // over) `to`. `glow`: light the item while it waits, for one with no hint of its own.
    void wait(Gesture gesture, engine::Node* from, engine::Node* to = nullptr, bool glow = false);
    // The step on `from` is done (or no longer offered): nothing waits until the next one.
    void done(engine::Node* from);
    // Whatever waited is no longer offered (a flight on its way).
    void clear() { done(from_); }
    // An item is in hand on its way to `target`, which lights up until it is put down.
    void carry(engine::Node* target);
    void putDown();
    // Any touch: the hand goes and the wait starts again.
    void touched();

    // The chapter is over: the next button pulses, sparkles and chimes once, and the hand
    // points at it, until the scene leaves. Meanwhile the next button is the step that waits,
    // whatever else the player still does.
    void inviteNext(engine::Sprite* next);
    void stopInvite();

    // The node that holds every hint (hidden with the controls for a photo).
    engine::Node* node() const { return root_; }
    // What is on show now.
    bool handShown() const;
    bool targetLit() const;
    bool itemGlows() const;
    bool inviting() const { return inviting_; }
    engine::Node* waitingFor() const { return from_; }
    // The gesture the hand plays when it shows.
    Gesture gesture() const { return gesture_; }

private:
    void tick(float dt);
    void showHand();
    void hideHand();
    void lightOver(engine::Sprite* light, engine::Node* node);
    engine::Vec2 centreOf(engine::Node* node) const;

    // Not owned: the scene graph owns the scene and the nodes below.
    StoryScene* scene_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* targetLight_ = nullptr;
    engine::Sprite* itemLight_ = nullptr;
    engine::ParticleSystem* nextSparkle_ = nullptr;
    engine::Sprite* next_ = nullptr;
    engine::Node* from_ = nullptr;
    engine::Node* to_ = nullptr;
    engine::Node* carried_ = nullptr;
    Gesture gesture_ = Gesture::Tap;
    float idle_ = 0;
    bool glow_ = false;
    bool handOn_ = false;
    bool inviting_ = false;
    float nextRest_ = 1;
};
