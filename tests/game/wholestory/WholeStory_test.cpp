#include "game/ScriptRun.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

namespace {

using gametest::Event;

// A fresh install played through every chapter as a player would, then started again on the
// same data folder. Both runs are shared by the tests below.
class WholeStoryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir = new enginetest::TempDir;
        first = new gametest::ScriptRun(gametest::runScriptBeside(*dir, __FILE__, "whole_story.script"));
        second = new gametest::ScriptRun(gametest::runScriptBeside(*dir, __FILE__, "second_launch.script"));
    }
    static void TearDownTestSuite() {
        delete second;
        delete first;
        delete dir;
    }
    static std::vector<std::string> videoRequests(const gametest::ScriptRun& run) {
        std::vector<std::string> out;
        for (const std::string& s : run.strings("send"))
            if (s.find("callUnityAd") != std::string::npos) out.push_back(s);
        return out;
    }
    static std::vector<std::string> sent(const gametest::ScriptRun& run, const std::string& method) {
        std::vector<std::string> out;
        for (const std::string& s : run.strings("send"))
            if (s.find("\"" + method + "\"") != std::string::npos) out.push_back(s);
        return out;
    }

    static inline enginetest::TempDir* dir = nullptr;
    static inline gametest::ScriptRun* first = nullptr;
    static inline gametest::ScriptRun* second = nullptr;
};

TEST_F(WholeStoryTest, AFreshInstallPlaysEveryChapterInStoryOrder) {
    ASSERT_EQ(first->status, 0) << first->output;
    const std::vector<std::string> errors = first->strings("error");
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(
        first->strings("scene"),
        (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection", "GamePlayScenceDressUp",
                                  "GamePlayScenceBreakUp", "GamePlayScenceSpa", "GamePlayScenceMakeUp",
                                  "GamePlayScenceClassRoom", "GamePlayScenceHotel", "GamePlaySceneSelection"}));
    // Each locked chapter is asked for once from the chapter before it, and opens once watched.
    EXPECT_EQ(videoRequests(*first), (std::vector<std::string>{R"({"calling_method_name":"callUnityAd30"})",
                                                               R"({"calling_method_name":"callUnityAd20"})",
                                                               R"({"calling_method_name":"callUnityAd10"})"}));
    EXPECT_EQ(sent(*first, "savePhoto").size(), 2u) << "a photo of the dress and one of the make-up";
    EXPECT_EQ(first->strings("capture").size(), 2u);
}

// A chapter left early would still switch screens in order: its last step must have happened.
TEST_F(WholeStoryTest, EveryChapterIsPlayedToItsLastStep) {
    struct LastStep {
        const char* scene;
        const char* sound; // played only by the chapter's last step
    };
    const LastStep steps[] = {
        {"GamePlayScenceDressUp", "sounds/save.mp3"},           // her photo saved
        {"GamePlayScenceBreakUp", "sounds/congratulation.mp3"}, // the level-up popup
        {"GamePlayScenceSpa", "sounds/comb.mp3"},               // the eighth tool
        {"GamePlayScenceMakeUp", "sounds/mask-apply2.mp3"},     // the dye brushed in
        {"GamePlayScenceHotel", "sounds/while-kiss.mp3"},       // the kiss
    };
    for (const LastStep& step : steps) {
        bool played = false;
        for (const Event& e : first->inVisit(step.scene, 1, "effect")) played = played || e.file == step.sound;
        EXPECT_TRUE(played) << step.scene << " never played " << step.sound;
    }
    // The classroom's last step has no sound of its own: its gift panel fades out.
    const std::vector<Event> gift = first->events({"node"});
    ASSERT_EQ(gift.size(), 1u);
    json_t* node = json_loads(gift.front().line.c_str(), 0, nullptr);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(json_number_value(json_object_get(node, "opacity")), 0) << gift.front().line;
    json_decref(node);
}

TEST_F(WholeStoryTest, TheEndLeavesTheLastChapterHintedAndEveryChapterOpen) {
    EXPECT_EQ(first->strings("setting"),
              (std::vector<std::string>{"HandPointerPosition=6", "firstLoad=false", "video30Viewed=true",
                                        "video20Viewed=true", "video10Viewed=true"}));
}

TEST_F(WholeStoryTest, TheNextLaunchKeepsTheHintButLocksTheChaptersAgain) {
    ASSERT_EQ(second->status, 0) << second->output;
    const std::vector<std::string> errors = second->strings("error");
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(second->strings("setting"),
              (std::vector<std::string>{// on the start screen, before the main menu clears it
                                        "HandPointerPosition=6", "firstLoad=false", "video30Viewed=false",
                                        "video20Viewed=false", "video10Viewed=false",
                                        // on the selection screen
                                        "HandPointerPosition=0"}));
    // The make-up board is locked again: a touch asks for its video and the board stays.
    EXPECT_EQ(videoRequests(*second), std::vector<std::string>{R"({"calling_method_name":"callUnityAd30"})"});
    EXPECT_EQ(second->strings("scene"),
              (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection"}));
}

} // namespace
