/*
 * Puts the level popup on a bare stage and checks, through taps, which sounds it plays, which
 * settings it writes and which scene it starts. A test shows the popup, waits until its buttons
 * answer, takes mark() and then reads what was recorded after that mark. The waits matter: at 1.4
 * s a tap is still ignored, while the other tests wait 1.6 s before they tap.
 */
#include "game/GameTest.hpp"

#include "navigation/LevelUp.hpp"

#include "engine/Layer.hpp"
#include "engine/Scene.hpp"

#include <utility>

namespace {

class LevelUpTest : public gametest::GameTest {
protected:
    // The popup goes onto the layer before its show is started. With last set, returncapture() is
    // called after showLevel(), which gives the form the popup takes after the final scene.
    LevelUp* show(int number, bool last = false) {
        engine::Layer* layer = stage();
        LevelUp* popup = LevelUp::createLevelUp(nullptr, layer, number);
        layer->addChild(popup, 20);
        popup->showLevel();
        if (last) popup->returncapture();
        return popup;
    }
    engine::Node* button(LevelUp* popup, const char* name) { return find(name, popup); }
};

TEST_F(LevelUpTest, ButtonsAreInertUntilTheShowHasEnded) {
    LevelUp* popup = show(2);
    // The tap at 1.4 s must do nothing, and 0.1 s after it the popup must be ready, so the end of
    // the show is caught between the two.
    waitSeconds(1.4);
    std::size_t from = mark();
    tap(centreOf(button(popup, "home")));
    EXPECT_TRUE(effectsSince(from).empty()) << "not even the selection sound";
    EXPECT_TRUE(scenesSince(from).empty());
    waitSeconds(0.1);
    EXPECT_TRUE(popup->isReady());
    from = mark();
    tap(centreOf(button(popup, "home")));
    EXPECT_EQ(effectsSince(from).front(), "sounds/selection.mp3");
    // Home stores the number the popup was created with, here 2. The selection screen reads this
    // key to place its hint.
    EXPECT_EQ(writesSince(from).front(), "HandPointerPosition=2");
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
}

TEST_F(LevelUpTest, ReplayBuildsTheSameSceneAgainAndNextTheOneAfter) {
    struct Case {
        int number;
        const char* buttonName;
        const char* scene;
    };
    // For scene 2, replay must start scene 2 again (BreakUp) and next must start scene 3 (Spa).
    // Replay is also tried on scene 6, where the popup is in its final form.
    for (const Case& c : {Case{2, "replay", "GamePlayScenceBreakUp"}, Case{6, "replay", "GamePlayScenceHotel"},
                          Case{2, "next_btn", "GamePlayScenceSpa"}}) {
        LevelUp* popup = show(c.number, c.number == 6);
        waitSeconds(1.6);
        EXPECT_TRUE(button(popup, c.buttonName)->isVisible()) << c.number << " " << c.buttonName;
        std::size_t from = mark();
        tap(centreOf(button(popup, c.buttonName)));
        EXPECT_EQ(scenesSince(from), std::vector<std::string>{c.scene}) << c.number << " " << c.buttonName;
    }
}

TEST_F(LevelUpTest, TheStoryHasNoSceneAfterTheHotel) {
    // Shown without the last flag, so next has to be hidden because of the number 6 alone.
    LevelUp* popup = show(6);
    waitSeconds(1.6);
    EXPECT_FALSE(button(popup, "next_btn")->isVisible()) << "no seventh scene to offer";
}

TEST_F(LevelUpTest, ATouchOffTheButtonsOnlyClicks) {
    show(2);
    waitSeconds(1.6);
    std::size_t from = mark();
    // This point lies on none of the buttons. The click is heard, but no scene starts and no
    // setting is written.
    tap({20, 620});
    EXPECT_EQ(effectsSince(from), std::vector<std::string>{"sounds/selection.mp3"});
    EXPECT_TRUE(scenesSince(from).empty());
    EXPECT_TRUE(writesSince(from).empty());
}

TEST_F(LevelUpTest, AfterTheLastSceneNextIsHiddenAndHomeRestartsTheMusic) {
    engine::Settings::instance().setBool("soundState", true);
    LevelUp* popup = show(6, true);
    waitSeconds(1.6);
    EXPECT_FALSE(button(popup, "next_btn")->isVisible());
    EXPECT_FALSE(find("Text", popup)->isVisible());
    EXPECT_TRUE(find("Text1", popup)->isVisible());
    std::size_t from = mark();
    // The hidden button still has a position, so a tap there has to be refused by the popup
    // itself.
    tap(centreOf(button(popup, "next_btn")));
    EXPECT_TRUE(scenesSince(from).empty());
    from = mark();
    tap(centreOf(button(popup, "home")));
    EXPECT_EQ(writesSince(from).front(), "HandPointerPosition=6");
    // This collects the music events of the whole test, so the last one is the one to compare.
    std::vector<gametest::Event> music = events({"music"});
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().file, "sounds/bg.mp3");
    EXPECT_EQ(scenesSince(from), std::vector<std::string>{"GamePlaySceneSelection"});
}

TEST_F(LevelUpTest, OnlyTheSixStoryScenesHaveNumbers) {
    // 0 and 7 are the nearest numbers outside the valid range of 1 to 6, and -1 stands for
    // negative input. None of them may start a scene.
    for (int n : {0, 7, -1}) {
        std::size_t from = mark();
        LevelUp::runSceneNumber(n);
        EXPECT_TRUE(scenesSince(from).empty()) << n;
    }
}

} // namespace
