// The headless runner end to end: the fixture game runs the scripts kept beside these tests,
// and the trace must show each command's effect at the frame and with the members the
// script and trace formats promise.

#include "engine/runner/FixtureRun.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using runnertest::runScriptFile;
using runnertest::runScriptText;
using Lines = std::vector<std::string>;

// The first two lines of every run: the fixture's first scene.
const Lines kStart = {"0.000 scene name=\"FixtureLayer\"", "0.000 enter name=\"FixtureLayer\""};

Lines withStart(const Lines& rest) {
    Lines all = kStart;
    all.insert(all.end(), rest.begin(), rest.end());
    return all;
}

std::string touch(const char* t, const char* what, const char* x, const char* y) {
    return std::string(t) + " log text=\"touch " + what + " " + x + " " + y + "\"";
}

std::string node(const char* t, const char* path, const char* state) {
    return std::string(t) + " node path=\"" + path + "\" found=true " + state;
}

// Replaces the run's own folder so expected lines can name files in it.
std::string withoutDir(std::string line, const std::string& dir) {
    for (std::size_t at; (at = line.find(dir)) != std::string::npos;) line.replace(at, dir.size(), "DIR");
    return line;
}

struct ScriptCase {
    const char* name;
    const char* script;
    Lines kinds; // the event kinds compared (all when empty)
    Lines expected;
};

// Failures and test lists name the case, not its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScriptRunnerScripts : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptRunnerScripts, TraceShowsEachCommandAtItsFrame) {
    const ScriptCase& c = GetParam();
    enginetest::TempDir dir;
    const auto run = runScriptFile(dir, c.script);
    ASSERT_EQ(run.status, 0) << run.output;
    Lines got;
    const Lines lines = run.lines(c.kinds);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string line = withoutDir(lines[i], dir.path());
        // An expected line ending in '*' leaves the rest to the library (its error texts).
        if (i < c.expected.size() && c.expected[i].ends_with('*') &&
            line.starts_with(c.expected[i].substr(0, c.expected[i].size() - 1)))
            line = c.expected[i];
        got.push_back(line);
    }
    EXPECT_EQ(got, c.expected) << run.trace;
}

