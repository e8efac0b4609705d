/*
 * Checks what StepHints shows while a step waits: the lit target, the glowing item, the idle hand
 * and the pulsing next button. The tests act on a DragChain attached to the fixture's kit, and the
 * chain passes its hints, picks and releases on to that kit's StepHints, which hints() reads back.
 * Waits and frames advance the scene's time, on which the hand and the pulse depend.
 */
#include "game/story/ToolkitTest.hpp"

#include "scenes/breakup/BreakUpNames.hpp"
#include "story/DragChain.hpp"
#include "story/Panel.hpp"
#include "story/StepHints.hpp"

#include "engine/Sprite.hpp"

#include <algorithm>

namespace {

using Gesture = StepHints::Gesture;

// The first two of the glasses panel's pieces.
struct TwoPieces : content::NameTable {
    // Declared before pieces, which is built from it: members are initialised in the order of
    // their declaration.
    content::SceneFile glasses{*this, "BreakUpGlassesMaking.csb"};
    DragChain::NumberedNames pieces{glasses, 2, {"item", "Shadow", "itemAni", "itemEmpty", "itemDrop"}};
};

// The breakup's glasses panel as a chain: piece 0 with its own hint, piece 1 with none.
class StepHintsTest : public storytest::ToolkitTest {
protected:
    // The base SetUp comes first because the kit used for the room and the chain belongs to it.
    void SetUp() override {
        ToolkitTest::SetUp();
        panel = Panel::load(kit->room(), content::names<BreakUpNames>().glasses);
        panel.node->setOpacity(255);
        chain.attach(kit);
        chain.addNumbered(panel.node, panel.timeline, names.pieces);
        chain.entry(1).hint = "";
    }
    StepHints& hints() { return kit->stepHints(); }
    engine::Vec2 centre(int i) { return chain.entry(i).item->boundingBox().center(); }
    // Picked up and put down on its target (true) or let go where it was.
    void carry(int i, bool onTarget) {
        // A failed ASSERT leaves only this helper, and the calling test goes on to its own
        // expectations.
        ASSERT_EQ(chain.touch(centre(i)), DragChain::Touched::Picked);
        if (onTarget) chain.move(chain.entry(i).target->boundingBox().center());
        chain.release();
    }

    TwoPieces names;
    Panel panel;
    DragChain chain;
};

TEST_F(StepHintsTest, TheTargetLightsOnlyWhileItsItemIsInHand) {
    chain.hint(0);
    EXPECT_EQ(hints().waitingFor(), chain.entry(0).item);
    EXPECT_EQ(hints().gesture(), Gesture::Drag);
    EXPECT_FALSE(hints().targetLit());
    EXPECT_FALSE(hints().itemGlows()) << "the piece has a hint of its own";

    chain.touch(centre(0));
    EXPECT_TRUE(hints().targetLit());
    chain.release();
    EXPECT_FALSE(hints().targetLit()) << "let go";
    EXPECT_EQ(hints().waitingFor(), chain.entry(0).item) << "still the step";

    waitSeconds(1);
    carry(0, true);
    EXPECT_FALSE(hints().targetLit());
    EXPECT_EQ(hints().waitingFor(), nullptr) << "dropped: done";
}

TEST_F(StepHintsTest, AToolWithNoHintOfItsOwnGlowsWhileItWaits) {
    chain.hint(1);
    EXPECT_TRUE(hints().itemGlows());
    chain.touch(centre(1));
    EXPECT_FALSE(hints().itemGlows()) << "in hand, its target lights instead";
    EXPECT_TRUE(hints().targetLit());
    chain.release();
    EXPECT_TRUE(hints().itemGlows()) << "waiting again";
    waitSeconds(1);
    carry(1, true);
    EXPECT_FALSE(hints().itemGlows()) << "done";
}

TEST_F(StepHintsTest, TheHandComesAfterSixSecondsOfAFreeSceneAndGoesOnATouch) {
    chain.hint(0);
    kit->run({{3, {}}}, Hold::Busy);
    // The first 3 s are busy, so only kIdleHand - 0.5 s of this wait count. The next second brings
    // the free time to kIdleHand + 0.5 s, and the hand is out.
    waitSeconds(3 + StepHints::kIdleHand - 0.5);
    EXPECT_FALSE(hints().handShown()) << "a busy scene does not count as waiting";
    waitSeconds(1);
    EXPECT_TRUE(hints().handShown());
    tap({480, 600});
    EXPECT_FALSE(hints().handShown()) << "a touch sends it away";
    // The tap set the wait back to zero, so the same half second short of kIdleHand applies again,
    // counted from the touch.
    waitSeconds(StepHints::kIdleHand - 0.5);
    EXPECT_FALSE(hints().handShown());
    waitSeconds(1);
    EXPECT_TRUE(hints().handShown()) << "and it comes back after another wait";
    chain.touch(centre(0));
    frame();
    EXPECT_FALSE(hints().handShown()) << "nothing while an item is in hand";
}

TEST_F(StepHintsTest, TheNextButtonInvitesUntilItIsPressedWhateverElseWaits) {
    engine::Sprite* button = kit->next();
    ASSERT_NE(button, nullptr);
    hints().inviteNext(button);
    EXPECT_TRUE(hints().inviting());
    EXPECT_EQ(hints().waitingFor(), button);
    EXPECT_EQ(hints().gesture(), Gesture::Tap);
    chain.hint(0);
    EXPECT_EQ(hints().waitingFor(), button) << "the next button stays the step";
    // Keeps the peak over 30 frames, as a single look could fall where the pulse is near its
    // normal size.
    float largest = 0;
    for (int i = 0; i < 30; ++i) {
        frame();
        largest = std::max(largest, button->scale());
    }
    EXPECT_GT(largest, 1.2f) << "it pulses";
    // No frame runs between this call and the scale check, so stopInvite() itself must put the
    // scale back.
    hints().stopInvite();
    EXPECT_FALSE(hints().inviting());
    EXPECT_FLOAT_EQ(button->scale(), 1.f) << "back at its size";
}

} // namespace
