// The real binary, headless, from a fresh data folder: splash, main menu, the selection, a
// locked board, the host's reply, and into the first story scene.
#include "game/ScriptRun.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace gametest;

// Expected times below are script seconds plus whole frames of this length.
constexpr double kFrame = 1.0 / 30;

// The times of the first events of each kind and name.
double firstTime(const ScriptRun& run, const std::string& ev, const std::string& what) {
    // An event matches by its name, its text or its key=value pair, so one lookup serves the
    // scene, send and set rows alike. Without a match the result is -1, at least a second from any
    // expected time, so a missing event cannot pass for one at time 0.
    for (const Event& e : run.events({ev})) {
        if (e.name == what || e.text == what || e.key + "=" + e.value == what) return e.t;
    }
    return -1;
}

// The waits fix the times expected further down: 11.5 + 5 = 16.5 s for the tap on the locked
// board, then 0.5 more, 17.0 s, for the host's reply. Changing a wait moves the later rows of the
// table.
constexpr const char* kScript = R"(
wait 11.5
# The play button; its tap switches the screen, so the release goes by point.
down 480 245
up 480 245
wait 5
# Make Up, locked behind the third video.
tap 835 385
wait 0.5
bridge {"calling_method_name":"returnFromUnity","calling_method_params":{"bundleid":"30"}}
wait 1.5
dump ButtonBg/lock2
setting video30Viewed
# Break Up is open from the start.
tap 355 385
wait 1
quit
)";

TEST(NavigationScript, FreshRunReachesTheBreakupThroughALockedBoard) {
    enginetest::TempDir dir;
    ScriptRun run = runScript(dir, kScript);
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.events({"error"}).empty()) << run.trace;

    std::vector<Event> sends = run.events({"send"});
    ASSERT_FALSE(sends.empty());
    EXPECT_EQ(sends[0].text, R"({"calling_method_name":"loadAdMobBanner"})");
    EXPECT_EQ(sends[0].t, 0);

    // The whole list is compared, so order and repeats count: touchState=true is written twice at
    // time 0 and must appear twice.
    std::vector<std::string> startWrites;
    for (const Event& e : run.events({"set"}))
        if (e.t == 0) startWrites.push_back(e.key + "=" + e.value);
    EXPECT_EQ(startWrites, (std::vector<std::string>{"justOnce=true",
                                                     "touchState=true",
                                                     "scaleY=false",
                                                     "adData=0",
                                                     "soundState=true",
                                                     "effectState=true",
                                                     "firstStart=true",
                                                     "touchState=true",
                                                     "bannerAllowed=false",
                                                     "useCase=2",
                                                     "load=5",
                                                     "show=1",
                                                     "isAdLoaded=false",
                                                     "unityAdLoaded=false",
                                                     "selectionCheck=false",
                                                     "Check1=false",
                                                     "Check2=false",
                                                     "Check3=false",
                                                     "Check4=false",
                                                     "video10Viewed=false",
                                                     "video20Viewed=false",
                                                     "video30Viewed=false"}));

    // For Splash and MainMenu the enter event trails the scene event by half a second: 0.4 to 0.9
    // and 7.0 to 7.5. From the play tap on, the times follow the script's waits plus the frames
    // its input lines take.
    struct Step {
        const char* ev;
        const char* what;
        double at;
    } steps[] = {
        {"scene", "Policy", 0},
        {"scene", "Splash", 0.4},
        {"enter", "Splash", 0.9},
        {"scene", "MainMenu", 7.0},
        {"enter", "MainMenu", 7.5},
        // The play tap is released one frame after 11.5 s.
        {"scene", "GamePlaySceneSelection", 11.5 + kFrame},
        {"send", R"({"calling_method_name":"callUnityAd30"})", 16.5 + 3 * kFrame},
        // The reply waits for the next frame's delivery.
        {"set", "video30Viewed=true", 17.0 + 5 * kFrame},
    };
    // One frame of slack either way, with 1e-6 on top for rounding in the sums.
    for (const Step& s : steps) {
        EXPECT_NEAR(firstTime(run, s.ev, s.what), s.at, kFrame + 1e-6) << s.ev << " " << s.what;
    }
    // One request for one touch.
    std::vector<std::string> sent = run.strings("send");
    // The table looks only at the first match, so a repeated request would slip past it; the count
    // covers the whole run.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), R"({"calling_method_name":"callUnityAd30"})"), 1);
    std::vector<Event> lock = run.events({"node"});
    ASSERT_EQ(lock.size(), 1u);
    // The node must exist and be hidden, so a path that finds nothing cannot pass for an opened
    // lock.
    EXPECT_NE(lock[0].line.find(R"("found":true)"), std::string::npos) << lock[0].line;
    EXPECT_NE(lock[0].line.find(R"("visible":false)"), std::string::npos) << lock[0].line;
    EXPECT_EQ(run.strings("setting"), std::vector<std::string>{"video30Viewed=true"});
    // Break Up opens on the touch that begins right after the dump.
    EXPECT_NEAR(firstTime(run, "scene", "GamePlayScenceBreakUp"), lock[0].t + kFrame,
                0.001); // trace times have 3 decimals
}

TEST(NavigationScript, NextLaunchLocksTheChaptersAgain) {
    // Both runs get the same folder, so the second starts from what the first left, the reply for
    // video20 included. It must still read false, because a start writes the video flags back, as
    // the list in the test above shows.
    enginetest::TempDir dir;
    ASSERT_EQ(runScript(dir, "bridge {\"calling_method_name\":\"returnFromUnity\",\"calling_method_params\":"
                             "{\"bundleid\":\"20\"}}\nwait 0.1\nsetting video20Viewed\n")
                  .status,
              0);
    ScriptRun next = runScript(dir, "wait 0.1\nsetting video20Viewed\nsetting firstStart\n");
    ASSERT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(next.strings("setting"), (std::vector<std::string>{"video20Viewed=false", "firstStart=true"}));
}

TEST(NavigationScript, LeavingFromTheDialogEndsTheRunWithStatusZero) {
    enginetest::TempDir dir;
    // The main menu comes up at about 7.0 s and its overlay reopens the touch gate four seconds
    // later, so 12 s is past both. The second after the back key lets the dialog come in before
    // "yes" is tapped.
    ScriptRun run = runScript(dir, "wait 12\nkey back\nwait 1\ntapnode text/yes\nwait 1\nsetting never\n");
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<Event> exits = run.events({"exit"});
    ASSERT_EQ(exits.size(), 1u) << run.trace;
    EXPECT_NE(exits[0].line.find(R"("status":0)"), std::string::npos) << exits[0].line;
    // The run ends with the game: the line after the tap never ran.
    EXPECT_TRUE(run.events({"setting"}).empty());
}

TEST(NavigationScript, ScriptErrorsEndWithStatusTwo) {
    struct Case {
        const char* script;
        const char* named;
    } cases[] = {
        {"wait 0.1\nfly 1 2\n", "fly"},
        {"wait 0.1\ntapnode no/such/node\n", "no/such/node"},
    };
    for (const Case& c : cases) {
        // A new folder for each case keeps the runs apart. One script fails on an unknown command,
        // the other on a path that leads to no node, and the output must name the culprit.
        enginetest::TempDir dir;
        ScriptRun run = runScript(dir, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.output.find(c.named), std::string::npos) << run.output;
    }
}

} // namespace
