/*
 * Plays the tasks of the breakup scene in chain order and compares the sounds, animation starts
 * and bursts of a step with a table of offsets. A step is timed by the frame of its tap or drop,
 * then run() plays a little past the last expected offset, since a start is only noted while
 * frames are run. The tables are checked after that wait. Earlier tasks are passed with
 * BreakUpTest's untimed steps, so a test can begin at the task it measures.
 */
#include "game/breakup/BreakUpTest.hpp"

namespace {

using breakuptest::BreakUpTest;
using breakuptest::TimedAnimation;
using storytest::TimedSound;

// Every step of the chain at its times: sounds, animations and bursts within one frame of
// the moment the step began.
class BreakUpTimingTest : public BreakUpTest {
protected:
    // A tap on the node; returns the time of the frame it went down in.
    double tapTimed(engine::Node* n) {
        // The touch lands in the next frame, so its time is one frame ahead of now(). It has to be
        // taken before tapAt(), which advances the clock.
        const double at = now() + storytest::kFrame;
        tapAt(n);
        return at;
    }
    // Drags the item onto its target; returns the time of the frame it dropped in.
    double dropTimed(engine::Node* item, engine::Node* target) {
        // dragTo() returns -1 when the item never hid during the moves, which is below picked and
        // fails the check. The failure does not stop the test, so callers still get the -1.
        const double picked = now() + storytest::kFrame;
        const double dropped = dragTo(item, target);
        EXPECT_GT(dropped, picked) << "dropped during the drag";
        return dropped;
    }
    // Builds numbered names: n("itemAni", 2) gives "itemAni2".
    std::string n(const char* prefix, int i) const { return prefix + std::to_string(i); }
};

TEST_F(BreakUpTimingTest, IntroAndBottles) {
    // SetUp() has just opened the scene, so this is the moment of entry.
    const double entered = now();
    run(3.1);
    expectSoundsFrom(entered, {{"sounds/startSP.mp3", 0}});
    expectAnimationsAt(entered, entered, {{"room", "GridCome", 1}, {"room", "btnAni0", 3}});

    double t = tapTimed(taskButton(0));
    // A 2 s fade is 60 frames, about 4.25 of opacity each, so the tolerance of 5 allows roughly
    // one frame either way.
    run(1.0);
    EXPECT_NEAR(room("FillingBg")->opacity(), 128, 5) << "halfway through its 2 s fade";
    run(3.6);
    EXPECT_EQ(room("FillingBg")->opacity(), 255);
    expectSoundsFrom(t, {{"sounds/selection.mp3", 0}});
    expectAnimationsAt(
        t, t, {{"room", "btnEmpty0", 0}, {"filling", "BottleMoveOnMachine0", 2.5}, {"filling", "MachiAni0", 4.5}});

    for (int bottle = 0; bottle < 2; ++bottle) {
        SCOPED_TRACE(n("bottle ", bottle));
        t = tapTimed(handle());
        // 357 frames, just past the second bottle's last start at 11.8333 s (frame 355). The first
        // bottle's steps end sooner, at 9.8333 s.
        run(11.9);
        std::vector<gametest::Event> all = events({"effect"});
        // Which exclamation plays is not fixed: the test checks only its folder, then puts the
        // name it found into the expected list to check its time.
        const std::string exclamation = all.back().file;
        EXPECT_EQ(exclamation.rfind("sounds/SpaExp/", 0), 0u) << exclamation;
        expectSoundsFrom(t, {{"sounds/pouring-liquid.mp3", 0.5}, {exclamation, 9.8333}});
        // The pouring is the sound just before the exclamation. Event has no member for the loop
        // flag, so the raw line is searched.
        EXPECT_NE(all[all.size() - 2].line.find("\"loop\":true"), std::string::npos) << "the pouring loops";
        std::vector<gametest::Event> stops = events({"stop_effects"});
        ASSERT_FALSE(stops.empty());
        EXPECT_NEAR(stops.back().t - t, 4.5, storytest::kOneFrame) << "the pouring stops";
        if (bottle == 0) {
            expectAnimationsAt(t, t,
                               {{"filling", "Filling0", 0},
                                {"burst", "burst", 5.8333},
                                {"filling", "BottleMoveOnMachine1", 7.8333},
                                {"filling", "MachiAni1", 9.8333}});
        } else {
            // After the second bottle no MachiAni follows; the bottles leave the machine and
            // btnAni1 points to the next task.
            expectAnimationsAt(t, t,
                               {{"filling", "Filling1", 0},
                                {"burst", "burst", 5.8333},
                                {"filling", "BottleMoveOnMachine2", 7.8333},
                                {"filling", "BottleMoveChair", 9.8333},
                                {"room", "BottleShow", 9.8333},
                                {"room", "btnAni1", 11.8333}});
        }
    }
}

TEST_F(BreakUpTimingTest, Glasses) {
    passIntro();
    fillBottles();
    const double t = tapTimed(taskButton(1));
    run(2.6);
    expectSoundsFrom(t, {{"sounds/selection.mp3", 0}});
    expectAnimationsAt(t, t, {{"room", "btnEmpty1", 0}, {"glasses", "itemAni0", 2.5}});

    for (int k = 0; k < 5; ++k) {
        SCOPED_TRACE(n("part ", k));
        const double picked = now() + storytest::kFrame;
        const double dropped = dropTimed(glassesItem(k), glassesShadow(k));
        EXPECT_FALSE(glassesShadow(k)->isVisible());
        if (k < 4) {
            run(1.4);
            // Sounds count from the pick, but their offsets are from the drop, so the pick's own
            // offset is negative: a drop ten frames after the pick puts it at -0.3333.
            expectSoundsFrom(picked, dropped,
                             {{"sounds/selection.mp3", picked - dropped}, {"sounds/drag-piece.mp3", 0}});
            expectAnimationsAt(picked, dropped,
                               {{"glasses", n("itemEmpty", k), picked - dropped},
                                {"glasses", n("itemDrop", k), 0},
                                {"glasses", n("itemAni", k + 1), 1.3333}});
            // The fifth part has no next part to hint; its drop leads to the glasses being worn,
            // checked below.
            continue;
        }
        engine::Node* girlGlasses = find("Glasses", scene->girlCast().node);
        engine::Node* boyGlasses = find("Glasses", scene->boyCast().node);
        // 4.8 s is frame 144 and the glasses appear at 4.8333 s, frame 145, so they are still
        // hidden here and shown after the 3 frames of the next run.
        run(dropped + 4.8 - now());
        EXPECT_FALSE(girlGlasses->isVisible()) << "not yet at 4.8 s";
        EXPECT_FALSE(boyGlasses->isVisible());
        run(0.1);
        EXPECT_TRUE(girlGlasses->isVisible());
        EXPECT_TRUE(boyGlasses->isVisible());
        run(1.2);
        expectSoundsFrom(picked, dropped,
                         {{"sounds/selection.mp3", picked - dropped},
                          {"sounds/drag-piece.mp3", 0},
                          {"sounds/when-wear-glasses.mp3", 4.8333}});
        expectAnimationsAt(dropped, dropped,
                           {{"glasses", "itemDrop4", 0},
                            {"burst", "burst", 1.3333},
                            {"girl", "MainEmpty", 3.3333},
                            {"boy", "MainEmpty", 3.3333},
                            {"glasses", "GlassesApplyOnCharacter", 3.3333},
                            {"girl", "MainAni", 5.8333},
                            {"boy", "MainAni", 5.8333},
                            {"room", "btnAni2", 5.8333}});
    }
}

TEST_F(BreakUpTimingTest, CardAndPopcorn) {
    passIntro();
    fillBottles();
    makeGlasses();
    const double t = tapTimed(taskButton(2));
    run(2.6);
    expectSoundsFrom(t, {{"sounds/selection.mp3", 0}});
    expectAnimationsAt(t, t, {{"room", "btnEmpty2", 0}, {"card", "ItemAni0", 2.5}});

    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(n("item ", k));
        const double picked = now() + storytest::kFrame;
        const double dropped = dropTimed(cardItem(k), cardShadow(k));
        run(3.1);
        expectSoundsFrom(picked, dropped, {{"sounds/drag-piece.mp3", 0}, {"sounds/card-making1.mp3", 1}});
        EXPECT_TRUE(part("CardMakingBg", "item0")->getChildByName(k == 0 ? "sticker" : "ribbon")->isVisible());
        // The next hint follows 3 s after the drop; after the ribbon (k = 1) it is ItemAni2, for
        // the pencil.
        expectAnimationsAt(picked, dropped,
                           {{"card", n("ItemEmpty", k), picked - dropped},
                            {"card", n("ItemDrop", k), 0},
                            {"burst", "burst", 1},
                            {"card", n("ItemAni", k + 1), 3}});
    }

