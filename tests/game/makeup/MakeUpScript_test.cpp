/*
 * Checks one scripted play of the make-up scene, from the locked board to the classroom, by
 * reading its trace. The script runs once for the suite, and the tests then look at the screens
 * and host messages, the node dumps, and the time of each sound. Dumps are matched by position,
 * both in the table of expected states and as time marks for the sounds, so a dump added to or
 * taken from the script shifts both. Sounds are checked in playing order, so the calls on the walk
 * must follow the script step by step.
 */
#include "game/ScriptRun.hpp"
#include "game/SoundWalk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using gametest::Event;
using gametest::kFrame;
using gametest::SoundWalk;

// Compares raw trace text, so the member must be spelled as the trace writes it, quotes and number
// format included. The end is open: "x":1041.83 also matches a value with more digits.
bool has(const Event& e, const std::string& member) { return e.line.find(member) != std::string::npos; }

// One run of the script, shared by the tests below.
class MakeUpScriptTest : public ::testing::Test {
protected:
    // Runs once before the first test. The exit status is not checked here, so each test asserts
    // it before trusting the events.
    static void SetUpTestSuite() {
        dir = new enginetest::TempDir;
        run = new gametest::ScriptRun(gametest::runScriptBeside(*dir, __FILE__, "makeup.script"));
    }
    // The run was made with the directory, so it is deleted first.
    static void TearDownTestSuite() {
        delete run;
        delete dir;
    }
    // The events of a kind during the second visit of the scene (the first one only goes home).
    static std::vector<Event> inScene(const std::string& kind) { return run->inVisit("GamePlayScenceMakeUp", 2, kind); }

    // Null until the suite is set up, then shared by all tests, which must only read them.
    static inline enginetest::TempDir* dir = nullptr;
    static inline gametest::ScriptRun* run = nullptr;
};

TEST_F(MakeUpScriptTest, TheSceneFromTheLockedBoardToTheClassroom) {
    ASSERT_EQ(run->status, 0) << run->output;
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(run->events({"error"}).empty()) << run->strings("error").front();

    std::vector<std::string> screens;
    for (const Event& e : run->events({"scene"})) screens.push_back(e.name);
    EXPECT_EQ(screens, (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection",
                                                 "GamePlayScenceMakeUp",
                                                 // home, then in again
                                                 "GamePlaySceneSelection", "GamePlayScenceMakeUp",
                                                 // next, once the classroom's video has been watched
                                                 "GamePlayScenceClassRoom"}));
    EXPECT_EQ(run->strings("setting"), std::vector<std::string>{"HandPointerPosition=4"}) << "home remembers the scene";
    // Only messages from the second visit. The locked board asks for its video before the scene is
    // entered, so that request is looked for in the whole run's list below.
    std::vector<std::string> asked;
    for (const Event& e : inScene("send")) asked.push_back(e.text);
    const std::vector<std::string> sent = run->strings("send");
    EXPECT_NE(std::find(sent.begin(), sent.end(), R"({"calling_method_name":"callUnityAd30"})"), sent.end())
        << "the locked board asks for its video";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), R"({"calling_method_name":"callUnityAd20"})"), 1)
        << "next asks for the classroom's video once, while it is locked";
    EXPECT_EQ(std::count(asked.begin(), asked.end(), R"({"calling_method_name":"savePhoto"})"), 1)
        << "save hands the photo to the host";
    const std::vector<Event> captures = run->events({"capture"});
    ASSERT_EQ(captures.size(), 1u);
    EXPECT_TRUE(has(captures.front(), "\"ok\":true")) << captures.front().line;
}

TEST_F(MakeUpScriptTest, EachStepLeavesHerAndTheBarAsTheStoryNeedsIt) {
    ASSERT_EQ(run->status, 0) << run->output;
    const std::vector<Event> dumps = run->events({"node"});
    // One expected dump: its path and the pieces of text that must all appear in its line.
    struct Row {
        const char* what;
        const char* path;
        std::vector<const char*> members;
    };
    // In the order the script dumps them, so one node can appear at several moments. Opacity
    // counts the moves: a hundred moves of blush give 100, and 120 strokes of dye give 120.
    const Row rows[] = {
        {"a category touched during the intro stays shut", "ButtonBg/grid", {"\"x\":1041.83"}},
        {"three looks flown on do not offer done", "donebtn", {"\"visible\":false"}},
        {"a hundred moves of blush", "faceBone/chickshade", {"\"opacity\":100"}},
        {"the brush let go is back on the shelf", "chickbrush", {"\"visible\":true", "\"x\":208.14,\"y\":368.13"}},
        {"another category puts the brush away", "chickbrush", {"\"visible\":false"}},
        {"and the blush keeps its colour", "faceBone/chickshade", {"\"opacity\":100"}},
        {"the lipstick waits on the shelf", "lipstick", {"\"visible\":true", "\"x\":196.46,\"y\":413.13"}},
        {"a finished tool offers done at once", "donebtn", {"\"visible\":true"}},
        {"her lips take the lipstick's colour", "faceBone/lipBone/lip1", {"\"picture\":\"MakeUp/Applieditem5/3.png\""}},
        {"a fresh blush starts clear",
         "faceBone/chickshade",
         {"\"opacity\":0", "\"picture\":\"MakeUp/Applieditem4/2.png\""}},
        {"done sends the make-up bar away", "ButtonBg/btn0", {"\"x\":-90.0"}},
        {"her old hair goes with the new style", "faceBone/HairBone", {"\"visible\":false"}},
        {"the style from the grid's second page",
         "faceBone/NewHairBone/Hair",
         {"\"visible\":true", "\"picture\":\"MakeUp/hairStyle/5.png\""}},
        {"the colour waits clear",
         "faceBone/NewHairBone/Hair_0",
         {"\"opacity\":0", "\"picture\":\"MakeUp/HairColourApply/5/3.png\""}},
        {"120 strokes of dye stay when the brush is let go", "faceBone/NewHairBone/Hair_0", {"\"opacity\":120"}},
        {"the dyed hair covers the style's own colour", "faceBone/NewHairBone/Hair", {"\"opacity\":0"}},
        {"the colour is fully in", "faceBone/NewHairBone/Hair_0", {"\"opacity\":255"}},
        {"the photo saved gives the controls back", "*/@home.png", {"\"visible\":true"}},
    };
    // Must stop the test on a mismatch, because the loop indexes rows by the number of dumps.
    ASSERT_EQ(dumps.size(), std::size(rows));
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        EXPECT_EQ(dumps[i].path, rows[i].path) << rows[i].what;
        for (const char* m : rows[i].members) EXPECT_TRUE(has(dumps[i], m)) << rows[i].what << ": " << dumps[i].line;
    }
}

