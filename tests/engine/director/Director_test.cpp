/*
 * Steps the director frame by frame and checks in which frame each lifecycle hook runs, which
 * scene is drawn and what the trace records. Probe layers write the current frame number into the
 * shared map gHooks, keyed by probe number and hook, and the fixture empties it before each test.
 * Work passed to frame() runs inside that frame, so a switch asked for there is stamped with its
 * number. The other tests cover the clock, captures, ending, view conversion, the overlay and
 * reset.
 */
#include "engine/Action.hpp"
#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/scene/EngineTest.hpp"

#include <map>
#include <string>

using namespace engine;
using enginetest::EngineTest;

namespace {

// The frame each hook of a screen ran in.
std::map<std::string, int> gHooks;

template <int N>
struct ProbeLayer : Layer {
    static ProbeLayer* create() { return makeNode<ProbeLayer>(); }
    static std::string name() { return "ProbeLayer<" + std::to_string(N) + ">"; }
    int now() { return int(Director::instance().frameCount()); }
    void onEnter() override {
        Layer::onEnter();
        gHooks[std::to_string(N) + ".enter"] = now();
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        gHooks[std::to_string(N) + ".finish"] = now();
    }
    void onExit() override {
        Layer::onExit();
        gHooks[std::to_string(N) + ".exit"] = now();
    }
    // Writes to gHooks and asks the director for its frame, so both must still exist when a probe
    // is freed.
    ~ProbeLayer() override { gHooks[std::to_string(N) + ".freed"] = int(Director::instance().frameCount()); }
};

template <int N>
Scene* probeScene() {
    Scene* s = Scene::create("ProbeLayer<" + std::to_string(N) + ">");
    s->addChild(ProbeLayer<N>::create());
    return s;
}

class DirectorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Cleared after the base SetUp, so whatever probes left from an earlier test record up to
        // here is dropped.
        gHooks.clear();
    }
};

TEST_F(DirectorTest, TheFirstSceneEntersAtOnce) {
    enginetest::TempDir dir;
    enginetest::TraceFile trace(dir);
    director().runWithScene(probeScene<1>());
    EXPECT_EQ(gHooks["1.enter"], 0);
    EXPECT_EQ(gHooks["1.finish"], 0);
    EXPECT_EQ(trace.lines({"scene", "enter"}),
              (std::vector<std::string>{"scene:ProbeLayer<1>", "enter:ProbeLayer<1>"}));
}

TEST_F(DirectorTest, HalfSecondFadeHookFrames) {
    enginetest::TempDir dir;
    enginetest::TraceFile trace(dir);
    Scene* a = probeScene<1>();
    director().runWithScene(a);
    frames(2);
    Scene* b = probeScene<2>();
    frame([&] { director().replaceScene(b, 0.5f); }); // frame 3
    // The new scene enters and counts as running in the frame of the call, while the old one is
    // still drawn and events stay off until the fade ends.
    EXPECT_EQ(gHooks["2.enter"], 3);
    EXPECT_EQ(director().runningScene(), b);
    EXPECT_EQ(director().drawnScene(), a);
    EXPECT_FALSE(director().eventDispatcher().isEnabled());
    // 15 frames of 1/30 s make the half second; the fade counts from the frame after the call.
    std::vector<Scene*> drawn;
    std::vector<float> veil;
    // Index i of drawn and veil belongs to frame i + 4, so index 14 is frame 18, the one that ends
    // the fade and is left out of the isInTransition check.
    for (int f = 4; f <= 18; ++f) {
        frame();
        drawn.push_back(director().drawnScene());
        veil.push_back(director().fadeAmount());
        if (f < 18) {
            EXPECT_TRUE(director().isInTransition()) << f;
        }
    }
    EXPECT_EQ(gHooks["2.finish"], 18);
    EXPECT_EQ(gHooks["1.exit"], 18);
    EXPECT_EQ(gHooks["1.freed"], 18);
    // Uses count because operator[] would insert a zero entry instead of showing that the hook
    // never ran.
    EXPECT_EQ(gHooks.count("2.exit"), 0u);
    EXPECT_FALSE(director().isInTransition());
    EXPECT_TRUE(director().eventDispatcher().isEnabled());
    // The old scene under a rising veil, then the new one under a falling veil.
    EXPECT_EQ(drawn[6], a); // 7/30 s in
    EXPECT_EQ(drawn[7], b); // 8/30 s in
    // The veil peaks a quarter second in. At 7/30 s it has risen to (7/30) / (1/4) = 14/15, and at
    // 8/30 s it has 7/30 s left to fall, which is 14/15 again.
    EXPECT_NEAR(veil[6], 14 / 15.f, 1e-5);
    EXPECT_NEAR(veil[7], 14 / 15.f, 1e-5);
    EXPECT_NEAR(veil[0], 2 / 15.f, 1e-5);
    EXPECT_EQ(veil[14], 0.f);
    EXPECT_EQ(trace.lines({"scene", "enter"}),
              (std::vector<std::string>{"scene:ProbeLayer<1>", "enter:ProbeLayer<1>", "scene:ProbeLayer<2>",
                                        "enter:ProbeLayer<2>"}));
}