const char* const kBlue = "visible=true opacity=255 x=0 y=100 scale_x=1 scale_y=1 picture=\"blue.png\"";
const char* const kGreenInner = "visible=true opacity=255 x=0 y=0 scale_x=0.5 scale_y=0.5 picture=\"green.png\"";
const char* const kRed = "visible=true opacity=255 x=200 y=300 scale_x=1 scale_y=1 picture=\"red.png\"";
const char* const kSecondBox = "visible=true opacity=255 x=480 y=320 scale_x=1 scale_y=1 picture=\"green.png\"";

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScriptRunnerScripts,
    ::testing::Values(
        ScriptCase{"PointTouches",
                   "touches.script",
                   {"log"},
                   {touch("0.033", "began", "100.0", "200.0"), touch("0.067", "moved", "150.0", "250.0"),
                    touch("0.100", "ended", "150.0", "250.0"), touch("0.133", "began", "300.0", "300.0"),
                    touch("0.167", "cancelled", "310.0", "300.0"), touch("0.200", "began", "480.0", "320.0"),
                    touch("0.233", "ended", "480.0", "320.0")}},
        // "mover" goes from x 100 to 400 in one second: its centre is taken at each event.
        ScriptCase{"NodeTouches",
                   "node_touches.script",
                   {"log", "effect"},
                   {touch("0.033", "began", "200.0", "300.0"), touch("0.067", "moved", "600.0", "400.0"),
                    touch("0.100", "ended", "600.0", "200.0"), touch("0.133", "began", "200.0", "300.0"),
                    touch("0.167", "ended", "200.0", "300.0"), touch("0.600", "began", "270.0", "100.0"),
                    touch("0.633", "ended", "270.0", "100.0"), "0.700 log text=\"play pressed\"",
                    "0.700 effect file=\"click.wav\" loop=false",
                    // the door's screen is gone when the finger lifts; the run goes on
                    touch("0.733", "began", "800.0", "100.0")}},
        ScriptCase{"DragsAndRubs",
                   "drag_rub.script",
                   {"log"},
                   {touch("0.033", "began", "200.0", "300.0"), touch("0.067", "moved", "300.0", "325.0"),
                    touch("0.100", "moved", "400.0", "350.0"), touch("0.133", "moved", "500.0", "375.0"),
                    touch("0.167", "moved", "600.0", "400.0"), touch("0.200", "ended", "600.0", "400.0"),
                    // ten moves when no number is given
                    touch("0.233", "began", "600.0", "400.0"), touch("0.267", "moved", "560.0", "390.0"),
                    touch("0.300", "moved", "520.0", "380.0"), touch("0.333", "moved", "480.0", "370.0"),
                    touch("0.367", "moved", "440.0", "360.0"), touch("0.400", "moved", "400.0", "350.0"),
                    touch("0.433", "moved", "360.0", "340.0"), touch("0.467", "moved", "320.0", "330.0"),
                    touch("0.500", "moved", "280.0", "320.0"), touch("0.533", "moved", "240.0", "310.0"),
                    touch("0.567", "moved", "200.0", "300.0"), touch("0.600", "ended", "200.0", "300.0"),
                    touch("0.633", "began", "200.0", "300.0"), touch("0.667", "moved", "600.0", "200.0"),
                    touch("0.700", "moved", "604.0", "200.0"), touch("0.733", "moved", "596.0", "200.0"),
                    touch("0.767", "moved", "604.0", "200.0"), touch("0.800", "ended", "604.0", "200.0"),
                    touch("0.833", "began", "200.0", "300.0"), touch("0.867", "moved", "200.0", "300.0"),
                    touch("0.900", "ended", "200.0", "300.0")}},
        // Back shares its code (6) with escape; backspace is 7.
        ScriptCase{"Keys",
                   "keys.script",
                   {"log"},
                   {"0.033 log text=\"key pressed 6\"", "0.067 log text=\"key released 6\"",
                    "0.100 log text=\"key pressed 7\"", "0.133 log text=\"key released 7\"",
                    "0.167 log text=\"key pressed 1000\"", "0.200 log text=\"key released 1000\""}},
        ScriptCase{"EngineEvents",
                   "events.script",
                   {},
                   withStart({
                       "0.033 recv text=\"send {\"calling_method_name\":\"ping\"}\"",
                       "0.033 send text=\"{\"calling_method_name\":\"ping\"}\"",
                       "0.033 recv text=\"set name Ann\"",
                       "0.033 set key=\"name\" value=\"Ann\"",
                       "0.033 recv text=\"setint level 3\"",
                       "0.033 set key=\"level\" value=3",
                       "0.033 recv text=\"setbool sound true\"",
                       "0.033 set key=\"sound\" value=true",
                       "0.033 recv text=\"url https://example.com/a?b=1\"",
                       "0.033 url url=\"https://example.com/a?b=1\"",
                       "0.033 recv text=\"music click.wav\"",
                       "0.033 music file=\"click.wav\"",
                       "0.033 recv text=\"volume 0.3\"",
                       "0.033 music_volume value=0.3",
                       "0.033 recv text=\"effect click.wav\"",
                       "0.033 effect file=\"click.wav\" loop=true",
                       "0.033 recv text=\"effect nosuch.wav\"",
                       "0.033 effect file=\"nosuch.wav\" loop=true",
                       "0.033 error text=\"missing sound 'nosuch.wav'\"",
                       "0.033 recv text=\"stop\"",
                       "0.033 stop_effects",
                       "0.033 setting key=\"name\" value=\"Ann\"",
                       "0.033 setting key=\"level\" value=3",
                       "0.033 setting key=\"sound\" value=true",
                       "0.033 setting key=\"never\" value=null",
                       "0.067 recv text=\"capture shot.png\"",
                       "0.067 recv text=\"capture nofolder/shot.png\"",
                       "0.067 capture file=\"DIR/shot.png\" ok=true",
                       "0.067 error text=\"can't write the picture 'DIR/nofolder/shot.png': *",
                       "0.067 capture file=\"DIR/nofolder/shot.png\" ok=false",
                       "0.100 log text=\"captured ok\"",
                       "0.100 log text=\"captured failed\"",
                       "0.133 recv text=\"end 0\"",
                       "0.133 exit status=0",
                   })},
        ScriptCase{
            "NodePaths",
            "paths.script",
            {"node"},
            {node("0.000", "box", kRed), node("0.000", "/*/box", kRed), node("0.000", "btn0", kBlue),
             node("0.000", "panel/btn0", kBlue), node("0.000", "*/btn0", kBlue),
             node("0.000", "inner/btn0", kGreenInner), node("0.000", "panel/*/btn0", kGreenInner),
             node("0.000", "/*/panel/btn0", kBlue), node("0.000", "/*/panel/inner/btn0", kGreenInner),
             "0.000 node path=\"/*/btn0\" found=false", node("0.000", "@blue.png", kBlue),
             node("0.000", "@green.png", kGreenInner), node("0.000", "/*/*/@blue.png", kBlue),
             node("0.000", "/*/@green.png",
                  "visible=true opacity=255 x=100 y=100 scale_x=1 scale_y=1 picture=\"green.png\""),
             "0.000 node path=\"/*/*/@green.png\" found=false",
             node("0.000", "menu/@blue.png",
                  "visible=true opacity=255 x=800 y=550 scale_x=1 scale_y=1 picture=\"blue.png\""),
             node("0.000", "inner", "visible=true opacity=255 x=0 y=-100 scale_x=1 scale_y=1 picture=null"),
             "0.000 node path=\"box/btn0\" found=false",
             node("0.033", "box", "visible=false opacity=255 x=200 y=300 scale_x=1 scale_y=1 picture=\"red.png\"")}},
        // The scene is named when the switch is asked for and entered when the fade ends; in
        // between, paths search the scene being switched to.
        ScriptCase{"FadeBetweenScenes",
                   "fade.script",
                   {"scene", "enter", "node"},
                   {"0.000 scene name=\"FixtureLayer\"", "0.000 enter name=\"FixtureLayer\"",
                    "0.033 scene name=\"SecondLayer\"", node("0.200", "box", kSecondBox),
                    "0.533 enter name=\"SecondLayer\"", node("0.600", "box", kSecondBox)}},
        ScriptCase{
            "Background",
            "background.script",
            {"log", "node"},
            {"0.100 log text=\"background\"",
             node("0.100", "mover", "visible=true opacity=255 x=130 y=100 scale_x=1 scale_y=1 picture=\"green.png\""),
             "0.100 log text=\"foreground\"",
             node("0.200", "mover",
                  "visible=true opacity=255 x=160 y=100 scale_x=1 scale_y=1 picture=\"green.png\"")}}),
    [](const auto& row) { return std::string(row.param.name); });

