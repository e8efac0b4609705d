/*
 * Runs actions on nodes of a test stage, steps whole frames and checks on which frame callbacks
 * fire and what values the node ends with. The expected numbers rest on a frame of 1/30 s, so 0.1
 * s is three frames. Callback tests record frame numbers or counts, while property tests read the
 * node itself. The Easing tests at the end call the curve functions directly and need no stage.
 */
#include "engine/Action.hpp"
#include "engine/Easing.hpp"
#include "engine/scene/EngineTest.hpp"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

class ActionTiming : public EngineTest {
protected:
    std::vector<int> calls;
    // Makes a new action at each call, which logs the frame in which it fires, not the one in
    // which it was made.
    ActionPtr mark() {
        return CallFunc::create([this] { calls.push_back(frameNo()); });
    }
};

struct TimingCase {
    const char* name;
    // Takes the factory rather than a finished action, because one case may need several marks,
    // each owned by its own place in the sequence.
    std::function<ActionPtr(std::function<ActionPtr()> mark, Node* node, std::vector<int>& calls)> build;
    std::vector<int> frames; // callback frames, counted from the frame the action was run in
};

TEST_F(ActionTiming, CallbacksLandOnTheExpectedFrames) {
    const std::vector<TimingCase> cases = {
        {"lone callback", [](auto mark, Node*, auto&) { return mark(); }, {1}},
        {"wait 0.1 then call",
         [](auto mark, Node*, auto&) { return Sequence::create(DelayTime::create(0.1), mark()); },
         {3}},
        {"call, wait, call",
         [](auto mark, Node*, auto&) { return Sequence::create(mark(), DelayTime::create(0.1), mark()); },
         {1, 3}},
        {"half-frame waits carry over",
         [](auto mark, Node*, auto&) {
             // Each wait is one and a half frames. The first ends during frame 2 with half a frame
             // left over, which counts towards the second, so that one ends on frame 3; dropping
             // the leftover would make it frame 4.
             return Sequence::create(DelayTime::create(0.05), mark(), DelayTime::create(0.05), mark());
         },
         {2, 3}},
        {"zero wait", [](auto mark, Node*, auto&) { return Sequence::create(DelayTime::create(0), mark()); }, {1}},
        {"move then call",
         [](auto mark, Node*, auto&) {
             return Sequence::create(MoveTo::create(0.1, {5, 5}), mark());
         },
         {3}},
        {"spawn waits for its longest",
         [](auto mark, Node*, auto&) {
             // The longer branch decides: 0.2 s is six frames, although the shorter branch is over
             // after three.
             return Sequence::create(Spawn::create(DelayTime::create(0.1), DelayTime::create(0.2)), mark());
         },
         {6}},
        {"nested sequences",
         [](auto mark, Node*, auto&) {
             // The inner sequence has to hand over at its own end, so the outer wait runs from
             // frame 3 to frame 6.
             return Sequence::create(Sequence::create(DelayTime::create(0.1), mark()), DelayTime::create(0.1), mark());
         },
         {3, 6}},
        {"eased sequence calls at eased time",
         [](auto mark, Node*, auto&) {
             // The curve is symmetric and passes through one half at half time, so the middle
             // callback of this 0.2 s sequence still falls on frame 3 and the last on frame 6.
             return EaseCubicInOut::create(
                 Sequence::create(DelayTime::create(0.1), mark(), DelayTime::create(0.1), mark()));
         },
         {3, 6}},
        {"action run from a callback starts next frame",
         [](auto mark, Node* node, auto&) {
             // Captures in a lambda that is not mutable are const; going through the shared
             // pointer still lets the action be moved out. It can be moved out once only, so this
             // callback must not run twice.
             auto inner = std::make_shared<ActionPtr>(mark());
             return Sequence::create(mark(), CallFunc::create([node, inner] { node->runAction(std::move(*inner)); }));
         },
         {1, 2}},
    };
    for (const TimingCase& c : cases) {
        // Every case gets a reset director, an empty log and a new node, so nothing from the case
        // before can add a callback.
        director().reset();
        calls.clear();
        Node* node = Node::create();
        stage()->addChild(node);
        int start = 0;
        // Run as input would be: after the frame began, before its update.
        frame([&] {
            start = frameNo();
            node->runAction(c.build([this] { return mark(); }, node, calls));
        });
        frames(20);
        std::vector<int> got;
        // The log holds absolute frame numbers; subtracting the start makes them comparable with
        // the table.
        for (int f : calls) got.push_back(f - start);
        EXPECT_EQ(got, c.frames) << c.name;
    }
}

