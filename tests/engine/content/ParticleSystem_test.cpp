/*
 * Checks how particle numbers are read and how many particles an emitter has alive at known
 * moments. The parser is tested alone with one field; the emitters are tested on a stage, driven
 * by `run` in fixed steps of 1/8 s so that the expected counts can be worked out by hand. The
 * emitter tests share the files written in `SetUp` and cover stopping, resetting, running out, and
 * the difference between being created and entering the stage.
 */
#include "content/ParticleParser.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SceneReader.hpp"
#include "engine/content/ContentTest.hpp"
#include "scene/AutoreleasePool.hpp"

#include <functional>

using namespace engine;

namespace {

// Four births a second, each living one second: at time T the particles alive are those born
// at 0, 0.25, 0.5 ... strictly after T - 1 and strictly before T. Frames of 1/8 s keep every
// time exact.
std::string plist(const std::string& extra = "") {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>emissionRate</key><real>4</real><key>life</key><real>1</real><key>maxParticles</key><integer>50</integer>
        <key>speed</key><real>0</real>)" +
           extra + "</dict></plist>";
}

// A number too large for its field is out of range and kept at the field's bound, however
// large (past a float or a double); only what is no number at all keeps the default.
TEST(ParticleNumbers, TooLargeIsOutOfRangeNotNotANumber) {
    // 1e39 is too large for a float and 1e400 for a double, and both end at the bound of 1e7.
    // 1e-400 is too small for a double, but its nearest value, 0, is in range, so it is no
    // problem.
    struct Case {
        const char* text;
        const char* says; // empty: no problem
        float speed;
    } cases[] = {
        {"250", "", 250.f},
        {"1e39", "out of range; kept within -10000000..10000000", 1e7f},
        {"1e400", "out of range", 1e7f},
        {"-1e400", "out of range", -1e7f},
        {"inf", "out of range", 1e7f},
        {"1e-400", "", 0.f},
        {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         "", 0.f},
        {"fast", "not a number; the default is used", 100.f},
        {"nan", "not a number; the default is used", 100.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parse = content::parseParticles(std::string(R"(<?xml version="1.0"?><plist version="1.0"><dict>)") +
                                                   "<key>speed</key><real>" + c.text + "</real></dict></plist>");
        // Even a value that can't be read leaves a usable definition; only the field falls back.
        ASSERT_TRUE(parse.def);
        EXPECT_EQ(parse.def->speed, c.speed);
        if (!*c.says) {
            EXPECT_TRUE(parse.problems.empty()) << parse.problems.front();
            continue;
        }
        ASSERT_EQ(parse.problems.size(), 1u);
        // `rfind` with position 0 matches only at the start, so `says` may be just the beginning
        // of the message.
        EXPECT_EQ(parse.problems[0].rfind(std::string("'speed': ") + c.says, 0), 0u) << parse.problems[0];
    }
}

class ParticleSystemTest : public contenttest::ContentTest {
public:
    void SetUp() override {
        ContentTest::SetUp();
        write("steady.plist", plist());
        write("timed.plist", plist("<key>duration</key><real>0.5</real>"));
        write("small.plist",
              plist("<key>maxParticles</key><integer>3</integer><key>emissionRate</key><real>100</real>"));
        layer = stage();
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames: 0.75 s gives 6.
        for (int i = 0; i < int(seconds * 8 + 0.5); ++i) frame(0.125);
    }

    Layer* layer = nullptr;
};

TEST_F(ParticleSystemTest, EmissionOverTimeAndAfterAStop) {
    struct Case {
        const char* name;
        const char* file;
        std::function<void(ParticleSystemTest&, ParticleSystem*)> steps;
        // For example, after 1.0 s the particle born at 0 has just died and the one due at 1.0
        // isn't born yet, which leaves those of 0.25, 0.5 and 0.75.
        std::size_t count;
        bool active;
    } cases[] = {
        {"the first birth comes with the first frame", "steady.plist", [](auto& t, auto*) { t.run(0.125); }, 1, true},
        {"half a second: born at 0 and 0.25", "steady.plist", [](auto& t, auto*) { t.run(0.5); }, 2, true},
        {"after a life the first ones die as new ones come", "steady.plist", [](auto& t, auto*) { t.run(1.0); }, 3,
         true},
        {"a long run keeps as many alive", "steady.plist", [](auto& t, auto*) { t.run(5.0); }, 3, true},
        {"stopped: the living run out their lives", "steady.plist",
         [](auto& t, auto* p) {
             t.run(1.0);
             p->stopSystem();
             // At 1.5 s only particles born after 0.5 are alive, and births ended at 1.0, so the
             // one of 0.75 is left.
             t.run(0.5);
         },
         1, false},
        {"stopped: after a life none is left", "steady.plist",
         [](auto& t, auto* p) {
             t.run(1.0);
             p->stopSystem();
             t.run(1.0);
         },
         0, false},
        {"reset after a stop starts again", "steady.plist",
         [](auto& t, auto* p) {
             t.run(1.0);
             p->stopSystem();
             // Long enough for every old particle to die, so the 2 counted at the end are births
             // at 0 and 0.25 after the reset.
             t.run(2.0);
             p->resetSystem();
             t.run(0.5);
         },
         2, true},
        {"a timed emitter stops by itself", "timed.plist", [](auto& t, auto*) { t.run(0.75); }, 2, false},
        {"a timed emitter empties a life after its end", "timed.plist", [](auto& t, auto*) { t.run(1.5); }, 0, false},
        {"no more alive than the file allows", "small.plist", [](auto& t, auto*) { t.run(2.0); }, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a stage of its own, and `layer` has to be fetched again after the reset.
        director().reset();
        layer = stage();
        ParticleSystem* p = ParticleSystem::create(c.file);
        layer->addChild(p);
        c.steps(*this, p);
        EXPECT_EQ(p->particleCount(), c.count);
        EXPECT_EQ(p->isActive(), c.active);
    }
    // Checked once after the table, as the error list covers all rows.
    EXPECT_TRUE(errors().empty()) << errors().front();
}

TEST_F(ParticleSystemTest, NothingIsEmittedBeforeTheNodeEntersTheStage) {
    ParticleSystem* p = ParticleSystem::create("steady.plist");
    AutoreleasePool::instance().release(p); // kept off stage, and alive, until added below
    // Eight frames pass while the emitter is on no stage, and none of that time may count.
    run(1.0);
    EXPECT_EQ(p->particleCount(), 0u);
    layer->addChild(p);
    run(0.5);
    EXPECT_EQ(p->particleCount(), 2u); // counted from its entry, not from its creation
}

TEST_F(ParticleSystemTest, StoppedBeforeEnteringTheStageItStaysStopped) {
    scene("Fx.csb", R"({"name": "Fx", "children": [
        {"type": "particle", "name": "off", "particle": "steady.plist", "active": false},
        {"type": "particle", "name": "on", "particle": "steady.plist"}]})");
    Node* fx = SceneReader::createNode("Fx.csb");
    ParticleSystem* byCode = ParticleSystem::create("steady.plist");
    // Stopped in code before it has a parent, to match the emitter that the scene file marks as
    // not active. Entering the stage must start neither.
    byCode->stopSystem();
    fx->addChild(byCode);
    layer->addChild(fx);
    run(2.0);
    auto* off = SceneReader::childAs<ParticleSystem>(fx, "off");
    EXPECT_EQ(off->particleCount(), 0u);
    EXPECT_FALSE(off->isActive());
    EXPECT_EQ(byCode->particleCount(), 0u);
    EXPECT_FALSE(byCode->isActive());
    // The emitter left active shows that the scene did run for those two seconds, so the zeros
    // above come from the stop.
    EXPECT_EQ(SceneReader::childAs<ParticleSystem>(fx, "on")->particleCount(), 3u);
    // Started later, it emits from that moment.
    off->resetSystem();
    run(0.5);
    // Births at 0 and 0.25 after the reset. Had the two idle seconds counted, there would be 3 as
    // in a steady run.
    EXPECT_EQ(off->particleCount(), 2u);
    EXPECT_TRUE(errors().empty()) << errors().front();
}

} // namespace
