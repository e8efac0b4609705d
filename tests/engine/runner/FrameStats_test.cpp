// Frame statistics: what `--stats` adds to a run, and how frames are counted per screen.

#include "engine/runner/FixtureRun.hpp"
#include "platform/FrameStats.hpp"

#include <gtest/gtest.h>

#include <jansson.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using engine::platform::FrameStats;
using runnertest::runScriptText;

// The fixture's first screen for half a second, then its door switches (0.5 s fade) to the
// second screen, which is drawn once.
const char* kTwoScreens = "wait 0.5\ntapnode door\nwait 1\nscreenshot DIR/shot.png\nwait 0.2\n";

std::string script(const enginetest::TempDir& dir) {
    std::string text = kTwoScreens;
    text.replace(text.find("DIR"), 3, dir.path());
    return text;
}

// The trace without what --stats adds.
std::string withoutStats(const std::string& trace) {
    std::istringstream in(trace);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.find("\"ev\":\"stats\"") != std::string::npos) continue;
        if (line.find("\"text\":\"stats ") != std::string::npos) continue;
        out += line + "\n";
    }
    return out;
}

TEST(FrameStatsRun, StatsAddEventsAndChangeNothingElse) {
    enginetest::TempDir plain, stats;
    const auto without = runScriptText(plain, script(plain));
    const auto with = runScriptText(stats, script(stats), {"--stats"});
    ASSERT_EQ(without.status, 0) << without.output;
    ASSERT_EQ(with.status, 0) << with.output;
    EXPECT_EQ(without.lines({"stats"}), std::vector<std::string>{});
    std::string expected = without.trace;
    for (std::size_t at; (at = expected.find(plain.path())) != std::string::npos;)
        expected.replace(at, plain.path().size(), stats.path());
    EXPECT_EQ(withoutStats(with.trace), expected);
}

TEST(FrameStatsRun, EachScreenIsReportedWhenItEnds) {
    enginetest::TempDir dir;
    const auto run = runScriptText(dir, script(dir), {"--stats"});
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<json_t*> events;
    std::istringstream in(run.trace);
    for (std::string line; std::getline(in, line);) {
        json_t* j = json_loads(line.c_str(), 0, nullptr);
        if (j && std::string(json_string_value(json_object_get(j, "ev"))) == "stats") events.push_back(j);
        else if (j) json_decref(j);
    }
    ASSERT_EQ(events.size(), 2u) << run.trace;
    auto text = [](json_t* e, const char* k) { return std::string(json_string_value(json_object_get(e, k))); };
    auto number = [](json_t* e, const char* k) { return json_number_value(json_object_get(e, k)); };
    EXPECT_EQ(text(events[0], "screen"), "FixtureLayer");
    EXPECT_EQ(text(events[1], "screen"), "SecondLayer");
    // 15 frames of waiting; the tap's two frames (the first switched) belong to the new screen.
    EXPECT_EQ(number(events[0], "frames"), 15);
    EXPECT_EQ(number(events[1], "frames"), 2 + 30 + 6);
    // Headless draws only for the screenshot, and decodes only what it draws.
    EXPECT_EQ(number(events[0], "draw_calls"), 0);
    EXPECT_EQ(number(events[0], "decoded_bytes"), 0);
    EXPECT_GE(number(events[1], "draw_calls"), 1);
    EXPECT_GT(number(events[1], "decoded_bytes"), 0);
    // What it decoded it holds as textures; nothing before.
    EXPECT_EQ(number(events[0], "texture_bytes"), 0);
    EXPECT_GT(number(events[1], "texture_bytes"), 0);
    EXPECT_GE(number(events[1], "texture_peak_bytes"), number(events[1], "texture_bytes"));
    for (json_t* e : events) {
        EXPECT_GE(number(e, "worst_ms"), number(e, "avg_ms"));
        EXPECT_GE(number(e, "worst_ms"), number(e, "switch_ms"));
        // Where the worst frame's time went: its steps add up to no more than the frame.
        double parts = 0;
        for (const char* k : {"worst_input_ms", "worst_update_ms", "worst_ahead_ms", "worst_capture_ms",
                              "worst_draw_ms", "worst_present_ms", "worst_end_ms"}) {
            ASSERT_TRUE(json_is_number(json_object_get(e, k))) << k;
            parts += number(e, k);
        }
        EXPECT_LE(parts, number(e, "worst_ms") + 0.01);
        EXPECT_GT(number(e, "worst_frame"), 0);
        EXPECT_TRUE(json_is_integer(json_object_get(e, "late_frames")));
        json_decref(e);
    }
    EXPECT_NE(run.out.find("stats FixtureLayer: 15 frames"), std::string::npos) << run.out;
}

