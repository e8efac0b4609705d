/*
 * Plays the breakup scene to its end and checks when the ending's sounds, animations and level-up
 * popup arrive, and what home and next do before, during and after it. BreakUpTest's steps drive
 * the scene and must run in chain order, since each leaves the next task hinted. Button checks
 * take a mark, tap, then read the writes, scene changes and effects recorded since that mark.
 */
#include "game/breakup/BreakUpTest.hpp"

#include "engine/Menu.hpp"
#include "engine/Sprite.hpp"

namespace {

using breakuptest::BreakUpTest;

class BreakUpEndingTest : public BreakUpTest {
protected:
    engine::Vec2 homeAt() const { return {770, 30}; }
    engine::Vec2 nextAt() const { return {910, 30}; }
    // Home and next, tapped: neither may react.
    void expectHomeAndNextDead() {
        std::size_t from = mark();
        tap(homeAt());
        tap(nextAt());
        // These taps bypass tapAt(), so the timelines are looked at here, before run() moves on.
        note();
        EXPECT_TRUE(writesSince(from).empty()) << "no HandPointerPosition, no closed gate";
        EXPECT_TRUE(scenesSince(from).empty());
        EXPECT_TRUE(effectsSince(from).empty());
    }
};

TEST_F(BreakUpEndingTest, TheEndingTakes25SecondsWithHomeAndNextDead) {
    passIntro();
    fillBottles();
    makeGlasses();
    makeCard();
    feedPopcorn();
    openFlower();
    for (int k = 0; k < 4; ++k) dropFlower(k);
    // The last piece is dragged directly because dropFlower() discards the drop time, from which
    // the times below are counted. dragTo() gives -1 if the piece never hid, and the assertion
    // then ends the test.
    const double dropped = dragTo(flowerItem(4), flowerShadow(4));
    ASSERT_GT(dropped, 0);
    const double start = dropped + 1.3333;

    // Waits aim at a moment on the clock, so frames already spent on the drag and the taps are not
    // added on top.
    run(start + 1 - now());
    expectHomeAndNextDead();
    run(start + 3 - now());
    EXPECT_NEAR(room("flowerMakingBg")->opacity(), 128, 5) << "halfway through its fade";
    EXPECT_TRUE(room("CardMakingBg")->isVisible());
    engine::Node* flowerInHand = find("flower2", scene->girlCast().node);
    EXPECT_FALSE(flowerInHand->isVisible());
    run(1.1);
    EXPECT_EQ(room("flowerMakingBg")->opacity(), 0);
    EXPECT_FALSE(room("CardMakingBg")->isVisible());
    EXPECT_TRUE(flowerInHand->isVisible()) << "the flower ends in her hand";
    run(start + 12 - now());
    expectHomeAndNextDead();
    // The two taps use up part of the last 0.2 s and must leave the scene busy; the 9 frames run
    // after them cross 25 s.
    run(start + 24.8 - now());
    expectHomeAndNextDead();
    EXPECT_TRUE(scene->isBusy());
    EXPECT_EQ(find("levelUpMenu", scene), nullptr);
    run(0.3);
    EXPECT_FALSE(scene->isBusy());
    ASSERT_NE(find("levelUpMenu", scene), nullptr) << "the level-up popup at 25 s";

    expectSoundsFrom(start, {{"sounds/when-give-flowers.mp3", 0},
                             {"sounds/breakuppopup1.mp3", 7.5},
                             {"sounds/breakuppopup2.mp3", 10.5},
                             {"sounds/when-sparkles-drop.mp3", 25}});
    EXPECT_NEAR(events({"effect"}).back().t - dropped, 26.3333, storytest::kOneFrame)
        << "the popup 26.3333 s after the last drop";
    // Starts are collected from the drop but timed from start, 1.3333 s later, so the drop itself
    // stands at -1.3333.
    expectAnimationsAt(dropped, start,
                       {{"flower", "ItemDrop4", -1.3333},
                        {"burst", "burst", 0},
                        {"room", "RemoveButton", 4},
                        {"girl", "MainEmpty", 4},
                        {"boy", "MainEmpty", 4},
                        {"room", "PopUpCome0", 7},
                        {"room", "PopUpOut0", 9.5},
                        {"room", "PopUpOut1", 12.5},
                        {"room", "GirlMoveToWashRoom", 14},
                        {"boy", "TalkingWithguest", 17.5},
                        {"guest", "TalkingWithguest", 17.5},
                        {"room", "SecondGirlCome", 20.5},
                        {"secondGirl", "SadExp", 22}});
}

class BreakUpLevelUpTest : public BreakUpEndingTest {
protected:
    void SetUp() override {
        BreakUpEndingTest::SetUp();
        passIntro();
        fillBottles();
        makeGlasses();
        makeCard();
        feedPopcorn();
        makeFlower();
        // 792 frames: the popup opens 26.3333 s, or 790 frames, after the drop, so it is already
        // there when a test begins.
        run(26.4);
    }
};

TEST_F(BreakUpLevelUpTest, ThePopupHidesTheButtonRowAndItsHomeRemembersScene2) {
    engine::Node* popup = find("levelUpMenu", scene);
    ASSERT_NE(popup, nullptr);
    for (engine::Node* n : scene->children()) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        if (s && (s->pictureFile() == "home.png" || s->pictureFile() == "next.png")) {
            EXPECT_EQ(s->scale(), 0.f) << s->pictureFile();
        }
    }
    EXPECT_FALSE(scene->soundButtonMenu()->isVisible());
    // The popup is ready 1.48 s after it opened.
    run(1.6);
    std::size_t from = mark();
    tap(centreOf(find("home", popup)));
    EXPECT_EQ(writesSince(from).front(), "HandPointerPosition=2");
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
}

TEST_F(BreakUpLevelUpTest, ThePopupsReplayOpensScene2Again) {
    run(1.6);
    engine::Node* popup = find("levelUpMenu", scene);
    std::size_t from = mark();
    tap(centreOf(find("replay", popup)));
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlayScenceBreakUp"});
}

TEST_F(BreakUpEndingTest, HomeWrites2AndWorksBeforeAnyTask) {
    run(0.5);
    std::size_t from = mark();
    tap(homeAt());
    std::vector<std::string> w = writesSince(from);
    // Guards the two-element range below. Only the first two writes are compared, in order; more
    // may follow.
    ASSERT_GE(w.size(), 2u);
    EXPECT_EQ(std::vector<std::string>(w.begin(), w.begin() + 2),
              (std::vector<std::string>{"touchState=false", "HandPointerPosition=2"}));
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
}

TEST_F(BreakUpEndingTest, NextLeavesForTheSpaSceneBeforeAnyTask) {
    run(0.5);
    std::size_t from = mark();
    tap(nextAt());
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlayScenceSpa"});
    EXPECT_EQ(writesSince(from).front(), "touchState=false");
    EXPECT_EQ(effectsSince(from).front(), "sounds/selection.mp3");
}

} // namespace