TEST_F(DirectorTest, ReplacingDuringAFadeFinishesItFirst) {
    enginetest::TempDir dir;
    enginetest::TraceFile trace(dir);
    director().runWithScene(probeScene<1>());
    frame([&] { director().replaceScene(probeScene<2>(), 0.5f); });
    frames(3);
    Scene* c = probeScene<3>();
    frame([&] { director().replaceScene(c, 0.5f); }); // frame 5
    // The fade begun in frame 1 would have lasted until frame 16. The second call completes it on
    // the spot, so all three hooks carry frame 5, and the new fade ends 15 frames later, in frame
    // 20.
    EXPECT_EQ(gHooks["1.exit"], 5);
    EXPECT_EQ(gHooks["2.finish"], 5);
    EXPECT_EQ(gHooks["3.enter"], 5);
    EXPECT_EQ(director().runningScene(), c);
    frames(15);
    EXPECT_EQ(gHooks["2.exit"], 20);
    EXPECT_EQ(gHooks["3.finish"], 20);
    EXPECT_EQ(trace.lines({"scene", "enter"}),
              (std::vector<std::string>{"scene:ProbeLayer<1>", "enter:ProbeLayer<1>", "scene:ProbeLayer<2>",
                                        "enter:ProbeLayer<2>", "scene:ProbeLayer<3>", "enter:ProbeLayer<3>"}));
}

TEST_F(DirectorTest, ASceneSwitchFromACallbackOfTheOldSceneIsSafe) {
    director().runWithScene(probeScene<1>());
    Node* layer = director().runningScene()->children()[0];
    // Both callbacks run in the same step of frame 1: the first switch takes this layer off the
    // stage while its own sequence is running, the second replaces the scene just entered. With a
    // duration of 0 there is no fade to wait for.
    layer->runAction(
        Sequence::create(CallFunc::create([] { Director::instance().replaceScene(probeScene<2>(), 0.f); }),
                         CallFunc::create([] { Director::instance().replaceScene(probeScene<3>(), 0.f); })));
    frames(2);
    EXPECT_EQ(gHooks["1.exit"], 1);
    EXPECT_EQ(gHooks["1.freed"], 1);
    // The rest of the old scene's sequence is off stage: it still ran in that step.
    EXPECT_EQ(director().runningScene()->screenName(), "ProbeLayer<3>");
}

TEST_F(DirectorTest, TheClockAndFrameCount) {
    director().beginFrame(0.25);
    director().beginFrame(0.5);
    // 0.25 and 0.5 are exact in binary, so the sum can be compared without a tolerance.
    EXPECT_EQ(director().time(), 0.75);
    EXPECT_EQ(director().frameCount(), 2u);
    director().reset();
    EXPECT_EQ(director().time(), 0.0);
    EXPECT_EQ(director().frameCount(), 0u);
}

