/*
 * Plays keyframe timelines on a small node tree and checks where the nodes stand after a given
 * time. SetUp() builds the tree from Anim.csb and attaches a timeline to its root; a test then
 * starts or poses it, lets time pass with advance() and reads the nodes and the timeline's own
 * state. Because the file runs at 10 frames a second, expected values can be worked out by hand
 * from the keyframes. The embedding test sets up two files of its own, with one timeline for each.
 */
#include "engine/SceneReader.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"
#include "engine/content/ContentTest.hpp"

#include <cmath>
#include <functional>

using namespace engine;

namespace {

// At 10 frames a second one engine frame of 0.1 s is one keyframe frame.
constexpr const char* kTimeline = R"({"fps": 10,
  "animations": [{"name": "move", "start": 0, "end": 20}, {"name": "fade", "start": 30, "end": 40},
                 {"name": "still", "start": 5, "end": 5}, {"name": "swap", "start": 50, "end": 60}],
  "tracks": [
    {"node": "a", "property": "position", "frames": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [100, 0]},
                                                   {"frame": 20, "value": [100, 100]}]},
    {"node": "a", "property": "visible", "frames": [{"frame": 0, "value": true}, {"frame": 5, "value": false},
                                                  {"frame": 10, "value": true}]},
    {"node": "b", "property": "opacity", "frames": [{"frame": 30, "value": 0}, {"frame": 40, "value": 255}]},
    {"node": "b/c", "property": "rotation", "frames": [{"frame": 0, "value": 0, "ease": "quadIn"}, {"frame": 10, "value": 90}]},
    {"node": "b/c", "property": "picture", "frames": [{"frame": 50, "value": "red.png"}, {"frame": 55, "value": "blue.png"}]}
  ]})";

// Members are public because the case table's lambdas reach them through a TimelineTest&. From the
// derived class that TEST_F makes, protected members would not be accessible that way.
class TimelineTest : public contenttest::ContentTest {
public:
    void SetUp() override {
        ContentTest::SetUp();
        picture("red.png", 4, 4);
        picture("blue.png", 6, 6);
        scene("Anim.csb", R"({"name": "root", "children": [{"name": "a"},
            {"name": "b", "children": [{"type": "sprite", "name": "c", "picture": "red.png"}]}]})",
              kTimeline);
        layer_ = stage();
        root = SceneReader::createNode("Anim.csb");
        layer_->addChild(root);
        a = root->getChildByName("a");
        b = root->getChildByName("b");
        // The scene text above declares "c" as a sprite, which is what makes the static_cast
        // valid. It sits below b, so tracks name it "b/c", counted from the root.
        c = static_cast<Sprite*>(b->getChildByName("c"));
        timeline = SceneReader::runTimeline(root, "Anim.csb");
    }
    // The last step is cut to what is left, so 0.25 s runs as 0.1, 0.1 and 0.05. The 1e-9 absorbs
    // rounding: ten additions of 0.1 give slightly less than 1.0, and without it an eleventh, tiny
    // frame would run.
    void advance(double seconds, double step = 0.1) {
        for (double t = 0; t < seconds - 1e-9; t += step) frame(std::min(step, seconds - t));
    }

    // None of these are owned here, and each SetUp() points them at new objects.
    Layer* layer_ = nullptr;
    Node* root = nullptr;
    Node* a = nullptr;
    Node* b = nullptr;
    Sprite* c = nullptr;
    Timeline* timeline = nullptr;
};