TEST_F(ActionTiming, SixtySixWaitsEndAfterExactlySixPointSixSeconds) {
    Node* node = Node::create();
    stage()->addChild(node);
    std::vector<ActionPtr> steps;
    std::vector<double> times;
    for (int i = 0; i < 66; ++i) {
        steps.push_back(DelayTime::create(0.1));
        steps.push_back(CallFunc::create([&] {
            calls.push_back(frameNo());
            times.push_back(director().time());
        }));
    }
    node->runAction(Sequence::create(std::move(steps)));
    // The 66 waits take 198 frames, which leaves two to spare.
    frames(200);
    ASSERT_EQ(calls.size(), 66u);
    // Checks every callback and not just the last, so that rounding errors adding up over the
    // waits show at the first one that slips by a frame.
    for (int i = 0; i < 66; ++i) EXPECT_EQ(calls[i], 3 * (i + 1)) << "callback " << i;
    EXPECT_NEAR(times.back(), 6.6, 1e-9);
}

TEST_F(ActionTiming, RepeatForeverCarriesLeftoverTime) {
    Node* node = Node::create();
    stage()->addChild(node);
    int count = 0;
    node->runAction(
        RepeatForever::create(Sequence::create(DelayTime::create(0.01), CallFunc::create([&] { ++count; }))));
    // A frame holds 3.33 passes of 0.01 s, so the totals run 3, 6, 10: the third frame gains a
    // pass from the leftovers. The small 1e-6 keeps a quotient just below a whole number from
    // being cut down to the one before.
    for (int f = 1; f <= 30; ++f) {
        frame();
        // Several passes per frame when a pass is shorter than the frame, none lost.
        EXPECT_EQ(count, int(f * (1.0 / 30) / 0.01 + 1e-6)) << "frame " << f;
    }
}

// An action without length uses up no time, so a repeat that went on until the frame's time was
// spent would never return. One pass a frame is the rule.
TEST_F(ActionTiming, RepeatForeverOfAnInstantActionRunsOncePerFrame) {
    Node* node = Node::create();
    stage()->addChild(node);
    int count = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++count; })));
    frames(5);
    EXPECT_EQ(count, 5);
}

