/*
 * Checks when scheduled callbacks, per-frame updates and component updates run, and what ends
 * them. Each test puts nodes on the stage, steps frames of 1/30 s and compares counts or frame
 * numbers. Being on the stage matters throughout: schedules wait for entry and end on leaving.
 */
#include "engine/Node.hpp"
#include "engine/scene/EngineTest.hpp"

#include <vector>

using namespace engine;
using enginetest::EngineTest;

namespace {

using SchedulerTest = EngineTest;

// Time left after a firing counts towards the next. An interval of 0.05 s is 1.5 frames, so it
// fires on frames 2, 3, 5 and 6 and not on every second frame; an interval of 0 fires on each
// frame.
TEST_F(SchedulerTest, IntervalsFireOnTheirFramesWithCarryOver) {
    struct Case {
        float interval;
        std::vector<int> frames; // within the first 13 frames after scheduling
    };
    const Case cases[] = {
        {0.f, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
        {0.1f, {3, 6, 9, 12}},
        {0.2f, {6, 12}},
        {0.05f, {2, 3, 5, 6, 8, 9, 11, 12}},
    };
    for (const Case& c : cases) {
        director().reset();
        Node* node = Node::create();
        stage()->addChild(node);
        std::vector<int> fired;
        node->schedule([&](float) { fired.push_back(frameNo()); }, c.interval, "tick");
        frames(13);
        EXPECT_EQ(fired, c.frames) << "interval " << c.interval;
    }
}

// The key identifies the schedule, so the first callback is dropped before it has run even once.
TEST_F(SchedulerTest, AScheduleUnderTheSameKeyReplacesTheFirst) {
    Node* node = Node::create();
    stage()->addChild(node);
    int first = 0, second = 0;
    node->schedule([&](float) { ++first; }, 0.f, "key");
    node->schedule([&](float) { ++second; }, 0.f, "key");
    frames(3);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 3);
}

TEST_F(SchedulerTest, UnschedulingInsideTheCallbackStopsIt) {
    Node* node = Node::create();
    stage()->addChild(node);
    int count = 0;
    node->schedule(
        [&](float) {
            // Removes the schedule while its own callback is running; the three frames that follow
            // must not call it again.
            if (++count == 2) node->unschedule("key");
        },
        0.f, "key");
    frames(5);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(node->isScheduled("key"));
}

TEST_F(SchedulerTest, LeavingTheStageEndsSchedules) {
    Layer* layer = stage();
    Node* holder = Node::create();
    Node* node = Node::create();
    holder->addChild(node);
    layer->addChild(holder);
    int count = 0;
    node->schedule([&](float) { ++count; }, 0.f, "key");
    frames(2);
    // Only the parent is removed, and it is back before the frame's update. The child's schedule
    // must end all the same, so the count stays at 2 and coming back does not revive it.
    frame([&] {
        holder->removeFromParent();
        layer->addChild(holder);
    });
    frames(3);
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(node->isScheduled("key"));
}

TEST_F(SchedulerTest, SchedulesMadeBeforeEnteringStartOnEntry) {
    Node* node = Node::create();
    int count = 0;
    node->schedule([&](float) { ++count; }, 0.2f, "collect");
    stage()->addChild(node);
    // Twelve frames hold two intervals of 0.2 s, counted from entry.
    frames(12);
    EXPECT_EQ(count, 2);
}

struct Ticker : Node {
    static Ticker* create() { return makeNode<Ticker>(); }
    void update(float dt) override {
        total += dt;
        ++calls;
    }
    float total = 0;
    int calls = 0;
};

TEST_F(SchedulerTest, ScheduleUpdateCallsUpdateEveryFrame) {
    Ticker* t = Ticker::create();
    stage()->addChild(t);
    t->scheduleUpdate();
    // Four frames add up to 4/30 s; the two after unscheduling must add nothing.
    frames(4);
    t->unscheduleUpdate();
    frames(2);
    EXPECT_EQ(t->calls, 4);
    EXPECT_NEAR(t->total, 4 / 30.f, 1e-6);
}

// Counts into an int of the test, which must outlive the component and can be read after the node
// has gone.
struct Counter : Component {
    explicit Counter(int& n) : n_(n) {}
    void update(float) override { ++n_; }
    int& n_;
};

TEST_F(SchedulerTest, ComponentsUpdateWhileTheirNodeRuns) {
    Layer* layer = stage();
    Node* node = Node::create();
    int n = 0;
    // The node takes ownership; the raw pointer only serves to check the owner.
    Component* c = node->addComponent(std::make_unique<Counter>(n));
    EXPECT_EQ(c->owner(), node);
    layer->addChild(node);
    frames(3);
    // The removal comes before this frame's update, so the count stays at 3.
    frame([&] { node->removeFromParent(); });
    EXPECT_EQ(n, 3);
}

} // namespace