// Every line is one object with a number `t`, rounded to three decimals, and a string `ev`.
TEST(ScriptRunnerTrace, EveryLineIsAStampedObject) {
    enginetest::TempDir dir;
    const auto run = runScriptFile(dir, "events.script");
    const auto events = run.events();
    ASSERT_FALSE(events.empty());
    for (const auto& e : events) {
        EXPECT_TRUE(e.wellFormed) << e.text;
        EXPECT_NEAR(e.t * 1000, std::round(e.t * 1000), 1e-6) << e.text;
    }
}

// Waits run whole frames of 1/30 s, rounded up.
struct WaitCase {
    const char* name;
    const char* seconds;
    const char* dumpedAt;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class ScriptRunnerWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(ScriptRunnerWait, RoundsUpToWholeFrames) {
    enginetest::TempDir dir;
    const auto run = runScriptText(dir, std::string("wait ") + GetParam().seconds + "\nsetting k\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.lines({"setting"}), Lines{std::string(GetParam().dumpedAt) + " setting key=\"k\" value=null"});
}

INSTANTIATE_TEST_SUITE_P(Waits, ScriptRunnerWait,
                         ::testing::Values(WaitCase{"Zero", "0", "0.000"}, WaitCase{"OneFrame", "0.0333", "0.033"},
                                           WaitCase{"JustOverOneFrame", "0.034", "0.067"},
                                           WaitCase{"ThreeFrames", "0.1", "0.100"},
                                           WaitCase{"PartOfAFrame", "0.01", "0.033"},
                                           WaitCase{"OneSecond", "1", "1.000"}, WaitCase{"TenSeconds", "10", "10.000"}),
                         [](const auto& row) { return std::string(row.param.name); });

