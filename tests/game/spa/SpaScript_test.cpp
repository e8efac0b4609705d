#include "game/ScriptRun.hpp"
#include "game/SoundWalk.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gametest::Event;
using gametest::kFrame;
using gametest::SoundWalk;

class SpaScriptTest : public ::testing::Test {
protected:
    void SetUp() override { run = gametest::runScriptBeside(dir, __FILE__, "spa.script"); }
    std::vector<Event> inScene(const std::string& kind) const { return run.fromScene("GamePlayScenceSpa", kind); }

    enginetest::TempDir dir;
    gametest::ScriptRun run;
};

// Counted moves of a rubbing tool: the first move of a `rub` stroke goes onto the target and
// counts; one a frame after the touch. Checks the rub sound every 40th counted move from
// `counted` on and returns the time of the move that finishes the tool.
double rubbed(SoundWalk& walk, const std::string& sound, int& counted, int finishesOn) {
    walk.anchorOn("sounds/selection.mp3");
    const double touched = walk.anchor();
    const int first = counted;
    for (int k = (counted / 40 + 1) * 40; k < finishesOn; k += 40) {
        walk.anchorAt(touched);
        walk.next(sound, (k - first) * kFrame);
    }
    return touched + (finishesOn - first) * kFrame;
}

TEST_F(SpaScriptTest, TheWholeScenePlaysFromTheBoardToHerSmile) {
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.events({"error"}).empty()) << run.strings("error").front();
    const std::vector<Event> enter = inScene("enter");
    ASSERT_FALSE(enter.empty());
    std::vector<Event> effects = inScene("effect");
    ASSERT_FALSE(effects.empty());
    effects.pop_back(); // home
    SoundWalk walk(effects, inScene("stop_effects"));

    // The boy's two lines.
    walk.anchorAt(enter.front().t);
    walk.next("sounds/spapop1.mp3", 3);
    walk.next("sounds/spapop2.mp3", 7.5);

    // The towel, in two strokes of 121 and 131 moves: 255 down to 20 takes 235, the 236th
    // finishes it.
    int counted = 0;
    rubbed(walk, "sounds/towelrub.mp3", counted, 122);
    counted = 121;
    double done = rubbed(walk, "sounds/towelrub.mp3", counted, 236);
    walk.stopNear(done, "the towel is done");
    walk.anchorAt(done);
    walk.next("sounds/SpaExp/", 0.3);

    // The mask, 0 up to 240 and done on the 241st.
    counted = 0;
    rubbed(walk, "sounds/mask-apply2.mp3", counted, 122);
    counted = 121;
    done = rubbed(walk, "sounds/mask-apply2.mp3", counted, 241);
    walk.anchorAt(done);
    walk.next("sounds/SpaExp/", 0.3);

    // The shower, tapped.
    walk.anchorOn("sounds/selection.mp3");
    walk.next("sounds/showerrun.mp3", 0.5);
    walk.stopNear(walk.anchor() + 4.5, "the shower");
    walk.next("sounds/SpaExp/", 5.5);

    // The eye drops, timed from the first: the second, then calm.
    walk.anchorOn("sounds/selection.mp3");
    walk.anchorOn("sounds/dropper.mp3");
    walk.next("sounds/dropper.mp3", 1.5);
    walk.next("sounds/SpaExp/", 5.5 - 0.6666);

    // The three pimples.
    walk.anchorOn("sounds/selection.mp3");
    walk.anchorOn("sounds/pimple-remover.mp3");
    walk.next("sounds/pimple-remover.mp3", 1);
    walk.next("sounds/pimple-remover.mp3", 2);
    walk.next("sounds/SpaExp/", 3.5);

    // The dark circles in one stroke of 251 moves.
    counted = 0;
    done = rubbed(walk, "sounds/mask-apply2.mp3", counted, 236);
    walk.stopNear(done, "the cream is done");
    walk.anchorAt(done);
    walk.next("sounds/SpaExp/", 0.3);

    // The steamer, from its steam on.
    walk.anchorOn("sounds/selection.mp3");
    walk.anchorOn("sounds/steamer.mp3");
    walk.stopNear(walk.anchor() + 4, "the steam");
    walk.next("sounds/SpaExp/", 5);

    // The comb.
    counted = 0;
    done = rubbed(walk, "sounds/comb.mp3", counted, 236);
    walk.anchorAt(done);
    walk.next("sounds/SpaExp/", 0.3);
    // Her smile settled, the next button calls the player on.
    walk.next("sounds/chapter-done.mp3", 2.3);
    EXPECT_TRUE(walk.done()) << "no other sound" << walk.where();

    // Every trouble of her face is gone.
    std::vector<std::string> face;
    for (const Event& e : inScene("node")) face.push_back(e.line.substr(e.line.find("\"path\"")));
    ASSERT_EQ(face.size(), 7u);
    auto has = [&](int i, const char* what) { EXPECT_NE(face[i].find(what), std::string::npos) << face[i]; };
    has(0, "\"visible\":false"); // the tears
    has(1, "\"opacity\":0,");    // the stains
    has(2, "\"opacity\":0,");    // the mask, washed off
    has(3, "\"visible\":false"); // the red eye
    has(4, "\"scale_x\":0.0,");  // the last pimple
    has(5, "\"opacity\":0,");    // the dark circles
    has(6, "\"opacity\":0,");    // the rough hair
    EXPECT_EQ(run.strings("setting"), std::vector<std::string>{"HandPointerPosition=3"});
}

} // namespace
