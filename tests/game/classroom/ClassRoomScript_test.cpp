#include "game/ScriptRun.hpp"
#include "game/SoundWalk.hpp"

#include <gtest/gtest.h>
#include <jansson.h>

#include <string>
#include <vector>

namespace {

using gametest::Event;
using gametest::kFrame;
using gametest::SoundWalk;

constexpr const char* kScene = "GamePlayScenceClassRoom";
constexpr const char* kExpression = "sounds/classroomExp/";
constexpr const char* kSelection = "sounds/selection.mp3";
constexpr const char* kPutDown = "sounds/put-books.mp3";

// What a `dump` found.
struct Dump {
    double x = 0, y = 0, opacity = 0;
    std::string picture;
};

Dump dumped(const Event& e) {
    Dump d;
    json_t* j = json_loads(e.line.c_str(), 0, nullptr);
    if (!j) return d;
    d.x = json_number_value(json_object_get(j, "x"));
    d.y = json_number_value(json_object_get(j, "y"));
    d.opacity = json_number_value(json_object_get(j, "opacity"));
    if (const char* pic = json_string_value(json_object_get(j, "picture"))) d.picture = pic;
    json_decref(j);
    return d;
}

class ClassRoomScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        run = gametest::runScriptBeside(dir, __FILE__, "classroom.script");
        all = run.events();
    }
    std::vector<Event> inScene(const std::string& kind) const { return run.fromScene(kScene, kind); }

    enginetest::TempDir dir;
    gametest::ScriptRun run;
    std::vector<Event> all;
};

TEST_F(ClassRoomScriptTest, FromTheLockedBoardToTheGiftSlidingAwayAndOnToTheHotel) {
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(run.events({"error"}).empty()) << run.strings("error").front();

    // The board asks for its video first; next asks for the hotel's.
    std::vector<std::string> requests;
    for (const std::string& s : run.strings("send")) {
        if (s.find("callUnityAd") != std::string::npos) requests.push_back(s);
    }
    EXPECT_EQ(requests, (std::vector<std::string>{R"({"calling_method_name":"callUnityAd20"})",
                                                  R"({"calling_method_name":"callUnityAd10"})"}));
    // The classroom itself asks for no interstitial (the hotel it opens may).
    double hotelAt = 1e9;
    for (const Event& e : inScene("scene"))
        if (e.name == "GamePlayScenceHotel") hotelAt = e.t;
    for (const Event& e : inScene("send"))
        EXPECT_FALSE(e.t < hotelAt && e.text.find("Interstitial") != std::string::npos) << e.text << " at " << e.t;
    std::vector<std::string> screens = run.strings("scene");
    // Next opens the hotel once its video is watched.
    EXPECT_EQ(screens, (std::vector<std::string>{"Policy", "Splash", "MainMenu", "GamePlaySceneSelection", kScene,
                                                 "GamePlayScenceHotel"}));

    const std::vector<Event> dumps = inScene("node");
    ASSERT_EQ(dumps.size(), 5u);
    // Book 1 tried before book 0 stays where it was; book 0 let go off its place springs back.
    const Dump book1 = dumped(dumps[0]), book0 = dumped(dumps[1]);
    EXPECT_EQ(book1.x, 340);
    EXPECT_EQ(book1.y, 280);
    EXPECT_EQ(book0.x, 260);
    EXPECT_EQ(book0.y, 410);
    // The brush let go part way keeps the 61 moves it made over the heart; then it is
    // coloured, and restyled twice (the last pick stays).
    const Dump partly = dumped(dumps[2]), styled = dumped(dumps[3]);
    EXPECT_EQ(partly.opacity, 50 + 61);
    EXPECT_EQ(partly.picture, "classRoom/heartRose.png");
    EXPECT_EQ(styled.opacity, 255);
    EXPECT_EQ(styled.picture, "heartColor/2.png");

    const std::vector<Event> enter = inScene("enter");
    ASSERT_FALSE(enter.empty());
    // This scene's sounds: up to the switch to the hotel, whose own sounds follow it.
    std::vector<Event> effects;
    bool in = false;
    for (const Event& e : all) {
        if (e.ev == "scene") {
            if (in) break;
            in = e.name == kScene;
        }
        if (in && e.ev == "effect") effects.push_back(e);
    }
    // next plays the selection sound as it leaves
    ASSERT_FALSE(effects.empty());
    EXPECT_EQ(effects.back().file, kSelection);
    effects.pop_back();
    SoundWalk walk(effects, inScene("stop_effects"));

    // The intro: the boy's jibe, her answer, her plan.
    walk.anchorAt(enter.front().t);
    walk.next("sounds/startSP.mp3", 0);
    walk.next("sounds/classroompopups3.mp3", 1.5);
    walk.next("sounds/classroompopups1.mp3", 5.5);
    walk.next("sounds/classroompopups2.mp3", 9);

    // Books: the task button, book 0 picked and let go, then the three books in turn.
    walk.anchorOn(kSelection);
    walk.anchorOn(kSelection);
    for (int j = 0; j < 3; ++j) {
        walk.anchorOn(kSelection);
        walk.anchorOn(kPutDown);
        walk.next(kExpression, 1);
    }

    // Key and lock.
    walk.anchorOn(kSelection);
    walk.anchorOn(kSelection);
    walk.anchorOn("sounds/key-sound.mp3");
    walk.anchorOn(kSelection);
    walk.next("sounds/key-sound.mp3", 0.5);
    walk.stopNear(walk.anchor() + 1.5, "the key has turned");
    walk.next(kExpression, 2.5);

    // Heart: four strokes of the pen.
    walk.anchorOn(kSelection);
    for (int stroke = 0; stroke < 4; ++stroke) {
        walk.anchorOn(kSelection);
        walk.next("sounds/PencilSounds.mp3", 0.5);
        walk.stopNear(walk.anchor() + 2.5, "a stroke is drawn");
    }
    walk.next(kExpression, 2.5);
    // The brush: a sound every 40 moves over the heart, counted over both drags (61, then
    // 130 more: the 191st move finds it opaque).
    walk.anchorOn(kSelection);
    walk.next("sounds/paint-brush.mp3", 40 * kFrame);
    walk.anchorOn(kSelection);
    for (int n : {80, 120, 160}) walk.next("sounds/paint-brush.mp3", (n - 61) * kFrame);
    const double opaque = walk.anchor() + 130 * kFrame;
    walk.stopNear(opaque, "the heart is coloured");
    walk.anchorAt(opaque);
    walk.next(kExpression, 0.3);
    // The grid: page two and a style, page one and another style; done is silent.
    walk.anchorOn(kSelection);
    for (int pick = 0; pick < 2; ++pick) {
        walk.anchorOn(kSelection);
        walk.anchorAt(walk.next("sounds/seleapp1.mp3", 2 * kFrame));
        walk.next(kExpression, 0.5);
    }

    // Card: three pieces picked silently, then the pen writes.
    walk.anchorOn(kSelection);
    for (int k = 0; k < 3; ++k) {
        walk.anchorOn(kPutDown);
        walk.next(kExpression, 1);
    }
    walk.stopNear(dumps[4].t + kFrame + 3, "the card is written");

    // Gift: four things into the box; the cap closes it.
    walk.anchorOn(kSelection);
    for (int k = 0; k < 4; ++k) walk.anchorOn(kPutDown);
    walk.next(kExpression, 1);
    // The box on its way down, the next button calls the player on.
    walk.next("sounds/chapter-done.mp3", 5);
    EXPECT_TRUE(walk.done()) << "no other sound" << walk.where();
}

} // namespace
