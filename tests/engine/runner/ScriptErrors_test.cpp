// How a headless run ends: the exit status for each way, and the error line that says why.

#include "engine/runner/FixtureRun.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using runnertest::runScriptText;
using Lines = std::vector<std::string>;

struct EndCase {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    int status;
    std::string error; // expected within the run's error lines; empty: none at all
    Lines logs;        // every log line of the run
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ScriptRunnerEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(ScriptRunnerEnd, ExitsWithItsStatus) {
    const EndCase& c = GetParam();
    enginetest::TempDir dir;
    std::string script = c.script;
    for (std::size_t at; (at = script.find("DIR")) != std::string::npos;) script.replace(at, 3, dir.path());
    std::vector<std::string> args = c.args;
    for (std::string& a : args)
        if (a == "DIR") a = dir.path();
    const auto run = runScriptText(dir, script, args);
    EXPECT_EQ(run.status, c.status) << run.output;
    std::string errors;
    for (const auto& line : run.lines({"error"})) errors += line + "\n";
    if (c.error.empty()) EXPECT_EQ(errors, "");
    else EXPECT_NE(errors.find(c.error), std::string::npos) << "errors:\n" << errors << "output:\n" << run.output;
    EXPECT_EQ(run.lines({"log"}), c.logs);
}

const std::string kScript = "script '";

INSTANTIATE_TEST_SUITE_P(
    Ends, ScriptRunnerEnd,
    ::testing::Values(
        EndCase{"RanToTheEnd",
                "tap 10 20\n",
                {},
                0,
                "",
                {"0.033 log text=\"touch began 10.0 20.0\"", "0.067 log text=\"touch ended 10.0 20.0\""}},
        EndCase{"QuitEndsEarly",
                "tap 10 20\nquit\ntap 30 40\n",
                {},
                0,
                "",
                {"0.033 log text=\"touch began 10.0 20.0\"", "0.067 log text=\"touch ended 10.0 20.0\""}},
        EndCase{"GameEndsWithZero", "bridge end 0\nwait 1\ntap 10 20\n", {}, 0, "", {}},
        EndCase{"GameEndsWithItsStatus", "bridge end 3\nwait 1\ntap 10 20\n", {}, 3, "", {}},
        // A bad line stops the run before anything runs, however late in the script it is.
        EndCase{"UnknownCommand", "tap 10 20\njump 1 2\n", {}, 2, "line 2: unknown command 'jump'", {}},
        EndCase{"BadKey", "key enter\n", {}, 2, "line 1: 'key' takes back, backspace or other, not 'enter'", {}},
        EndCase{
            "NegativeWait", "wait -1\n", {}, 2, "line 1: 'wait' takes a number of seconds (0 or more), not '-1'", {}},
        // A wait past a day of game time is refused when the script is read: no frame count
        // overflows and no run outlasts its reader.
        EndCase{"WaitPastADay",
                "tap 10 20\nwait 86401\n",
                {},
                2,
                "line 2: 'wait' takes at most 86400 seconds (a day of game time), not '86401'",
                {}},
        EndCase{"WaitPastAnyFrameCount", "wait 1e19\n", {}, 2, "line 1: 'wait' takes at most 86400 seconds", {}},
        EndCase{"WaitOfTheLargestDouble", "wait 1e308\n", {}, 2, "not '1e308'", {}},
        EndCase{"WaitOfTheLargestInteger", "wait 9223372036854775807\n", {}, 2, "not '9223372036854775807'", {}},
        EndCase{
            "PointNotANumber", "down ten 20\n", {}, 2, "line 1: 'down' takes X Y (design points), not 'ten 20'", {}},
        EndCase{"DragWithoutTarget", "drag box\n", {}, 2, "line 1: 'drag' takes P Q [N]", {}},
        EndCase{"RubWithoutCount", "rub box box\n", {}, 2, "line 1: 'rub' takes P Q N", {}},
        EndCase{"EmptyPathSegment", "dump panel//btn0\n", {}, 2, "bad node path 'panel//btn0': empty name", {}},
        EndCase{"BridgeWithoutText", "bridge\n", {}, 2, "line 1: 'bridge' takes a message", {}},
        EndCase{"QuitWithArgument", "quit now\n", {}, 2, "line 1: 'quit' takes nothing", {}},
        // A path that matches nothing ends the run there, naming the path.
        EndCase{"TapnodeOnNothing",
                "tap 10 20\ntapnode nothing\ntap 30 40\n",
                {},
                2,
                "0.100 error text=\"script '",
                {"0.033 log text=\"touch began 10.0 20.0\"", "0.067 log text=\"touch ended 10.0 20.0\""}},
        EndCase{
            "DownnodeNamesThePath", "downnode panel/nothing\n", {}, 2, "line 1: no node matches 'panel/nothing'", {}},
        EndCase{"AnchoredTooShallow", "movenode /*/btn0\n", {}, 2, "line 1: no node matches '/*/btn0'", {}},
        EndCase{"UpnodeOnNothing", "upnode nothing\n", {}, 2, "line 1: no node matches 'nothing'", {}},
        EndCase{"DragToNothing", "drag box nothing 3\n", {}, 2, "line 1: no node matches 'nothing'", {}},
        EndCase{"RubFromNothing", "rub nothing box 3\n", {}, 2, "line 1: no node matches 'nothing'", {}},
        EndCase{"ScreenshotNowhere",
                "screenshot DIR/nofolder/shot.png\ntap 10 20\n",
                {},
                2,
                "line 1: can't write the screenshot",
                {}},
        EndCase{"UnreadableScript",
                "",
                {"--script", "/nonexistent/run.script"},
                2,
                "can't read the script '/nonexistent/run.script'",
                {}},
        EndCase{"ScriptIsAFolder", "", {"--script", "DIR"}, 2, "': Is a directory", {}},
        EndCase{"BadUntil", "tap 10 20\n", {"--until", "soon"}, 2, "", {}},
        EndCase{"UnknownOption", "tap 10 20\n", {"--faster"}, 2, "", {}},
        EndCase{"HelpRunsNothing", "tap 10 20\n", {"--help"}, 0, "", {}},
        // The engine could not start: no trace to write to.
        EndCase{"TraceUnwritable", "tap 10 20\n", {"--trace", "/nonexistent/trace.jsonl"}, 1, "", {}},
        // Every write to the trace fails, as on a full disk: the run can't pass for a good one.
        EndCase{"TraceOnAFullDisk", "tap 10 20\n", {"--trace", "/dev/full"}, 1, "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Whatever a script or command line says, the error line that quotes it stays one short line.
struct CutCase {
    const char* name;
    std::string script;
    std::vector<std::string> args;
    std::string quoted; // the quoted text, cut: what it starts with and its whole length
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class ScriptRunnerCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ScriptRunnerCut, QuotesALongArgumentCut) {
    const CutCase& c = GetParam();
    enginetest::TempDir dir;
    const auto run = runScriptText(dir, c.script, c.args);
    EXPECT_EQ(run.status, 2);
    // A bad command line is answered with the usage too: a few kilobytes, not the 100,000 quoted.
    EXPECT_LT(run.output.size(), 5000u) << "the bad text is echoed whole";
    EXPECT_NE(run.output.find(c.quoted), std::string::npos) << run.output.substr(0, 5000);
}

// Within what one command-line argument may hold.
const std::string kLong(100000, '9');

INSTANTIATE_TEST_SUITE_P(
    Cuts, ScriptRunnerCut,
    ::testing::Values(CutCase{"WaitArgument", "wait x" + kLong + "\n", {}, "not 'x999999999"},
                      CutCase{"WaitArgumentLength", "wait x" + kLong + "\n", {}, "99... (100001 bytes)'"},
                      CutCase{"UnknownCommand", "x" + kLong + "\n", {}, "unknown command 'x9999"},
                      CutCase{"NodePath", "dump a//" + kLong + "\n", {}, "bad node path 'a//9999"},
                      CutCase{"ControlBytesEscaped", "key \x1b[2J" + kLong + "\n", {}, "not '\\x1B[2J9999"},
                      CutCase{"UntilOption", "tap 10 20\n", {"--until", "x" + kLong}, "got 'x9999"}),
    [](const auto& row) { return std::string(row.param.name); });

// A screenshot is the frame as drawn at that moment, at the frame size asked for.
struct ShotCase {
    const char* name;
    const char* frameSize;
    int width, height;
    int x, y; // picture pixels, origin top left
    SDL_Color colour;
};

void PrintTo(const ShotCase& c, std::ostream* os) { *os << c.name; }

class ScriptRunnerScreenshot : public ::testing::TestWithParam<ShotCase> {};

TEST_P(ScriptRunnerScreenshot, DrawsTheScene) {
    const ShotCase& c = GetParam();
    enginetest::TempDir dir;
    const std::string file = dir.file("shot.png");
    const auto run = runScriptText(dir, "wait 0.1\nscreenshot " + file + "\n", {"--frame-size", c.frameSize});
    ASSERT_EQ(run.status, 0) << run.output;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->w, c.width);
    EXPECT_EQ(shot->h, c.height);
    const auto* px = static_cast<const Uint8*>(shot->pixels) + c.y * shot->pitch + c.x * 4;
    EXPECT_EQ((Lines{std::to_string(px[0]), std::to_string(px[1]), std::to_string(px[2])}),
              (Lines{std::to_string(c.colour.r), std::to_string(c.colour.g), std::to_string(c.colour.b)}));
    SDL_FreeSurface(shot);
}

// The red box is 100 points square at (200, 300); the blue button 80 x 40 at (600, 400).
INSTANTIATE_TEST_SUITE_P(Shots, ScriptRunnerScreenshot,
                         ::testing::Values(ShotCase{"RedBox", "960x640", 960, 640, 200, 340, {255, 0, 0, 255}},
                                           ShotCase{"RedBoxEdge", "960x640", 960, 640, 151, 291, {255, 0, 0, 255}},
                                           ShotCase{"BlueButton", "960x640", 960, 640, 600, 240, {0, 0, 255, 255}},
                                           ShotCase{"Background", "960x640", 960, 640, 10, 10, {0, 0, 0, 255}},
                                           ShotCase{"HalfSize", "480x320", 480, 320, 100, 170, {255, 0, 0, 255}},
                                           ShotCase{"Stretched", "1280x800", 1280, 800, 800, 300, {0, 0, 255, 255}}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
