// A play recorded in the window replays headless to the same trace.

#include "game/ScriptRun.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Touches, a drag, a locked board whose sample video the desktop host plays to its end, the
// host's banner replies, going to the background and back, and the back key.
constexpr const char* kWindowPlay = R"(wait 8
tapnode playBtn
wait 1.5
drag board2 board3 6
wait 0.5
tapnode board4
wait 6.5
tapnode board2
wait 4
background
wait 1
foreground
wait 0.5
tapnode /*/*/btn0
wait 2
key back
wait 2
)";

// The trace without the lines only a window writes: the host's own log lines and the end of
// the window itself.
std::string comparable(const std::string& trace) {
    std::istringstream in(trace);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"ev\":\"log\"") != std::string::npos) continue;
        if (line.find("\"ev\":\"exit\"") != std::string::npos) continue;
        out += line + "\n";
    }
    return out;
}

TEST(WindowRecord, APlayReplaysHeadlessToTheSameTrace) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    enginetest::TempDir dir;
    std::ofstream(dir.file("play.script")) << kWindowPlay;
    const std::string recording = dir.file("recorded.script");
    const int windowStatus =
        enginetest::runProgram({HEARTMEND_BINARY, "--fast", "--script", dir.file("play.script"), "--record", recording,
                                "--trace", dir.file("window.jsonl"), "--data-dir", dir.file("window")},
                               dir.file("window.out"));
    ASSERT_EQ(windowStatus, 0) << enginetest::readFile(dir.file("window.out"));
    const std::string windowTrace = enginetest::readFile(dir.file("window.jsonl"));
    // The play reached the room and the host answered the video.
    ASSERT_NE(windowTrace.find("GamePlayScenceBreakUp"), std::string::npos);
    ASSERT_NE(windowTrace.find("returnFromUnity"), std::string::npos);

    const std::string script = enginetest::readFile(recording);
    EXPECT_NE(script.find("\nbackground\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\nkey back\n"), std::string::npos) << script;
    EXPECT_NE(script.find("\nbridge {"), std::string::npos) << script;

    const int replayStatus = enginetest::runProgram({HEARTMEND_BINARY, "--headless", "--script", recording, "--trace",
                                                     dir.file("replay.jsonl"), "--data-dir", dir.file("replay")},
                                                    dir.file("replay.out"));
    ASSERT_EQ(replayStatus, 0) << enginetest::readFile(dir.file("replay.out"));
    EXPECT_EQ(comparable(enginetest::readFile(dir.file("replay.jsonl"))), comparable(windowTrace));
}

// A script written for headless runs plays the same in the window once nothing stands in for
// the host there: no sample ad takes its first tap on the board, no sample video pays twice.
constexpr const char* kHeadlessPlay = R"(wait 8
tapnode playBtn
wait 1.5
tapnode board4
wait 1
tapnode board1
wait 3
)";

TEST(WindowNoHost, AHeadlessScriptPlaysTheSameInTheWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display: run under xvfb-run";
    enginetest::TempDir dir;
    std::ofstream(dir.file("play.script")) << kHeadlessPlay;
    const auto play = [&](std::vector<std::string> mode, const std::string& name) {
        std::vector<std::string> args{HEARTMEND_BINARY};
        args.insert(args.end(), mode.begin(), mode.end());
        for (const std::string& a : {std::string("--script"), dir.file("play.script"), std::string("--trace"),
                                     dir.file(name + ".jsonl"), std::string("--data-dir"), dir.file(name)})
            args.push_back(a);
        const int status = enginetest::runProgram(args, dir.file(name + ".out"));
        EXPECT_EQ(status, 0) << enginetest::readFile(dir.file(name + ".out"));
        return comparable(enginetest::readFile(dir.file(name + ".jsonl")));
    };
    const std::string window = play({"--fast", "--no-host"}, "window");
    ASSERT_NE(window.find("\"enter\",\"name\":\"GamePlayScenceDressUp\""), std::string::npos) << window;
    EXPECT_EQ(window, play({"--headless"}, "headless"));
}

} // namespace
