#include "game/ScriptRun.hpp"
#include "game/SoundWalk.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using gametest::Event;
using gametest::kFrame;
using gametest::SoundWalk;

constexpr const char* kScene = "GamePlayScenceDressUp";

bool has(const Event& e, const std::string& member) { return e.line.find(member) != std::string::npos; }

// One run of the script, shared by the tests below.
class DressUpScriptTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new enginetest::TempDir;
        run = new gametest::ScriptRun(gametest::runScriptBeside(*dir, __FILE__, "dressup.script"));
    }
    static void TearDownTestSuite() {
        delete run;
        delete dir;
    }
    // The events of a kind while the dress-up scene runs (up to the switch to the next one).
    static std::vector<Event> inScene(const std::string& kind) {
        std::vector<Event> out;
        bool in = false;
        for (const Event& e : run->events()) {
            if (e.ev == "scene") in = e.name == kScene;
            if (in && e.ev == kind) out.push_back(e);
        }
        return out;
    }

    static inline enginetest::TempDir* dir = nullptr;
    static inline gametest::ScriptRun* run = nullptr;
};

TEST_F(DressUpScriptTest, FromTheFirstBoardThroughThreeOutfitsAndTwoPhotosOnToTheBreakup) {
    ASSERT_EQ(run->status, 0) << run->output;
    EXPECT_TRUE(run->events({"error"}).empty()) << run->strings("error").front();
    EXPECT_EQ(run->strings("scene"), (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection",
                                                               kScene, "GamePlayScenceBreakUp"}));
    // Two photos, each into the same file; only the first was saved.
    const std::vector<Event> captures = inScene("capture");
    ASSERT_EQ(captures.size(), 2u);
    for (const Event& c : captures) {
        EXPECT_TRUE(has(c, "\"ok\":true")) << c.line;
        EXPECT_EQ(c.file, dir->file("data") + "/GalleryImageName.png");
    }
    std::vector<std::string> photos;
    for (const Event& e : inScene("send"))
        if (e.text.find("savePhoto") != std::string::npos) photos.push_back(e.text);
    EXPECT_EQ(photos, std::vector<std::string>{R"({"calling_method_name":"savePhoto"})"});
    // Next is not home: the selection's hint is left alone.
    for (const Event& e : inScene("set")) EXPECT_NE(e.key, "HandPointerPosition");
}

TEST_F(DressUpScriptTest, EachPickDressesItsCategoryWithTheNumberCountedAcrossPages) {
    ASSERT_EQ(run->status, 0) << run->output;
    struct Row {
        const char* what;
        const char* path;
        const char* picture;
    };
    const Row rows[] = {
        {"the dress, page 0 slot 2", "Girl/*/*/*/shirt", "Dressup/Applieditem1/3.png"},
        {"its skirt", "Girl/*/*/DressDown", "Dressup/otherDress/3/1.png"},
        {"its right sleeve", "Girl/*/*/*/ArmRightDress", "Dressup/otherDress/3/3.png"},
        {"the bag, page 1 slot 0", "Girl/*/*/*/*/*/Bag", "Dressup/Applieditem2/5.png"},
        {"the cap, page 2 slot 1", "Girl/*/*/*/*/Cap", "Dressup/Applieditem3/10.png"},
        {"a sock after next wrapped to page 0", "Girl/*/*/*/Rightleg2", "Dressup/Applieditem4/4.png"},
        {"the other leg's sock", "Girl/*/*/leftleg1", "Dressup/Socks/4/1.png"},
        {"its lower half", "Girl/*/*/*/leftleg2", "Dressup/Socks/4/2.png"},
        {"the first leg's upper half", "Girl/*/*/Rightleg1", "Dressup/Socks/4/3.png"},
        {"a shoe after previous wrapped to page 2", "Girl/*/*/*/Rightleg3", "Dressup/Applieditem5/12.png"},
        {"the second shoe", "Girl/*/*/*/leftleg3", "Dressup/LeftShoes/12/1.png"},
    };
    const std::vector<Event> dumps = inScene("node");
    ASSERT_EQ(dumps.size(), std::size(rows));
    for (std::size_t i = 0; i < dumps.size(); ++i) {
        EXPECT_EQ(dumps[i].path, rows[i].path) << rows[i].what;
        EXPECT_TRUE(has(dumps[i], std::string("\"picture\":\"") + rows[i].picture + "\""))
            << rows[i].what << ": " << dumps[i].line;
        EXPECT_TRUE(has(dumps[i], "\"visible\":true")) << rows[i].what;
    }
}

TEST_F(DressUpScriptTest, EverySoundPlaysAtItsTime) {
    ASSERT_EQ(run->status, 0) << run->output;
    ASSERT_EQ(inScene("enter").size(), 1u);
    std::vector<Event> stops = inScene("stop_effects");
    SoundWalk walk(inScene("effect"), stops);

    // The call and her answer; the camera and the category button touched during it are dead.
    walk.anchorAt(inScene("enter").front().t);
    walk.next("sounds/dressPopup1.mp3", 5);
    walk.next("sounds/dressPopup2.mp3", 12);

    // Each category opens with every sound stopped (and again at each page turn); the pick
    // follows the script's wait of 0.7 s and its page turns, and the piece lands 0.7 s later.
    std::vector<double> moments; // distinct times at which every sound stopped
    for (const Event& s : stops)
        if (moments.empty() || s.t - moments.back() > kFrame / 2) moments.push_back(s.t);
    std::size_t m = 0;
    auto outfit = [&](std::vector<int> turns) {
        for (int t : turns) {
            ASSERT_LT(m, moments.size());
            const double opened = moments[m];
            m += std::size_t(1 + t);
            walk.anchorAt(opened);
            const double picked = walk.next("sounds/DressUp/", (23 + 2 * t) * kFrame);
            walk.anchorAt(picked);
            walk.next("sounds/DressUpExp/", 0.7);
        }
    };
    outfit({0, 1, 1, 1, 1});
    // The outfit is complete as the last piece lands: the next button calls the player on.
    walk.next("sounds/chapter-done.mp3", 0.7);
    // The first photo, saved.
    walk.anchorOn("sounds/camera.mp3");
    walk.next("sounds/completion.mp3", 0);
    // Once the host has said it kept the photo, a frame after the press.
    walk.next("sounds/save.mp3", 118 * kFrame);
    outfit({0, 0, 1, 1, 0});
    // The second photo, closed without a sound.
    walk.anchorOn("sounds/camera.mp3");
    walk.next("sounds/completion.mp3", 0);
    outfit({2, 1, 0, 0, 0});
    EXPECT_TRUE(walk.done()) << "no other sound" << walk.where();
    ASSERT_EQ(m + 1, moments.size()) << "next stops every sound once more";
}

} // namespace
