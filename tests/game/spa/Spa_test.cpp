#include "game/story/StoryTest.hpp"

#include "scenes/spa/GamePlayScenceSpa.hpp"

#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Timeline.hpp"

namespace {

// The spa running on its own; the intro is over once the towel is hinted, 15 s in.
class SpaTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        director().reset();
        director().runWithScene(GamePlayScenceSpa::createScene());
        scene = static_cast<GamePlayScenceSpa*>(director().runningScene()->children().front());
        ASSERT_NE(scene, nullptr);
    }
    engine::Node* tool(int i) const { return scene->toolChain().entry(i).item; }
    engine::Node* target(int i) const { return find("dummy" + std::to_string(i), scene); }
    engine::Vec2 nextAt() const { return {40, 420}; }

    GamePlayScenceSpa* scene = nullptr;
};

TEST_F(SpaTest, NextAsksForTheVideoUntilItIsWatchedThenWouldOpenTheMakeUp) {
    waitSeconds(1);
    for (int k = 0; k < 2; ++k) {
        std::size_t from = mark();
        tap(nextAt());
        EXPECT_EQ(sentSince(from), std::vector<std::string>{R"({"calling_method_name":"callUnityAd30"})"})
            << "every touch asks again";
        EXPECT_TRUE(scenesSince(from).empty());
    }
    // Watched: the 0.2 s poll picks it up; the make-up scene is another scene's to open.
    engine::Settings::instance().setBool("video30Viewed", true);
    waitSeconds(0.3);
    std::size_t from = mark();
    tap(nextAt());
    EXPECT_TRUE(sentSince(from).empty()) << "no more asking once watched";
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

} // namespace
