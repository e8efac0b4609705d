/*
 * Drives a DragSet the way a finger would: hint makes one item pickable, pick starts the drag,
 * dragTo moves the item and reports whether it hits its own outline, then drop fixes it there or
 * release sends it home. The fixture loads the real panel with its timeline, so results are read
 * from node positions, item flags and the current animation's name. The calls depend on that
 * order, which is why each test begins with a hint.
 */
#include "game/story/StoryTest.hpp"

#include "frame/Content.hpp"
#include "story/DragSet.hpp"

#include "engine/Layer.hpp"
#include "engine/Timeline.hpp"

namespace {

// The glasses panel as a real set of five items and their outlines, at the origin of a stage.
class DragSetTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        layer = stage();
        panel = content::load("BreakUpGlassesMaking.csb");
        layer->addChild(panel);
        timeline = content::timeline(panel, "BreakUpGlassesMaking.csb");
        timeline->gotoFrameAndPause(0);
        // The three names are prefixes to which the item's index is added: a hint on item 1 plays
        // itemAni1, picking it plays itemEmpty1, and dropping item 0 plays itemDrop0.
        set.load(panel, timeline, "item", "Shadow", 5, {"itemAni", "itemEmpty", "itemDrop"});
    }
    engine::Vec2 centre(int i) { return set.item(i).node->boundingBox().center(); }
    engine::Vec2 targetCentre(int i) { return set.item(i).target->boundingBox().center(); }

    engine::Layer* layer = nullptr;
    engine::Node* panel = nullptr;
    engine::Timeline* timeline = nullptr;
    DragSet set;
};

TEST_F(DragSetTest, OnlyTheHintedItemCanBePicked) {
    set.hint(1);
    EXPECT_EQ(timeline->currentAnimation(), "itemAni1");
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(set.pick(centre(0)), -1) << "item 0 is not hinted";
    EXPECT_EQ(set.pick(centre(2)), -1);
    EXPECT_EQ(set.dragged(), -1);
    EXPECT_EQ(set.pick(centre(1)), 1);
    EXPECT_EQ(set.dragged(), 1);
    EXPECT_EQ(timeline->currentAnimation(), "itemEmpty1");
    EXPECT_TRUE(set.item(1).enabled) << "picking keeps the item pickable";
}

// With both boxes about 116 wide, they meet while their centres are less than 116 apart, so an
// offset of 100 overlaps and 200 does not. The target alone reaches about 58 from its centre, so a
// point 100 away lies outside it.
TEST_F(DragSetTest, TheDropTestIsEitherBoxesMeetingOrTheTargetHoldingThePoint) {
    struct Case {
        const char* name;
        DragSet::DropTest test;
        engine::Vec2 offset; // from the target's centre
        bool hit;
    };
    // Item 0 and its outline are about 116 points wide.
    const Case cases[] = {
        {"overlap: on the target", DragSet::DropTest::Overlap, {0, 0}, true},
        {"overlap: boxes just meeting", DragSet::DropTest::Overlap, {100, 0}, true},
        {"overlap: apart", DragSet::DropTest::Overlap, {200, 0}, false},
        {"point: on the target", DragSet::DropTest::TargetContainsPoint, {0, 0}, true},
        {"point: boxes meet but the point is outside", DragSet::DropTest::TargetContainsPoint, {100, 0}, false},
        {"point: apart", DragSet::DropTest::TargetContainsPoint, {200, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.hint(0);
        ASSERT_EQ(set.pick(centre(0)), 0);
        const engine::Vec2 p = targetCentre(0) + c.offset;
        EXPECT_EQ(set.dragTo(p, c.test), c.hit);
        EXPECT_EQ(set.item(0).node->position(), p) << "the item follows the finger";
        // No drop or release ends this drag, so the position and the flag are reset by hand;
        // without that the next case would start with a displaced item still being dragged.
        set.item(0).node->setPosition(set.item(0).home);
        set.item(0).dragging = false;
    }
}

TEST_F(DragSetTest, ADropIsDoneForGood) {
    set.hint(0);
    set.pick(centre(0));
    ASSERT_TRUE(set.dragTo(targetCentre(0), DragSet::DropTest::Overlap));
    EXPECT_EQ(set.drop(), 0);
    EXPECT_EQ(timeline->currentAnimation(), "itemDrop0");
    EXPECT_FALSE(set.item(0).enabled);
    EXPECT_FALSE(set.item(0).dragging);
    EXPECT_EQ(set.dragged(), -1);
    // The item was dragged to this very point, so the refusal comes from its cleared enabled flag
    // and not from missing it.
    EXPECT_EQ(set.pick(targetCentre(0)), -1);
    EXPECT_EQ(set.release(layer, 0.5, nullptr), -1) << "nothing left to fly home";
}

TEST_F(DragSetTest, ReleasedOffTheTargetItFliesHomeAndCanBePickedAgain) {
    set.hint(0);
    const engine::Vec2 home = set.item(0).home;
    set.pick(centre(0));
    const engine::Vec2 off{200, 560};
    ASSERT_FALSE(set.dragTo(off, DragSet::DropTest::Overlap));
    int restored = -1;
    EXPECT_EQ(set.release(layer, 0.5, [&](int k) { restored = k; }), 0);
    EXPECT_EQ(set.dragged(), -1) << "no longer follows the finger";
    // Releasing ends the drag at once, before a frame has run: dragTo now returns false and leaves
    // the item where it was let go.
    EXPECT_FALSE(set.dragTo({300, 300}, DragSet::DropTest::Overlap));
    EXPECT_EQ(set.item(0).node->position(), off);

    // At thirty frames a second the checks fall after 5, 9 and 15 frames: in flight, home at 0.3
    // s, and the hint restored at the 0.5 s passed to release.
    frames(5);
    engine::Vec2 halfway = set.item(0).node->position();
    EXPECT_GT(halfway.x, off.x);
    EXPECT_LT(halfway.x, home.x + 1e-3f);
    frames(4);
    EXPECT_NEAR(set.item(0).node->position().x, home.x, 1e-3) << "home after 0.3 s";
    EXPECT_NEAR(set.item(0).node->position().y, home.y, 1e-3);
    EXPECT_EQ(restored, -1) << "the hint comes back only after 0.5 s";
    frames(6);
    EXPECT_EQ(restored, 0);
    EXPECT_EQ(timeline->currentAnimation(), "itemAni0");
    EXPECT_TRUE(set.item(0).enabled);

    EXPECT_EQ(set.pick(centre(0)), 0) << "picked up again";
    EXPECT_TRUE(set.dragTo(targetCentre(0), DragSet::DropTest::Overlap));
}

TEST_F(DragSetTest, EachItemDropsOnlyOnItsOwnTarget) {
    // Outlines 0 and 3 lie on the same spot; item 1 must go to outline 1.
    set.hint(1);
    set.pick(centre(1));
    // A miss does not end the drag, so one pick serves all three attempts.
    EXPECT_FALSE(set.dragTo(targetCentre(0), DragSet::DropTest::Overlap));
    EXPECT_FALSE(set.dragTo(targetCentre(2) + engine::Vec2{-130, 0}, DragSet::DropTest::Overlap));
    EXPECT_TRUE(set.dragTo(targetCentre(1), DragSet::DropTest::Overlap));
}

} // namespace
