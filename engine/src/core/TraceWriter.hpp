#pragma once

#include <string>

namespace engine::trace {

// Starts writing the trace to a file ("-" is standard output); false when it can't be opened.
bool open(const std::string& file);
void close();
// True when some of the trace opened last could not be written (a full disk); stays so
// after close(), until the next open().
bool failed();
// True when the trace goes to standard output (debug lines then go to standard error).
bool usesStdout();

} // namespace engine::trace

namespace engine {
// Whether debug lines (log) reach the terminal as well as the trace (--verbose); off by default.
void setVerbose(bool on);
} // namespace engine
