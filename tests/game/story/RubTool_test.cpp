/*
 * Checks how a RubTool turns moves into opacity: a signed step per move until a threshold is
 * passed, with a sound at each fortieth counted move. The fixture's mark() and effectsSince() pick
 * out the sounds played after a chosen point. The first three tests use rub(), which steps the
 * tool's surfaces together; the last uses rubOne(), which steps and wipes one surface by its
 * index.
 */
#include "game/story/StoryTest.hpp"

#include "frame/Music.hpp"
#include "story/RubTool.hpp"

#include "engine/Layer.hpp"

namespace {

class RubToolTest : public storytest::StoryTest {};

TEST_F(RubToolTest, EachMoveStepsTheOpacityUntilItPassesTheThreshold) {
    struct Case {
        const char* name;
        int start;
        int step;
        int threshold;
        int movesCounted; // moves that changed the opacity before the rub was done
        int endOpacity;
    };
    // Standing on the threshold is not past it: from 0 by +1 the 239th move reaches 239 and
    // rubbing goes on, the 240th reaches 240, and the call after that reports done without another
    // step. Downwards, 255 - 240 = 15 is the first value below 16.
    const Case cases[] = {
        {"a drawing shows from nothing", 0, +1, 239, 240, 240},
        {"a drawing already half there", 120, +1, 239, 120, 240},
        {"dirt wears away", 255, -1, 16, 240, 15},
        {"already past the threshold", 250, +1, 239, 0, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Node* surface = engine::Node::create();
        stage()->addChild(surface);
        surface->setOpacity(std::uint8_t(c.start));
        RubTool tool(surface, c.step, c.threshold, "sounds/PencilSounds.mp3");
        Music music;
        // Counts the calls that return false. The cap of 1000 is far above the 240 of the longest
        // case, so a tool that never finishes fails the comparison below and does not hang the
        // run.
        int calls = 0;
        while (!tool.rub(music) && calls < 1000) ++calls;
        EXPECT_EQ(calls, c.movesCounted) << "the next move finishes it";
        EXPECT_EQ(tool.moves(), c.movesCounted);
        EXPECT_EQ(int(surface->opacity()), c.endOpacity);
        EXPECT_TRUE(tool.isFinished());
        EXPECT_TRUE(tool.rub(music)) << "stays finished";
        EXPECT_EQ(tool.moves(), c.movesCounted);
    }
}

TEST_F(RubToolTest, ASoundEveryFortiethMove) {
    engine::Node* surface = engine::Node::create();
    stage()->addChild(surface);
    surface->setOpacity(0);
    RubTool tool(surface, +1, 239, "sounds/PencilSounds.mp3");
    Music music;
    std::size_t from = mark();
    // 121 moves from 0 leave the surface at 121, short of 239, so the tool is still rubbing at
    // moves 40, 80 and 120.
    for (int move = 1; move <= 121; ++move) {
        tool.rub(music);
        const std::size_t expected = std::size_t(move / 40);
        ASSERT_EQ(effectsSince(from).size(), expected) << "after move " << move;
    }
    EXPECT_EQ(effectsSince(from), (std::vector<std::string>(3, "sounds/PencilSounds.mp3")));

    RubTool silent(surface, -1, 16, "");
    // The new mark leaves out the three sounds above. This tool starts from the 121 left there and
    // ends at 40, still over 16, so it passes moves 40 and 80 while rubbing.
    from = mark();
    for (int move = 1; move <= 81; ++move) silent.rub(music);
    EXPECT_TRUE(effectsSince(from).empty()) << "a tool with no sound rubs in silence";
}

TEST_F(RubToolTest, SeveralSurfacesStepTogetherAndTheFirstDecides) {
    engine::Node* first = engine::Node::create();
    engine::Node* second = engine::Node::create();
    stage()->addChild(first);
    stage()->addChild(second);
    first->setOpacity(25);
    second->setOpacity(255);
    RubTool cream({first, second}, -1, 21, "sounds/PencilSounds.mp3");
    Music music;
    int calls = 0;
    while (!cream.rub(music) && calls < 1000) ++calls;
    EXPECT_EQ(calls, 5) << "25 down to 20, then done";
    EXPECT_EQ(int(second->opacity()), 250);
    // settle() goes to the end the step points to, 0 for a falling step and 255 for a rising one,
    // from whatever opacity was reached.
    cream.settle();
    EXPECT_EQ(int(first->opacity()), 0);
    EXPECT_EQ(int(second->opacity()), 0);

    RubTool mask(first, +1, 239, "sounds/PencilSounds.mp3");
    mask.settle();
    EXPECT_EQ(int(first->opacity()), 255) << "a built-up surface settles fully shown";
}

// Spots wiped one at a time: the sound counts the moves over any of them, and a spot past the
// threshold is wiped clean by the next move over it, which starts the count again.
TEST_F(RubToolTest, SurfacesRubbedOneAtATimeFinishEachOnItsOwn) {
    engine::Node* a = engine::Node::create();
    engine::Node* b = engine::Node::create();
    stage()->addChild(a);
    stage()->addChild(b);
    a->setOpacity(22);
    b->setOpacity(255);
    RubTool spots({a, b}, -1, 21, "sounds/PencilSounds.mp3");
    Music music;
    const std::size_t from = mark();
    // These 30 moves, 2 over the first spot and 8 more here add up to the 40 that bring the sound.
    for (int move = 0; move < 30; ++move) EXPECT_FALSE(spots.rubOne(1, music));
    EXPECT_FALSE(spots.rubOne(0, music)) << "22 down to 21: not yet past";
    EXPECT_FALSE(spots.rubOne(0, music)) << "21 down to 20";
    EXPECT_EQ(int(a->opacity()), 20);
    EXPECT_FALSE(spots.settled(0)) << "past the threshold, yet not wiped until the next move";
    for (int move = 0; move < 8; ++move) spots.rubOne(1, music);
    EXPECT_EQ(effectsSince(from), std::vector<std::string>{"sounds/PencilSounds.mp3"}) << "the 40th move of either";
    EXPECT_EQ(spots.moves(), 40);
    EXPECT_TRUE(spots.rubOne(0, music));
    EXPECT_EQ(int(a->opacity()), 0);
    EXPECT_TRUE(spots.settled(0));
    EXPECT_EQ(spots.moves(), 0) << "wiping a spot starts the count again";
    EXPECT_FALSE(spots.allSettled());
    EXPECT_EQ(int(b->opacity()), 255 - 38) << "the other spot keeps its own opacity";
    EXPECT_TRUE(spots.rubOne(0, music)) << "a wiped spot stays wiped";
}

} // namespace
