#pragma once

#include "engine/scene/EngineTest.hpp"
#include "game/TraceEvents.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace gametest {

// One headless run of the game binary on a script, from its own data folder.
struct ScriptRun {
    int status = -1;
    std::string trace;
    std::string output; // stdout and stderr
    std::vector<Event> events(const std::vector<std::string>& kinds = {}) const { return parseTrace(trace, kinds); }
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

inline std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs `heartmend --headless` on the script text with the data folder given (a second run with
// the same folder is the next launch). Extra arguments go at the end.
inline ScriptRun runScript(const enginetest::TempDir& dir, const std::string& script,
                           std::vector<std::string> extra = {}) {
    const std::string scriptPath = dir.file("run.script");
    const std::string tracePath = dir.file("trace.jsonl");
    const std::string outPath = dir.file("output.txt");
    std::ofstream(scriptPath) << script;
    std::vector<std::string> args = {HEARTMEND_BINARY, "--headless", "--script", scriptPath, "--trace", tracePath,
                                     "--data-dir", dir.file("data")};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    ScriptRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int st = 0;
        waitpid(pid, &st, 0);
        run.status = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
    }
    posix_spawn_file_actions_destroy(&actions);
    run.trace = readAll(tracePath);
    run.output = readAll(outPath);
    return run;
}

} // namespace gametest
