#include "game/story/StoryTest.hpp"

#include "scenes/spa/GamePlayScenceSpa.hpp"
#include "story/StoryScenes.hpp"

#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Timeline.hpp"

namespace {

// The spa running on its own; the intro is over once the towel is hinted, 15 s in.
class SpaTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        start();
    }
    void start() {
        director().reset();
        director().runWithScene(GamePlayScenceSpa::createScene());
        scene = static_cast<GamePlayScenceSpa*>(director().runningScene()->children().front());
        ASSERT_NE(scene, nullptr);
    }
    engine::Node* tool(int i) const { return scene->toolChain().entry(i).item; }
    engine::Node* target(int i) const { return find("dummy" + std::to_string(i), scene); }
    engine::Vec2 nextAt() const { return {40, 420}; }

    // Uses tool i as a player would: taps the shower, drops a drop tool on its target, rubs a
    // rubbing tool over its target until it is done.
    void use(int i) {
        static constexpr int kTargets[GamePlayScenceSpa::kTools] = {0, 1, -1, 2, 3, 4, 1, 5};
        if (kTargets[i] < 0) return tap(centreOf(tool(i)));
        down(centreOf(tool(i)));
        const engine::Vec2 on = centreOf(target(kTargets[i]));
        for (int k = 0; k < 300 && scene->toolChain().dragged() == i; ++k)
            move(on + engine::Vec2{k % 2 ? 4.f : -4.f, 0});
        up(on);
    }
    // Past the intro, the tools before `last` used, each once it is hinted.
    void useUpTo(int last) {
        waitSeconds(15.1);
        for (int i = 0; i < last; ++i) {
            use(i);
            waitSeconds(8);
        }
    }

    GamePlayScenceSpa* scene = nullptr;
};

TEST_F(SpaTest, NextAsksForTheVideoOnEveryTouchWhileItIsNotWatched) {
    waitSeconds(1);
    for (int k = 0; k < 2; ++k) {
        std::size_t from = mark();
        tap(nextAt());
        EXPECT_EQ(sentSince(from), std::vector<std::string>{R"({"calling_method_name":"callUnityAd30"})"})
            << "touch " << k;
        EXPECT_TRUE(scenesSince(from).empty());
    }
}

// Watched: the 0.2 s poll picks it up, and next opens the make-up at once, intro or not.
TEST_F(SpaTest, OnceTheVideoIsWatchedNextOpensTheMakeUp) {
    if (!story::hasScene(4)) GTEST_SKIP() << "this build has no make-up scene yet";
    waitSeconds(1);
    tap(nextAt());
    engine::Settings::instance().setBool("video30Viewed", true);
    waitSeconds(0.3);
    std::size_t from = mark();
    tap(nextAt());
    EXPECT_TRUE(sentSince(from).empty()) << "no more asking once watched";
    EXPECT_EQ(effectsSince(from).front(), "sounds/selection.mp3");
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlayScenceMakeUp"});
}

TEST_F(SpaTest, NothingIsPickableDuringTheIntroThenTheTowelIsHintedAt15Seconds) {
    waitSeconds(14.5);
    down(centreOf(tool(0)));
    EXPECT_EQ(scene->toolChain().dragged(), -1) << "the towel sleeps through the intro";
    up(centreOf(tool(0)));
    waitSeconds(0.6);
    EXPECT_EQ(scene->roomTimeline()->currentAnimation(), "btnAni0");
    down(centreOf(tool(0)));
    EXPECT_EQ(scene->toolChain().dragged(), 0);
    EXPECT_TRUE(tool(0)->isVisible()) << "shown in the hand";
}

// Let go before they are done: the towel and the cream go back out of sight, the others stay.
TEST_F(SpaTest, AReleasedTowelHidesAndKeepsWhatItRubbed) {
    waitSeconds(15.1);
    const engine::Vec2 home = tool(0)->position();
    down(centreOf(tool(0)));
    const engine::Vec2 on = centreOf(target(0));
    for (int i = 0; i < 30; ++i) move(on + engine::Vec2{i % 2 ? 4.f : -4.f, 0});
    EXPECT_EQ(int(target(0)->opacity()), 255 - 30);
    up(on);
    waitSeconds(0.4);
    EXPECT_FALSE(tool(0)->isVisible());
    EXPECT_NEAR(tool(0)->position().x, home.x, 1e-3);
    EXPECT_EQ(scene->roomTimeline()->currentAnimation(), "btnAni0");
    down(centreOf(tool(0)));
    move(on);
    EXPECT_EQ(int(target(0)->opacity()), 255 - 31) << "the rubbing goes on from where it was";
}

// Picked up and let go off their targets, the tools fly home and are hinted again; the towel
// and the cream go back out of sight, the others stay on their shelves.
TEST_F(SpaTest, EveryToolLetGoFliesHomeAndOnlyTheTowelAndTheCreamHide) {
    for (int i : {0, 1, 3, 4, 5, 6, 7}) {
        start();
        useUpTo(i);
        const engine::Vec2 home = tool(i)->position();
        down(centreOf(tool(i)));
        ASSERT_EQ(scene->toolChain().dragged(), i) << "tool " << i;
        move(centreOf(tool(i)) + engine::Vec2{0, -30});
        up(centreOf(tool(i)));
        waitSeconds(0.4);
        EXPECT_EQ(tool(i)->isVisible(), i != 0 && i != 5) << "tool " << i;
        EXPECT_NEAR(tool(i)->position().x, home.x, 1e-3) << "tool " << i;
        EXPECT_NEAR(tool(i)->position().y, home.y, 1e-3) << "tool " << i;
        EXPECT_EQ(scene->roomTimeline()->currentAnimation(), "btnAni" + std::to_string(i));
        EXPECT_FALSE(scene->isBusy()) << "tool " << i;
    }
}

// The eye drops and the pimple remover leave home and next free while they work; every other
// tool holds the scene until the next one is hinted.
TEST_F(SpaTest, OnlyTheDropperAndThePimpleRemoverLeaveTheSceneFreeWhileTheyWork) {
    useUpTo(0);
    for (int i = 0; i < GamePlayScenceSpa::kTools; ++i) {
        use(i);
        waitSeconds(1);
        EXPECT_EQ(scene->isBusy(), i != 3 && i != 4) << "tool " << i;
        waitSeconds(7);
        EXPECT_FALSE(scene->isBusy()) << "after tool " << i;
    }
    EXPECT_EQ(scene->girlCast().storyTimeline->currentAnimation(), "SimleExpre");
}

// Mid-sequence, home answers only while the scene is free.
TEST_F(SpaTest, HomeAnswersDuringTheEyeDropsButNotDuringTheSteam) {
    for (auto [tool, leaves] : {std::pair{3, true}, std::pair{6, false}}) {
        start();
        useUpTo(tool);
        use(tool);
        waitSeconds(1);
        std::size_t from = mark();
        tap({40, 560});
        EXPECT_EQ(scenesSince(from).size(), leaves ? 1u : 0u) << "tool " << tool;
    }
}

} // namespace
