#pragma once

#include "engine/RunProgram.hpp"
#include "engine/scene/EngineTest.hpp"
#include "game/TraceEvents.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace gametest {

// One headless run of the game binary on a script, from its own data folder.
struct ScriptRun {
    int status = -1;
    std::string trace;
    std::string output; // stdout and stderr
    std::vector<Event> events(const std::vector<std::string>& kinds = {}) const { return parseTrace(trace, kinds); }
    // The events of a kind from the first switch to `scene` on.
    std::vector<Event> fromScene(const std::string& scene, const std::string& kind) const {
        std::vector<Event> out;
        bool in = false;
        for (const Event& e : events()) {
            in = in || (e.ev == "scene" && e.name == scene);
            if (in && e.ev == kind) out.push_back(e);
        }
        return out;
    }
    // The events of a kind while `scene` runs for the `visit`th time (from 1).
    std::vector<Event> inVisit(const std::string& scene, int visit, const std::string& kind) const {
        std::vector<Event> out;
        int visits = 0;
        bool in = false;
        for (const Event& e : events()) {
            if (e.ev == "scene") {
                in = e.name == scene;
                visits += in;
            }
            if (in && visits == visit && e.ev == kind) out.push_back(e);
        }
        return out;
    }
    // The events of a kind as "name", "file", "text" or "key=value" strings.
    std::vector<std::string> strings(const std::string& kind) const {
        std::vector<std::string> out;
        for (const Event& e : events({kind})) {
            if (kind == "set" || kind == "setting") out.push_back(e.key + "=" + e.value);
            else if (!e.name.empty()) out.push_back(e.name);
            else if (!e.file.empty()) out.push_back(e.file);
            else out.push_back(e.text);
        }
        return out;
    }
};

// A script kept beside a test (`scripts/<name>` next to `testFile`), its "SHOTS" replaced by the
// folder that its screenshots go to.
inline std::string scriptBeside(const char* testFile, const std::string& name, const std::string& shots) {
    const auto file = std::filesystem::path(testFile).parent_path() / "scripts" / name;
    std::string text = enginetest::readFile(file.string());
    for (std::size_t at; (at = text.find("SHOTS")) != std::string::npos;) text.replace(at, 5, shots);
    return text;
}

// Runs `heartmend --headless` on the script text with the data folder given (a second run with
// the same folder is the next launch). Extra arguments go at the end.
inline ScriptRun runScript(const enginetest::TempDir& dir, const std::string& script,
                           std::vector<std::string> extra = {}) {
    const std::string scriptPath = dir.file("run.script");
    const std::string tracePath = dir.file("trace.jsonl");
    const std::string outPath = dir.file("output.txt");
    std::ofstream(scriptPath) << script;
    std::vector<std::string> args = {HEARTMEND_BINARY, "--headless", "--script",   scriptPath,
                                     "--trace",        tracePath,    "--data-dir", dir.file("data")};
    args.insert(args.end(), extra.begin(), extra.end());
    ScriptRun run;
    run.status = enginetest::runProgram(std::move(args), outPath);
    run.trace = enginetest::readFile(tracePath);
    run.output = enginetest::readFile(outPath);
    return run;
}

// Runs the script kept beside a test; its screenshots go to $HEARTMEND_SHOTS when that is set,
// else into `dir`. A missing or empty script is a failed run, not an empty one that passes.
inline ScriptRun runScriptBeside(const enginetest::TempDir& dir, const char* testFile, const std::string& name) {
    const char* shots = std::getenv("HEARTMEND_SHOTS");
    const std::string script = scriptBeside(testFile, name, shots && *shots ? shots : dir.path());
    if (script.find_first_not_of(" \t\r\n") == std::string::npos) {
        ScriptRun none;
        none.status = -1;
        none.output = "no script " + name + " beside " + testFile;
        return none;
    }
    return runScript(dir, script);
}

} // namespace gametest
