#pragma once

#include "runner/ScriptCommand.hpp"

#include <optional>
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

// A host message as the text of a `bridgex` line, for messages a `bridge` line can't carry
// whole (empty, or with control bytes or bytes that are not UTF-8): those bytes and every
// backslash become \xHH; the rest stays as it is.
std::string escapeBridgeText(std::string_view text);
// The message a `bridgex` line holds; nothing, with `why`, when an escape is malformed.
std::optional<std::string> unescapeBridgeText(std::string_view text, std::string& why);
// True when a `bridge` line carries the message unchanged.
bool plainBridgeText(std::string_view text);

} // namespace engine::runner