// --until stops the run at that game time, with or without a script; "mover" arrives at 1 s.
struct UntilCase {
    const char* name;
    const char* script; // empty: no script
    const char* until;
    bool arrives;
};

void PrintTo(const UntilCase& c, std::ostream* os) { *os << c.name; }

class ScriptRunnerUntil : public ::testing::TestWithParam<UntilCase> {};

TEST_P(ScriptRunnerUntil, StopsAtThatTime) {
    const UntilCase& c = GetParam();
    enginetest::TempDir dir;
    const auto run = *c.script ? runScriptText(dir, c.script, {"--until", c.until})
                               : runnertest::runFixture(dir, {"--until", c.until});
    EXPECT_EQ(run.status, 0) << run.output;
    const Lines arrived = run.lines({"log"});
    EXPECT_EQ(arrived, c.arrives ? Lines{"1.000 log text=\"mover arrived\""} : Lines{}) << run.trace;
    EXPECT_EQ(run.lines({"setting"}), Lines{}) << "the script went on past the time";
}

INSTANTIATE_TEST_SUITE_P(Until, ScriptRunnerUntil,
                         ::testing::Values(UntilCase{"NoScriptShort", "", "0.5", false},
                                           UntilCase{"NoScriptLong", "", "2", true},
                                           UntilCase{"ScriptShort", "wait 10\nsetting k\n", "0.5", false},
                                           UntilCase{"ScriptLong", "wait 10\nsetting k\n", "1.5", true}),
                         [](const auto& row) { return std::string(row.param.name); });

// In the background the game's clock stands still, but the runner's goes on: a long wait there
// ends at --until like any other.
TEST(ScriptRunnerUntilBackground, CountsTimeInTheBackground) {
    enginetest::TempDir dir;
    const auto run = runScriptText(dir, "wait 0.5\nbackground\nwait 80000\nforeground\nsetting k\n", {"--until", "2"});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.lines({"log"}), Lines{"0.500 log text=\"background\""}) << run.trace;
    EXPECT_EQ(run.lines({"setting"}), Lines{}) << "the script went on past the time";
}

