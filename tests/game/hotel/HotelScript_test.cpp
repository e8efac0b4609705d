#include "game/ScriptRun.hpp"
#include "game/SoundWalk.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using gametest::Event;
using gametest::kFrame;
using gametest::kOneFrame;
using gametest::SoundWalk;

bool has(const Event& e, const std::string& member) { return e.line.find(member) != std::string::npos; }

// One run of the script, shared by the tests below.
class HotelScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new enginetest::TempDir;
        run = new gametest::ScriptRun(gametest::runScriptBeside(*dir, __FILE__, "hotel.script"));
        all = new std::vector<Event>(run->events());
    }
    static void TearDownTestSuite() {
        delete all;
        delete run;
        delete dir;
    }
    // The events of a kind in the first or second hotel (the first one's next button restarts it).
    static std::vector<Event> inScene(const std::string& kind, int hotel = 2) {
        std::vector<Event> out;
        int hotels = 0;
        bool in = false;
        for (const Event& e : *all) {
            if (e.ev == "scene") {
                in = e.name == "GamePlayScenceHotel";
                hotels += in;
            }
            if (in && hotels == hotel && e.ev == kind) out.push_back(e);
        }
        return out;
    }

    static inline enginetest::TempDir* dir = nullptr;
    static inline gametest::ScriptRun* run = nullptr;
    static inline std::vector<Event>* all = nullptr;
};

TEST_F(HotelScriptTest, TheLastChapterPlaysFromTheLockedBoardToTheLevelUpPopup) {
    ASSERT_EQ(run->status, 0) << run->output;
    EXPECT_TRUE(run->events({"error"}).empty()) << run->strings("error").front();

    std::vector<std::string> screens;
    for (const Event& e : run->events({"scene", "enter"})) screens.push_back(e.ev + " " + e.name);
    EXPECT_EQ(screens, (std::vector<std::string>{"scene Policy", "enter Policy", "scene Splash", "enter Splash",
                                                 "scene MainMenu", "enter MainMenu", "scene GamePlaySceneSelection",
                                                 "enter GamePlaySceneSelection", "scene GamePlayScenceHotel",
                                                 "enter GamePlayScenceHotel",
                                                 // its next button, at scale 0, starts the hotel again
                                                 "scene GamePlayScenceHotel", "enter GamePlayScenceHotel",
                                                 // the level-up popup's home, pressed at the end
                                                 "scene GamePlaySceneSelection", "enter GamePlaySceneSelection"}));
    const std::vector<std::string> sent = run->strings("send");
    EXPECT_NE(std::find(sent.begin(), sent.end(), R"({"calling_method_name":"callUnityAd10"})"), sent.end())
        << "the locked board asks for a video";
    EXPECT_EQ(run->strings("setting"), std::vector<std::string>{"HandPointerPosition=6"});
    std::vector<std::string> first;
    for (const Event& e : inScene("effect", 1)) first.push_back(e.file);
    EXPECT_EQ(first, (std::vector<std::string>{"sounds/startSP.mp3", "sounds/selection.mp3"}))
        << "the cleaning tool is dead until the intro has ended, then next is touched";
    const std::vector<Event> music = run->events({"music"});
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.back().file, "sounds/bg.mp3") << "the popup's home after the last chapter";
}

TEST_F(HotelScriptTest, TheTasksLeaveTheRoomAsTheStoryNeedsIt) {
    ASSERT_EQ(run->status, 0) << run->output;
    const std::vector<Event> dumps = run->events({"node"});
    struct Row {
        const char* what;
        const char* path;
        const char* member;
    };
    const Row rows[] = {
        {"next is never seen", "*/@next.png", "\"scale_x\":0.0"},
        {"the musician waits hidden", "BackBg/Signer", "\"visible\":false"},
        {"the tool let go rests on its disc again", "/*/*/btn0", "\"x\":68.4,\"y\":526.73"},
        {"a spot let go keeps what was rubbed off", "/*/*/dust0", "\"opacity\":217"},
        {"a clean spot stays clean when the tool is let go", "/*/*/dust0", "\"opacity\":0"},
        {"the last cloth chosen is on the table", "/*/*/table", "\"picture\":\"TableCloth/7.png\""},
        {"the first guitar part shows its place while held", "guitarRepairBg/shadow0", "\"visible\":true"},
        {"the others show none", "guitarRepairBg/shadow2", "\"visible\":false"},
        {"the mended guitar brings the musician out", "BackBg/Signer", "\"visible\":true"},
        {"a dropped guitar part goes", "guitarRepairBg/btn1", "\"visible\":false"},
        {"the key stays in the pegs", "guitarRepairBg/btn2", "\"visible\":true"},
        {"the shine starts nearly clear", "RingmakingBg/shadow3", "\"opacity\":20"},
        {"the shine reached stays when the cloth is let go", "RingmakingBg/shadow3", "\"opacity\":140"},
    };
    ASSERT_EQ(dumps.size(), std::size(rows));
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        EXPECT_EQ(dumps[i].path, rows[i].path) << rows[i].what;
        EXPECT_TRUE(has(dumps[i], rows[i].member)) << rows[i].what << ": " << dumps[i].line;
    }
}

