/*
 * Puts missing, malformed or oversized content before the engine and checks that each problem
 * costs one error line and no crash. The fixture writes a small room scene, and `fresh` gives each
 * row an empty cache, a reset audio backend and a new stage. A table row then prepares its files
 * and uses them twice, with frames run after each use, while the error stream is captured. The
 * captured line must name the right things and equal the newest entry of `errors()`, which keeps
 * growing through the whole table. A second test covers what clearing the scene cache does to a
 * problem already reported.
 */
#include "audio/AudioBackend.hpp"
#include "engine/Audio.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SceneReader.hpp"
#include "engine/Sprite.hpp"
#include "engine/Timeline.hpp"
#include "engine/content/ContentTest.hpp"

#include <functional>

using namespace engine;

namespace {

// Rows rely on what is absent here as much as on what is present: btn7, btn9 and pic9 must stay
// unknown names, and pic must stay a sprite.
constexpr const char* kRoom = R"({"name": "Room", "children": [{"name": "btn0"},
    {"type": "sprite", "name": "pic", "picture": "red.png"}]})";
// The only animation is btnAni0, so btnAni9 is the unknown name in the same file.
constexpr const char* kRoomTimeline = R"({"fps": 10, "animations": [{"name": "btnAni0", "start": 0, "end": 10}],
    "tracks": [{"node": "btn0", "property": "position",
                "frames": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [10, 0]}]}]})";

// The using-declarations make these helpers public because the rows call them through a
// `BadContentTest&`. A test body is a class derived from this one, and C++ doesn't let it reach
// protected members through a reference to its base.
class BadContentTest : public contenttest::ContentTest {
public:
    using ContentTest::pngClaiming;
    using ContentTest::scene;
    using ContentTest::write;
    using EngineTest::frame;
    void SetUp() override {
        ContentTest::SetUp();
        picture("red.png");
        scene("Room.csb", kRoom, kRoomTimeline);
        fresh();
    }
    // A new stage, with nothing parsed or reported yet.
    void fresh() {
        // Several rows use Room.csb for different problems, so nothing remembered from one row may
        // silence the report of the next.
        SceneReader::clearCache();
        audio::setBackend(nullptr); // forgets the sounds already reported
        director().reset();
        // Taken after the reset, so that `onStage` adds to the new stage and not to a layer of the
        // previous one.
        layer = stage();
    }
    void TearDown() override {
        audio::setBackend(nullptr);
        ContentTest::TearDown();
    }

    // Lines written to the error stream while `use` runs.
    std::vector<std::string> errorLines(const std::function<void()>& use) {
        // GoogleTest allows one capture of the error stream at a time, so `use` must not call
        // `errorLines` itself.
        testing::internal::CaptureStderr();
        use();
        const std::string text = testing::internal::GetCapturedStderr();
        std::vector<std::string> lines;
        // Empty lines are dropped, and a last line without a newline is kept: "a\n\nb" gives "a"
        // and "b".
        for (std::size_t at = 0; at < text.size();) {
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos) end = text.size();
            if (end > at) lines.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return lines;
    }

    // Returns its argument so that a node can be created, added and used in one expression.
    // Nothing takes the node off again, so the first round's node is still on the layer during the
    // second.
    Node* onStage(Node* n) {
        layer->addChild(n);
        return n;
    }

    // Null until `fresh` has run, and replaced by each further call.
    Layer* layer = nullptr;
};

