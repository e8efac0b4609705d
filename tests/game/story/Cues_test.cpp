/*
 * Runs tables of timed cues on a test scene and checks when the moments fire, what the cues do,
 * and how long the scene stays busy. A table given to kit->run fires moment 0 inside the call and
 * its later moments as game time passes. With Hold::Busy it also claims the scene, and gives that
 * claim back just before the cues of its last moment run. Claims add up, so the scene is free only
 * once the last of them is gone.
 */
#include "game/story/ToolkitTest.hpp"

#include "frame/Content.hpp"
#include "story/Cues.hpp"
#include "story/Dialogue.hpp"
#include "story/DragChain.hpp"
#include "story/Steps.hpp"

#include "engine/Node.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Timeline.hpp"

namespace {

class CuesTest : public storytest::ToolkitTest {
protected:
    engine::Node* node(const char* name) { return content::child(kit->room(), name); }
};

TEST_F(CuesTest, MomentsRunAtTheirTimesAndMomentZeroAtOnce) {
    std::vector<std::pair<std::string, double>> ran;
    // Each note cue stamps its name with the game time at which it ran. The name is captured as a
    // bare pointer, which is enough because string literals are passed.
    auto note = [&](const char* what) { return cue::call([&ran, what, this] { ran.push_back({what, now()}); }); };
    const double start = now();
    kit->run({{0, {note("now")}}, {0.5, {note("a"), note("b, same moment")}}, {2, {note("last")}}});
    ASSERT_EQ(ran.size(), 1u) << "moment 0 does not wait for a frame";
    waitSeconds(2.1);
    ASSERT_EQ(ran.size(), 4u);
    EXPECT_EQ(ran[1].first, "a");
    EXPECT_EQ(ran[2].first, "b, same moment");
    // Cues can fire only on a frame, so a moment may be off by up to one frame.
    EXPECT_NEAR(ran[1].second - start, 0.5, storytest::kOneFrame);
    EXPECT_NEAR(ran[3].second - start, 2.0, storytest::kOneFrame);
}

TEST_F(CuesTest, AHeldSequenceIsBusyUntilItsLastMomentWhichMayHoldAgain) {
    std::vector<bool> busyAt;
    auto look = cue::call([&] { busyAt.push_back(kit->isBusy()); });
    // The looks fire at 0.5 s (held, true) and at 1 s (hold just given back, false). The second
    // cue of that last moment then starts a new held table, whose own single moment comes at 2 s.
    kit->run({{0.5, {look}}, {1, {look, cue::call([&] { kit->run({{1, {look}}}, Hold::Busy); })}}}, Hold::Busy);
    EXPECT_TRUE(kit->isBusy());
    waitSeconds(1.1);
    EXPECT_EQ(busyAt, (std::vector<bool>{true, false})) << "the last moment runs free";
    EXPECT_TRUE(kit->isBusy()) << "held again by the sequence it started";
    waitSeconds(1);
    EXPECT_FALSE(kit->isBusy());

    kit->run({{1, {look}}});
    EXPECT_FALSE(kit->isBusy()) << "a free sequence leaves the flag alone";
    // The free table is still waiting for its moment at 1 s, and its cue writes to busyAt, a local
    // of this test, so it is stopped before the test returns.
    kit->stopAllActions();
}

// Each held table takes its own claim: the one that ends first leaves the scene busy for the
// other, and a claim of the scene's own outlasts both.
TEST_F(CuesTest, OverlappingHeldTablesKeepTheSceneBusyUntilTheLastEnds) {
    std::vector<bool> busyAt;
    auto look = cue::call([&] { busyAt.push_back(kit->isBusy()); });
    kit->run({{0.5, {look}}, {1, {look}}}, Hold::Busy);
    // Merged, the looks fall at 0.2, 0.5, 1 and 2 s. The one at 1 s is the first table's last
    // moment, yet it still sees a busy scene because this table's claim runs until 2 s.
    kit->run({{0.2, {look}}, {2, {look}}}, Hold::Busy);
    waitSeconds(1.1);
    EXPECT_EQ(busyAt, (std::vector<bool>{true, true, true})) << "the first table's end leaves the second's claim";
    EXPECT_TRUE(kit->isBusy());
    waitSeconds(1);
    EXPECT_EQ(busyAt.size(), 4u);
    EXPECT_EQ(busyAt.back(), false) << "the last moment of the last table runs free";
    EXPECT_FALSE(kit->isBusy());

    // A claim held by the test itself, independent of any table, so the table started next can end
    // without freeing the scene.
    BusyHold own = kit->holdBusy();
    kit->run({{0.5, {look}}}, Hold::Busy);
    waitSeconds(0.6);
    EXPECT_EQ(busyAt.back(), true) << "the table's end leaves the scene's own claim";
    EXPECT_TRUE(kit->isBusy());
    // Moving passes the one claim on without adding a second: the source no longer holds it, and a
    // single release through the new owner frees the scene.
    BusyHold moved = std::move(own);
    EXPECT_FALSE(own.held());
    EXPECT_TRUE(kit->isBusy());
    moved.release();
    moved.release();
    EXPECT_FALSE(kit->isBusy()) << "given back once, however often released";
}

// A table listed out of time order would run in listing order and end its hold early.
TEST_F(CuesTest, ATableOutOfTimeOrderIsRefused) {
#if !defined(HEARTMEND_CHECKS)
    GTEST_SKIP() << "checks are off in this build";
#endif
    // The threadsafe style runs the test binary afresh for each death check instead of only
    // forking the running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(kit->run({{1, {}}, {0.5, {}}}, Hold::Busy), "cue table goes back in time");
    // A zero after a later moment is refused as well, even though moment 0 needs no waiting.
    EXPECT_DEATH(kit->run({{1, {}}, {0, {}}}), "cue table goes back in time");
    EXPECT_DEATH(runTimed(kit, {{1, [] {}}, {0.5, [] {}}}), "timed sequence goes back in time");
}

TEST_F(CuesTest, EachCueDoesWhatItSays) {
    engine::Timeline* room = kit->roomTimeline();
    engine::Node* a = node("btn0");
    engine::Node* b = node("btn1");
    std::size_t from = mark();
    // The fade set at moment 0 takes 1 s and is over when the test looks at 1.6 s. The scaling of
    // b starts at 1.5 s and takes 1 s, so it is checked only after 2.6 s.
    kit->run({{0,
               {cue::loop(room, "btnAni1"), cue::hide(a), cue::sound("sounds/selection.mp3"),
                cue::soundLoop("sounds/drag-piece.mp3"), cue::fadeTo(b, 1, 100), cue::scale(a, 0, 0.5f), cue::burst()}},
              {1.5,
               {cue::stopEffects(), cue::stop(room), cue::show(a), cue::scale(b, 1, 2.f),
                cue::randomSound("sounds/SpaExp/")}}});
    EXPECT_EQ(room->currentAnimation(), "btnAni1");
    EXPECT_TRUE(room->isPlaying());
    EXPECT_FALSE(a->isVisible());
    EXPECT_EQ(a->scale(), 0.5f) << "at once";
    EXPECT_TRUE(kit->burstEffect()->isActive());
    std::vector<gametest::Event> fx = events({"effect"});
    // The log is not cut at the mark here and may hold earlier effects, so the two new ones are
    // read from its end.
    ASSERT_GE(fx.size(), 2u);
    EXPECT_EQ(fx[fx.size() - 2].file, "sounds/selection.mp3");
    EXPECT_NE(fx[fx.size() - 2].line.find("\"loop\":false"), std::string::npos);
    EXPECT_EQ(fx.back().file, "sounds/drag-piece.mp3");
    EXPECT_NE(fx.back().line.find("\"loop\":true"), std::string::npos);
    waitSeconds(1.6);
    EXPECT_EQ(int(b->opacity()), 100);
    EXPECT_TRUE(a->isVisible());
    EXPECT_FALSE(room->isPlaying());
    std::vector<std::string> since = effectsSince(from);
    // Two sounds come from moment 0 and the third is the random pick of 1.5 s, so the pick is the
    // last one.
    ASSERT_EQ(since.size(), 3u);
    const std::string& variant = since.back();
    EXPECT_EQ(variant.substr(0, 14), "sounds/SpaExp/");
    EXPECT_TRUE(variant == "sounds/SpaExp/0.mp3" || variant == "sounds/SpaExp/1.mp3" ||
                variant == "sounds/SpaExp/2.mp3" || variant == "sounds/SpaExp/3.mp3" ||
                variant == "sounds/SpaExp/4.mp3")
        << variant;
    waitSeconds(1);
    EXPECT_NEAR(b->scale(), 2.f, 1e-3);
}

TEST_F(CuesTest, TheCastCallPlaysOneAnimationOnEveryTimeline) {
    engine::Node* girl = node("Girl");
    engine::Node* boy = node("Boy");
    engine::Timeline* g = content::timeline(girl, "BreakUpGirl.csb");
    engine::Timeline* b = content::timeline(boy, "BreakUpBoy.csb");
    // One cue takes a list of timelines, so the whole cast changes animation in the same moment.
    kit->run({{0, {cue::loop({g, b}, "MainAni")}}});
    EXPECT_EQ(g->currentAnimation(), "MainAni");
    EXPECT_EQ(b->currentAnimation(), "MainAni");
    kit->run({{0, {cue::play({g, b}, "MainEmpty")}}});
    EXPECT_EQ(g->currentAnimation(), "MainEmpty");
    EXPECT_EQ(b->currentAnimation(), "MainEmpty");
}

TEST_F(CuesTest, AHintCueWakesTheChainsEntry) {
    DragChain chain(kit);
    DragEntry e;
    e.item = node("btn0");
    e.timeline = kit->roomTimeline();
    e.kind = DragEntry::Kind::Tap;
    e.hint = "btnAni0";
    chain.add(e);
    // The moment at 0.5 s is also the table's last, so the claim is gone by the time the hint has
    // run.
    kit->run({{0.5, {cue::hint(chain, 0)}}}, Hold::Busy);
    EXPECT_FALSE(chain.entry(0).enabled);
    waitSeconds(0.6);
    EXPECT_TRUE(chain.entry(0).enabled);
    EXPECT_EQ(kit->roomTimeline()->currentAnimation(), "btnAni0");
    EXPECT_FALSE(kit->isBusy()) << "the next hint frees the scene";
}

TEST_F(CuesTest, TablesShiftAndJoinInTimeOrder) {
    CueTable a{{1, {}}, {3, {}}};
    // Shifting by 1.5 turns 0 and 1 into 1.5 and 2.5, which must then be woven between the other
    // table's 1 and 3 rather than appended. Plain appending would give a table that goes back in
    // time.
    CueTable b = shifted({{0, {}}, {1, {}}}, 1.5);
    CueTable all = joined({a, b});
    std::vector<double> at;
    for (const CueStep& s : all) at.push_back(s.at);
    EXPECT_EQ(at, (std::vector<double>{1, 1.5, 2.5, 3}));
}

TEST_F(CuesTest, ADialogueLineIsBubbleInThenLipsAndVoiceThenBubbleOut) {
    engine::Timeline* popup = kit->roomTimeline();
    engine::Node* boy = node("Boy");
    engine::Timeline* speaker = content::timeline(boy, "BreakUpBoy.csb");
    const double start = now();
    std::size_t from = mark();
    // The line starts at 1 s: the bubble and the speaker's opening animation are in by 1.1 s, the
    // voice falls at 1.5 s with the lips moving by 1.6 s, and after 2 s of speech both closing
    // animations have started by 3.6 s.
    kit->run(dialogue({.popup = popup,
                       .popupIn = "PopUpCome0",
                       .popupOut = "PopUpOut0",
                       .speaker = speaker,
                       .speakerIn = "MainEmpty",
                       .speakerOut = "MainAni",
                       .voice = "sounds/breakuppopup2.mp3",
                       .speaks = 2,
                       .lips = "TalkingWithguest"},
                      1));
    waitSeconds(1.1);
    EXPECT_EQ(popup->currentAnimation(), "PopUpCome0");
    EXPECT_EQ(speaker->currentAnimation(), "MainEmpty");
    waitSeconds(0.5);
    EXPECT_EQ(speaker->currentAnimation(), "TalkingWithguest");
    expectSoundsAt(from, start, {{"sounds/breakuppopup2.mp3", 1.5}});
    waitSeconds(2);
    EXPECT_EQ(speaker->currentAnimation(), "MainAni");
    EXPECT_EQ(popup->currentAnimation(), "PopUpOut0");
}

} // namespace