// A recorded run replays to the same messages, NUL and control bytes included.
TEST(ScriptRunnerRecord, HostMessagesOfAnyBytesReplayTheSame) {
    enginetest::TempDir played, replayed;
    const std::string recording = played.file("recorded.script");
    const auto run = runScriptText(played, "bridgex a\\x00b\nbridgex two\\x0Alines\nbridge plain\nwait 0.1\n",
                                   {"--record", recording});
    ASSERT_EQ(run.status, 0) << run.output;
    const auto again = runScriptText(replayed, enginetest::readFile(recording));
    ASSERT_EQ(again.status, 0) << again.output;
    // The raw lines: a text with a NUL in it is valid JSON that not every reader takes.
    const auto received = [](const std::string& trace) {
        Lines out;
        std::istringstream in(trace);
        for (std::string line; std::getline(in, line);)
            if (line.find("\"ev\":\"recv\"") != std::string::npos) out.push_back(line);
        return out;
    };
    EXPECT_EQ(received(again.trace), received(run.trace));
    EXPECT_EQ(received(run.trace),
              (Lines{R"({"t":0.033,"ev":"recv","text":"a\u0000b"})", R"({"t":0.033,"ev":"recv","text":"two\nlines"})",
                     R"({"t":0.033,"ev":"recv","text":"plain"})"}));
}

// A bridge text that is not UTF-8 keeps every byte in the trace: each stray byte as \xHH,
// a backslash doubled, and the event marked as escaped; good text is traced as it is.
TEST(ScriptRunnerTrace, TextThatIsNotUtf8IsTracedEscaped) {
    enginetest::TempDir dir;
    const auto run =
        runScriptText(dir, "bridge caf\xE9 \\ ok \xF0\x9F\x92\x96\xC3\nbridge caf\xC3\xA9 \\ ok\nwait 0.1\n");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.lines({"recv"}), (Lines{"0.033 recv text=\"caf\\xE9 \\\\ ok \xF0\x9F\x92\x96\\xC3\" escaped=true",
                                          "0.033 recv text=\"caf\xC3\xA9 \\ ok\""}));
}

// The trace can go to standard output, one object a line like the file; log lines then go
// to standard error so that they can't break it.
TEST(ScriptRunnerTrace, GoesToStandardOutput) {
    enginetest::TempDir dir;
    // Printed debug lines keep out of its way, on standard error.
    const auto run = runScriptText(dir, "tap 10 20\nsetting k\n", {"--trace", "-", "--verbose"});
    ASSERT_EQ(run.status, 0) << run.output;
    Lines got;
    for (const auto& e : runnertest::parseTrace(run.out)) got.push_back(e.text);
    EXPECT_EQ(got, withStart({touch("0.033", "began", "10.0", "20.0"), touch("0.067", "ended", "10.0", "20.0"),
                              "0.067 setting key=\"k\" value=null"}));
    EXPECT_NE(run.err.find("touch began 10.0 20.0\n"), std::string::npos) << run.err;
}

// A second run on the same data folder is the next launch: it reads what the first wrote.
TEST(ScriptRunnerDataDir, NextRunReadsTheSettings) {
    enginetest::TempDir dir;
    ASSERT_EQ(runScriptText(dir, "bridge setint level 4\nbridge set name Ann\nwait 0.1\n").status, 0);
    const auto next = runScriptText(dir, "setting level\nsetting name\nsetting never\n");
    ASSERT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(next.lines({"setting"}),
              (Lines{"0.000 setting key=\"level\" value=4", "0.000 setting key=\"name\" value=\"Ann\"",
                     "0.000 setting key=\"never\" value=null"}));
}

// Changes the store could not take by the end of the run are said lost at the time the run
// ended, not at the start of the clock.
TEST(ScriptRunnerDataDir, ChangesLostAtTheEndAreSaidAtTheEnd) {
    enginetest::TempDir dir;
    ASSERT_EQ(runScriptText(dir, "bridge setint level 4\nwait 0.1\n").status, 0);
    // Another process holds the store's write lock for the whole next run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((dir.path() + "/settings.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    const auto run = runScriptText(dir, "wait 1\nbridge setint level 5\nwait 1\n");
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_EQ(run.status, 0) << run.output;
    Lines lost;
    for (const std::string& line : run.lines({"error"}))
        if (line.find("lost 1 unsaved change") != std::string::npos) lost.push_back(line.substr(0, line.find(' ')));
    EXPECT_EQ(lost, Lines{"2.000"}) << run.trace;
}

} // namespace
