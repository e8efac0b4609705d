/*
 * Drives the board selection screen in process with simulated touches and host replies, then
 * checks what the event log recorded. A test opens the screen, takes a mark, acts, and reads only
 * the scenes, requests or sounds logged after that mark. A locked board sends a video request; the
 * reply is delivered on a frame, and a later poll hides the lock. Touches count only while the
 * shared gate is open.
 */
#include "game/GameTest.hpp"

#include "navigation/GamePlaySceneSelection.hpp"

#include "engine/Scene.hpp"
#include "engine/Timeline.hpp"

namespace {

class SelectionTest : public gametest::GameTest {
protected:
    GamePlaySceneSelection* open() {
        director().runWithScene(GamePlaySceneSelection::createScene());
        // The cast is unchecked and relies on the screen being the scene's first child.
        return static_cast<GamePlaySceneSelection*>(director().runningScene()->children().front());
    }
};

TEST_F(SelectionTest, TheHintShowsTheBoardAfterTheSceneLastLeft) {
    struct Case {
        std::optional<int> stored;
        const char* hint;
    };
    // The empty case comes first, before any case has stored a value. 1 to 5 name their own
    // circle, and 6 wraps round to circle0.
    const Case cases[] = {
        {std::nullopt, "circle0"}, {0, "circle0"}, {1, "circle1"}, {3, "circle3"}, {5, "circle5"}, {6, "circle0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hint);
        if (c.stored) engine::Settings::instance().setInt("HandPointerPosition", *c.stored);
        GamePlaySceneSelection* screen = open();
        EXPECT_EQ(screen->hintTimeline()->currentAnimation(), c.hint);
        director().reset();
    }
}

TEST_F(SelectionTest, ALockedBoardAsksForAVideoEachTouchAndOpensOnceWatched) {
    open();
    engine::Node* lock = find("lock2");
    ASSERT_TRUE(lock->isVisible());
    std::size_t from = mark();
    tapNode("board4");
    tapNode("board4");
    EXPECT_EQ(sentSince(from), (std::vector<std::string>{R"({"calling_method_name":"callUnityAd30"})",
                                                         R"({"calling_method_name":"callUnityAd30"})"}));
    EXPECT_TRUE(scenesSince(from).empty());

    engine::host::post(R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"30"}})");
    frame();
    EXPECT_TRUE(lock->isVisible()) << "seen at the next poll, not at once";
    waitSeconds(0.2);
    EXPECT_FALSE(lock->isVisible());
    // A fresh mark leaves the two earlier requests out of the count.
    from = mark();
    tapNode("board4");
    EXPECT_TRUE(sentSince(from).empty()) << "unlocked: no more requests";
}

TEST_F(SelectionTest, OtherRepliesUnlockNothing) {
    open();
    // 21 matches no board's video, while 20 opens lock1 and leaves the other lock shut.
    engine::host::post(R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"21"}})");
    waitSeconds(0.3);
    EXPECT_TRUE(find("lock1")->isVisible());
    engine::host::post(R"({"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"20"}})");
    waitSeconds(0.3);
    EXPECT_FALSE(find("lock1")->isVisible());
    EXPECT_TRUE(find("lock")->isVisible());
}

TEST_F(SelectionTest, AnOpenBoardOpensItsScene) {
    open();
    std::size_t from = mark();
    tapNode("board2");
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlayScenceBreakUp"});
    EXPECT_EQ(effectsSince(from).back(), "sounds/selection.mp3");
}

TEST_F(SelectionTest, HomeLeavesForTheMainMenu) {
    open();
    std::size_t from = mark();
    tap({40, 45});
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"MainMenu"});
}

TEST_F(SelectionTest, NothingReactsWithTheGateClosedAndTheLastBoardNever) {
    open();
    std::size_t from = mark();
    // This tap comes while the gate is still open, so its silence is the board's own; board2
    // normally opens a scene, so its silence shows the gate at work.
    tapNode("board7");
    Animations::disableSceneTouch();
    tapNode("board2");
    tapNode("board6");
    EXPECT_TRUE(scenesSince(from).empty());
    EXPECT_TRUE(sentSince(from).empty());
}

} // namespace
