/*
 * Checks how rubbing changes the opacity of one or more surfaces. Each rub first looks at whether
 * the first surface has passed the threshold; if so it returns true and changes nothing, otherwise
 * it steps the surfaces, counts the move and may play a sound. The sign of the step sets the
 * direction, and settle jumps to the end of that direction.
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
    // The threshold itself is not enough, it has to be passed. From 0 the 240th move reaches 240,
    // above 239, and the 241st call reports the finish; from 255 downwards 240 moves reach 15,
    // below 16.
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
        // Counts the calls that returned false; the limit of 1000 stops the loop if a tool never
        // finishes.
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
    for (int move = 1; move <= 121; ++move) {
        tool.rub(music);
        // Integer division gives the sounds due: 0 after move 39, 1 after move 40, 3 after move
        // 120. The opacity ends at 121, so the rub never finishes in between.
        const std::size_t expected = std::size_t(move / 40);
        ASSERT_EQ(effectsSince(from).size(), expected) << "after move " << move;
    }
    EXPECT_EQ(effectsSince(from), (std::vector<std::string>(3, "sounds/PencilSounds.mp3")));

    RubTool silent(surface, -1, 16, "");
    from = mark();
    // This runs from 121 down to 40, still short of the threshold, and passes two fortieth moves
    // that would have sounded.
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
    cream.settle();
    EXPECT_EQ(int(first->opacity()), 0);
    EXPECT_EQ(int(second->opacity()), 0);

    RubTool mask(first, +1, 239, "sounds/PencilSounds.mp3");
    // No rub is needed first: settle goes by the step's sign and not by the opacity reached.
    mask.settle();
    EXPECT_EQ(int(first->opacity()), 255) << "a built-up surface settles fully shown";
}

} // namespace
