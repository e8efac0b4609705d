#include "game/ScriptRun.hpp"
#include "game/SoundWalk.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using gametest::Event;

using gametest::kFrame;
using gametest::kOneFrame;
using gametest::SoundWalk;

class BreakUpScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = gametest::runScriptBeside(dir, __FILE__, "breakup.script");
        all = run.events();
    }
    std::vector<Event> inScene(const std::string& kind) const { return run.fromScene("GamePlayScenceBreakUp", kind); }

    enginetest::TempDir dir;
    gametest::ScriptRun run;
    std::vector<Event> all;
};

TEST_F(BreakUpScriptTest, TheWholeScenePlaysFromTheBoardToTheLevelUpPopup) {
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.events({"error"}).empty()) << run.strings("error").front();

    std::vector<std::string> screens;
    for (const Event& e : run.events({"scene", "enter"})) screens.push_back(e.ev + " " + e.name);
    EXPECT_EQ(screens, (std::vector<std::string>{"scene Policy", "enter Policy", "scene Splash", "enter Splash",
                                                 "scene MainMenu", "enter MainMenu", "scene GamePlaySceneSelection",
                                                 "enter GamePlaySceneSelection", "scene GamePlayScenceBreakUp",
                                                 "enter GamePlayScenceBreakUp",
                                                 // the level-up popup's home, pressed at the end
                                                 "scene GamePlaySceneSelection", "enter GamePlaySceneSelection"}));
    EXPECT_EQ(run.strings("setting"), std::vector<std::string>{"HandPointerPosition=2"});

    const std::vector<Event> enter = inScene("enter");
    ASSERT_FALSE(enter.empty());
    const std::vector<Event> dumps = inScene("node"); // one just before each tap on the handle
    ASSERT_EQ(dumps.size(), 2u);
    std::vector<Event> stops = inScene("stop_effects");
    std::vector<Event> effects = inScene("effect");
    // Up to the level-up popup's home, whose click ends the run.
    ASSERT_FALSE(effects.empty());
    effects.pop_back();
    SoundWalk walk(effects, stops);

    walk.anchorAt(enter.front().t);
    walk.next("sounds/startSP.mp3", 0);

    // Bottles: the task button, then the handle twice.
    walk.anchorOn("sounds/selection.mp3");
    for (const Event& d : dumps) {
        walk.anchorAt(d.t + kFrame);
        walk.next("sounds/pouring-liquid.mp3", 0.5);
        walk.stopNear(walk.anchor() + 4.5, "the pouring");
        walk.next("sounds/SpaExp/", 9.8333);
    }

    // Glasses: the task button, five parts picked and dropped, then worn.
    walk.anchorOn("sounds/selection.mp3");
    for (int k = 0; k < 5; ++k) {
        walk.anchorOn("sounds/selection.mp3");
        walk.anchorOn("sounds/drag-piece.mp3");
    }
    walk.next("sounds/when-wear-glasses.mp3", 4.8333);

    // Card: sticker and ribbon, then the pencil in two strokes (120 and 121 moves).
    walk.anchorOn("sounds/selection.mp3");
    for (int k = 0; k < 2; ++k) {
        walk.anchorOn("sounds/drag-piece.mp3");
        walk.next("sounds/card-making1.mp3", 1);
    }
    for (int stroke = 0; stroke < 2; ++stroke) {
        walk.anchorOn("sounds/PencilSounds.mp3");
        // One counted move a frame: forty frames apart.
        walk.anchorAt(walk.next("sounds/PencilSounds.mp3", 40 * kFrame));
        walk.anchorAt(walk.next("sounds/PencilSounds.mp3", 40 * kFrame));
    }
    // The 240th move sounded; the 241st, one frame later, finishes the drawing.
    const double finished = walk.anchor() + kFrame;
    walk.stopNear(finished, "the drawing is done");
    walk.anchorAt(finished);
    walk.next("sounds/when-card-done.mp3", 0.5);

    // Popcorn: the touch on its button, then the tub at her mouth.
    walk.anchorOn("sounds/selection.mp3");
    walk.anchorOn("sounds/drag-piece.mp3");
    walk.next("sounds/eating.mp3", 0.3333);
    walk.next("sounds/popcorns.mp3", 1.8333);

    // Flower: five pieces, then the ending and the level-up popup.
    walk.anchorOn("sounds/selection.mp3");
    for (int k = 0; k < 5; ++k) walk.anchorOn("sounds/petals-joining.mp3");
    const double lastDrop = walk.anchor();
    walk.next("sounds/when-give-flowers.mp3", 1.3333);
    walk.anchorAt(lastDrop + 1.3333);
    walk.next("sounds/breakuppopup1.mp3", 7.5);
    walk.next("sounds/breakuppopup2.mp3", 10.5);
    walk.next("sounds/when-sparkles-drop.mp3", 25);
    walk.next("sounds/congratulation.mp3", 26.48);
    EXPECT_TRUE(walk.done()) << "no other sound" << walk.where();
    EXPECT_EQ(inScene("effect").back().file, "sounds/selection.mp3") << "the popup's home";
}

} // namespace
