/*
 * Checks what the classroom does around its tasks: the idle faces, the next button and the home
 * button. Each case starts a fresh scene, waits until the moment of interest, and compares the
 * requests, settings writes and scene switches recorded since a mark(). The constants are seconds
 * into the scene, so a case that looks at a later stage has to wait that long first.
 */
#include "game/story/StoryTest.hpp"

#include "frame/SettingsKeys.hpp"
#include "scenes/classroom/GamePlayScenceClassRoom.hpp"

#include "engine/Scene.hpp"
#include "engine/Settings.hpp"
#include "engine/Timeline.hpp"

#include <string>
#include <vector>

namespace {

constexpr engine::Vec2 kHome{900, 550};
constexpr engine::Vec2 kNext{900, 410};
constexpr double kLooksStart = 15.5; // after the entry transition
constexpr double kFirstTask = 17.5;

class ClassRoomTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        director().reset();
        director().runWithScene(GamePlayScenceClassRoom::createScene());
        scene = static_cast<GamePlayScenceClassRoom*>(director().runningScene()->children().front());
    }
    // Both faces show the same look.
    void expectLook(const std::string& look, const char* when) const {
        EXPECT_EQ(scene->girlCast().storyTimeline->currentAnimation(), look) << when;
        EXPECT_EQ(scene->secondBoyCast().storyTimeline->currentAnimation(), look) << when;
    }

    GamePlayScenceClassRoom* scene = nullptr;
};

TEST_F(ClassRoomTest, TheIdleLooksSwapEveryFiveSecondsForTheLifeOfTheScene) {
    waitSeconds(kLooksStart + 0.1);
    expectLook("ExpressionAni", "first look");
    // A task running beside them changes nothing: the cabinet opens at 18 s.
    bool tapped = false;
    // Each check falls 0.1 s after a swap is due: odd rounds show ExpressionAni1, even ones return
    // to ExpressionAni, over 70 s in all. The tap waits for kFirstTask because the button is dead
    // before it.
    for (int n = 1; n <= 14; ++n) {
        if (!tapped && now() > kFirstTask + 0.2) {
            tapNode("btn0");
            tapped = true;
        }
        waitSeconds(5);
        expectLook(n % 2 ? "ExpressionAni1" : "ExpressionAni", ("swap " + std::to_string(n)).c_str());
    }
    EXPECT_TRUE(tapped);
}

TEST_F(ClassRoomTest, NextAsksForTheHotelsVideoUntilItIsWatched) {
    waitSeconds(1);
    std::size_t from = mark();
    tap(kNext);
    tap(kNext);
    const std::string request = R"({"calling_method_name":"callUnityAd10"})";
    EXPECT_EQ(sentSince(from), (std::vector<std::string>{request, request})) << "every touch asks again";
    EXPECT_TRUE(scenesSince(from).empty()) << "the scene stays";

    engine::Settings::instance().setBool(keys::video10Viewed, true);
    waitSeconds(0.3); // the poll picks it up
    // A new mark leaves the two earlier requests out, so an empty list means this touch asked for
    // nothing.
    from = mark();
    tap(kNext);
    EXPECT_TRUE(sentSince(from).empty());
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlayScenceHotel"});
}

TEST_F(ClassRoomTest, HomeWritesFiveExceptWhileATaskAnimates) {
    waitSeconds(kFirstTask + 0.5);
    tapNode("btn0"); // the cabinet fades in for 2 s
    std::size_t from = mark();
    tap(kHome);
    tap(kNext);
    EXPECT_TRUE(writesSince(from).empty());
    EXPECT_TRUE(scenesSince(from).empty());
    EXPECT_TRUE(sentSince(from).empty());

    // Outlasts the 2 s fade; the same touch on home now has to work.
    waitSeconds(2.2);
    from = mark();
    tap(kHome);
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
    bool wroteFive = false;
    // Looks for one write among possibly several, so other keys saved on leaving do not matter.
    for (const std::string& w : writesSince(from)) wroteFive = wroteFive || w == "HandPointerPosition=5";
    EXPECT_TRUE(wroteFive);
}

} // namespace
