/*
 * Runs one bridge script twice, without and with --verbose, and compares where its debug line
 * turns up: in the printed output just for the verbose run, in the trace for both.
 */
#include "engine/runner/FixtureRun.hpp"

#include <gtest/gtest.h>

namespace {

using runnertest::runScriptText;

// The fixture logs what the bridge brings it. (--stats lines are printed whatever: FrameStats_test.)
TEST(LogRun, DebugLinesReachTheTerminalOnlyWhenAskedAndTheTraceAlways) {
    const char* script = "bridge hello\nwait 0.1\n";
    struct Case {
        const char* name;
        std::vector<std::string> args;
        bool printed;
    };
    const Case cases[] = {{"quiet", {}, false}, {"verbose", {"--verbose"}, true}};
    for (const Case& c : cases) {
        enginetest::TempDir dir;
        const auto run = runScriptText(dir, script, c.args);
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.output;
        EXPECT_EQ(run.output.find("bridge got 'hello'") != std::string::npos, c.printed) << c.name << "\n"
                                                                                         << run.output;
        // The trace keeps the line as a JSON string field, so key and value are matched together,
        // whatever c.printed says.
        EXPECT_NE(run.trace.find("\"text\":\"bridge got 'hello'\""), std::string::npos) << c.name;
    }
}

} // namespace
