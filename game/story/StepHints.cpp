/*
 * Keeps one waiting step (a gesture, the node it starts from and perhaps a target) and shows it
 * with lights and a hand. The calls that set or end a step only change that state and the lights;
 * tick, scheduled on the scene, counts the idle time and starts or hides the hand from it. An
 * invitation to the next button takes the step over until stopInvite. attach has to come before
 * inviteNext, which plays its chime through the scene.
 */
#include "story/StepHints.hpp"

#include "frame/Animations.hpp"
#include "story/StoryScene.hpp"

#include "engine/Action.hpp"
#include "engine/Easing.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Sprite.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace {
constexpr int kHintsZ = 19; // over everything but the banner strip
// A light's ring is four fifths of its picture: it rings the node's box with a little room.
constexpr float kLightMargin = 1.45f;
constexpr float kLightSmallest = 96;
constexpr float kHandTurn = -25; // the fingertip leads, the wrist to the lower right
constexpr float kHandPress = 0.85f;
constexpr float kNextSwell = 1.3f;
constexpr engine::Vec2 kHandComesFrom{90, -70};
constexpr float kRubReach = 36;

engine::ActionPtr eased(engine::ActionPtr inner) {
    return engine::EaseAction::create(engine::Ease::SineInOut, std::move(inner));
}

// Swells to rest * swell and back, each way taking `half` seconds, until the node's actions are
// stopped. A stop can catch it at a scale in between, so whoever stops it sets the scale again
// where the node stays on show.
engine::ActionPtr pulse(float rest, float swell, double half) {
    return engine::RepeatForever::create(engine::Sequence::create(eased(engine::ScaleTo::create(half, rest * swell)),
                                                                  eased(engine::ScaleTo::create(half, rest))));
}
} // namespace

void StepHints::attach(StoryScene* scene) {
    scene_ = scene;
    // Named for scripts and tests: "stepHints/litTarget" and so on.
    root_ = engine::Node::create();
    scene->addChild(root_, kHintsZ, "stepHints");
    auto light = [this](const char* picture, std::string_view name) {
        auto* s = engine::Sprite::create(picture);
        s->setVisible(false);
        root_->addChild(s, 0, name);
        return s;
    };
    targetLight_ = light("hintTarget.png", "litTarget");
    itemLight_ = light("hintItem.png", "litItem");
    nextSparkle_ = engine::ParticleSystem::create("particles/tinyExp.plist");
    root_->addChild(nextSparkle_, 0, "nextSparkle");
    nextSparkle_->stopSystem();
    hand_ = engine::Sprite::create("hintHand.png");
    hand_->setAnchorPoint({0.4f, 0.9f});
    hand_->setRotation(kHandTurn);
    hand_->setVisible(false);
    root_->addChild(hand_, 0, "hintHand");
    // Interval 0 asks for a tick on every frame; dt carries the real time passed.
    scene->schedule([this](float dt) { tick(dt); }, 0, "stepHints");
}

void StepHints::wait(Gesture gesture, engine::Node* from, engine::Node* to, bool glow) {
    // During an invitation a step on another node is dropped, not queued. inviteNext sets next_
    // before it calls here, so its own step gets through.
    if (inviting_ && from != next_) return;
    hideHand();
    idle_ = 0;
    gesture_ = gesture;
    from_ = from;
    to_ = to;
    glow_ = glow;
    if (!itemLight_) return;
    itemLight_->setVisible(glow);
    // The old pulse goes first, or it would fight over the scale with the one lightOver starts.
    itemLight_->stopAllActions();
    if (glow) lightOver(itemLight_, from);
}

void StepHints::done(engine::Node* from) {
    // A late report about a step that has already been replaced must not clear the current one.
    // During an invitation nothing is cleared here, which is why stopInvite drops inviting_ before
    // it calls done.
    if (from != from_ || inviting_) return;
    hideHand();
    from_ = to_ = nullptr;
    glow_ = false;
    if (itemLight_) {
        itemLight_->stopAllActions();
        itemLight_->setVisible(false);
    }
}

void StepHints::carry(engine::Node* target) {
    hideHand();
    carried_ = target;
    if (!targetLight_ || !target) return;
    targetLight_->setVisible(true);
    targetLight_->stopAllActions();
    lightOver(targetLight_, target);
    // Only the picture is hidden: glow_ and from_ stay, so putDown can light the item again.
    if (itemLight_) itemLight_->setVisible(false);
}

void StepHints::putDown() {
    carried_ = nullptr;
    if (targetLight_) {
        targetLight_->stopAllActions();
        targetLight_->setVisible(false);
    }
    // If the step was done while the item was in hand, done has cleared both values and the glow
    // stays off.
    if (itemLight_ && glow_ && from_) {
        itemLight_->setVisible(true);
        itemLight_->stopAllActions();
        lightOver(itemLight_, from_);
    }
}

void StepHints::touched() {
    hideHand();
    idle_ = 0;
}

void StepHints::inviteNext(engine::Sprite* next) {
    // A second call must not get through: nextRest_ would then be read in the middle of a pulse
    // and the button would keep the wrong size.
    if (!next || inviting_) return;
    inviting_ = true;
    next_ = next;
    nextRest_ = next->scale();
    next->runAction(pulse(nextRest_, kNextSwell, 0.4));
    if (nextSparkle_) {
        nextSparkle_->setPosition(next->position());
        nextSparkle_->resetSystem();
    }
    scene_->playEffect("sounds/chapter-done.mp3", false);
    wait(Gesture::Tap, next);
}

