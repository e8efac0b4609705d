/*
 * Checks how a StoryScene handles a touch from start to release, and how it leaves and ends.
 * ProbeScene records the calls that get through to the scene's own hooks, while the event log
 * shows the writes, sounds and scene changes made on the way. The gate and the busy state are
 * tested when a touch begins; once claimed, a touch keeps its moves and its release. Each test
 * starts on a new probe, and those that try several cases open another for each.
 */
#include "game/story/ToolkitTest.hpp"

#include "frame/Animations.hpp"
#include "story/Steps.hpp"
#include "story/StoryScene.hpp"

#include "engine/Menu.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

#include <optional>

namespace {

// A story scene that only records what reaches its own part of each touch.
class ProbeScene : public storytest::KitScene {
public:
    // The scene is busy for as long as a BusyHold from holdBusy() is kept. Assigning an empty one
    // drops the hold and frees the scene.
    void setBusy(bool on) { hold = on ? holdBusy() : BusyHold(); }
    engine::ParticleSystem* sparkle() const { return touchSparkle; }
    engine::Sprite* home() const { return homeButton; }
    engine::Sprite* next() const { return nextButton; }
    void finish() { complete(false); }

    // Has to be a member: a hold local to setBusy() would end with the call.
    BusyHold hold;
    std::vector<engine::Vec2> touched, dragged;
    int released = 0;
    int nexts = 0;

protected:
    void touchScene(engine::Vec2 p) override { touched.push_back(p); }
    void dragScene(engine::Vec2 p) override { dragged.push_back(p); }
    void releaseScene() override { ++released; }
    void onNext() override { ++nexts; }
};

class StorySceneTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        open();
    }
    // A new probe scene in place of whatever runs; creating it opens the touch gate.
    void open() {
        probe = storytest::runStoryLayer<ProbeScene>();
        ASSERT_NE(probe, nullptr);
    }
    // Not owned here, and replaced by each open(), so a pointer kept from before that call must
    // not be used after it.
    ProbeScene* probe = nullptr;
};

constexpr engine::Vec2 kHome{770, 30};
constexpr engine::Vec2 kNext{910, 30};
constexpr engine::Vec2 kRoom{480, 400};
// Where the sparkle stands until a touch moves it. None of the touch points above equals it, so a
// changed position shows that the touch got through.
constexpr engine::Vec2 kSparkleRest{480, 320};

