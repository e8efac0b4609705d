// What a first-time player is shown where a scene waits, played through the scenes' own scripts:
// each is cut where the player would be left to find the next step, and the hints are looked at.
#include "game/ScriptRun.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using gametest::Event;

// A `node` event's members.
struct Dump {
    bool visible = false;
    double opacity = 0, x = 0, y = 0, scale_x = 0;
};

Dump dumped(const Event& e) {
    Dump d;
    json_t* j = json_loads(e.line.c_str(), 0, nullptr);
    if (!j) return d;
    d.visible = json_is_true(json_object_get(j, "visible"));
    d.opacity = json_number_value(json_object_get(j, "opacity"));
    d.x = json_number_value(json_object_get(j, "x"));
    d.y = json_number_value(json_object_get(j, "y"));
    d.scale_x = json_number_value(json_object_get(j, "scale_x"));
    json_decref(j);
    return d;
}

const std::filesystem::path kGameTests = std::filesystem::path(__FILE__).parent_path().parent_path();

// The scene's script up to (not including) the first line that is `line`.
std::string scriptUpTo(const std::string& scene, const std::string& line) {
    const std::string text = enginetest::readFile((kGameTests / scene / "scripts" / (scene + ".script")).string());
    const std::size_t at = text.find("\n" + line + "\n");
    EXPECT_NE(at, std::string::npos) << scene << ".script has no line '" << line << "'";
    std::string head = at == std::string::npos ? text : text.substr(0, at + 1);
    // Screenshots are the reference pictures' business, not these runs'.
    for (std::size_t s; (s = head.find("screenshot SHOTS/")) != std::string::npos;) head.replace(s, 10, "#creenshot");
    return head;
}

class StepHintsScript : public ::testing::Test {
protected:
    // The script's head, then the lines that look; the dumps of those lines.
    std::vector<Dump> play(const std::string& head, const std::string& looks) {
        run = gametest::runScript(dir, head + looks + "quit\n");
        EXPECT_EQ(run.status, 0) << run.output;
        std::size_t skip = 0;
        for (std::size_t at = 0; (at = head.find("\ndump ", at)) != std::string::npos; ++at) ++skip;
        std::vector<Dump> out;
        const std::vector<Event> nodes = run.events({"node"});
        for (std::size_t i = skip; i < nodes.size(); ++i) out.push_back(dumped(nodes[i]));
        return out;
    }

    enginetest::TempDir dir;
    gametest::ScriptRun run;
};

// The popcorn goes to her mouth: while the tub is in hand the mouth lights up, and the light
// goes out with the tub put back.
TEST_F(StepHintsScript, TheMouthLightsWhileThePopcornIsCarried) {
    const std::vector<Dump> dumps =
        play(scriptUpTo("breakup", "drag /*/*/btn3 dummypopCorn 10"), "dump stepHints/litTarget\n"
                                                                      "downnode /*/*/btn3\n"
                                                                      "move 560 250\n"
                                                                      "dump stepHints/litTarget\n"
                                                                      "dump /*/*/dummypopCorn\n"
                                                                      "up 560 250\n"
                                                                      "dump stepHints/litTarget\n");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_FALSE(dumps[0].visible) << "nothing is carried yet";
    EXPECT_TRUE(dumps[1].visible) << "the tub is in hand";
    EXPECT_NEAR(dumps[1].x, dumps[2].x, 1) << "the light is on her mouth";
    EXPECT_NEAR(dumps[1].y, dumps[2].y, 1) << "the light is on her mouth";
    EXPECT_FALSE(dumps[3].visible) << "the tub was put back";
}

