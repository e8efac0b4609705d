#pragma once

#include "engine/RunProgram.hpp"
#include "engine/scene/EngineTest.hpp"

#include <jansson.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace runnertest {

// One trace line, flattened to "T EV key=value ..." with T to three decimals, strings quoted
// and numbers as the shortest text: "0.533 log text=\"touch began 100 200\"". Comparing such
// lines checks the times, the members and their JSON types at once.
struct TraceLine {
    std::string ev;
    double t = 0;
    std::string text;        // the flattened line
    bool wellFormed = false; // an object with a number `t` and a string `ev`
};

inline std::string jsonText(json_t* v) {
    switch (json_typeof(v)) {
    case JSON_STRING: return std::string("\"") + json_string_value(v) + "\"";
    case JSON_INTEGER: return std::to_string(json_integer_value(v));
    case JSON_REAL: {
        std::ostringstream s;
        s.precision(10);
        s << json_real_value(v);
        return s.str();
    }
    case JSON_TRUE: return "true";
    case JSON_FALSE: return "false";
    case JSON_NULL: return "null";
    default: return "?";
    }
}

inline std::vector<TraceLine> parseTrace(const std::string& raw) {
    std::vector<TraceLine> out;
    std::istringstream in(raw);
    for (std::string line; std::getline(in, line);) {
        TraceLine e;
        json_t* j = json_loads(line.c_str(), 0, nullptr);
        if (!j || !json_is_object(j)) {
            e.text = "unparsed: " + line;
            out.push_back(e);
            if (j) json_decref(j);
            continue;
        }
        json_t* t = json_object_get(j, "t");
        json_t* ev = json_object_get(j, "ev");
        e.wellFormed = json_is_number(t) && json_is_string(ev);
        e.t = json_number_value(t);
        e.ev = json_is_string(ev) ? json_string_value(ev) : "";
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%.3f", e.t);
        e.text = std::string(stamp) + " " + e.ev;
        const char* key;
        json_t* value;
        json_object_foreach(j, key, value) {
            if (std::string(key) == "t" || std::string(key) == "ev") continue;
            e.text += " " + std::string(key) + "=" + jsonText(value);
        }
        json_decref(j);
        out.push_back(e);
    }
    return out;
}

using enginetest::readFile;

// One headless run of the runner fixture.
struct FixtureRun {
    int status = -1;
    std::string trace;  // raw JSON Lines
    std::string out;    // standard output
    std::string err;    // standard error
    std::string output; // both, for failure messages

    std::vector<TraceLine> events() const { return parseTrace(trace); }
    // The flattened lines of the kinds asked for, in order (all kinds when empty).
    std::vector<std::string> lines(const std::vector<std::string>& kinds = {}) const {
        std::vector<std::string> picked;
        for (const TraceLine& e : events()) {
            bool wanted = kinds.empty();
            for (const auto& k : kinds) wanted = wanted || k == e.ev;
            if (wanted) picked.push_back(e.text);
        }
        return picked;
    }
};

// Runs the fixture headless with these arguments; the trace goes to a file in `dir` unless
// the arguments name one.
inline FixtureRun runFixture(const enginetest::TempDir& dir, std::vector<std::string> args) {
    const std::string tracePath = dir.file("trace.jsonl");
    const std::string outPath = dir.file("stdout.txt");
    const std::string errPath = dir.file("stderr.txt");
    std::remove(tracePath.c_str());
    bool traced = false;
    for (const auto& a : args) traced = traced || a == "--trace";
    args.insert(args.begin(), {HEARTMEND_RUNNER_FIXTURE, "--headless", "--data-dir", dir.path() + "/"});
    if (!traced) args.insert(args.end(), {"--trace", tracePath});
    FixtureRun run;
    run.status = enginetest::runProgram(std::move(args), outPath, errPath);
    run.trace = readFile(tracePath);
    run.out = readFile(outPath);
    run.err = readFile(errPath);
    run.output = run.out + run.err;
    return run;
}

// A script given as text, written to `dir` first.
inline FixtureRun runScriptText(const enginetest::TempDir& dir, const std::string& script,
                                std::vector<std::string> extra = {}) {
    const std::string path = dir.file("run.script");
    std::ofstream(path) << script;
    extra.insert(extra.begin(), {"--script", path});
    return runFixture(dir, std::move(extra));
}

// One of the scripts kept with these tests.
inline FixtureRun runScriptFile(const enginetest::TempDir& dir, const std::string& name,
                                std::vector<std::string> extra = {}) {
    extra.insert(extra.begin(), {"--script", std::string(HEARTMEND_SCRIPTS) + "/" + name});
    return runFixture(dir, std::move(extra));
}

} // namespace runnertest
