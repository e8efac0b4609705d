// What the recorder writes must replay exactly: waits that come back as the same number of
// frames, and the window's events shaped into what one script line a frame can say.

#include "platform/FrameLoop.hpp"
#include "runner/Recorder.hpp"
#include "runner/ScriptParser.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;
using Kind = platform::InputEvent::Kind;

namespace {

// The text may stand for any time whose division by the interval rounds up to the frame count:
// three frames at 1/30 s allow just over 0.0667 up to 0.1. Too short a decimal can break this. One
// frame written as 0.0333 gives 0.999 and so 1, but 0.0334 gives 1.002 and replays as 2.
TEST(Recorder, WaitsComeBackAsTheSameNumberOfFrames) {
    for (double interval : {1.0 / 30, 1.0 / 60}) {
        for (long frames : {1L, 2L, 3L, 7L, 29L, 30L, 31L, 299L, 1000L, 123457L}) {
            const std::string text = runner::Recorder::waitFor(frames, interval);
            ASSERT_EQ(text.rfind("wait ", 0), 0u);
            // Skips the five characters of "wait ", which the assertion above has just proved are
            // there.
            const double seconds = std::strtod(text.c_str() + 5, nullptr);
            // The runner's own rounding of a wait.
            EXPECT_EQ(long(std::ceil(seconds / interval - 1e-9)), frames) << text;
        }
    }
}

// 959.99994 is the float just below 960, so printing with the default six digits would turn it
// into 960 and fail here.
TEST(Recorder, NumbersReadBackAsTheSameFloat) {
    for (float v : {480.f, 0.f, -3.5f, 243.33333f, 0.1f, 959.99994f}) {
        const std::string text = runner::Recorder::number(v);
        EXPECT_EQ(std::strtof(text.c_str(), nullptr), v) << text;
        EXPECT_EQ(text.find('e'), std::string::npos) << text;
    }
}

// Every host message comes back from the recording byte for byte, whatever bytes it holds:
// those a script line can't carry whole are written escaped.
TEST(Recorder, HostMessagesReplayByteForByte) {
    struct Case {
        const char* name;
        std::string text;
        const char* command; // the line's command
    };
    using namespace std::string_literals;
    // The s suffix keeps a NUL inside the string; as a plain literal the text would end there, and
    // "only a NUL" would be the same as "empty". The not UTF-8 row also holds the four characters
    // \x41, which must come back as they are and not as the letter A. An empty message needs
    // bridgex because the parser refuses a bare bridge.
    const Case cases[] = {
        {"plain", R"({"calling_method_name":"returnFromUnity"})", "bridge"},
        {"backslashes and spaces kept", R"( {"a":"é\"}  )", "bridge"},
        {"UTF-8", "caf\xC3\xA9 \xF0\x9F\x92\x94", "bridge"},
        {"NUL", "{\"calling_method_name\":\"returnFromUnity\0\"}"s, "bridgex"},
        {"line breaks", "a\nb\r\nc\r", "bridgex"},
        {"tab, escape and delete", "\t\x1b[2J\x7f", "bridgex"},
        {"not UTF-8", "caf\xE9 \\x41 \xC3", "bridgex"},
        {"only a NUL", "\0"s, "bridgex"},
        {"empty", "", "bridgex"},
    };
    const std::string file = testing::TempDir() + "recorder-bridge.script";
    runner::Recorder recorder;
    ASSERT_TRUE(recorder.start(file, 1.0 / 30));
    // No frame passes between the messages, so no wait is expected between them and command i
    // below belongs to case i.
    for (const Case& c : cases) recorder.bridge(c.text);
    ASSERT_TRUE(recorder.stop());
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    const runner::Script script = runner::Script::parse(text.str(), "recording");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.commands.size(), std::size(cases) + 1) << "each message and the quit";
    // Both spellings parse to the kind Bridge, so only the raw line can show which one the
    // recorder chose.
    std::istringstream lines(text.str());
    std::string line;
    std::getline(lines, line); // the stamp
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(script.commands[i].kind, runner::ScriptCommand::Kind::Bridge);
        EXPECT_EQ(script.commands[i].text, cases[i].text);
        ASSERT_TRUE(std::getline(lines, line));
        // With no space in the line, find gives npos and substr takes the whole line, so a command
        // without text still compares.
        EXPECT_EQ(line.substr(0, line.find(' ')), cases[i].command) << line;
    }
}

TEST(Recorder, MalformedEscapesAreRefused) {
    // In turn: a backslash with nothing after it, one hex digit where two are needed, two
    // characters that aren't hex digits, and an escape other than \x.
    for (const char* line : {"bridgex \\", "bridgex a\\x4", "bridgex \\xZZ", "bridgex \\n"}) {
        const runner::Script script = runner::Script::parse(line, "hand-made");
        EXPECT_FALSE(script.ok()) << line;
        EXPECT_NE(script.error.find("'bridgex' takes a message with \\xHH escapes"), std::string::npos) << script.error;
    }
}

// Each row: the window's events, all arriving before the first frame, and what each frame
// then delivers (one event a frame at most).
struct ShapeCase {
    const char* name;
    std::vector<platform::InputEvent> arriving;
    // An empty inner list is a frame that must deliver nothing, which shows that no event is still
    // held back.
    std::vector<std::vector<platform::InputEvent>> frames;
};

const platform::InputEvent down{Kind::TouchBegan, {10, 10}};
// The two moves differ in x so that a merged row shows which one survived: the later.
const platform::InputEvent move1{Kind::TouchMoved, {11, 10}};
const platform::InputEvent move2{Kind::TouchMoved, {12, 10}};
const platform::InputEvent up{Kind::TouchEnded, {12, 10}};
const platform::InputEvent press{Kind::KeyPressed, {}, KeyCode::Back};
const platform::InputEvent release{Kind::KeyReleased, {}, KeyCode::Back};

class RecorderShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(RecorderShape, DeliversWhatAScriptCanSay) {
    runner::Recorder recorder;
    // The queue goes in holding every event and comes out holding one frame's share. It is emptied
    // after each frame, so whatever later frames deliver must come from what the recorder kept.
    platform::InputQueue queue = GetParam().arriving;
    for (const auto& expected : GetParam().frames) {
        recorder.shape(queue);
        EXPECT_EQ(queue, expected);
        queue.clear();
    }
}

// In key_held_over_a_touch the release overtakes the touch: the press goes out first, its release
// takes the next frame, and the touch that arrived between them waits for the third. A release
// whose press was never seen is dropped without using up a frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecorderShape,
    testing::Values(ShapeCase{"quick_click", {down, up}, {{down}, {up}, {}}},
                    ShapeCase{"moves_of_one_frame_merge", {down, move1, move2, up}, {{down}, {move2}, {up}, {}}},
                    ShapeCase{"key_lets_go_next_frame", {press, release}, {{press}, {release}, {}}},
                    ShapeCase{"key_held_over_a_touch", {press, down, release}, {{press}, {release}, {down}, {}}},
                    ShapeCase{"release_without_press", {release, down}, {{down}, {}}}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