// Elsewhere too: a carried item's target is ringed, and a tool with no hint of its own glows
// while it waits.
TEST_F(StepHintsScript, TargetsLightWhileCarriedAndBareToolsGlowWhileTheyWait) {
    struct Case {
        const char* what;
        const char* scene;
        const char* cutAt;
        const char* then; // script lines before the look
        const char* light;
    };
    const Case cases[] = {
        {"the towel in hand rings her eyes", "spa", "rub /*/*/item0 /*/*/dummy0 120",
         "downnode /*/*/item0\nmove 500 350\n", "stepHints/litTarget"},
        {"a book in hand rings its shelf", "classroom", "drag cabinetBg/btn1 cabinetBg/itemshadow1",
         "downnode cabinetBg/btn0\nmove 420 500\n", "stepHints/litTarget"},
        {"the candles in hand ring the table", "hotel", "downnode /*/*/btn2", "downnode /*/*/btn2\nmove 300 300\n",
         "stepHints/litTarget"},
        {"the lipstick on the shelf glows", "makeup", "rub lipstick lipstickdummy 240", "", "stepHints/litItem"},
        {"so does the blush brush", "makeup", "rub chickbrush chickbrushdummy 99", "", "stepHints/litItem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<Dump> dumps =
            play(scriptUpTo(c.scene, c.cutAt), std::string(c.then) + "dump " + c.light + "\n");
        ASSERT_EQ(dumps.size(), 1u);
        EXPECT_TRUE(dumps[0].visible);
    }
}

// Left alone, the player is shown the gesture by the hand: not before 6 s of waiting, then
// dragging from the tub to her mouth, over and over; a touch sends it away.
TEST_F(StepHintsScript, TheHandShowsTheGestureAfterSixSecondsOfWaiting) {
    std::string looks = "wait 4\ndump stepHints/hintHand\nwait 2.5\ndump stepHints/hintHand\n";
    constexpr int kSamples = 16;
    for (int i = 0; i < kSamples; ++i) looks += "wait 0.2\ndump stepHints/hintHand\n";
    looks += "dump /*/*/btn3\ndump /*/*/dummypopCorn\ntap 480 600\ndump stepHints/hintHand\n";
    // The popcorn's hint comes 0.5 s before the cut.
    const std::vector<Dump> dumps = play(scriptUpTo("breakup", "drag /*/*/btn3 dummypopCorn 10"), looks);
    ASSERT_EQ(dumps.size(), std::size_t(kSamples + 5));
    EXPECT_FALSE(dumps[0].visible) << "4.5 s of waiting";
    EXPECT_TRUE(dumps[1].visible) << "7 s of waiting";
    const Dump& tub = dumps[kSamples + 2];
    const Dump& mouth = dumps[kSamples + 3];
    bool atTub = false, atMouth = false;
    for (int i = 2; i < kSamples + 2; ++i) {
        const Dump& d = dumps[std::size_t(i)];
        EXPECT_TRUE(d.visible) << "sample " << i;
        atTub = atTub || (std::abs(d.x - tub.x) < 2 && std::abs(d.y - tub.y) < 2 && d.opacity > 0);
        atMouth = atMouth || (std::abs(d.x - mouth.x) < 2 && std::abs(d.y - mouth.y) < 2 && d.opacity > 200);
    }
    EXPECT_TRUE(atTub) << "the hand starts on the tub";
    EXPECT_TRUE(atMouth) << "and brings it to her mouth";
    EXPECT_FALSE(dumps[kSamples + 4].visible) << "a touch ends the hint";
}

// A chapter that ends with no popup calls the player on: the next button keeps pulsing (and
// chimes once) until it is pressed.
TEST_F(StepHintsScript, TheNextButtonPulsesAfterEachSilentChapterEnd) {
    struct Case {
        const char* scene;
        const char* leaves; // the line that leaves, cut off
        const char* next;   // the next button
    };
    const Case cases[] = {
        {"spa", "tapnode /*/@home.png", "/*/@next.png"},
        {"classroom", "tapnode */@next.png", "/*/@next.png"},
        {"makeup", "tapnode */@next.png", "/*/@next.png"},
        {"dressup", "tapnode @next.png", "/*/@next.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const std::string next = c.next;
        const std::vector<Dump> dumps = play(scriptUpTo(c.scene, c.leaves), "wait 1\n"
                                                                            "dump " +
                                                                                next +
                                                                                "\n"
                                                                                "wait 0.4\n"
                                                                                "dump " +
                                                                                next +
                                                                                "\n"
                                                                                "wait 5\n"
                                                                                "dump " +
                                                                                next +
                                                                                "\n"
                                                                                "wait 0.4\n"
                                                                                "dump " +
                                                                                next + "\n");
        ASSERT_EQ(dumps.size(), 4u);
        double smallest = dumps[0].scale_x, largest = dumps[0].scale_x;
        for (const Dump& d : dumps) {
            smallest = std::min(smallest, d.scale_x);
            largest = std::max(largest, d.scale_x);
        }
        EXPECT_GT(largest - smallest, 0.1) << "the next button pulses";
        EXPECT_GE(smallest, 0.99) << "and never shrinks below its size";
        EXPECT_NE(dumps[2].scale_x, dumps[3].scale_x) << "still pulsing after 6 s";
        int chimes = 0;
        for (const Event& e : run.events({"effect"})) chimes += e.file == "sounds/chapter-done.mp3";
        EXPECT_EQ(chimes, 1) << "one chime";
    }
}

// The glasses button's done badge comes when she wears the glasses, not when its panel opens.
TEST_F(StepHintsScript, ATaskButtonsBadgeComesWhenItsTaskIsDone) {
    const std::vector<Dump> dumps =
        play(scriptUpTo("breakup", "downnode glassesMakingBg/item0"), "dump /*/*/btn1/done\n"
                                                                      "dump /*/*/btn0/done\n");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_FALSE(dumps[0].visible) << "the glasses are still to make";
    EXPECT_TRUE(dumps[1].visible) << "the bottles are filled";
    const std::vector<Dump> after = play(scriptUpTo("breakup", "tapnode /*/*/btn2"), "dump /*/*/btn1/done\n");
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(after[0].visible) << "she wears the glasses";
}

// With the key in the lock, a finger on the key's head turns it as one on the padlock does.
TEST_F(StepHintsScript, TheKeysHeadInTheLockAnswersForTheLock) {
    play(scriptUpTo("classroom", "tapnode KeyBg/keyShadow1"), "tap 495 260\nwait 1\n");
    bool keyIn = false;
    int turns = 0;
    for (const Event& e : run.events({"effect"})) {
        turns += keyIn && e.file == "sounds/key-sound.mp3";
        keyIn = keyIn || e.file == "sounds/key-sound.mp3";
    }
    EXPECT_EQ(turns, 1) << "the key turned";
}

} // namespace