TEST_F(DirectorTest, CaptureCallbacksRunOnTheNextFrame) {
    enginetest::TempDir dir;
    enginetest::TraceFile trace(dir);
    stage();
    int doneAt = -1;
    bool okSeen = false;
    std::string pathSeen;
    director().captureScreen(
        [&](bool ok, const std::string& path) {
            doneAt = frameNo();
            okSeen = ok;
            pathSeen = path;
        },
        "shot.png");
    frame([&] {}); // frame 1: the platform draws and writes after update
    auto requests = director().takeCaptureRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].file, "shot.png");
    // Taking the requests empties the list, so each one is handed out once.
    EXPECT_TRUE(director().takeCaptureRequests().empty());
    director().captureDone(std::move(requests[0]), true, "/tmp/w/shot.png");
    // captureDone only queues the outcome; the callback runs in the following frame, number 2.
    EXPECT_EQ(doneAt, -1);
    frame();
    EXPECT_EQ(doneAt, 2);
    EXPECT_TRUE(okSeen);
    EXPECT_EQ(pathSeen, "/tmp/w/shot.png");
    EXPECT_NE(trace.raw().find(R"("ev":"capture","file":"/tmp/w/shot.png","ok":true)"), std::string::npos);
}

TEST_F(DirectorTest, EndIsTracedOnce) {
    enginetest::TempDir dir;
    enginetest::TraceFile trace(dir);
    director().end(3);
    // The first call wins: the later status 0 neither replaces 3 nor adds a trace line.
    director().end(0);
    EXPECT_TRUE(director().hasEnded());
    EXPECT_EQ(director().exitStatus(), 3);
    EXPECT_EQ(trace.lines({"exit"}).size(), 1u);
    EXPECT_NE(trace.raw().find(R"("status":3)"), std::string::npos);
}

TEST_F(DirectorTest, ViewConversionsUnderExactFit) {
    View* v = director().view();
    v->setFrameSize({480, 960}); // each axis on its own
    // The design size is 960 by 640, so the scales are 480 / 960 and 960 / 640. Converting flips
    // y: view point (240, 0) becomes 240 / 0.5 = 480 and 640 - 0 = 640.
    EXPECT_EQ(v->scaleX(), 0.5f);
    EXPECT_EQ(v->scaleY(), 1.5f);
    EXPECT_EQ(director().convertToGL({240, 0}), Vec2(480, 640));
    EXPECT_EQ(director().convertToGL({0, 960}), Vec2(0, 0));
    Vec2 p{123, 456};
    Vec2 back = director().convertToGL(director().convertToView(p));
    EXPECT_NEAR(back.x, p.x, 1e-3);
    EXPECT_NEAR(back.y, p.y, 1e-3);
    // A view made by the game keeps the platform's frame.
    director().setView(std::make_unique<View>("thisGame"));
    EXPECT_EQ(director().view()->frameSize(), Size(480, 960));
    director().view()->setFrameSize({960, 640});
}

TEST_F(DirectorTest, OverlayRunsBesideTheScene) {
    stage();
    Node* overlay = Node::create();
    int ticks = 0;
    overlay->schedule([&](float) { ++ticks; }, 0.f, "t");
    director().setOverlay(overlay);
    EXPECT_TRUE(overlay->isRunning());
    frames(2);
    // Removing the overlay stops its schedule, so the two frames that follow add no ticks to the
    // two already counted.
    director().setOverlay(nullptr);
    EXPECT_FALSE(overlay->isRunning());
    frames(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(DirectorTest, ResetFreesEverything) {
    stage()->addChild(ProbeLayer<9>::create());
    director().setOverlay(ProbeLayer<8>::create());
    // Three frames into a fifteen-frame fade the old scene, the new scene and the overlay are all
    // alive, and reset has to free each of them.
    director().replaceScene(probeScene<7>(), 0.5f);
    frames(3);
    director().reset();
    EXPECT_EQ(gHooks.count("9.freed"), 1u);
    EXPECT_EQ(gHooks.count("8.freed"), 1u);
    EXPECT_EQ(gHooks.count("7.freed"), 1u);
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().overlay(), nullptr);
    EXPECT_EQ(director().eventDispatcher().listenerCount(), 0u);
}

} // namespace
