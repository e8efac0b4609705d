/*
 * Checks that runTimed counts each callback's delay from the start of the call, keeps the listed
 * order for equal times, and drops what is pending when the node's actions are stopped.
 */
#include "game/story/StoryTest.hpp"

#include "story/Steps.hpp"

#include "engine/Layer.hpp"

namespace {

class StepsTest : public storytest::StoryTest {};

TEST_F(StepsTest, CallbacksRunAtTheirTimesAndStopWithTheNode) {
    engine::Layer* layer = stage();
    std::vector<std::string> ran;
    auto at = [&](const char* what) { return [&ran, what] { ran.push_back(what); }; };
    const double start = now();
    std::vector<double> times;
    runTimed(layer, {{0.5, [&] { times.push_back(now() - start); }},
                     {0.5, at("same moment, in order")},
                     {2.0, [&] { times.push_back(now() - start); }},
                     {4.0, at("cancelled")}});
    // Three seconds lie between the callbacks at 2.0 and 4.0; the later wait reaches five, past
    // the moment the stopped one was due.
    waitSeconds(3);
    ASSERT_EQ(times.size(), 2u);
    EXPECT_NEAR(times[0], 0.5, storytest::kOneFrame);
    EXPECT_NEAR(times[1], 2.0, storytest::kOneFrame);
    EXPECT_EQ(ran, std::vector<std::string>{"same moment, in order"});
    layer->stopAllActions();
    waitSeconds(2);
    EXPECT_EQ(ran.size(), 1u);
}

} // namespace
