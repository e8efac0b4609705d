#pragma once

#include "engine/Types.hpp"

#include <optional>
#include <string>

namespace engine::platform {

// What the command line asks for.
struct Options {
    bool headless = false;
    bool help = false;
    bool stats = false;
    bool verbose = false;
    bool fast = false;   // the window draws and presents every frame as soon as it can
    bool noHost = false; // the window gets no stand-in host: the script answers for it
    std::string script;  // empty: none
    std::string trace;   // empty: none; "-": standard output
    std::string record;  // empty: none; else the script written of this run
    std::string lookups; // empty: none; else every node and animation the game looked up by name
    std::string dataDir; // empty: the user's data folder
    std::string assets;  // empty: the default resource root
    std::optional<double> until;
    std::optional<long long> monkey; // the random player's seed
    long long events = 10000;        // and how many things it does
    Size frame{960, 640};
};

struct CommandLine {
    Options options;
    std::string error; // empty when the line was understood

    // Options are "--name value" or "--name=value".
    static CommandLine parse(int argc, char** argv);
    static std::string usage(const std::string& program);
};

} // namespace engine::platform
