// The random player: what it counts as touchable, and that it tells a game that answers from
// one that gets stuck or logs errors nobody asked for.

#include "engine/runner/FixtureRun.hpp"
#include "runner/Monkey.hpp"
#include "runner/ScriptParser.hpp"

#include "engine/Director.hpp"
#include "engine/Layer.hpp"
#include "engine/Scene.hpp"
#include "engine/Sprite.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using engine::runner::Monkey;
using engine::runner::Script;

class MonkeyTargets : public enginetest::EngineTest {};

// Each sprite is named for the one thing that sets it apart, so a wrong target list shows which
// rule failed. Only "shown" and "faded" may come back.
TEST_F(MonkeyTargets, AreWhatIsOnShowAndAllowed) {
    enginetest::TempDir dir;
    const std::string pic = enginetest::writePng(dir, "p.png", 40, 40, {200, 100, 50, 255});
    engine::Layer* layer = stage();
    auto add = [&](engine::Node* parent, const char* name, engine::Vec2 at) {
        auto* s = engine::Sprite::create(pic);
        s->setName(name);
        s->setPosition(at);
        parent->addChild(s);
        return s;
    };
    add(layer, "shown", {100, 100});
    add(layer, "hidden", {200, 100})->setVisible(false);
    // The inner call returns the parent, so the child hangs under it. The child's own visible flag
    // is never cleared; it must drop out because of its parent's.
    add(add(layer, "hiddenParent", {300, 100}), "childOfHidden", {0, 0});
    layer->getChildByName("hiddenParent")->setVisible(false);
    add(layer, "scaledAway", {400, 100})->setScale(0);
    add(layer, "offScreen", {2000, 100});
    add(layer, "quit", {500, 100});
    add(layer, "faded", {600, 100})->setOpacity(0); // the game's hit tests ignore opacity
    frame();

    std::vector<std::string> names;
    // "quit" is as visible as "shown", so only the path list passed here can keep it out.
    for (const Monkey::Target& t : Monkey::liveTargets(layer, {*engine::runner::NodePath::parse("quit")}))
        names.push_back(t.node->name());
    // Vectors compare in order, so the targets must also come in the order they were added.
    EXPECT_EQ(names, (std::vector<std::string>{"shown", "faded"}));
}

// A run with a fault is replayed from its recording, so every message must come back out of
// a script line as it went in.
TEST(MonkeyHostile, MessagesComeBackFromTheirScriptLine) {
    // The fixed seed repeats the same sequence of random numbers each run, so a failing message
    // can be reproduced.
    std::mt19937 rng(7);
    const std::vector<std::string> wellFormed = {R"({"calling_method_name":"returnFromUnity"})", "{}"};
    for (int i = 0; i < 2000; ++i) {
        const std::string m = Monkey::hostileMessage(rng, wellFormed);
        // The newline ends the script line. A raw newline inside the message would break it into
        // further lines, which the checks on parsing, command count and text would expose.
        const Script script = Script::parse("bridge " + m + "\n", "recorded");
        ASSERT_TRUE(script.ok()) << script.error << " for '" << m.substr(0, 80) << "'";
        ASSERT_EQ(script.commands.size(), 1u);
        EXPECT_EQ(script.commands[0].text, m) << m.substr(0, 80);
    }
}

// The name serves twice, as the value the fixture reads from its environment and as the test's
// name, so it must be unique and use only letters, digits or underscores.
struct Variant {
    const char* name;
    int status;
    const char* says;
};

class MonkeyPlays : public ::testing::TestWithParam<Variant> {};

TEST_P(MonkeyPlays, AndReportsWhatItFound) {
    const Variant& v = GetParam();
    enginetest::TempDir dir;
    // Set before the run so that the fixture's process can inherit it, and cleared before the
    // checks so that later tests in this process don't.
    setenv("HEARTMEND_FIXTURE_MONKEY", v.name, 1);
    const runnertest::FixtureRun run = runnertest::runFixture(dir, {"--monkey", "5", "--events", "3000"});
    unsetenv("HEARTMEND_FIXTURE_MONKEY");
    EXPECT_EQ(run.status, v.status) << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find(v.says), std::string::npos) << run.err.substr(0, 2000);
}

// A clean run ends with 0 and a found fault with 3, which keeps faults apart from the 2 of a
// refused command line.
INSTANTIATE_TEST_SUITE_P(Variants, MonkeyPlays,
                         ::testing::Values(Variant{"answers", 0, "0 faults"},
                                           Variant{"stuck", 3, "no way home from SecondLayer"},
                                           Variant{"error", 3, "an error line with no bad input to explain it"}),
                         [](const auto& variant) { return std::string(variant.param.name); });

// runScriptText puts its own --script ahead of the extra arguments, so the runner receives both
// options and must refuse with status 2.
TEST(MonkeyCommandLine, RefusesAScriptBesideIt) {
    enginetest::TempDir dir;
    const runnertest::FixtureRun run = runnertest::runScriptText(dir, "wait 1\n", {"--monkey", "1"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("give one"), std::string::npos) << run.err;
}

} // namespace