    // 240 moves, let go (it flies home), then the 241st move of a new stroke finishes it.
    rub(240);
    run(0.6);
    // One step of opacity for each counted move, kept when the pencil is let go. The finishing
    // move takes it to 255 instead of 241.
    EXPECT_EQ(drawing()->opacity(), 240);
    // rub() spends one frame on the touch and the next on its first move. The time must be worked
    // out before rub() runs.
    const double finished = now() + 2 * storytest::kFrame; // the frame of the first move
    rub(1);
    run(4.6);
    EXPECT_EQ(drawing()->opacity(), 255);
    expectSoundsFrom(finished, {{"sounds/when-card-done.mp3", 0.5}});
    expectAnimationsAt(finished, finished,
                       {{"burst", "burst", 0.5}, {"card", "RemoveCard", 2.5}, {"room", "btnAni3", 4.5}});

    // The popcorn: a touch on its button turns it into the tub that the finger drags.
    const double picked = now() + storytest::kFrame;
    dragTo(popcorn(), popcornTarget());
    run(4.0);
    double ate = -1;
    // The eating animation marks the meeting with her mouth, so its noted start serves as zero for
    // the offsets. If it never started, ate stays -1 and the assertion stops the test.
    for (const TimedAnimation& s : started)
        if (s.timeline == "room" && s.name == "girlEating") ate = s.at;
    ASSERT_GT(ate, picked);
    // Offsets are from the moment the tub met her mouth.
    expectSoundsFrom(picked, ate,
                     {{"sounds/selection.mp3", picked - ate},
                      {"sounds/drag-piece.mp3", 0},
                      {"sounds/eating.mp3", 0.3333},
                      {"sounds/popcorns.mp3", 1.8333}});
    expectAnimationsAt(picked, ate,
                       {{"room", "btnEmpty3", picked - ate},
                        {"room", "girlEating", 0},
                        {"boy", "MainEmpty", 0},
                        {"girl", "OpenMouth", 0},
                        {"girl", "EatingExpe", 0.3333},
                        {"burst", "burst", 1.8333},
                        {"girl", "MainAni", 3.8333},
                        {"boy", "MainAni", 3.8333},
                        {"room", "btnAni4", 3.8333}});
    EXPECT_FALSE(popcorn()->isVisible());
    EXPECT_TRUE(room("btn3fix")->getChildByName("inner")->isVisible());
}

TEST_F(BreakUpTimingTest, FlowerPieces) {
    passIntro();
    fillBottles();
    makeGlasses();
    makeCard();
    feedPopcorn();
    const double t = tapTimed(taskButton(4));
    run(2.6);
    expectSoundsFrom(t, {{"sounds/selection.mp3", 0}});
    expectAnimationsAt(t, t, {{"room", "btnEmpty4", 0}, {"flower", "ItemAni0", 2.5}});
    // Four pieces only: the fifth has no ItemAni after it and starts the ending instead. The last
    // round (k = 3) therefore expects ItemAni4, the hint for that fifth piece.
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(n("piece ", k));
        const double picked = now() + storytest::kFrame;
        const double dropped = dropTimed(flowerItem(k), flowerShadow(k));
        run(1.4);
        // Unlike a glasses part, a flower piece has no selection sound listed for its pick, only
        // the joining sound at the drop.
        expectSoundsFrom(picked, dropped, {{"sounds/petals-joining.mp3", 0}});
        expectAnimationsAt(picked, dropped,
                           {{"flower", n("ItemEmpty", k), picked - dropped},
                            {"flower", n("ItemDrop", k), 0},
                            {"flower", n("ItemAni", k + 1), 1.3333}});
    }
}

} // namespace
