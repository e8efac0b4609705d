// The browser build plays as the native one: the page's runner gives the same trace for the same
// script, and its pictures match the reference pictures of the native runs.
#include "game/ScriptRun.hpp"
#include "golden/Picture.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// __FILE__ is tests/web/WebPage_test.cpp, so the first parent is tests/web and the second is
// tests. Moving this source to another depth breaks both paths.
const fs::path kTests = fs::path(__FILE__).parent_path().parent_path();
const fs::path kRoot = kTests.parent_path();

struct PageRun {
    std::string name; // the reference pictures' folder
    fs::path script;
};

// gtest names a case by this, not by the struct's bytes.
void PrintTo(const PageRun& run, std::ostream* os) { *os << run.name; }

// Each name must be a folder under golden/ref and also serves as the gtest case suffix, so it may
// hold only letters, digits and underscores, and must not repeat.
const PageRun kRuns[] = {
    {"screens", kTests / "golden" / "screens.script"},
    {"breakup", kTests / "game" / "breakup" / "scripts" / "breakup.script"},
};

// The environment variable wins over the directory compiled in as a macro; set but empty counts as
// unset.
std::string pageDir() {
    const char* dir = std::getenv("HEARTMEND_WEB_PAGE");
    return dir && *dir ? dir : HEARTMEND_WEB_PAGE;
}

// Walks PATH by hand and only tests that a file of either name exists; nothing is started. An
// unset PATH reads as empty and gives false.
bool haveChromium() {
    for (const char* name : {"chromium", "chromium-browser"}) {
        std::stringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
        for (std::string dir; std::getline(path, dir, ':');)
            if (!dir.empty() && fs::exists(fs::path(dir) / name)) return true;
    }
    return false;
}

// getline drops the newline and yields no empty last line, so "a\nb" and "a\nb\n" both give two
// lines.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Why the browser build is not checked here, or empty when it is.
std::string skipReason() {
    if (const char* web = std::getenv("HEARTMEND_WEB"); web && std::string(web) == "0")
        return "HEARTMEND_WEB=0: the browser build is left out";
    if (!haveChromium()) return "no Chromium on this machine: the browser build is not checked";
    if (!fs::exists(fs::path(pageDir()) / "index.html"))
        return "no browser build in " + pageDir() + ": scripts/web-build.sh makes it";
    return {};
}

class WebPage : public ::testing::TestWithParam<PageRun> {};

TEST_P(WebPage, PlaysTheScriptAsTheNativeBuildDoes) {
    if (const std::string why = skipReason(); !why.empty()) GTEST_SKIP() << why;
    const PageRun& run = GetParam();
    enginetest::TempDir dir;
    const std::string script = enginetest::readFile(run.script.string());

    const fs::path web = fs::path(dir.path()) / "web";
    const int status = enginetest::runProgram(
        {(kRoot / "tools" / "webpage").string(), "run", "--page", pageDir(), run.script.string(), web.string()},
        dir.file("webpage.txt"));
    ASSERT_EQ(status, 0) << enginetest::readFile(dir.file("webpage.txt"));
    ASSERT_EQ(enginetest::readFile((web / "status").string()), "0\n")
        << enginetest::readFile((web / "output.txt").string());

    // Native, with the screenshots out of the way: only the trace is compared with it.
    const fs::path nativeShots = fs::path(dir.path()) / "native-shots";
    fs::create_directories(nativeShots);
    std::string nativeScript = script;
    for (std::size_t at; (at = nativeScript.find("SHOTS/")) != std::string::npos;)
        nativeScript.replace(at, 6, nativeShots.string() + "/");
    const gametest::ScriptRun native = gametest::runScript(dir, nativeScript);
    ASSERT_EQ(native.status, 0) << native.output;

    const std::vector<std::string> expected = lines(native.trace);
    const std::vector<std::string> actual = lines(enginetest::readFile((web / "trace.jsonl").string()));
    ASSERT_FALSE(expected.empty());
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        const std::string want = i < expected.size() ? expected[i] : "(the native trace has ended)";
        const std::string got = i < actual.size() ? actual[i] : "(the page's trace has ended)";
        ASSERT_EQ(got, want) << "line " << i + 1 << " of the page's trace differs from the native run's";
    }

    const fs::path refs = kTests / "golden" / "ref" / run.name;
    int compared = 0;
    for (const auto& e : fs::directory_iterator(refs)) {
        if (e.path().extension() != ".png") continue;
        const fs::path shot = web / "shots" / e.path().filename();
        const golden::Picture actualPicture = golden::load(shot.string());
        ASSERT_FALSE(actualPicture.empty()) << "the page took no picture " << shot.filename();
        const golden::Difference d =
            golden::compare(golden::load(e.path().string()), golden::halved(actualPicture), golden::kChannelTolerance);
        EXPECT_TRUE(d.sameSize && d.fraction <= golden::kMaxChangedFraction)
            << run.name << "/" << e.path().filename().string() << " in the page: "
            << (d.sameSize ? std::to_string(d.pixels) + " pixels differ from the reference, worst channel off by " +
                                 std::to_string(d.worst)
                           : std::string("not the reference's size"));
        ++compared;
    }
    EXPECT_GT(compared, 0) << "no reference pictures in " << refs;
}