TEST_F(ActionTiming, StoppingCancelsCallbacks) {
    Node* node = Node::create();
    stage()->addChild(node);
    node->runAction(Sequence::create(DelayTime::create(0.1), mark()));
    // Stops one frame before the callback is due, then runs well past that time.
    frames(2);
    node->stopAllActions();
    frames(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

// The stop comes from inside the sequence being stepped. The mark right after it would be due in
// the same frame, and the second sequence is still waiting; neither may fire.
TEST_F(ActionTiming, ACallbackStoppingItsNodeEndsTheRestOfItsSequence) {
    Node* node = Node::create();
    stage()->addChild(node);
    node->runAction(Sequence::create(CallFunc::create([node] { node->stopAllActions(); }), mark()));
    node->runAction(Sequence::create(DelayTime::create(0.1), mark()));
    frames(10);
    EXPECT_TRUE(calls.empty());
}

TEST_F(ActionTiming, StopActionByTagAndByPointer) {
    Node* node = Node::create();
    stage()->addChild(node);
    ActionPtr tagged = Sequence::create(DelayTime::create(0.1), mark());
    tagged->setTag(7);
    node->runAction(std::move(tagged));
    // Ownership passes to the node, so the returned raw pointer is what names this action for
    // stopAction. The tag above had to be set before its action was moved away.
    Action* other = node->runAction(Sequence::create(DelayTime::create(0.1), mark()));
    node->runAction(Sequence::create(DelayTime::create(0.2), mark()));
    node->stopActionByTag(7);
    node->stopAction(other);
    EXPECT_EQ(node->numberOfRunningActions(), 1);
    frames(10);
    // Only the untagged 0.2 s sequence is left, and it fires on frame 6.
    EXPECT_EQ(calls, std::vector<int>{6});
}

TEST_F(ActionTiming, ActionsWaitWhileTheNodeIsOffStage) {
    Layer* layer = stage();
    Node* node = Node::create(); // unowned until added: frames here skip the pool drain
    node->runAction(Sequence::create(DelayTime::create(0.1), mark()));
    // Five frames are longer than the 0.1 s wait, so a callback would show here if time off stage
    // counted.
    for (int i = 0; i < 5; ++i) {
        director().beginFrame(enginetest::kFrame);
        director().update();
    }
    EXPECT_TRUE(calls.empty());
    layer->addChild(node);
    const int entered = frameNo();
    frames(5);
    ASSERT_EQ(calls.size(), 1u);
    // The full wait starts at entry: three frames from there, with no credit for the earlier ones.
    EXPECT_EQ(calls[0], entered + 3);
}

TEST_F(ActionTiming, PropertyActionsReachTheirTargets) {
    Node* node = Node::create();
    stage()->addChild(node);
    node->setOpacity(0);
    node->runAction(Spawn::create(MoveTo::create(0.2, {100, 50}), ScaleTo::create(0.2, 2.f, 0.5f), FadeIn::create(0.2),
                                  TintTo::create(0.2, 10, 20, 30)));
    // Half of the 0.2 s: x is halfway from 0 to 100, and the x scale halfway from 1 to 2.
    frames(3);
    EXPECT_NEAR(node->position().x, 50.f, 1e-3);
    EXPECT_NEAR(node->scaleX(), 1.5f, 1e-4);
    frames(3);
    // End values are compared exactly, since a finished action must land on its target and not
    // merely near it.
    EXPECT_EQ(node->position(), Vec2(100, 50));
    EXPECT_EQ(node->scaleX(), 2.f);
    EXPECT_EQ(node->scaleY(), 0.5f);
    EXPECT_EQ(node->opacity(), 255);
    EXPECT_EQ(node->color(), (Color3B{10, 20, 30}));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

// A zero duration leaves no fraction of time to work out, so a single step has to give the final
// colour.
TEST_F(ActionTiming, InstantTintAppliesOnTheFirstStep) {
    Node* node = Node::create();
    stage()->addChild(node);
    node->runAction(TintTo::create(0, 1, 2, 3));
    frame();
    EXPECT_EQ(node->color(), (Color3B{1, 2, 3}));
}

// These curves overshoot or turn back, so eased time may run backwards near a callback. It must
// still fire once, and the node must end exactly on the second target. The pass lasts 30 frames;
// 40 leave room.
TEST_F(ActionTiming, OvershootingEasingRunsEachCallbackOncePerPass) {
    for (Ease curve : {Ease::BackInOut, Ease::BounceInOut, Ease::ElasticOut, Ease::BackIn}) {
        director().reset();
        Node* node = Node::create();
        stage()->addChild(node);
        int middle = 0;
        node->runAction(EaseAction::create(curve, Sequence::create(MoveTo::create(0.5, {100, 0}),
                                                                   CallFunc::create([&] { ++middle; }),
                                                                   MoveTo::create(0.5, {200, 0}))));
        frames(40);
        EXPECT_EQ(middle, 1) << int(curve);
        EXPECT_EQ(node->position(), Vec2(200, 0)) << int(curve);
    }
}

TEST_F(ActionTiming, PulseCycleUnderBounceEndsEachPassOnItsLastScale) {
    Node* node = Node::create();
    stage()->addChild(node);
    int passes = 0;
    node->runAction(RepeatForever::create(EaseBounceInOut::create(
        Sequence::create(DelayTime::create(0.1), ScaleTo::create(0.1, 1.2f), DelayTime::create(0.1),
                         ScaleTo::create(0.1, 0.9f), CallFunc::create([&] { ++passes; })))));
    for (int i = 0; i < 4; ++i) {
        // One pass is 0.4 s, exactly 12 frames, so each check falls on the end of a pass. The
        // cycle opens with a wait, which keeps the scale at 0.9 when the next pass begins.
        frames(12);
        EXPECT_EQ(passes, i + 1);
        EXPECT_NEAR(node->scale(), 0.9f, 1e-5);
    }
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Walks the enum by value, so a curve placed before Linear or after ElasticOut would not be
    // covered.
    for (int i = int(Ease::Linear); i <= int(Ease::ElasticOut); ++i) {
        const Ease e = Ease(i);
        EXPECT_EQ(ease(e, 0.f), 0.f) << i;
        EXPECT_EQ(ease(e, 1.f), 1.f) << i;
    }
}

TEST(Easing, NamesFromContentFiles) {
    const std::pair<const char*, Ease> known[] = {{"linear", Ease::Linear},
                                                  {"cubicInOut", Ease::CubicInOut},
                                                  {"sineInOut", Ease::SineInOut},
                                                  {"bounceInOut", Ease::BounceInOut},
                                                  {"elasticOut", Ease::ElasticOut}};
    for (auto [name, curve] : known) {
        Ease out = Ease::Linear;
        EXPECT_TRUE(easeFromName(name, out)) << name;
        EXPECT_EQ(out, curve) << name;
    }
    // Starts from a value other than the usual Linear, to show that an unknown or null name leaves
    // the caller's curve untouched.
    Ease out = Ease::QuadIn;
    EXPECT_FALSE(easeFromName("wobble", out));
    EXPECT_FALSE(easeFromName(nullptr, out));
    EXPECT_EQ(out, Ease::QuadIn);
}

TEST(Easing, CurvesStayMonotonicWhereTheyShould) {
    // Back, bounce and elastic curves are left out because they move backwards by design. Equal
    // neighbours are allowed.
    for (Ease e : {Ease::SineInOut, Ease::QuadInOut, Ease::CubicInOut, Ease::CubicOut, Ease::QuadIn}) {
        float last = 0.f;
        for (int i = 1; i <= 100; ++i) {
            float v = ease(e, float(i) / 100.f);
            EXPECT_GE(v, last) << int(e) << " at " << i;
            last = v;
        }
    }
}

} // namespace