struct Frame {
    const char* screen;
    std::uint64_t switchNumber;
    bool switching;
    double ms;
};

struct StatsCase {
    const char* name;
    std::vector<Frame> frames;
    std::vector<FrameStats::Screen> expected; // as reported, the last one by finish()
};

void PrintTo(const StatsCase& c, std::ostream* os) { *os << c.name; }

class FrameStatsCount : public ::testing::TestWithParam<StatsCase> {};

TEST_P(FrameStatsCount, ScreensAsReported) {
    const StatsCase& c = GetParam();
    FrameStats stats;
    std::vector<FrameStats::Screen> got;
    for (const Frame& f : c.frames)
        if (auto done = stats.addFrame(f.screen, f.switchNumber, f.switching, f.ms)) got.push_back(*done);
    if (auto last = stats.finish()) got.push_back(*last);
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        const auto &g = got[i], &e = c.expected[i];
        EXPECT_EQ(g.name, e.name) << i;
        EXPECT_EQ(g.frames, e.frames) << g.name;
        EXPECT_DOUBLE_EQ(g.totalMs, e.totalMs) << g.name;
        EXPECT_DOUBLE_EQ(g.worstMs, e.worstMs) << g.name;
        EXPECT_DOUBLE_EQ(g.switchMs, e.switchMs) << g.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FrameStatsCount,
    ::testing::Values(
        StatsCase{"NoFrames", {}, {}},
        // The first frame of a screen built it: it counts as switching.
        StatsCase{"OneScreen", {{"A", 1, false, 9}, {"A", 1, false, 2}, {"A", 1, false, 4}}, {{"A", 3, 15, 9, 9}}},
        StatsCase{"FadeFramesAreTheSwitch",
                  {{"A", 1, false, 1}, {"B", 2, true, 30}, {"B", 2, true, 5}, {"B", 2, false, 40}},
                  {{"A", 1, 1, 1, 1}, {"B", 3, 75, 40, 30}}},
        // The same screen again is a new screen: the switch number tells them apart.
        StatsCase{"SameNameTwice", {{"A", 1, false, 2}, {"A", 2, false, 3}}, {{"A", 1, 2, 2, 2}, {"A", 1, 3, 3, 3}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(FrameStatsCount, TheWorstFrameKeepsWhereItsTimeWentAndLateOnesAreCounted) {
    FrameStats stats;
    engine::platform::FrameParts quick, slow;
    quick.draw = 2;
    slow.present = 30;
    slow.draw = 8;
    stats.addFrame("A", 1, false, 5, quick, 11);
    stats.addFrame("A", 1, false, 40, slow, 12);
    stats.addFrame("A", 1, false, 34, quick, 13); // late, not the worst
    stats.addFrame("A", 1, false, 33, quick, 14); // on time
    auto a = stats.finish();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->worstFrame, 12u);
    EXPECT_DOUBLE_EQ(a->worstParts.present, 30);
    EXPECT_DOUBLE_EQ(a->worstParts.draw, 8);
    EXPECT_EQ(a->lateFrames, 2u);
}

TEST(FrameStatsCount, DrawCallsAreTheBusiestFrame) {
    FrameStats stats;
    stats.addDraw(7); // before any screen: nobody's
    stats.addFrame("A", 1, false, 1);
    stats.addDraw(3);
    stats.addDraw(12);
    stats.addDraw(5);
    auto a = stats.addFrame("B", 2, true, 1);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->drawCalls, 12);
    EXPECT_EQ(stats.finish()->drawCalls, 0);
}

} // namespace