TEST_F(TimelineTest, PlayingFollowsTheKeyframesInTime) {
    struct Case {
        const char* name;
        std::function<void(TimelineTest&)> steps;
        Vec2 aAt;
        bool aVisible;
        int bOpacity;
        bool playing;
        int frame;
    } cases[] = {
        {"play shows the first frame at once",
         [](TimelineTest& t) { t.timeline->play("move", false); },
         {0, 0},
         true,
         255,
         true,
         0},
        {"halfway between keyframes",
         [](TimelineTest& t) {
             // 0.5 s is frame 5: x is half of the way from 0 to 100, and the visible track has
             // just reached its "false" key.
             t.timeline->play("move", false);
             t.advance(0.5);
         },
         {50, 0},
         false,
         255,
         true,
         5},
        {"fractional frames interpolate",
         [](TimelineTest& t) {
             // A single step of 0.25 s lands on frame 2.5. The position uses the fraction (25),
             // while currentFrame() gives the whole frame, 2.
             t.timeline->play("move", false);
             t.advance(0.25, 0.25);
         },
         {25, 0},
         true,
         255,
         true,
         2},
        {"played once it stays on the last frame",
         [](TimelineTest& t) {
             t.timeline->play("move", false);
             t.advance(3.0);
         },
         {100, 100},
         true,
         255,
         false,
         20},
        {"looped it wraps and keeps the time over",
         [](TimelineTest& t) {
             // 2.3 s is frame 23; less the 20 frames of "move" that leaves frame 3, so x is 30.
             // Restarting at 0 would lose those 3 frames.
             t.timeline->play("move", true);
             t.advance(2.3);
         },
         {30, 0},
         true,
         255,
         true,
         3},
        {"a long frame wraps as far",
         [](TimelineTest& t) {
             // Frame 45 in one step passes the end twice: 45 - 2 * 20 = 5.
             t.timeline->play("move", true);
             t.advance(4.5, 4.5);
         },
         {50, 0},
         false,
         255,
         true,
         5},
        {"go to a frame applies every track and pauses",
         [](TimelineTest& t) {
             // Frame 35 lies outside "move", but posing applies all tracks: the position holds its
             // last key, and opacity is half of 255, 127.5, rounded to 128. The time that passes
             // afterwards must change nothing.
             t.timeline->gotoFrameAndPause(35);
             t.advance(0.5);
         },
         {100, 100},
         true,
         128,
         false,
         35},
        {"stop holds where it is",
         [](TimelineTest& t) {
             t.timeline->play("move", false);
             t.advance(0.5);
             t.timeline->stop();
             t.advance(1.0);
         },
         {50, 0},
         false,
         255,
         false,
         5},
        {"another play replaces the animation mid-way",
         [](TimelineTest& t) {
             t.timeline->play("move", false);
             t.advance(0.5);
             // "fade" begins at frame 30, so 0.4 s later it is at 34 and opacity is 0.4 * 255 =
             // 102. Node a stays as "move" left it.
             t.timeline->play("fade", false);
             t.advance(0.4);
         },
         {50, 0},
         false,
         102,
         true,
         34},
        {"tracks not keyed in the animation are left alone",
         [](TimelineTest& t) {
             // Node a has no keys between frames 30 and 40, so the hand-set position must survive.
             // 1.2 s runs to frame 42, which wraps to 32: opacity 0.2 * 255 = 51.
             t.a->setPosition(7, 7);
             t.timeline->play("fade", true);
             t.advance(1.2);
         },
         {7, 7},
         true,
         51,
         true,
         32},
        {"a one-frame loop stays on its frame",
         [](TimelineTest& t) {
             // Start and end are both 5, so the loop has length zero and wrapping must cope with
             // that. Only the visible track has a key on frame 5; the position track has none in
             // the range and is left at (0, 0) instead of going to 50.
             t.timeline->play("still", true);
             t.advance(1.0);
         },
         {0, 0},
         false,
         255,
         true,
         5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Each case gets a new tree and timeline, so nothing carries over from the one before. The
        // members are replaced here, so steps and checks must read them after this call.
        SetUp();
        k.steps(*this);
        EXPECT_NEAR(a->position().x, k.aAt.x, 0.01);
        EXPECT_NEAR(a->position().y, k.aAt.y, 0.01);
        EXPECT_EQ(a->isVisible(), k.aVisible);
        EXPECT_EQ(b->opacity(), k.bOpacity);
        EXPECT_EQ(timeline->isPlaying(), k.playing);
        EXPECT_EQ(timeline->currentFrame(), k.frame);
        EXPECT_TRUE(errors().empty());
        TearDown();
    }
}

TEST_F(TimelineTest, EasedTracksFollowTheirCurve) {
    // The ease stands on the key at frame 0 and shapes the way from there to the next key. A
    // linear track would be at 45 degrees here.
    timeline->play("move", false);
    advance(0.5);
    // quadIn at half way: a quarter of the way.
    EXPECT_NEAR(c->rotation(), 22.5f, 0.01);
}

TEST_F(TimelineTest, PictureTracksHoldUntilTheNextKeyframe) {
    timeline->play("swap", false);
    EXPECT_EQ(c->pictureFile(), "red.png");
    // Frame 54, one short of the key at 55. Pictures are not blended, so the old one stays until
    // that key is reached.
    advance(0.4);
    EXPECT_EQ(c->pictureFile(), "red.png");
    advance(0.2);
    EXPECT_EQ(c->pictureFile(), "blue.png");
    // The sprite takes on the size of the new picture, from 4 by 4 to 6 by 6.
    EXPECT_EQ(c->contentSize(), (Size{6, 6}));
}

TEST_F(TimelineTest, DurationsAndNamesComeFromTheFile) {
    // Frames divided by the rate: 20 / 10 = 2 s. An animation that starts and ends on the same
    // frame lasts 0 s.
    EXPECT_DOUBLE_EQ(timeline->duration("move"), 2.0);
    EXPECT_DOUBLE_EQ(timeline->duration("still"), 0.0);
    EXPECT_TRUE(timeline->hasAnimation("fade"));
    EXPECT_FALSE(timeline->hasAnimation("Fade"));
    EXPECT_EQ(timeline->fps(), 10.f);
    EXPECT_TRUE(errors().empty());
}

TEST_F(TimelineTest, NothingMovesUntilTheTimelineIsPlayedOrPosed) {
    a->setPosition(3, 4);
    // Attaching a timeline must not pose the nodes, or the position set by hand would jump back to
    // the first key.
    advance(1.0);
    EXPECT_EQ(a->position(), (Vec2{3, 4}));
    EXPECT_FALSE(timeline->isPlaying());
}

TEST_F(TimelineTest, AnimationPlayedBeforeItHasANodeShowsWhenAdded) {
    auto fresh = SceneReader::createTimeline("Anim.csb");
    fresh->play("move", false);
    // There is no node to move yet, so the timeline has to remember the frame and apply it once it
    // is added to root.
    fresh->gotoFrameAndPause(10);
    // The move hands the timeline over to the node, so from here on it is reached through the
    // returned pointer.
    Timeline* t = static_cast<Timeline*>(root->addComponent(std::move(fresh)));
    EXPECT_EQ(a->position(), (Vec2{100, 0}));
    EXPECT_EQ(t->currentFrame(), 10);
}

TEST_F(TimelineTest, TwoTimelinesOnOneNodeMoveDifferentNodesSideBySide) {
    Timeline* story = SceneReader::runTimeline(root, "Anim.csb");
    timeline->gotoFrameAndPause(0);
    story->gotoFrameAndPause(0);
    timeline->play("move", true);
    story->play("fade", true);
    advance(0.4);
    EXPECT_NEAR(a->position().x, 40, 0.01);
    EXPECT_EQ(b->opacity(), 102);
    // Restarts "fade" from frame 30 without looping. Its 1 s is over within the next 1.5 s, so it
    // ends at 255 and stops, while the other timeline carries on from frame 4 to frame 19.
    story->play("fade", false);
    advance(1.5);
    EXPECT_NEAR(a->position().x, 100, 0.01); // frame 19 of "move": the looping one still runs
    EXPECT_NEAR(a->position().y, 90, 0.01);
    EXPECT_EQ(b->opacity(), 255);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_FALSE(story->isPlaying());
}

TEST_F(TimelineTest, ANodeThatLeavesTheTreeEndsItsTrackWithOneReport) {
    timeline->play("move", true);
    a->removeFromParent();
    // Several frames pass after the node is gone, yet only one report may appear. The animation
    // itself goes on, as its track for "b/c" still has a node.
    advance(0.5); // frees `a` at the end of the first frame
    EXPECT_EQ(errorsWith({"Anim.csb", "'a' left the tree"}), 1);
    EXPECT_EQ(errors().size(), 1u);
    EXPECT_TRUE(timeline->isPlaying());
}

class EmbeddedTimelineTest : public contenttest::ContentTest {};

TEST_F(EmbeddedTimelineTest, AFilesTimelineRunsOnItsEmbeddedCopyAndTracksReachIntoIt) {
    scene("Girl.csb", R"({"name": "Girl", "children": [{"name": "head", "children": [{"name": "mouth"}]}]})",
          R"({"fps": 10, "animations": [{"name": "liping", "start": 0, "end": 4}],
              "tracks": [{"node": "head/mouth", "property": "visible",
                          "frames": [{"frame": 0, "value": false}, {"frame": 2, "value": true}]}]})");
    // The track's path goes through the embedding node's name into the nodes that came from
    // Girl.csb.
    scene("Room.csb", R"({"name": "Room", "children": [{"type": "file", "file": "Girl.csb", "name": "Heroine"}]})",
          R"({"fps": 10, "animations": [{"name": "walk", "start": 0, "end": 10}],
              "tracks": [{"node": "Heroine/head", "property": "position",
                          "frames": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [10, 0]}]}]})");
    Layer* layer = stage();
    Node* room = SceneReader::createNode("Room.csb");
    layer->addChild(room);
    Node* heroine = SceneReader::child(room, "Heroine");
    Node* head = SceneReader::child(heroine, "head");
    Node* mouth = SceneReader::child(head, "mouth");
    // Run on the embedded copy, so "head/mouth" is looked up from Heroine and not from the room.
    Timeline* girl = SceneReader::runTimeline(heroine, "Girl.csb");
    Timeline* scene = SceneReader::runTimeline(room, "Room.csb");
    girl->play("liping", true);
    scene->play("walk", false);
    // play() shows frame 0 at once, before any time has passed.
    EXPECT_FALSE(mouth->isVisible());
    // Three frames bring both timelines to frame 3: past the mouth's key at 2 but short of the
    // loop's end at 4, and three tenths of the head's way to x = 10.
    for (int i = 0; i < 3; ++i) frame(0.1);
    EXPECT_TRUE(mouth->isVisible());
    EXPECT_NEAR(head->position().x, 3, 0.01);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

} // namespace