TEST_F(HotelScriptTest, EverySoundPlaysAtItsTime) {
    ASSERT_EQ(run->status, 0) << run->output;
    const std::vector<Event> dumps = inScene("node");
    ASSERT_EQ(dumps.size(), 12u); // from the musician's first look on
    ASSERT_EQ(inScene("enter").size(), 1u);
    std::vector<Event> effects = inScene("effect");
    ASSERT_FALSE(effects.empty());
    effects.pop_back(); // the level-up popup's home, whose click ends the run
    SoundWalk walk(effects, inScene("stop_effects"));

    walk.anchorAt(inScene("enter").front().t);
    walk.next("sounds/startSP.mp3", 0);

    // Cleaning: three moves over the first spot, let go; 199 more (the rubbing sound every 40th
    // move over dirt, the count going on), the 198th wiping it clean; then 201 over the second.
    walk.anchorOn("sounds/selection.mp3");
    walk.anchorOn("sounds/selection.mp3");
    for (int k : {37, 77, 117, 157, 197}) walk.next("sounds/cleaning-brush.mp3", k * kFrame);
    walk.stopNear(walk.anchor() + 198 * kFrame, "the first spot is clean");
    walk.stopNear(walk.anchor() + 199 * kFrame, "rubbing a clean spot");
    walk.anchorOn("sounds/selection.mp3");
    for (int k : {40, 80, 120, 160, 200}) walk.next("sounds/cleaning-brush.mp3", k * kFrame);
    const double clean = walk.anchor() + 201 * kFrame;
    walk.stopNear(clean, "the table is clean");
    walk.anchorAt(clean);
    walk.next("sounds/SpaExp/", 0.3);

    // Cloth: the grid, one cloth from each page, done.
    walk.anchorOn("sounds/selection.mp3");
    for (int k = 0; k < 2; ++k) {
        walk.anchorOn("sounds/put-books.mp3");
        walk.next("sounds/DressUpExp/", 0.5);
    }

    // Candles: picked up, put on the table, lit.
    walk.anchorOn("sounds/selection.mp3");
    walk.anchorOn("sounds/put-books.mp3");
    walk.next("sounds/candles-burn.mp3", 1);

    // Guitar: two parts, the key (silent, every sound stopped twice), the last part.
    walk.anchorOn("sounds/selection.mp3");
    for (int k = 0; k < 2; ++k) {
        walk.anchorOn("sounds/put-books.mp3");
        walk.next("sounds/SpaExp/", 1);
    }
    const double keyIn = dumps[6].t + kFrame; // the move after the look at its place
    walk.stopNear(keyIn + 1.5, "the key turns");
    walk.stopNear(keyIn + 3, "the key turns again");
    walk.anchorOn("sounds/put-books.mp3");
    walk.next("sounds/SpaExp/", 1);
    walk.next("sounds/guitar-use.mp3", 5);

    // Ring: three parts, then the cloth polishes the shine: 120 moves, let go, then 101 more.
    walk.anchorOn("sounds/selection.mp3");
    for (int k = 0; k < 3; ++k) {
        walk.anchorOn("sounds/put-books.mp3");
        walk.next("sounds/SpaExp/", 1.5);
    }
    walk.anchorAt(dumps[10].t + kFrame);
    for (int k : {40, 80, 120}) walk.next("sounds/cleaning-with-sponge.mp3", k * kFrame);
    walk.anchorAt(dumps[11].t + kFrame);
    for (int k : {40, 80}) walk.next("sounds/cleaning-with-sponge.mp3", k * kFrame);
    const double shines = walk.anchor() + 101 * kFrame;
    walk.stopNear(shines, "the ring shines");
    walk.anchorAt(shines);
    walk.next("sounds/SpaExp/", 0);

    // The end: the kiss and the level-up popup of the last chapter.
    walk.next("sounds/while-kiss.mp3", 4.3);
    walk.next("sounds/when-sparkles-drop.mp3", 4.3);
    walk.next("sounds/when-sparkles-drop.mp3", 4.3);
    walk.next("sounds/congratulation.mp3", 5.78);
    EXPECT_TRUE(walk.done()) << "no other sound" << walk.where();
    EXPECT_EQ(inScene("effect").back().file, "sounds/selection.mp3") << "the popup's home";
}

} // namespace
