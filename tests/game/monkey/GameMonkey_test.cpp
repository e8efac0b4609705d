// A few seeds of the random player on the real game, and a recorded monkey run replayed: a
// seed that finds a fault becomes a script that shows it.

#include "game/ScriptRun.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Status starts at -1, so a run that was never started cannot pass for one that ended with 0.
struct MonkeyRun {
    int status = -1;
    std::string trace;
    std::string output;
};

MonkeyRun monkey(const enginetest::TempDir& dir, int seed, int events, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {HEARTMEND_BINARY, "--headless",           "--monkey", std::to_string(seed),
                                     "--events",       std::to_string(events), "--trace",  dir.file("trace.jsonl"),
                                     "--data-dir",     dir.file("data")};
    args.insert(args.end(), extra.begin(), extra.end());
    MonkeyRun run;
    run.status = enginetest::runProgram(std::move(args), dir.file("output.txt"));
    run.trace = enginetest::readFile(dir.file("trace.jsonl"));
    run.output = enginetest::readFile(dir.file("output.txt"));
    return run;
}

// Cuts the report down to the line that begins at "monkey: seed", for use in failure messages.
// Without that line the last 3000 characters are given, or the whole output when it is shorter. If
// the line has no newline after it, the length passed to substr is too large and substr stops at
// the end of the text.
std::string summary(const std::string& output) {
    const auto at = output.find("monkey: seed");
    return at == std::string::npos ? output.substr(output.size() > 3000 ? output.size() - 3000 : 0)
                                   : output.substr(at, output.find('\n', at) - at);
}

class GameMonkey : public ::testing::TestWithParam<int> {};

TEST_P(GameMonkey, FindsTheGameAnswering) {
    enginetest::TempDir dir;
    const MonkeyRun run = monkey(dir, GetParam(), 4000);
    EXPECT_EQ(run.status, 0) << summary(run.output);
    // The leading space matters: without it "10 faults" would match as well.
    EXPECT_NE(run.output.find(" 0 faults"), std::string::npos) << summary(run.output);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameMonkey, ::testing::Values(1, 2, 3));

// On a screen smaller than a banner the host's well-formed heights shrink with it: the game's
// refusal of a banner taller than the screen is no fault to report.
TEST(GameMonkeySmallScreen, FindsNoFaultInItsOwnBanners) {
    enginetest::TempDir dir;
    const MonkeyRun run = monkey(dir, 1, 3000, {"--frame-size", "97x61"});
    EXPECT_EQ(run.status, 0) << summary(run.output);
    EXPECT_NE(run.output.find(" 0 faults"), std::string::npos) << summary(run.output);
}

TEST(GameMonkeyRecord, ReplaysToTheSameTrace) {
    // The replay gets a folder of its own, so nothing the recorded run saved can influence it.
    enginetest::TempDir played, replayed;
    const std::string script = played.file("monkey.script");
    const MonkeyRun run = monkey(played, 11, 1500, {"--record", script});
    ASSERT_EQ(run.status, 0) << summary(run.output);
    const gametest::ScriptRun again = gametest::runScript(replayed, enginetest::readFile(script));
    ASSERT_EQ(again.status, 0) << again.output.substr(0, 2000);
    // The traces are compared as whole text, so a different event, order or time fails the test.
    EXPECT_EQ(again.trace, run.trace);
}

// The faults the long runs found, each as the short script that shows it.
TEST(GameMonkeyFound, NextOnTheCameraLeavesTheNextScreenAnswering) {
    enginetest::TempDir dir;
    const gametest::ScriptRun run = gametest::runScriptBeside(dir, __FILE__, "next_on_the_camera.script");
    ASSERT_EQ(run.status, 0) << run.output.substr(0, 2000);
    EXPECT_EQ(run.strings("scene"),
              (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection",
                                        "GamePlayScenceMakeUp", "GamePlayScenceClassRoom", "GamePlaySceneSelection"}));
    EXPECT_EQ(run.strings("setting"), (std::vector<std::string>{"touchState=true", "HandPointerPosition=5"}));
    EXPECT_TRUE(run.strings("capture").empty()) << "no photo on the way out";
}

} // namespace