void StepHints::stopInvite() {
    if (!inviting_) return;
    inviting_ = false;
    next_->stopAllActions();
    // The pulse may have stopped anywhere between rest and 1.3 times rest; a button resting at 0.8
    // could be left at up to 1.04.
    next_->setScale(nextRest_);
    if (nextSparkle_) nextSparkle_->stopSystem();
    done(next_);
}

bool StepHints::handShown() const { return hand_ && handOn_ && hand_->isVisible(); }
bool StepHints::targetLit() const { return targetLight_ && targetLight_->isVisible(); }
bool StepHints::itemGlows() const { return itemLight_ && itemLight_->isVisible(); }

// The hand waits for a free scene, an open touch gate and nothing in hand.
void StepHints::tick(float dt) {
    // Nothing shows over a dialog, or in a photo, that closes the touch gate.
    const bool open = Animations::isSceneTouchEnable();
    // Hiding the root leaves each light's own visible flag alone, so the lights that were on come
    // back when the gate opens.
    root_->setVisible(open);
    // Any break in the waiting puts the clock back to 0, so after a carry, a busy sequence or a
    // dialog the player gets the full 6 seconds again.
    const bool waiting = from_ && !carried_ && !scene_->isBusy() && open;
    if (!waiting) {
        idle_ = 0;
        hideHand();
        return;
    }
    idle_ += dt;
    // Without the handOn_ test the gesture would start afresh on every tick past the limit.
    if (!handOn_ && idle_ >= kIdleHand) showHand();
}

void StepHints::showHand() {
    handOn_ = true;
    // Both centres are read once, here. The loop repeats between these points and does not follow
    // a node that moves later.
    const engine::Vec2 from = centreOf(from_);
    const engine::Vec2 to = to_ ? centreOf(to_) : from;
    using namespace engine;
    auto press = [] { return ScaleTo::create(0.15, kHandPress); };
    auto lift = [] { return ScaleTo::create(0.15, 1.f); };
    std::vector<ActionPtr> steps;
    Vec2 start = from;
    // One round, with the closing 1.6 s of pauses and fade, lasts 2.8 s for a tap, 3.4 s for a
    // drag and 4.4 s for a rub.
    switch (gesture_) {
    case Gesture::Tap:
        start = from + kHandComesFrom;
        steps.push_back(Spawn::create(FadeIn::create(0.3), eased(MoveTo::create(0.6, from))));
        for (int i = 0; i < 2; ++i) {
            steps.push_back(press());
            steps.push_back(lift());
        }
        break;
    case Gesture::Drag:
        steps.push_back(FadeIn::create(0.3));
        steps.push_back(press());
        steps.push_back(eased(MoveTo::create(1.2, to)));
        steps.push_back(lift());
        break;
    case Gesture::Rub:
        steps.push_back(FadeIn::create(0.3));
        steps.push_back(press());
        steps.push_back(eased(MoveTo::create(1.0, to)));
        // Three wipes between 36 right and 36 left of the target's centre, with the hand still
        // pressed.
        for (int i = 0; i < 3; ++i) {
            steps.push_back(MoveTo::create(0.2, to + Vec2{kRubReach, 0}));
            steps.push_back(MoveTo::create(0.2, to - Vec2{kRubReach, 0}));
        }
        steps.push_back(lift());
        break;
    }
    steps.push_back(DelayTime::create(0.5));
    steps.push_back(FadeOut::create(0.3));
    // The jump back to the start comes after the fade out, so it is not seen.
    steps.push_back(CallFunc::create([this, start] {
        hand_->setPosition(start);
        hand_->setScale(1);
    }));
    steps.push_back(DelayTime::create(0.8));
    hand_->stopAllActions();
    hand_->setPosition(start);
    hand_->setScale(1);
    hand_->setOpacity(0);
    hand_->setVisible(true);
    hand_->runAction(RepeatForever::create(Sequence::create(std::move(steps))));
}

// Leaves idle_ alone: tick calls this repeatedly while nothing waits, and wait and touched reset
// the clock themselves.
void StepHints::hideHand() {
    handOn_ = false;
    if (!hand_) return;
    hand_->stopAllActions();
    hand_->setVisible(false);
}

// A light as wide as the node's box (and never tiny), breathing over it.
void StepHints::lightOver(engine::Sprite* light, engine::Node* node) {
    const engine::Rect box = node->boundingBox();
    engine::Node* parent = node->parent();
    engine::Vec2 a{box.minX(), box.minY()};
    engine::Vec2 b{box.maxX(), box.maxY()};
    if (parent) {
        // The box is in the parent's space, so its corners go through world space to the scene's,
        // where root_ sits unmoved and unscaled. A parent's scale is thereby counted; a mirrored
        // parent swaps the corners, hence the abs below.
        a = scene_->convertToNodeSpace(parent->convertToWorldSpace(a));
        b = scene_->convertToNodeSpace(parent->convertToWorldSpace(b));
    }
    // The floor is divided by the margin because the next line multiplies it back: a 40 by 20 box
    // gets a light 96 wide, while a 200 by 100 box gets 200 * 1.45 = 290.
    const float wide = std::max({std::abs(b.x - a.x), std::abs(b.y - a.y), kLightSmallest / kLightMargin});
    const float rest = wide * kLightMargin / std::max(1.f, light->contentSize().width);
    light->setPosition((a + b) * 0.5f);
    light->setScale(rest);
    light->runAction(pulse(rest, 1.12f, 0.45));
}

engine::Vec2 StepHints::centreOf(engine::Node* node) const {
    engine::Vec2 c = node->boundingBox().center();
    if (engine::Node* parent = node->parent()) c = scene_->convertToNodeSpace(parent->convertToWorldSpace(c));
    return c;
}