// Each kind of bad content, used twice as the game would (a screen built again, a button
// pressed again): one error line naming the file and the name, then the game goes on.
TEST_F(BadContentTest, EachProblemIsReportedOnceAndTheGameGoesOn) {
    struct Case {
        const char* name;
        // Runs outside the capture but after the error count is taken, so an error reported here
        // would fail the row's count.
        std::function<void(BadContentTest&)> prepare;
        std::function<void(BadContentTest&)> use;
        // All of these must be found in the same line, in any order.
        std::vector<std::string> says; // the error line names these
    } cases[] = {
        {"missing scene file",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             // A missing file still yields a node that can go on stage, only without children.
             Node* n = t.onStage(SceneReader::createNode("Nowhere.csb"));
             EXPECT_TRUE(n->children().empty());
             SceneReader::child(n, "btn0")->setPosition(1, 1);
         },
         {"scene file", "Nowhere.csb"}},
        {"malformed scene file",
         [](BadContentTest& t) { t.write("Broken.csb", R"({"format": "heartmend-scene", "root": )"); },
         [](BadContentTest& t) { EXPECT_TRUE(t.onStage(SceneReader::createNode("Broken.csb"))->children().empty()); },
         {"Broken.csb", "not JSON"}},
        {"scene file of another format",
         [](BadContentTest& t) { t.write("Other.csb", R"({"format": "other", "root": {}})"); },
         [](BadContentTest& t) { t.onStage(SceneReader::createNode("Other.csb")); },
         {"Other.csb", "'format'"}},
        {"missing child asked for",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             Node* room = t.onStage(SceneReader::createNode("Room.csb"));
             Node* n = SceneReader::child(room, "btn9");
             EXPECT_EQ(n, SceneReader::child(room, "btn9")); // the same stand-in
             EXPECT_FALSE(n->isVisible());
             n->setScale(2.f);
         },
         {"'btn9'", "Room.csb"}},
        {"missing child asked for again, as a sprite and for its own children",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             Node* room = t.onStage(SceneReader::createNode("Room.csb"));
             Node* n = SceneReader::child(room, "btn7");
             SceneReader::childAs<Sprite>(room, "btn7")->setTexture("red.png");
             SceneReader::child(n, "label")->setVisible(true);
         },
         {"'btn7'", "Room.csb"}},
        {"missing sprite asked for",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             Node* room = t.onStage(SceneReader::createNode("Room.csb"));
             Sprite* s = SceneReader::childAs<Sprite>(room, "pic9");
             s->setTexture("red.png");
             EXPECT_EQ(s, SceneReader::childAs<Sprite>(room, "pic9"));
         },
         {"'pic9'", "Room.csb"}},
        {"child of the wrong kind",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             Node* room = t.onStage(SceneReader::createNode("Room.csb"));
             // pic exists but is a sprite, so a plain cast would give a pointer of the wrong type.
             // The lookup has to return a real particle system instead, and the same one when
             // asked again.
             ParticleSystem* p = SceneReader::childAs<ParticleSystem>(room, "pic");
             p->resetSystem();
             EXPECT_EQ(p, SceneReader::childAs<ParticleSystem>(room, "pic"));
         },
         {"'pic'", "Room.csb", "kind"}},
        {"missing animation name",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             Node* room = t.onStage(SceneReader::createNode("Room.csb"));
             Timeline* timeline = SceneReader::runTimeline(room, "Room.csb");
             // An unknown name leaves the timeline idle with a duration of 0. Each round makes a
             // new timeline, so the report must be remembered beyond the single object.
             timeline->play("btnAni9", true);
             EXPECT_FALSE(timeline->isPlaying());
             EXPECT_EQ(timeline->duration("btnAni9"), 0.0);
             timeline->play("btnAni0", false); // the rest of the file still plays
             EXPECT_TRUE(timeline->isPlaying());
         },
         {"Room.csb", "'btnAni9'"}},
        {"timeline of a missing file",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             // The node comes from no scene file, so the timeline's file is the only name the
             // error can give.
             Timeline* timeline = SceneReader::runTimeline(t.onStage(Node::create()), "Gone.csb");
             EXPECT_FALSE(timeline->hasAnimation("btnAni0"));
         },
         {"Gone.csb"}},
        {"missing picture of a sprite",
         [](BadContentTest& t) {
             t.scene("Pic.csb",
                     R"({"name": "Pic", "children": [{"type": "sprite", "name": "s", "picture": "gone.png"}]})");
         },
         [](BadContentTest& t) {
             auto* s = static_cast<Sprite*>(t.onStage(SceneReader::createNode("Pic.csb"))->getChildByName("s"));
             // In a lambda this assertion returns from the lambda only; the row's frames and later
             // checks still run.
             ASSERT_NE(s, nullptr);
             EXPECT_EQ(s->pictureFile(), "gone.png"); // still says what it should show
             EXPECT_EQ(s->texture(), nullptr);
         },
         {"Pic.csb", "'gone.png'"}},
        {"missing picture asked for by the game",
         [](BadContentTest&) {},
         [](BadContentTest& t) {
             Sprite* s = static_cast<Sprite*>(t.onStage(Sprite::create("lost.png")));
             EXPECT_EQ(s->texture(), nullptr);
             // Creation and this call both ask for the picture, so two rounds make four requests
             // and still one error line.
             s->setTexture("lost.png");
         },
         {"'lost.png'"}},
        {"picture whose header claims more than a phone holds",
         [](BadContentTest& t) { t.pngClaiming("huge.png", 100000, 100000); },
         [](BadContentTest& t) {
             // At four bytes a pixel the claimed size would take 40 GB, so the picture has to be
             // refused from its header. The size must stay 0 x 0 and not take over the claimed
             // numbers.
             Sprite* s = static_cast<Sprite*>(t.onStage(Sprite::create("huge.png")));
             EXPECT_EQ(s->texture(), nullptr);
             EXPECT_EQ(s->contentSize(), Size(0, 0));
         },
         {"'huge.png'", "100000x100000"}},
        {"missing picture of a timeline",
         [](BadContentTest& t) {
             t.scene("Swap.csb",
                     R"({"name": "Swap", "children": [{"type": "sprite", "name": "s", "picture": "red.png"}]})",
                     R"({"fps": 10, "animations": [{"name": "swap", "start": 0, "end": 2}],
                         "tracks": [{"node": "s", "property": "picture", "frames": [{"frame": 0, "value": "red.png"},
                                                                                   {"frame": 1, "value": "gone.png"}]}]})");
         },
         [](BadContentTest& t) {
             Node* n = t.onStage(SceneReader::createNode("Swap.csb"));
             SceneReader::runTimeline(n, "Swap.csb")->play("swap", false);
             // At 10 frames a second the missing picture is due at 0.1 s and the animation ends at
             // 0.2 s, so one step of 0.3 s passes both.
             t.frame(0.3);
             EXPECT_EQ(static_cast<Sprite*>(n->getChildByName("s"))->pictureFile(), "gone.png");
         },
         {"Swap.csb", "'gone.png'"}},
        {"missing particle file",
         [](BadContentTest& t) {
             t.scene("Fx.csb",
                     R"({"name": "Fx", "children": [{"type": "particle", "name": "e", "particle": "gone.plist"}]})");
         },
         [](BadContentTest& t) {
             auto* e = static_cast<ParticleSystem*>(t.onStage(SceneReader::createNode("Fx.csb"))->getChildByName("e"));
             ASSERT_NE(e, nullptr);
             // Starting an emitter whose file is missing must be harmless: half a second later it
             // still has no particles.
             e->resetSystem();
             t.frame(0.5);
             EXPECT_EQ(e->particleCount(), 0u);
         },
         {"Fx.csb", "'gone.plist'"}},
        {"malformed particle file",
         [](BadContentTest& t) { t.write("bad.plist", "<plist><dict><key>life</key>"); },
         [](BadContentTest& t) {
             // Created directly and not through a scene, so the error names the particle file
             // alone.
             ParticleSystem* e = static_cast<ParticleSystem*>(t.onStage(ParticleSystem::create("bad.plist")));
             t.frame(0.5);
             EXPECT_EQ(e->particleCount(), 0u);
         },
         {"bad.plist", "not XML"}},
        {"missing picture of a particle file",
         [](BadContentTest& t) {
             t.write("dots.plist", R"(<?xml version="1.0"?><plist version="1.0"><dict>
                 <key>picture</key><string>gone-dot.png</string></dict></plist>)");
         },
         [](BadContentTest& t) {
             t.onStage(ParticleSystem::create("dots.plist"));
             t.frame(0.5);
         },
         {"dots.plist", "'gone-dot.png'"}},
        {"missing sound",
         [](BadContentTest&) {},
         [](BadContentTest&) {
             // An effect that can't play returns 0. The music call names the same file, so both
             // kinds of sound must share one report.
             EXPECT_EQ(audio::playEffect("gone.mp3", false), 0u);
             audio::playBackgroundMusic("gone.mp3");
         },
         {"'gone.mp3'"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fresh();
        // `fresh` doesn't empty `errors()`, so each row is measured against the count it starts
        // from.
        const std::size_t before = errors().size();
        c.prepare(*this);
        std::vector<std::string> lines = errorLines([&] {
            // Both rounds run inside one capture, which is what shows that the second adds no
            // line. The frames after each use would expose a problem reported anew on every frame.
            for (int round = 0; round < 2; ++round) {
                c.use(*this);
                frames(3);
            }
        });
        auto says = [&](const std::string& line) {
            for (const std::string& part : c.says)
                if (line.find(part) == std::string::npos) return false;
            return true;
        };
        // Guards `lines[0]` below. The message takes care of an empty list itself, since `back()`
        // on one is undefined.
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "no error line" : lines[0] + " / " + lines.back());
        EXPECT_TRUE(says(lines[0])) << lines[0];
        ASSERT_EQ(errors().size(), before + 1);
        // The same text must reach both the error stream and the trace.
        EXPECT_EQ(errors().back(), lines[0]);
    }
}

// The cache is emptied between screens in tests and tools: a problem fixed on disk is then
// gone, and one still there is reported afresh.
TEST_F(BadContentTest, AfterTheCacheIsClearedAProblemIsReportedAgain) {
    write("Broken.csb", "[");
    SceneReader::createNode("Broken.csb");
    SceneReader::clearCache();
    SceneReader::createNode("Broken.csb");
    EXPECT_EQ(errorsWith({"Broken.csb"}), 2);
    scene("Broken.csb", R"({"name": "Fixed"})");
    // Needed for the repaired file to be read at all; without it the earlier result for this name
    // could still be served.
    SceneReader::clearCache();
    EXPECT_EQ(SceneReader::createNode("Broken.csb")->name(), "Fixed");
    // Still the two from before: the repaired file adds none.
    EXPECT_EQ(errors().size(), 2u);
}

} // namespace
