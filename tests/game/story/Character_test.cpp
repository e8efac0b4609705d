/*
 * Checks that a loaded character plays its idle animation from the start while its story timeline
 * rests at frame 0. The story timeline is then started by hand, and both must keep playing on the
 * one node.
 */
#include "game/story/StoryTest.hpp"

#include "frame/Content.hpp"
#include "scenes/breakup/BreakUpNames.hpp"
#include "story/Character.hpp"

#include "engine/Layer.hpp"
#include "engine/Timeline.hpp"

namespace {

class CharacterTest : public storytest::StoryTest {};

TEST_F(CharacterTest, ACharacterBreathesWhileItsStoryTimelineWaitsAtTheStart) {
    engine::Node* room = content::load("BreakUp.csb");
    stage()->addChild(room);
    Character girl = Character::load(room, content::names<BreakUpNames>().girl);
    EXPECT_EQ(girl.node->name(), "Girl");
    EXPECT_EQ(girl.idleTimeline->currentAnimation(), "Breathing");
    EXPECT_TRUE(girl.idleTimeline->isPlaying());
    EXPECT_FALSE(girl.storyTimeline->isPlaying());
    EXPECT_EQ(girl.storyTimeline->currentFrame(), 0);
    // Both timelines move the same node at once.
    girl.storyTimeline->play("MainAni", true);
    // A full second of frames shows that neither timeline stops the other.
    waitSeconds(1);
    EXPECT_TRUE(girl.idleTimeline->isPlaying());
    EXPECT_TRUE(girl.storyTimeline->isPlaying());
}

} // namespace
