/*
 * Loads the BreakUp.csb room and checks that a hint lets one of its five task buttons answer and
 * plays that button's animation. Taking the task switches to the empty animation but keeps the
 * button enabled.
 */
#include "game/story/StoryTest.hpp"

#include "frame/Content.hpp"
#include "story/TaskButtons.hpp"

#include "engine/Layer.hpp"
#include "engine/Timeline.hpp"

namespace {

class TaskButtonsTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        room = content::load("BreakUp.csb");
        stage()->addChild(room);
        timeline = content::timeline(room, "BreakUp.csb");
        timeline->gotoFrameAndPause(0);
        buttons.load(room, timeline, 5);
    }
    // Given in the space of the button's parent without conversion, so hit has to take points in
    // that same space.
    engine::Vec2 centre(int i) { return buttons.button(i)->boundingBox().center(); }

    engine::Node* room = nullptr;
    engine::Timeline* timeline = nullptr;
    TaskButtons buttons;
};

TEST_F(TaskButtonsTest, OnlyTheHintedButtonAnswers) {
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons.hit(centre(i)), -1) << "all start disabled: " << i;
    buttons.hint(2);
    EXPECT_EQ(timeline->currentAnimation(), "btnAni2");
    EXPECT_TRUE(timeline->isPlaying());
    for (int i = 0; i < 5; ++i) EXPECT_EQ(buttons.hit(centre(i)), i == 2 ? 2 : -1) << i;
}

TEST_F(TaskButtonsTest, TakingATaskEndsItsHintButLeavesTheFlagToTheScene) {
    buttons.hint(0);
    buttons.take(0);
    EXPECT_EQ(timeline->currentAnimation(), "btnEmpty0");
    EXPECT_TRUE(buttons.isEnabled(0));
    // The flag outlives take, so the caller clears it, and hit then returns -1.
    buttons.setEnabled(0, false);
    EXPECT_EQ(buttons.hit(centre(0)), -1);
}

} // namespace