TEST_F(MakeUpScriptTest, EverySoundPlaysAtItsTime) {
    ASSERT_EQ(run->status, 0) << run->output;
    const std::vector<Event> dumps = inScene("node");
    // As many as the table above has rows, so the indices agree: 6 is the lipstick on the shelf, 9
    // the fresh blush, 13 the dye still clear, 14 the dye after 120 strokes.
    ASSERT_EQ(dumps.size(), 18u);
    ASSERT_EQ(inScene("enter").size(), 1u);
    SoundWalk walk(inScene("effect"), inScene("stop_effects"));

    walk.anchorAt(inScene("enter").front().t);
    walk.next("sounds/dressUpstart.mp3", 0);

    // Lenses, lashes, lower lashes: a pick, then the landing 0.7 s later.
    for (int k = 0; k < 3; ++k) {
        // A pick is matched by its folder alone, and its time becomes the zero for the landing
        // sound.
        walk.anchorOn("sounds/MakeUp/");
        walk.next("sounds/MakeUpExp/", 0.7);
    }
    // The blush and the lipstick rub in silence; a finished tool chimes. The lipstick's 241st
    // move finishes it; so does the fresh blush's.
    walk.anchorOn("sounds/MakeUp/");
    // Two picks in a row: the first blush is put away unfinished and never chimes, so the next
    // sound is the lipstick's pick.
    walk.anchorOn("sounds/MakeUp/");
    // Rubbing is silent, so the start is taken from the dump before it: the first move comes one
    // frame later, and the end 241 frames after that.
    const double lips = dumps[6].t + kFrame + 241 * kFrame;
    walk.stopNear(lips, "the lipstick is on");
    walk.anchorAt(lips);
    walk.next("sounds/MakeUpExp/", 0);
    walk.anchorOn("sounds/MakeUp/");
    const double blush = dumps[9].t + kFrame + 241 * kFrame;
    walk.stopNear(blush, "the blush is on");
    walk.anchorAt(blush);
    walk.next("sounds/MakeUpExp/", 0);

    // The dye: a sound every 40th stroke over her hair, counted across the release; the 241st
    // stroke finds the colour in.
    walk.anchorAt(dumps[13].t + kFrame);
    // Times are measured from the anchor, which next() leaves where it is, so 40, 80 and 120 all
    // count from the first stroke's start.
    for (int k : {40, 80, 120}) walk.next("sounds/mask-apply2.mp3", k * kFrame);
    walk.anchorAt(dumps[14].t + kFrame);
    for (int k : {40, 80, 120}) walk.next("sounds/mask-apply2.mp3", k * kFrame);
    // The first stretch had 120 strokes, so the 121st of this one is the 241st in all.
    const double dyed = walk.anchor() + 121 * kFrame;
    walk.stopNear(dyed, "the colour is in");
    walk.anchorAt(dyed);
    // The chime and the chapter's closing sound are both timed from the moment the colour is in,
    // hence the new anchor.
    walk.next("sounds/MakeUpExp/", 0);
    // The chapter is over: the next button calls the player on.
    walk.next("sounds/chapter-done.mp3", 3);

    // The photo: the shutter, then save once the popup answers, 3.5 s after the capture.
    walk.anchorOn("sounds/camera.mp3");
    walk.next("sounds/completion.mp3", 0);
    const std::vector<Event> captures = run->events({"capture"});
    ASSERT_EQ(captures.size(), 1u) << "no photo before she has a first look";
    // The capture may fall up to one frame from the shutter sound; the extra millisecond absorbs
    // rounding in the trace.
    EXPECT_NEAR(captures.front().t, walk.anchor(), kFrame + 0.001) << "captured as the shutter sounds";
    // The popup's wait runs from the capture, not from the shutter sound.
    walk.anchorAt(captures.front().t);
    // Then the host's word that it kept the photo, a frame after the press.
    const double saved = walk.next("sounds/save.mp3", 3.5 + 7 * kFrame);
    // A firm lower bound beside the approximate time above: an answer even slightly before 3.5 s
    // fails.
    EXPECT_GE(saved - captures.front().t, 3.5) << "the popup's buttons wait until the touch is back";

    // Next, once open.
    walk.anchorOn("sounds/selection.mp3");
    // Fails if a sound is left that no call above has claimed, so a new sound in the scene needs
    // its own call at its place in the order.
    EXPECT_TRUE(walk.done()) << "no other sound" << walk.where();
}

} // namespace
