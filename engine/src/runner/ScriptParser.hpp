#pragma once

#include "runner/ScriptCommand.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace engine::runner {

struct Script {
    std::vector<ScriptCommand> commands;
    std::string error; // the first bad line, named by `name` and number; empty when all is well

    bool ok() const { return error.empty(); }

    // Reads the whole script first, so a typo near the end stops the run before it starts.
    // Blank lines and lines starting with '#' are skipped; CRLF line ends are fine.
    static Script parse(std::string_view text, std::string_view name);
};

} // namespace engine::runner