TEST_F(StorySceneTest, TouchEntryHonoursTheGateAndTheBusyFlag) {
    struct Case {
        const char* name;
        bool gateOpen;
        bool busy;
        engine::Vec2 at;
        bool reachesScene; // the scene's own tests run, the sparkle moves, the touch is claimed
        bool leavesHome;
        int nexts;
    };
    // The closed gate and the busy state are each tried alone, so either one must be enough to
    // stop a touch. On the buttons an open touch does two things: next counts one press and the
    // scene's own hook still gets the point.
    const Case cases[] = {
        {"gate closed", false, false, kRoom, false, false, 0},
        {"gate closed, on home", false, false, kHome, false, false, 0},
        {"gate closed, on next", false, false, kNext, false, false, 0},
        {"busy", true, true, kRoom, false, false, 0},
        {"busy, on home", true, true, kHome, false, false, 0},
        {"busy, on next", true, true, kNext, false, false, 0},
        {"open", true, false, kRoom, true, false, 0},
        {"open, on home: the rest of the touch still runs", true, false, kHome, true, true, 0},
        {"open, on next: the rest of the touch still runs", true, false, kNext, true, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene per case gives empty records and a sparkle at rest, and brings back a story
        // scene after a case that left for the selection. The gate has to be closed after this,
        // since creation opens it.
        open();
        if (!c.gateOpen) Animations::disableSceneTouch();
        probe->setBusy(c.busy);
        std::size_t from = mark();
        down(c.at);
        // Moves only reach a claimed touch.
        move(c.at + engine::Vec2{5, 0});
        // Read while the finger is still down and after the move, so a claimed touch at 480,400
        // has taken the sparkle on to 485,400.
        const engine::Vec2 sparkleAt = probe->sparkle()->position();
        up(c.at);

        EXPECT_EQ(probe->touched, c.reachesScene ? std::vector<engine::Vec2>{c.at} : std::vector<engine::Vec2>{});
        EXPECT_EQ(sparkleAt == kSparkleRest, !c.reachesScene);
        EXPECT_EQ(probe->nexts, c.nexts);
        bool wroteHint = false;
        // rfind with position 0 matches only at the start of the text, so it tests for the key
        // whatever number was written.
        for (const std::string& w : writesSince(from)) wroteHint = wroteHint || w.rfind("HandPointerPosition=", 0) == 0;
        EXPECT_EQ(wroteHint, c.leavesHome);
        EXPECT_EQ(scenesSince(from),
                  c.leavesHome ? std::vector<std::string>{"GamePlaySceneSelection"} : std::vector<std::string>{});
        // A touch on home hands over to the selection, so the drag and release counts are compared
        // only where the probe's scene stays.
        if (!c.leavesHome) {
            EXPECT_EQ(probe->dragged.size(), c.reachesScene ? 1u : 0u) << "claimed only past the busy test";
            EXPECT_EQ(probe->released, c.reachesScene ? 1 : 0);
        }
    }
}

TEST_F(StorySceneTest, HomeStopsTheSceneThenWritesItsNumberAndLeavesForTheSelection) {
    bool late = false;
    // Due at 1.0 s and still pending when home is tapped. The 1.2 s wait at the end runs past that
    // time, so the flag would be set if leaving had not stopped the sequence.
    runTimed(probe, {{1.0, [&] { late = true; }}});
    frame();
    std::size_t from = mark();
    tap(kHome);
    std::vector<std::string> w = writesSince(from);
    // Guards the range of two and the back() below, which need that many entries to be valid.
    ASSERT_GE(w.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(w.begin(), w.begin() + 2),
              (std::vector<std::string>{"touchState=false", "HandPointerPosition=4"}));
    EXPECT_EQ(w.back(), "touchState=true") << "the selection's creation opens the gate again";
    std::vector<std::string> order;
    std::vector<gametest::Event> all = events();
    // A mark doubles as an index into events(), so the walk begins with the first event after it.
    for (std::size_t i = from; i < all.size(); ++i) {
        const gametest::Event& e = all[i];
        if (e.ev == "stop_effects") order.push_back("stop");
        if (e.ev == "effect") order.push_back(e.file);
        if (e.ev == "set" && e.key == "HandPointerPosition") order.push_back("hint");
        if (e.ev == "scene") order.push_back(e.name);
    }
    ASSERT_GE(order.size(), 4u);
    // Only the first four are compared, which leaves the selection free to log more once it is
    // running.
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
              (std::vector<std::string>{"stop", "hint", "sounds/selection.mp3", "GamePlaySceneSelection"}));
    EXPECT_EQ(probe->touched.size(), 1u) << "the scene's own tests still ran";
    waitSeconds(1.2);
    EXPECT_FALSE(late) << "the layer's sequences were stopped";
}

TEST_F(StorySceneTest, MovesFollowTheFingerWhateverTheGateAndTheBusyFlag) {
    // Claimed while the gate is open and the scene free. Both are shut afterwards, and the move
    // and the release must still arrive.
    down(kRoom);
    probe->setBusy(true);
    Animations::disableSceneTouch();
    move({300, 200});
    EXPECT_EQ(probe->dragged, (std::vector<engine::Vec2>{engine::Vec2{300, 200}}));
    EXPECT_EQ(probe->sparkle()->position(), (engine::Vec2{300, 200}));
    EXPECT_TRUE(probe->sparkle()->isActive());
    up({300, 200});
    EXPECT_FALSE(probe->sparkle()->isActive());
    EXPECT_EQ(probe->released, 1);
}

TEST_F(StorySceneTest, ACancelledTouchEndsLikeALiftedOne) {
    for (bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "ended");
        open();
        down(kRoom);
        if (cancelled) cancel(kRoom);
        else up(kRoom);
        EXPECT_EQ(probe->released, 1);
        EXPECT_FALSE(probe->sparkle()->isActive());
    }
}

TEST_F(StorySceneTest, TheEndingHidesTheButtonRowUnderTheLevelUpPopup) {
    probe->finish();
    // Checked before any time passes: the buttons are at scale 0 as soon as complete() returns,
    // with no shrinking to wait for.
    EXPECT_EQ(probe->home()->scale(), 0.f);
    EXPECT_EQ(probe->next()->scale(), 0.f);
    EXPECT_FALSE(probe->soundButtonMenu()->isVisible());
    // Marked after the ending has begun, so the one sound expected is played during the wait, not
    // by the call itself.
    std::size_t from = mark();
    waitSeconds(1.5);
    EXPECT_EQ(effectsSince(from), std::vector<std::string>{"sounds/congratulation.mp3"});
    ASSERT_NE(find("levelUpMenu", probe), nullptr);
}

} // namespace