INSTANTIATE_TEST_SUITE_P(Scripts, WebPage, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<PageRun>& page) { return page.param.name; });

// A phone player's page, in Chromium with its default autoplay policy and touch: one tap and
// every AudioContext runs, a hidden tab is silent and still, upright shows the turn screen with
// the game paused, the canvas has the screen's own pixels at a ratio of 3, a second tab waits
// without starting, and a reload with the server stopped still reaches the first frame.
TEST(WebPhone, SoundTurnPixelsOneTabAndOffline) {
    if (const std::string why = skipReason(); !why.empty()) GTEST_SKIP() << why;
    enginetest::TempDir dir;
    const fs::path out = fs::path(dir.path()) / "phone";
    const int status = enginetest::runProgram(
        {(kRoot / "tools" / "webpage").string(), "phone", "--page", pageDir(), out.string()}, dir.file("webpage.txt"));
    EXPECT_EQ(status, 0) << enginetest::readFile(dir.file("webpage.txt"));
}

// The first switches a player meets, from the start screen to the breakup, timed by the game's
// own frame statistics in the page: every screen reports its longest switch frame, and the worst
// is printed (a figure to read: speed is measured there, not passed or failed).
TEST(WebSwitches, EveryScreenToTheBreakupReportsItsSwitchFrame) {
    if (const std::string why = skipReason(); !why.empty()) GTEST_SKIP() << why;
    enginetest::TempDir dir;
    const fs::path out = fs::path(dir.path()) / "switches";
    const int status = enginetest::runProgram(
        {(kRoot / "tools" / "webpage").string(), "switches", "--page", pageDir(), out.string()}, dir.file("webpage.txt"));
    const std::string said = enginetest::readFile(dir.file("webpage.txt"));
    ASSERT_EQ(status, 0) << said;
    json_error_t error;
    json_t* figures = json_load_file((out / "switches.json").c_str(), 0, &error);
    ASSERT_NE(figures, nullptr) << error.text;
    std::set<std::string> screens;
    std::size_t i = 0;
    json_t* screen = nullptr;
    json_array_foreach(json_object_get(figures, "screens"), i, screen) {
        if (const char* name = json_string_value(json_object_get(screen, "screen"))) screens.insert(name);
    }
    const double worst = json_number_value(json_object_get(figures, "worstSwitchMs"));
    json_decref(figures);
    for (const char* name : {"Policy", "Splash", "MainMenu", "GamePlaySceneSelection", "GamePlayScenceBreakUp"})
        EXPECT_EQ(screens.count(name), 1u) << name << " reported no switch frame:\n" << said;
    RecordProperty("worst_switch_ms", std::to_string(worst));
    std::cout << said;
}

// The privacy panel's link opens "privacy.html" of the site: the site carries the page the content
// made, and keeps it for offline play.
TEST(WebSite, CarriesThePrivacyPolicyTheGameOpens) {
    const fs::path page = pageDir();
    if (!fs::exists(page / "index.html")) GTEST_SKIP() << "no browser build in " << page;
    EXPECT_EQ(enginetest::readFile((page / "privacy.html").string()),
              enginetest::readFile((kRoot / "assets" / "misc" / "privacy.html").string()));
    EXPECT_NE(enginetest::readFile((page / "sw.js").string()).find("\"privacy.html\""), std::string::npos);
}

} // namespace
